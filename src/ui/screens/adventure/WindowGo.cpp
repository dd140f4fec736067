/*
 * Drives the stage window: it shows a scene's experience, rewards, goals, auto-play conditions,
 * monsters and items, offers a friend tab, and sends the request to enter the stage. GetChilds
 * gathers nodes and listeners, then Init looks up m_sceneData by SceneID and fills the pages, so
 * SceneID, MapType and IsLock must be set before it. Order matters inside Init: the m_Require
 * toggles set by SetAuto later decide whether auto-play can be pressed, and the list counts decide
 * the page height. The click handlers then combine the selected team with the friend id held in
 * the character data.
 */
#include "ui/screens/adventure/WindowGo.h"

#include <memory>
#include <string>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneInfoQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/PromptData.h"
#include "ui/framework/UtilWindow.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/AdventureLayout.h"
#include "ui/screens/adventure/MonsterItemTableViewController.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;
using adventure::Grow;
using adventure::GridRow;
using adventure::Move;
using adventure::RectHeight;
using adventure::RectOf;
using adventure::SizeHeight;

namespace {

constexpr int kGiveItem = 2;  // ERewardCommand eRC_GiveItem

// Ends in a slash so that child paths can be appended; GetChilds cuts the slash off to find the
// content node itself.
const std::string kContent = "window/page_info/viewport/content/";

// Labels are formatted only if they carry a ReadTextIndex; callers leave the text of others
// untouched.
bool HasFormat(const engine::Ref<engine::Text>& text) { return text && text->GetComponent<ReadTextIndex>(); }

// Null when the database is not valid or has no team data. Callers treat that as no team selected
// and stop.
std::shared_ptr<TeamData> SelectedTeam() {
    TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->NowSelectTeamData() : nullptr;
}

// The click handlers test SelectedTeam before they call this, so the fallback 0 does not stand in
// for missing team data in a request.
int SelectedTeamIndex() {
    TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
    return teams != nullptr ? teams->NowSelectTeam() : 0;
}

// Null without character data. Callers read a null state as no stars and no entries.
std::shared_ptr<NodeState> StateOf(int scene) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->GetNodeState(scene) : nullptr;
}

// A mission number of 0 means the scene has no mission and is not looked up.
const MissionQueryRow* MissionOf(const SceneQueryRow* scene) {
    const MissionQueryTable* missions = QueryDB::Mission();
    return scene != nullptr && missions != nullptr && scene->m_missionNo != 0 ? missions->GetDataByID(scene->m_missionNo)
                                                                              : nullptr;
}

}  // namespace

// Has to run before Init, which writes into the nodes found here. A path may find nothing, so
// buttons and list areas are tested before listeners or controllers are attached.
void WindowGo::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Title = Find<engine::Text>(root, "window/txt_title");
    m_Level = Find<engine::Text>(root, "window/area_level/area_panel/num_level");
    m_Front = root->FindChild("window/front");
    m_Back = root->FindChild("window/back");
    m_BtnInfo = Find<engine::Button>(root, "window/front/area_info");
    m_BtnFriend = Find<engine::Button>(root, "window/back/area_friend");
    m_PageInfo = root->FindChild("window/page_info");
    m_PageFriend = root->FindChild("window/page_friend");
    m_FriendEmpty = root->FindChild("window/page_friend/area_empty");
    m_AreaButtons = root->FindChild("window/area_buttons");
    m_BtnStart = Find<engine::Button>(root, "window/area_buttons/btn_start");
    m_StartKey = Find<engine::Text>(root, "window/area_buttons/btn_start/txt_key");
    m_BtnAutoPlay = Find<engine::Button>(root, "window/area_buttons/btn_autoplay");
    m_AutoKey = Find<engine::Text>(root, "window/area_buttons/btn_autoplay/txt_key");
    m_BtnStart02Obj = root->FindChild("window/btn_start02");
    m_BtnStart02 = Find<engine::Button>(root, "window/btn_start02");
    m_Times = Find<engine::Text>(root, "window/btn_start02/txt_times");
    m_Content = root->FindChild(kContent.substr(0, kContent.size() - 1));
    m_AreaExp = root->FindChild(kContent + "area_exp");
    m_AreaFirst = root->FindChild(kContent + "area_first");
    m_AreaGoal = root->FindChild(kContent + "area_goal");
    m_AreaAuto = root->FindChild(kContent + "area_auto");
    m_AreaMonster = root->FindChild(kContent + "area_monster");
    m_AreaItem = root->FindChild(kContent + "area_item");
    m_UserExp = Find<engine::Text>(root, kContent + "area_exp/area_exp/user/num_user");
    m_HeroExp = Find<engine::Text>(root, kContent + "area_exp/area_exp/hero/num_hero");
    m_FirstReward = root->FindChild(kContent + "area_first/area_reward/element_list");
    if (m_FirstReward) m_FirstItem = adventure::Ensure<ElementListItem>(*m_FirstReward);
    m_FirstName = Find<engine::Text>(root, kContent + "area_first/area_reward/element_list/txt_id");
    m_FirstCount = Find<engine::Text>(root, kContent + "area_first/area_reward/element_list/number/num_item");
    // Emptied first so that a repeated call does not append a second set; SetGoal and SetAuto fill
    // the labels only when there are exactly three.
    m_TextStar.clear(), m_Star.clear(), m_TextRequire.clear(), m_Require.clear();
    for (int i = 1; i <= MAX_STAGE_STAR; ++i) {
        // D2 pads to two digits, so i = 1 gives txt_star01, with its toggle at txt_star01/star01.
        const std::string star = engine::Format(kContent + "area_goal/area_stars/txt_star{0:D2}", i);
        m_TextStar.push_back(Find<engine::Text>(root, star));
        m_Star.push_back(Find<engine::Toggle>(root, engine::Format(star + "/star{0:D2}", i)));
        const std::string require = engine::Format(kContent + "area_auto/area_require/txt_require{0:D2}", i);
        m_TextRequire.push_back(Find<engine::Text>(root, require));
        m_Require.push_back(Find<engine::Toggle>(root, engine::Format(require + "/require{0:D2}", i)));
    }
    if (m_AreaMonster) m_MonsterList = adventure::Ensure<MonsterItemTableViewController>(*m_AreaMonster);
    if (m_AreaItem) m_ItemList = adventure::Ensure<ListItemTableViewController>(*m_AreaItem);
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_BtnInfo) m_BtnInfo->onClick.AddListener(Listener(this, &WindowGo::ClickInfo));
    if (m_BtnFriend) m_BtnFriend->onClick.AddListener(Listener(this, &WindowGo::ClickFriend));
    if (m_BtnStart) m_BtnStart->onClick.AddListener(Listener(this, &WindowGo::ClickStart));
    if (m_BtnStart02) m_BtnStart02->onClick.AddListener(Listener(this, &WindowGo::ClickStart));
    if (m_BtnAutoPlay) m_BtnAutoPlay->onClick.AddListener(Listener(this, &WindowGo::ClickAutoPlayButton));
}

void WindowGo::Init() {
    const SceneQueryTable* scenes = QueryDB::Scene();
    // An id of 0 is treated as unset and ends in the same error as an unknown id. Returning there
    // matters, because SetAuto and SetStartState read m_sceneData without testing it.
    m_sceneData = scenes != nullptr && SceneID != 0 ? scenes->GetDataByID(SceneID) : nullptr;
    if (m_sceneData == nullptr) {
        engine::Log::Error(engine::Format("SceneData with SceneNo:{0} does not exist", SceneID));
        return;
    }
    adventure::SetText(m_Title.get(), m_sceneData->m_sceneName.str());
    if (HasFormat(m_Level)) {
        const int awake = Util::IntParameter(EParamIndex::e459_HeroAwakeLevel);
        const int level = m_sceneData->m_RecommendLevel;
        // Above the threshold the label counts from 2: with awake at 100, level 101 shows 2 and
        // level 103 shows 4, while level 100 is shown as it is.
        if (level > awake)
            m_Level->SetText(engine::Format(Util::GetTextIndex(ETextIndex::eTI_1570_NodeAwake), level - awake + 1));
        else
            Util::SetReadTextIndexWithFormatText(m_Level.get(), level);
    }
    PageInfo();
    PageFriend();
    // Must follow PageInfo, since SetAutoPlayState reads the toggles that SetAuto has just set.
    SetStartButton();
    SendData::luaBattlePasserRequset();
}

// Only the friend list is rebuilt, and only for eER_UpdatePassers; other refresh types are
// ignored.
void WindowGo::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_UpdatePassers) SetFriend();
}

// The sections are filled before SetInfoHeight, which reads which areas ended up hidden and how
// many cells the monster list holds.
void WindowGo::PageInfo() {
    Show(m_PageInfo, true);
    SetExp();
    SetFirst();
    SetGoal();
    SetAuto();
    SetMonster();
    SetItem();
    SetInfoHeight();
}

// The friend page is filled while hidden, so a tab switch only has to show it.
void WindowGo::PageFriend() {
    Show(m_PageFriend, false);
    SetFriend();
}

void WindowGo::SetExp() {
    const MissionQueryRow* mission = MissionOf(m_sceneData);
    // One of the two values is enough to show the area with both: 0 and 50 appear as "0" and "50".
    // With neither, the area is hidden and SetInfoHeight closes the gap.
    const bool shown = mission != nullptr && (mission->m_characterExp >= 1 || mission->m_heroExp != 0);
    if (shown) {
        adventure::SetText(m_UserExp.get(), std::to_string(mission->m_characterExp));
        adventure::SetText(m_HeroExp.get(), std::to_string(mission->m_heroExp));
    }
    Show(m_AreaExp, shown);
}

void WindowGo::SetFirst() {
    // Removes the section for good: the reward node is destroyed, and both refs are cleared so
    // that a later pass does not touch it.
    auto drop = [this] {
        Show(m_AreaFirst, false);
        if (m_FirstReward) engine::Object::Destroy(m_FirstReward.get());
        m_FirstReward = nullptr;
        m_FirstItem = nullptr;
    };
    if (MapType == ETransportSceneType::eTST_Activity) return drop();
    const MissionQueryRow* mission = MissionOf(m_sceneData);
    if (mission == nullptr) return;
    if (mission->m_firstrewardCommands.empty()) return drop();
    const ItemQueryTable* items = QueryDB::Item();
    // There is one reward slot, so each valid command overwrites the one before and the last one
    // stays. Parameters {2, 501, 3} show item 501 with a count of 3; commands of another kind or
    // length, or with an unknown item, are skipped.
    for (const ComplexData& command : mission->m_firstrewardCommands) {
        const auto& p = command.parameters;
        if (p.size() != 3 || p[0] != kGiveItem) continue;
        const ItemQueryRow* item = items != nullptr ? items->GetDataByID(p[1]) : nullptr;
        if (item == nullptr) continue;
        if (m_FirstItem) {
            m_FirstItem->ItemData = std::make_shared<ItemData>(0, p[1], p[2], -1);
            m_FirstItem->ItemTampleID = 1;
            m_FirstItem->ShowType = EListItemShowType::eLIT_DropItemList;
            m_FirstItem->ID = p[1];
            m_FirstItem->Amount = p[2];
            m_FirstItem->Init(nullptr);
        }
        adventure::SetText(m_FirstName.get(), item->m_Name.str());
        adventure::SetText(m_FirstCount.get(), std::to_string(p[2]));
    }
}

void WindowGo::SetGoal() {
    if (MapType == ETransportSceneType::eTST_Activity) {
        Show(m_AreaGoal, false);
        return;
    }
    std::shared_ptr<NodeState> state = StateOf(SceneID);
    const int stars = state ? state->AchieveStars() : 0;
    // AchieveStars is a bit mask with bit i for toggle i: a value of 5 turns on the first and
    // third stars and leaves the second off.
    for (int i = 0; i < static_cast<int>(m_Star.size()); ++i)
        if (m_Star[i]) m_Star[i]->SetIsOn((stars & (1 << i)) != 0);
    const SceneInfoQueryTable* infos = QueryDB::SceneInfo();
    const SceneInfoQueryRow* info = infos != nullptr ? infos->GetDataByID(SceneID) : nullptr;
    // The stars above are set even without an info row; only the tips then keep their text.
    if (info == nullptr || m_TextStar.size() != 3) return;
    adventure::SetText(m_TextStar[0].get(), info->m_StarOne.m_Tip.str());
    adventure::SetText(m_TextStar[1].get(), info->m_StarTwo.m_Tip.str());
    adventure::SetText(m_TextStar[2].get(), info->m_StarThree.m_Tip.str());
}

// Evaluates the three auto-play conditions and shows each as a toggle. The toggles are also the
// stored result, because SetAutoPlayState reads them back instead of testing the conditions again.
void WindowGo::SetAuto() {
    if (MapType == ETransportSceneType::eTST_Activity) {
        Show(m_AreaAuto, false);
        return;
    }
    if (m_TextRequire.size() == 3) {
        if (HasFormat(m_TextRequire[0])) Util::SetReadTextIndexWithFormatText(m_TextRequire[0].get());
        if (HasFormat(m_TextRequire[1])) Util::SetReadTextIndexWithFormatText(m_TextRequire[1].get());
        if (HasFormat(m_TextRequire[2]))
            Util::SetReadTextIndexWithFormatText(m_TextRequire[2].get(), m_sceneData->m_CostAP,
                                                 m_sceneData->m_AutoCostMoney);
    }
    // Cleared first, because the code below may skip a condition or return early; without this a
    // mark from an earlier scene could stay on and enable auto-play.
    for (const engine::Ref<engine::Toggle>& mark : m_Require)
        if (mark) mark->SetIsOn(false);
    // Ignores an index without a toggle, so a layout with fewer marks is tolerated.
    auto mark = [this](std::size_t i, bool on) {
        if (i < m_Require.size() && m_Require[i]) m_Require[i]->SetIsOn(on);
    };
    // The mask 7 covers the three star bits, so 7 passes and 5 does not; higher bits have no
    // effect.
    if (std::shared_ptr<NodeState> state = StateOf(SceneID)) mark(0, (state->AchieveStars() & 7) == 7);
    std::shared_ptr<TeamData> team = SelectedTeam();
    if (!team) return;
    // Starts true and is only ever lowered, so empty slots are passed over and a single hero below
    // the recommended level fails the whole team.
    bool levels = true;
    for (const std::shared_ptr<HeroData>& hero : team->GetTeamHeroList())
        if (hero && hero->Lv() < m_sceneData->m_RecommendLevel) levels = false;
    mark(1, levels);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Needs both the entry cost in keys and the gold cost; an amount exactly equal to the cost is
    // enough.
    mark(2, me && me->MainKey() >= m_sceneData->m_CostAP && me->Gold() >= m_sceneData->m_AutoCostMoney);
}

void WindowGo::SetMonster() {
    if (m_MonsterList) m_MonsterList->Init(SceneID);
}

// Called from PageInfo and again from SetInfoHeight, so it has to stay repeatable.
void WindowGo::SetItem() {
    if (!m_ItemList) return;
    m_ItemList->showType = EListItemShowType::eLTI_StageWindowItemList;
    m_ItemList->SceneID = SceneID;
    m_ItemList->Init();
}

// Lays the sections out as one column. From top to bottom, each hidden area shifts those below it
// by its height and then counts as 0 in the total, so a new section must be added to the lists of
// all areas above it and to the final sum.
void WindowGo::SetInfoHeight() {
    float e = SizeHeight(m_AreaExp);
    if (m_AreaExp && !m_AreaExp->activeSelf()) {
        for (const auto* area : {&m_AreaFirst, &m_AreaGoal, &m_AreaAuto, &m_AreaMonster, &m_AreaItem}) Move(*area, e);
        e = 0.0f;
    }
    float f = SizeHeight(m_AreaFirst);
    // A missing first area is handled like a hidden one here, whereas the other blocks require the
    // node to exist.
    if (!m_AreaFirst || !m_AreaFirst->activeSelf()) {
        for (const auto* area : {&m_AreaGoal, &m_AreaAuto, &m_AreaMonster, &m_AreaItem}) Move(*area, f);
        f = 0.0f;
    }
    float g = RectHeight(m_AreaGoal);
    if (m_AreaGoal && !m_AreaGoal->activeSelf()) {
        for (const auto* area : {&m_AreaAuto, &m_AreaMonster, &m_AreaItem}) Move(*area, SizeHeight(m_AreaGoal));
        g = 0.0f;
    }
    float a = RectHeight(m_AreaAuto);
    if (m_AreaAuto && !m_AreaAuto->activeSelf()) {
        for (const auto* area : {&m_AreaMonster, &m_AreaItem}) Move(*area, SizeHeight(m_AreaAuto));
        a = 0.0f;
    }
    engine::SceneObject* root = gameObject();
    // The monster count is valid only once SetMonster has run, which PageInfo ensures.
    const int n = m_MonsterList ? static_cast<int>(m_MonsterList->GetCellsCount()) : 0;
    // One row is taken as already part of the area's height, so only the others add to it: 4 cells
    // with a row of 100 grow the area by 300 and move the item area by -300. With 0 or 1 cells
    // nothing changes.
    const float grow = static_cast<float>(n > 0 ? n - 1 : 0) * GridRow(root, kContent + "area_monster/content_monster");
    Grow(m_AreaMonster, grow);
    Move(m_AreaItem, -grow);
    // The list is set up again after its area has moved, and the cell count below is read from
    // that setup.
    SetItem();
    const int m = m_ItemList ? static_cast<int>(m_ItemList->GetCellsCount()) : 0;
    Grow(m_AreaItem, static_cast<float>(m > 0 ? m - 1 : 0) * GridRow(root, kContent + "area_item/content_item"));
    // Only the height changes. With 80 for experience, a hidden first reward, 150 each for goals
    // and auto-play, 400 for monsters and 200 for items, the content becomes 980 high.
    if (engine::RectTransform* content = RectOf(m_Content))
        content->SetSizeDelta(engine::Vector2(content->sizeDelta().x,
                                              e + f + g + a + RectHeight(m_AreaMonster) + RectHeight(m_AreaItem)));
}

// The row count returned by the partner list decides whether the empty notice is shown, so the
// notice follows each rebuild.
void WindowGo::SetFriend() {
    if (!m_PageFriend) return;
    m_friendRows = Service<IFriendListScreens>::Get().PartnerListInit(*m_PageFriend,
                                                                       IFriendListScreens::EPartnerList::Friend, 0);
    Show(m_FriendEmpty, m_friendRows == 0);
}

// Both button groups are hidden first, so a map type that matches neither branch has no start
// button at all. Normal and explore maps get start and auto-play, activity maps the single button
// with its entry count.
void WindowGo::SetStartButton() {
    Show(m_AreaButtons, false);
    Show(m_BtnStart02Obj, false);
    if (MapType == ETransportSceneType::eTST_Normal || MapType == ETransportSceneType::eTST_Explore) {
        Show(m_AreaButtons, true);
        SetStartState();
        SetAutoPlayState();
    } else if (MapType == ETransportSceneType::eTST_Activity) {
        Show(m_BtnStart02Obj, true);
        SetChallengeStartState();
    }
}

void WindowGo::SetStartState() {
    if (m_BtnStart) m_BtnStart->SetInteractable(!IsLock);
    Util::SetReadTextIndexWithFormatText(m_StartKey.get(), m_sceneData->m_CostAP);
}

void WindowGo::SetAutoPlayState() {
    // An empty list counts as not met; otherwise a layout without toggles would enable auto-play.
    // A missing toggle fails the check as well.
    bool all = !m_Require.empty();
    for (const engine::Ref<engine::Toggle>& mark : m_Require) all = all && mark && mark->isOn();
    if (m_BtnAutoPlay) m_BtnAutoPlay->SetInteractable(all);
    Util::SetReadTextIndexWithFormatText(m_AutoKey.get(), m_sceneData->m_CostAP);
}

// Besides drawing the button, this stores m_CurrentTimes and m_LimitTimes, which CheckDailyLimit
// compares when start is clicked.
void WindowGo::SetChallengeStartState() {
    if (m_BtnStart02) m_BtnStart02->SetInteractable(!IsLock);
    // The count and the limit come from the data whether or not the label
    // has a format to show them in.
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(SceneID) : nullptr;
    if (scene == nullptr) return;
    m_LimitTimes = scenes->GetSceneGroupLimit(scene->m_instanceGroupID);
    // Entries are summed over the whole instance group, not just this scene: two entries in one
    // scene and one in another make 3. Reset first so that a repeated call does not add to the old
    // sum.
    m_CurrentTimes = 0;
    if (const SceneQueryTable::SceneGroup* group = scenes->GetSceneGroups(scene->m_instanceGroupID))
        for (const auto& [id, member] : *group)
            if (std::shared_ptr<NodeState> state = member != nullptr ? StateOf(member->m_ID) : nullptr)
                m_CurrentTimes += state->EnterTimes;
    if (HasFormat(m_Times)) Util::SetReadTextIndexWithFormatText(m_Times.get(), m_CurrentTimes, m_LimitTimes);
}

// Refuses as soon as the count reaches the limit: 2 of 3 passes, 3 of 3 opens the notice. A limit
// of 0 refuses at once.
bool WindowGo::CheckDailyLimit() {
    if (m_CurrentTimes < m_LimitTimes) return true;
    Util::OpenCheckWindow(PromptData(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                     Util::GetTextIndex(ETextIndex::eTI_3140_PlayTimeIsOut), WindowCheck::EBtnType::eBT_Yes,
                                     WindowCheck::EWindowType::eWT_None),
                          engine::Ref<engine::SceneObject>(gameObject()));
    return false;
}

// One cooldown shared by start and auto-play, so pressing one right after the other is held back
// too. A refused click does not restart it: with m_BtnCD at 1, clicks at 10.0, 10.5 and 11.0 pass,
// fail and pass. A click that passes uses the cooldown even if its handler then stops on another
// check.
bool WindowGo::ClickCooldown() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_BtnTime < m_BtnCD) return false;
    m_BtnTime = now;
    return true;
}

// All checks come before the first change, so a refused start leaves the auto-play flag and the
// chosen friend as they were.
void WindowGo::ClickStart() {
    if (!ClickCooldown()) return;
    std::shared_ptr<TeamData> team = SelectedTeam();
    if (!team) return;
    bool member = false;
    // Only ids above 0 count as members, so a team of empty slots is refused.
    for (int id : team->GetTeamInfo()) member = member || id > 0;
    if (!member || SceneID < 1) {
        engine::Log::Error(engine::Format("MapStageUI: ID{0} ClickBattleScene Check false.", SceneID));
        return;
    }
    // Only activity maps have a daily limit; their counts were stored by SetChallengeStartState.
    if (MapType == ETransportSceneType::eTST_Activity && !CheckDailyLimit()) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    me->SetIsAutoPlay(false);
    const int teamIndex = SelectedTeamIndex();
    SendData::luaEnterNode(SceneID, teamIndex, me->NodeFriendID(), 0, 0, 0);
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetBattleTeamIndex(teamIndex);
    // Cleared only after the request has read it, so the friend goes into this entry and is not
    // carried over to the next.
    me->SetNodeFriendID(0);
}

// Differs from ClickStart in the auto-play flag and the final 1 of the request. It makes no
// daily-limit check, as its button sits in the group shown only for normal and explore maps.
void WindowGo::ClickAutoPlayButton() {
    if (!ClickCooldown()) return;
    const SceneQueryTable* scenes = QueryDB::Scene();
    if (scenes == nullptr || scenes->GetDataByID(SceneID) == nullptr || !SelectedTeam()) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    me->SetIsAutoPlay(true);
    const int teamIndex = SelectedTeamIndex();
    SendData::luaEnterNode(SceneID, teamIndex, me->NodeFriendID(), 0, 0, 1);
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetBattleTeamIndex(teamIndex);
    me->SetNodeFriendID(0);
}

// Both tabs do the same thing: the two buttons trade places, and the page follows whichever ends
// up in front.
void WindowGo::ClickInfo() { SwitchTab(); }
void WindowGo::ClickFriend() { SwitchTab(); }

void WindowGo::SwitchTab() {
    // Both buttons are disabled while the animation runs, so a second click cannot start another
    // swap halfway; TabAnimation enables them again at its end.
    if (m_BtnInfo) m_BtnInfo->SetInteractable(false);
    if (m_BtnFriend) m_BtnFriend->SetInteractable(false);
    StartRoutine(TabAnimation());
}

// Swaps the two tabs in three phases: the back tab slides out and grows, the parents are
// exchanged, the former back tab slides in, and the former front tab settles behind it.
engine::Routine WindowGo::TabAnimation() {
    if (!m_Front || !m_Back || m_Front->transform()->childCount() == 0 || m_Back->transform()->childCount() == 0) co_return;
    // The tabs are taken by their place in the tree and not through m_BtnInfo and m_BtnFriend,
    // because each swap exchanges which one lies in front.
    engine::Ref<engine::Transform> back = m_Back->transform()->GetChild(0);
    engine::Ref<engine::Transform> front = m_Front->transform()->GetChild(0);
    if (!back || !front) co_return;
    const engine::Ref<engine::SceneObject> backObj(back->gameObject()), frontObj(front->gameObject());
    // One phase: position and scale by spherical interpolation from t = 0.25
    // until the timer reaches CHANG_TIME.
    auto phase = [](engine::Ref<engine::SceneObject> node, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 s0,
                    engine::Vector3 s1) -> engine::Routine {
        // The end test comes before the next write, so t = 1 is never applied. With CHANG_TIME at
        // 0.2 and frames of 0.06 the timer runs 0.05, 0.11, 0.17 and stops at 0.23, giving t of
        // 0.25, 0.55 and 0.85.
        for (float timer = 0.05f;;) {
            // Tested on each pass, because the node may have been destroyed while the routine
            // waited for the frame. The arguments are taken by value, since temporaries from the
            // caller would not outlive a suspension if held by reference.
            if (!node) co_return;
            const float t = timer / CHANG_TIME;
            node->transform()->SetLocalPosition(engine::Vector3::Slerp(p0, p1, t));
            node->transform()->SetLocalScale(engine::Vector3::Slerp(s0, s1, t));
            timer += engine::Time::deltaTime();
            if (timer >= CHANG_TIME) co_return;
            co_await engine::NextFrame();
        }
    };
    const engine::Vector3 zero, one(1.0f, 1.0f, 1.0f);
    co_await phase(backObj, zero, engine::Vector3(100.0f, 0.0f, 0.0f), one, one * 1.2f);
    // The nodes are tested again after the wait, since the window may have closed during the
    // phase.
    if (!backObj || !frontObj || !m_Front || !m_Back) co_return;
    frontObj->transform()->SetParent(m_Back->transform(), true);
    backObj->transform()->SetParent(m_Front->transform(), true);
    co_await phase(backObj, engine::Vector3(100.0f, 0.0f, 0.0f), zero, one * 1.2f, one);
    // Sets the exact resting place and scale, which the phase stops short of.
    if (backObj) backObj->transform()->SetLocalPosition(zero), backObj->transform()->SetLocalScale(one);
    co_await phase(frontObj, zero, engine::Vector3(10.0f, 0.0f, 0.0f), one * 1.1f, one);
    // This phase heads for x = 10, so without the reset the tab would rest off its place.
    if (frontObj) frontObj->transform()->SetLocalPosition(zero), frontObj->transform()->SetLocalScale(one);
    if (m_BtnInfo) m_BtnInfo->SetInteractable(true);
    if (m_BtnFriend) m_BtnFriend->SetInteractable(true);
    // The former back tab is now in front, and its node name selects the page. With any other
    // name, or if the node is gone, both pages stay as they are.
    const std::string shown = backObj ? backObj->name() : std::string();
    if (shown == "area_info") Show(m_PageInfo, true), Show(m_PageFriend, false);
    else if (shown == "area_friend") Show(m_PageFriend, true), Show(m_PageInfo, false);
}

}  // namespace TzUI
