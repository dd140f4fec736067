/*
 * Shows the outcome of a guild war: the scores and the winner, six figures for each guild, the
 * player's own record and a ranking of members. All of it is read from the guild store, and both
 * Init and a result Refresh run the same three steps: SetTop, InitResultPage and InitRankingPage.
 * InitResultPage calls Figures once for each side with the arguments swapped. Figures relies on
 * GetTotaCastleAndCrystal for what was in play and on GetTotalScore for the points that could be
 * won from it.
 */
#include "ui/screens/guild/GWarResultUI.h"

#include "data/player/CharData.h"
#include "data/player/GWarFamilyScore.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/guild/GWarCommon.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;

namespace {

// Counts the team places a building has: each non-zero flag is one, so flags 1, 1, 0, 1, 0 give 3.
int TeamFlags(const GuildBuildingQueryRow& row) {
    int n = 0;
    for (int flag : {row.m_Team1, row.m_Team2, row.m_Team3, row.m_Team4, row.m_Team5}) n += flag != 0 ? 1 : 0;
    return n;
}

std::string Ratio(int a, int b) { return engine::Format("{0}/{1}", a, b); }
std::string Percent(int v) { return engine::Format(guild::Text(T::eTI_3_PerCent), v); }

}  // namespace

// Finds how many castles and crystals a guild of this size fields. Buildings are walked in id
// order and each team place takes one member until none is left. With 4 members and 3 places per
// castle, the first castle takes 3 and the second takes the last one, so the result is 2 castles
// and the second one's m_GuardID as the crystal count. Without a table both stay 0.
void GWarResultUI::GetTotaCastleAndCrystal(int totalMember, int& totalCastle, int& totalCrystal) {
    totalCastle = 0;
    totalCrystal = 0;
    const GuildBuildingQueryTable* table = QueryDB::GuildBuilding();
    if (table == nullptr) return;
    const int count = table->GetDataCount();
    int members = totalMember;
    for (int id = 0; id < count; ++id) {
        const GuildBuildingQueryRow* row = table->GetDataByID(id);
        if (row == nullptr) continue;
        ++totalCastle;
        for (int flag : {row->m_Team1, row->m_Team2, row->m_Team3, row->m_Team4, row->m_Team5}) {
            if (flag == 0) continue;
            --members;
            // Tested after the decrement, so the castle that takes the last member is counted in.
            // Even 0 members stop at the first place found, which still gives a castle.
            if (members < 1) {
                totalCrystal = row->m_GuardID;
                return;
            }
        }
    }
    // Reached when there are more members than places: the castles are then all counted, and the
    // crystal count comes from the row with the highest id.
    if (const GuildBuildingQueryRow* last = table->GetDataByID(count - 1)) totalCrystal = last->m_GuardID;
}

// Adds up the points of the given castles and crystals, the base for the score percentage. A
// castle with 50 break points and 3 team places at 10 points each adds 80. Missing tables or rows
// add nothing.
int GWarResultUI::GetTotalScore(int totalCastle, int totalCrystal) {
    int score = 0;
    const int teamPoint = Util::IntParameter(EParamIndex::e153_FamilyWarTeamBreakPoint);
    if (const GuildBuildingQueryTable* buildings = QueryDB::GuildBuilding())
        for (int id = 1; id <= totalCastle; ++id)
            if (const GuildBuildingQueryRow* row = buildings->GetDataByID(id))
                score += row->m_BrokenPoint + teamPoint * TeamFlags(*row);
    if (const GuildGuardQueryTable* guards = QueryDB::GuildGuard())
        for (int id = 1; id <= totalCrystal; ++id)
            if (const GuildGuardQueryRow* row = guards->GetDataByID(id)) score += row->m_BreakPoint;
    return score;
}

// The order of the six strings is the order of the numbered text fields: fights used, castles,
// crystals, kills, score share and defence rate. Kills are set against the other side's
// participants, the first figure against the own.
std::array<std::string, 6> GWarResultUI::Figures(const GWarFamilyScore& own, const GWarFamilyScore& other) {
    // Each side's castles and crystals in play come from its own participants.
    int castles = 0, crystals = 0;
    GetTotaCastleAndCrystal(own.JoinMembers(), castles, crystals);
    const int total = GetTotalScore(castles, crystals);
    const int otherFights = other.FightTimes();
    // The share of the other side's fights that took neither a building nor a tower: 20 fights
    // with 3 buildings and 2 towers give 75. With no fights at all it is 100, which also avoids
    // dividing by zero.
    const int defence =
        otherFights == 0 ? 100 : (otherFights - other.BuildingNum() - other.TowerNum()) * 100 / otherFights;
    return {Ratio(own.AlreadyFight(), own.JoinMembers()),
            Ratio(own.BuildingNum(), castles),
            Ratio(own.TowerNum(), crystals),
            Ratio(own.AllKillNum(), other.JoinMembers()),
            Percent(total < 1 ? 0 : own.Score() * 100 / total),
            Percent(defence)};
}

void GWarResultUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_ImgWin = mall::Node(root, "top/img_win");
    m_ImgLose = mall::Node(root, "top/img_lose");
    m_ScoreArmy = mall::Find<engine::Text>(root, "top/score/num_army");
    m_ScoreEnemy = mall::Find<engine::Text>(root, "top/score/num_enemy");
    m_NameArmy = mall::Find<engine::Text>(root, "flag01/txt_name01");
    m_NameEnemy = mall::Find<engine::Text>(root, "flag02/txt_name02");
    for (int side = 0; side < 2; ++side) {
        const std::string flag = side == 0 ? "flag01/" : "flag02/";
        auto& images = side == 0 ? m_FlagArmy : m_FlagEnemy;
        const char* parts[] = {"icon_backplane01", "icon_frame01", "icon_pattern01"};
        for (std::size_t k = 0; k < 3; ++k) images[k] = mall::Find<engine::Image>(root, flag + parts[k]);
    }
    // The node names are numbered from 01 while the arrays start at 0, hence k + 1 with two
    // digits.
    for (int k = 0; k < 6; ++k) {
        m_ArmyScore[static_cast<std::size_t>(k)] = mall::Find<engine::Text>(
            root, engine::Format("bottom/page_result/area_guild/area_army/num_army{0:00}", k + 1));
        m_EnemyScore[static_cast<std::size_t>(k)] = mall::Find<engine::Text>(
            root, engine::Format("bottom/page_result/area_guild/area_enemy/num_enemy{0:00}", k + 1));
    }
    const std::string user = "bottom/page_result/area_user/";
    m_Attack01 = mall::Find<engine::Text>(root, user + "area_attack/txt_attack01");
    m_Attack02 = mall::Find<engine::Text>(root, user + "area_attack/num_attack02");
    m_Attack03 = mall::Find<engine::Text>(root, user + "area_attack/num_attack03");
    m_Defence01 = mall::Find<engine::Text>(root, user + "area_defence/txt_defence01");
    m_Defence02 = mall::Find<engine::Text>(root, user + "area_defence/num_defence02");
    m_TxtSuccess = mall::Node(root, user + "area_defence/txt_success");
    m_TxtFail = mall::Node(root, user + "area_defence/txt_fail");
    m_Pages[0] = mall::Node(root, "bottom/page_result");
    m_Pages[1] = mall::Node(root, "bottom/page_ranking");
    m_TogglePages[0] = mall::Find<engine::Toggle>(root, "bottom/area_tabs/tab_result");
    m_TogglePages[1] = mall::Find<engine::Toggle>(root, "bottom/area_tabs/tab_ranking");
    for (int k = 0; k < 2; ++k)
        if (m_TogglePages[k]) {
            engine::Ref<GWarResultUI> self(this);
            // k is captured by value, so each tab drives its own page, and the Ref is tested
            // because the toggle may report after the screen is gone.
            m_TogglePages[k]->onValueChanged.AddListener([self, k](bool on) {
                if (self) Show(self->m_Pages[k], on);
            });
        }
    m_Ranking = mall::Ensure<GuildMemberTableViewController>(m_Pages[1]);
    if (m_Ranking) {
        engine::Ref<engine::SceneObject> cell = mall::Node(root, "bottom/page_ranking/viewport/content/element_member");
        mall::Ensure<GuildMemberTableViewCell>(cell);
        mall::Ensure<ElementMember>(cell);
        if (cell) m_Ranking->cellBase = cell;
    }
    SetMenuShow(false, false, false, true, true);
}

// Both pages are filled even if one is hidden, so switching tabs needs only a show or hide.
bool GWarResultUI::Init(IRequestAsset& request) {
    (void)request;
    SetTop();
    InitResultPage();
    InitRankingPage();
    // The toggle listeners react to changes only, so the first visibility has to be taken from the
    // toggles' present state.
    for (int k = 0; k < 2; ++k) Show(m_Pages[k], m_TogglePages[k] && m_TogglePages[k]->isOn());
    return true;
}

// Only a result change matters here. The open tab is not touched, so the player stays on the page
// being read.
void GWarResultUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_GWarResult_Change) return;
    SetTop();
    InitResultPage();
    InitRankingPage();
}

// A side without a score counts as 0, and a tie shows the win picture. A name is written only when
// that guild's data is there; otherwise the field keeps its text.
void GWarResultUI::SetTop() {
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    const int army = store->ArmyScore() ? store->ArmyScore()->Score() : 0;
    const int enemy = store->EnemyScore() ? store->EnemyScore()->Score() : 0;
    Show(m_ImgWin, army >= enemy);
    Show(m_ImgLose, army < enemy);
    mall::SetText(m_ScoreArmy.get(), std::to_string(army));
    mall::SetText(m_ScoreEnemy.get(), std::to_string(enemy));
    if (store->GuildData()) mall::SetText(m_NameArmy.get(), guild::Plain(store->GuildData()->Name()));
    if (store->GWarEnemyData()) mall::SetText(m_NameEnemy.get(), guild::Plain(store->GWarEnemyData()->Name()));
}

void GWarResultUI::InitResultPage() {
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (store->GuildData()) {
        const std::array<std::string, 3> flag = gwar::FlagNames(*store->GuildData());
        ArmyBackPlaneName = flag[0], ArmyFrameName = flag[1], ArmyPatternName = flag[2];
        gwar::RequestFlag(loader, flag, m_FlagArmy);
    }
    if (store->GWarEnemyData()) {
        const std::array<std::string, 3> flag = gwar::FlagNames(*store->GWarEnemyData());
        EnemyBackPlaneName = flag[0], EnemyFrameName = flag[1], EnemyPatternName = flag[2];
        gwar::RequestFlag(loader, flag, m_FlagEnemy);
    }
    // A default-constructed score takes the place of a missing side, so Figures can run without
    // null checks. It has to be declared before the two references and live as long as they do.
    const GWarFamilyScore none;
    const GWarFamilyScore& own = store->ArmyScore() ? *store->ArmyScore() : none;
    const GWarFamilyScore& other = store->EnemyScore() ? *store->EnemyScore() : none;
    const std::array<std::string, 6> army = Figures(own, other), enemy = Figures(other, own);
    for (std::size_t k = 0; k < 6; ++k) {
        mall::SetText(m_ArmyScore[k].get(), army[k]);
        mall::SetText(m_EnemyScore[k].get(), enemy[k]);
    }
    std::shared_ptr<CharData> me = guild::Me();
    const std::shared_ptr<GWarPersonalScore>* mine = me ? store->PersonalScore().get(me->ID()) : nullptr;
    // Two checks are needed: the lookup gives no pointer for an unknown player, and the entry
    // found may itself be empty.
    if (mine != nullptr && *mine) {
        const GWarPersonalScore& s = **mine;
        const GuildBuildingQueryTable* buildings = QueryDB::GuildBuilding();
        const GuildBuildingQueryRow* row = buildings != nullptr ? buildings->GetDataByID(s.DefendID()) : nullptr;
        mall::SetText(m_Defence01.get(), row != nullptr ? std::string(row->BuildName(eGPT_Army).view()) : std::string());
        mall::SetText(m_Attack01.get(), std::to_string(s.FightTimes()));
        mall::SetText(m_Attack02.get(), std::to_string(s.KillNum()));
        mall::SetText(m_Attack03.get(), std::to_string(s.Score()));
        mall::SetText(m_Defence02.get(), std::to_string(s.DefendNum()));
        Show(m_TxtSuccess, s.DefendScuess());
        Show(m_TxtFail, !s.DefendScuess());
        return;
    }
    // No personal record: the numbers become 0, the castle name is emptied and the success text is
    // shown, as nothing was lost.
    for (engine::Text* t : {m_Attack01.get(), m_Attack02.get(), m_Attack03.get(), m_Defence02.get()}) mall::SetText(t, "0");
    mall::SetText(m_Defence01.get(), std::string());
    Show(m_TxtSuccess, true);
    Show(m_TxtFail, false);
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    // Runs after the defaults because it overwrites two of them: a member who did not join sees
    // the coloured note both as castle name and in the success text's place. A player without a
    // member record keeps the defaults.
    if (member && !member->JoinWar()) {
        const std::string note =
            engine::Format("<color={0}>{1}</color>", NOT_JOIN_TEXT_COLOR, guild::Text(T::eTI_576_NotJoin));
        mall::SetText(m_Defence01.get(), note);
        if (m_TxtSuccess)
            if (engine::Ref<engine::Text> text = m_TxtSuccess->GetComponent<engine::Text>()) mall::SetText(text.get(), note);
    }
}

// Reuses the guild member list in its ranking mode; the mode has to be set before Init, and each
// call starts the list anew.
void GWarResultUI::InitRankingPage() {
    if (!m_Ranking) return;
    m_Ranking->MemberType = EMemberShowType::EMST_GWarResultRanking;
    m_Ranking->Init();
}

}  // namespace TzUI
