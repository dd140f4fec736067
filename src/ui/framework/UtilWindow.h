#pragma once
// Util helpers of the screens: the check window from a prompt record, the
// message that a function is not open yet, the item tip beside a tapped item,
// the guild header, whether a tutorial runs, and the connection calls (check
// the login server, return to login).
#include <string>

#include "engine/Ref.h"
#include "ui/framework/PromptData.h"

namespace engine {
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class GuildData;

namespace Util {

// Opens "window_default" with the record's kind, gem shortage, carried object,
// choice handler and texts once it is ready; an owner gone by then destroys it.
void OpenCheckWindow(const TzUI::PromptData& data, engine::Ref<engine::SceneObject> owner);
// Texts 3000 and 3013 with the yes button only.
void ShowUnderConstruction();
// Opens "window_tip" beside the item; nothing for an empty title or tip, and
// nothing is filled when the window or the owner is gone once it is ready.
void ShowTip(engine::Ref<engine::SceneObject> owner, engine::Ref<engine::RectTransform> clickItem,
             const std::string& title, const std::string& tip, float offsetHeight, bool invert);
// The guild's name, level, experience bar and percentage toward the next level.
void SetGuildInfoUI(const GuildData& guild, engine::Text* nameText, engine::Text* levelText, engine::Slider* slider,
                    engine::Text* percentText);
// The tutorial manager exists and runs a tutorial.
bool IsNoviceTeachingValid();
// The scripts' "CheckLogin".
void CheckLoginServeConnect();
// The return to login of the connection control.
void RetrunLogin();

}  // namespace Util
