#pragma once
// HUDText: the floating numbers and words over the battle actors. One text
// object per shown text, copied from the template "BattleHUDText" (damage
// and heals) or "BuffHUDText" (buff notices), kept in `texts` while it
// floats over its actor's node and destroyed when its clip has ended or its
// node is gone; a node carries at most one damage-or-heal text and one buff
// text at a time, the newest. Texts not yet due wait in a list released in
// order each frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/SHUDTextData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class HUDTextControler;

class HUDText : public engine::Component {
public:
    static constexpr const char* BATTLE_HUD_TEXT = "BattleHUDText";
    static constexpr const char* BUFF_HUD_TEXT = "BuffHUDText";
    static constexpr const char* HUD_POOL = "HUD";

    engine::Ref<engine::Transform> CanvasParent;
    bool DestroyTextOnDeath = true;
    std::vector<engine::Ref<HUDTextControler>> texts;
    engine::Vector3 HUDPosOffset{0.0f, 0.9f, 0.0f};

    // Due now: shown at once; not due: kept for its time when wait, else dropped.
    void NewText(const std::shared_ptr<SHUDTextData>& data, bool waitPlayMode);
    void NewText(const std::string& text, engine::Transform* node, std::string_view clip, bool isBuffInfo,
                 EBuffType buffType);
    engine::Ref<engine::SceneObject> GetHUDText(std::string_view templateName);
    void DestroyHUD(engine::SceneObject* text);
    std::size_t Waiting() const { return m_HudTextDataList.size(); }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<SHUDTextData>> m_HudTextDataList;
};

}  // namespace TzTurnBattle
