#pragma once
// TurnUniqueSkillControler: the close-up of a unique skill, staged on the
// attacker's own model: its camera rig ("camera_root" or "camera root") is
// shown, the defenders are lifted onto the model's target slots (the
// children of "monster_root" or "monster root"), the skill's cutscene effect
// (the spell's first shoot effect) follows the model's dummies, attacker,
// defenders and effect go to the layer "CutScene" (their own particles to
// "Default"), and the battle camera and HUD are hidden. CutSceneEnd puts it
// all back.
//
// Mended: the restore puts back the world position and world rotation of
// every actor it moved, the attacker's included, under the node each stood
// under (not the scene's top level, where the battle root's end would leave
// them behind); a staging that fails part
// way restores what it had moved before answering false, so the battle can
// go on without the close-up.
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class SpellQueryRow;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class BattleAttrData;
class TrunBattleActor;
class TurnBattleViewer;

struct TurnUniqueSkillDeferData {
    engine::Ref<TrunBattleActor> m_Actor;
    engine::Ref<engine::Transform> m_SourceParent;  // the node it stood under
    engine::Vector3 m_SourcePos;
    engine::Quaternion m_SourceRot;  // world rotation before the staging
};

class TurnUniqueSkillControler : public engine::Component {
public:
    static constexpr const char* CUTSCENE_LAYER = "CutScene";
    static constexpr const char* DEFAULT_LAYER = "Default";

    bool SetPlayer(BattleAttrData* attack, const std::vector<BattleAttrData*>& deferList, const SpellQueryRow* spell);
    void CutSceneEnd();
    bool ActorInDefCutSceneing(const TrunBattleActor* actor) const;

    TrunBattleActor* Attacker() const { return m_Attack.get(); }
    engine::Transform* CameraRoot() const { return cameraRoot.get(); }
    engine::SceneObject* CutSceneEffect() const { return m_CutSceneEffect.get(); }

private:
    TurnBattleViewer* Viewer();
    void Restore();

    engine::Ref<TrunBattleActor> m_Attack;
    bool m_HasDefList = false;
    std::vector<TurnUniqueSkillDeferData> m_DefList;
    engine::Ref<engine::Transform> cameraRoot;
    engine::Vector3 m_SourcePos;
    engine::Quaternion m_SourceRot;
    engine::Ref<engine::SceneObject> m_CutSceneEffect;
};

}  // namespace TzTurnBattle
