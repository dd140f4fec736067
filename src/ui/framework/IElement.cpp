#include "ui/framework/IElement.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

bool IElement::Init(ILoadAdapter* loader) {
    if (!SetData()) {
        engine::Log::Error("IEement SetData Error.");
        return false;
    }
    LoadData(loader != nullptr ? loader : MainUI::CommonLoader());
    return true;
}

void IElement::LoadData(ILoadAdapter*) {
    const engine::SceneObject* go = gameObject();
    if (go == nullptr || !go->IsAlive() || !IsAlive()) engine::Log::Error("gameObject null.");
}

}  // namespace TzUI
