#pragma once
// FakeBattleLoader: the one component of the scene "FakeBattle", which the
// start-up loads in place of "Login" the first time the game runs on a
// device. From its first frame it builds a client-only stage of one battle
// from the configured line-ups and loads it through the stage flow (the
// battle is entered when "TRANSFER_TO_BATTLE" names one of the stage's two
// battles). Any battle result ends it: the first fight is recorded on the
// device ("FirstFightTech"), the analytics event 907 sent, "Login" loaded,
// the stores it filled cleared and the loader destroyed.
#include <memory>
#include <string>

#include "battle/engine/BattleTypes.h"
#include "stage/FakeTeamData.h"
#include "data/tables/EBattleTeamType.h"
#include "data/tables/ESceneType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
}

namespace TzTurnBattle {

class BattleUseBuffInject;

class FakeBattleLoader : public engine::Component {
public:
    static constexpr const char* kOpeningCutscene = "novicefight";
    static constexpr int kEndEventID = 907;
    static constexpr const char* kEndEventPlatforms = "1:2:3";

    FakeBattleLoader();

    // The skip control off; "BATTLE_RESULT" subscribed.
    void Awake() override;
    // The opening sequence from the first frame.
    void Start() override;
    void OnDestroy() override;
    // The configured fields below, as the scene's template gives them.
    void Deserialize(const nlohmann::json& fields) override;

    // The end of the opening battle, whatever the result.
    void SwitchToStartScene(EBattleResult battleResult);

    FakeTurnBattleData m_FakeTurnBattleData;

    // ---- configured in the scene ----
    std::shared_ptr<BattleUseBuffInject> m_BattleUseBuffInject;
    int m_NodeID = 1011;
    ESceneType m_SceneType = ESceneType::eST_Normal;
    std::string m_ChName = "b|2|b2001s01|f|bf001s01|h|bh001s01";
    int m_BonPoint = 1;
    int m_MissionID = 1011;
    int m_MonsterTeamID = 10111;
    bool m_UsingFakeBattle = false;
    bool m_TwoTeamFakeMode = false;
    EBattleTeamType m_PlayerTeam = eBBTT_HomeTeam;
    engine::Ref<engine::Camera> m_FakeLoaderCam;

private:
    engine::Routine Opening();
    engine::Routine DestroyThis();
    void Subscribe(bool add);

    bool m_Subscribed = false;
};

}  // namespace TzTurnBattle
