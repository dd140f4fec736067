#pragma once
// TzUI::GWarResultUI: the guild war result "ui_gwar_result", on the hub's
// menu bar: win or lose (a tie is a win), both guilds' scores, names and
// flags, and two pages: the result page compares the guilds on six figures
// (each side's castles and crystals in play and its highest score counted
// from its own participants) and shows the player's own attack and defence
// figures; the ranking page lists the own guild's participants by score.
// Every Init and every score update redraws it from the stored scores.
#include <array>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GWarResultUI : public MainMenu {
public:
    enum class EGWarResultPageType : int { eGRP_Result = 0, eGRP_Ranking = 1 };
    enum class EGWarScoreType : int {
        eGS_AttendMemberNum = 0,
        eGS_AttackCastle = 1,
        eGS_AttackCrystal = 2,
        eGS_DefeatNum = 3,
        eGS_AttackPer = 4,
        eGS_DefencePer = 5,
        eGS_Max = 6,
    };
    static constexpr const char* NOT_JOIN_TEXT_COLOR = "#CF6D86FF";

    GWarResultUI() = default;
    GWarResultUI(const GWarResultUI& other) : MainMenu(other) {}

    std::string ArmyBackPlaneName, ArmyFrameName, ArmyPatternName, EnemyBackPlaneName, EnemyFrameName,
        EnemyPatternName;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTop();
    void InitResultPage();
    void InitRankingPage();
    // The castles seated by that many participants, and the crystals of the
    // last castle counted (see the building table's team flags).
    static void GetTotaCastleAndCrystal(int totalMember, int& totalCastle, int& totalCrystal);
    // The highest score of that many castles and crystals.
    static int GetTotalScore(int totalCastle, int totalCrystal);
    // The six figure texts of one side: its score, the other side's, and the
    // castles and crystals in play by this side's own participants.
    static std::array<std::string, 6> Figures(const class GWarFamilyScore& own, const GWarFamilyScore& other);

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> m_ImgWin, m_ImgLose, m_TxtSuccess, m_TxtFail;
    engine::Ref<engine::Text> m_ScoreArmy, m_ScoreEnemy, m_NameArmy, m_NameEnemy, m_Attack01, m_Attack02, m_Attack03,
        m_Defence01, m_Defence02;
    std::array<engine::Ref<engine::Image>, 3> m_FlagArmy, m_FlagEnemy;
    std::array<engine::Ref<engine::Text>, 6> m_ArmyScore, m_EnemyScore;
    engine::Ref<engine::SceneObject> m_Pages[2];
    engine::Ref<engine::Toggle> m_TogglePages[2];
    engine::Ref<GuildMemberTableViewController> m_Ranking;
};

}  // namespace TzUI
