#pragma once
// GeneralExe: the start-up object's handler of the bus events that belong to
// no screen: the battle speed, its temporary cancel and the pause; the
// continue-battle, login-reward and tutorial-unlock checks; the system
// message and the stage tips with their time-outs; the treasure flight; the
// story dialog of an achievement; and the combat-power display counting from
// the old to the new value. It subscribes the twelve keys when it starts and
// removes them when it is destroyed.
#include <cstdint>
#include <optional>

#include "core/DisableQuery.h"
#include "core/PowerHintData.h"
#include "data/local/ESpeedUpState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class GeneralExe : public engine::Component {
public:
    static constexpr float TREASURE_SHOW_DURATION = 0.5f;
    static constexpr float m_ShowPowerHintTime = 3.0f;
    static constexpr const char* kPowerTemplate = "element_powerup";

    GeneralExe();
    ~GeneralExe() override;

    float m_oriBattleSpeed = 1.0f;
    float m_ShowLockHintTime = 3.0f;
    float m_showTimer = 0.0f;
    bool m_showFlag = false;
    std::optional<DisableQuery> m_objDisableQuery;
    float m_powershowTimer = 0.0f;
    bool m_powershowFlag = false;
    bool m_isPowerLoading = false;
    engine::Ref<engine::Text> m_PowerText1;
    engine::Ref<engine::Text> m_PowerText2;
    int m_NowValue = 0;
    int m_EndValue = 0;
    int m_AddValue = 0;
    int m_PowerCount = 0;
    // The power display, shared by every instance.
    static engine::Ref<engine::SceneObject>& m_ElementPower();
    static int& ms_update_count();

    static float GetSpeedByState(ESpeedUpState state);
    static void BattleSpeedUp(ESpeedUpState state);
    void TempCancelSpeedUp(bool cancel);
    void BattlePause(bool pause);
    static void ContinueBattleCheck();
    static void LoginRewardCheck();
    static void NoviceUnlockCheck();
    static void NoviceReOpen();
    void TreasureShow(engine::Vector3 position);
    void ShowSystemMessage(std::string content);
    void TimeToDisableTip(DisableQuery query);
    void AchievementDialog(int dialogGroupID);
    void SetPower(PowerHintData hint);
    void ShowPowerUpMessage();
    void ShowPower();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The treasure's effect spirals out from its screen point, then flies to
    // the overlay's battle info button.
    engine::Routine TreasureShowRoutine(engine::Vector3 position);
    void ShowNumber(int value);
    bool m_Subscribed = false;
};
