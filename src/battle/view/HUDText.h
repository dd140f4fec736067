#pragma once
// HUDText: the floating numbers and words over the battle actors. One text
// object per shown text, spawned from the object pool "HUD" (one template pool
// for "BattleHUDText", damage and heals, and one for "BuffHUDText", buff
// notices; idle copies above 4 culled after 3 s, at most 10 a pass) or, while
// the pool lacks the template, copied from the loaded template. A text is kept
// in `texts` while it floats over its actor's node and goes back to the pool
// (reset: images off, texts emptied) when its clip has ended or its node is
// gone; a node carries at most one damage-or-heal text and one buff text at a
// time, the newest. Texts not yet due wait in a list released in order each
// frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/SHUDTextData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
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
    // A pooled copy of the template, else a plain copy; none (with an error)
    // when the template is not loaded.
    engine::Ref<engine::SceneObject> GetHUDText(std::string_view templateName);
    // Back to the pool when it came from it (reset first), else destroyed.
    void DestroyHUD(engine::SceneObject* text, bool onDisable = false);
    // Puts the text at its node's point on the screen (anchors and position).
    void SetHUDTextPos(HUDTextControler* controler);
    // Restores a pooled text's children: images white and off, texts white,
    // emptied and on ("text" back at (0, 20, 0)).
    static void ResetHUDText(engine::Transform* text);
    static engine::Camera* CurrentCamera();
    std::size_t Waiting() const { return m_HudTextDataList.size(); }
    engine::SpawnPool* Pool() const { return m_HUDPool.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetUpPool();
    void SetUpCanvas();

    std::vector<std::shared_ptr<SHUDTextData>> m_HudTextDataList;
    engine::Ref<engine::Canvas> m_HUDCanvas;
    engine::Ref<engine::SpawnPool> m_HUDPool;
    bool m_poolExist = false;
};

}  // namespace TzTurnBattle
