/*
 * Builds a screen manager from a JSON template and an event system in code, and marks both to
 * survive scene loads; the template is instantiated first, so when it gives no object the function
 * returns before making the event system.
 */
#include "support/KeptScreens.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/EventSystem.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"

namespace tztest {

bool KeepScreenManagerAndEvents() {
    std::ifstream in(TZ_SOURCE_DIR "/content/sample/resources/UI/UIManager.json");
    engine::Ref<engine::SceneObject> screens =
        engine::ObjectTemplate::Instantiate(nlohmann::json::parse(in), nullptr, false);
    if (!screens) return false;
    screens->SetName("UIManager");
    engine::Object::DontDestroyOnLoad(screens.get());
    engine::Ref<engine::SceneObject> events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::Object::DontDestroyOnLoad(events.get());
    return true;
}

}  // namespace tztest
