/*
 * Runs the activity screen: a carousel of open activities, one of three pages for the chosen one,
 * the event team and the start button. Awake finds the nodes and builds the activity list,
 * SetOpening may then choose an activity, and Init fills the carousel and shows the first
 * selection. From there a selection goes through SetNowActivity to SetData, which switches the
 * page and lets that page's init set m_NowSceneID. The key check, the info window and the direct
 * start work on that scene, so a page must be initialised before they are used. The chosen buff is
 * kept in the player's activity data and not on the screen.
 */
#include "ui/screens/adventure/MapEventUI.h"

#include <memory>
#include <string>

#include "assets/ILoadAdapter.h"
#include "core/CvLibUtil.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/adventure/ActivityKeys.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "ui/screens/adventure/WindowStage.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/PvpScreens.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;
using EUI = UIName::EUI;

namespace {

// Id 0 stands for no scene and gives null without a table lookup.
const SceneQueryRow* SceneRow(int id) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    return scenes != nullptr && id != 0 ? scenes->GetDataByID(id) : nullptr;
}

// A scene the player has no node state for counts as entered 0 times.
int EnterTimes(int sceneID) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<NodeState> state = me ? me->GetNodeState(sceneID) : nullptr;
    return state ? state->EnterTimes : 0;
}

bool HasFormat(engine::Text* text) { return text != nullptr && text->GetComponent<ReadTextIndex>(); }

// The label's own format (its text-index component), else `fallback`.
template <class... Args>
void SetFormatted(engine::Text* text, const std::string& fallback, const Args&... values) {
    if (text == nullptr) return;
    if (HasFormat(text)) Util::SetReadTextIndexWithFormatText(text, values...);
    else text->SetText(engine::Format(fallback, values...));
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February are counted with the year before, so a year runs from March and the
    // leap day falls at its end. For 1970-01-01 this gives year 1969, era 4, year of era 369, day
    // of year 306 and day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The seconds since 1970 (UTC) of a table time whose decimal digits read
// yyyymmddhhmm.
long long TableTimeToSeconds(std::uint64_t digits) {
    // Pairs of digits are cut off from the right: 202401020304 gives minute 4, hour 3, day 2,
    // month 1 and year 2024, which is that day's start plus 11040 seconds.
    const unsigned minute = static_cast<unsigned>(digits % 100);
    const unsigned hour = static_cast<unsigned>(digits / 100 % 100);
    const unsigned day = static_cast<unsigned>(digits / 10000 % 100);
    const unsigned month = static_cast<unsigned>(digits / 1000000 % 100);
    const long long year = static_cast<long long>(digits / 100000000);
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL;
}

}  // namespace

// ---- the activity list ----

void ElementMapEvent::Awake() { m_Icon = GetComponent<engine::Image>(); }

// Carousel cells are reused, so the icon is requested again for each new id. An unknown id returns
// false and leaves the image as it is.
bool ElementMapEvent::Init() {
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    const ActivitiesQueryRow* row = activities != nullptr ? activities->GetDataByID(m_ID) : nullptr;
    if (row == nullptr) return false;
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_Icon)
        loader->RequestIcon(row->m_Icon.view(), m_Icon);
    return true;
}

void MapEventLoopTableViewCell::UpdateContent(ElementMapEventData itemData) {
    if (ElementMapEvent* element = GetElement()) {
        element->m_ID = itemData.m_TampleID;
        element->Init();
    }
}

ElementMapEvent* MapEventLoopTableViewCell::GetElement() const { return GetComponent<ElementMapEvent>().get(); }

// Ids without a table row are dropped. SetActiviesData has already filtered on the same table, so
// positions here match those in m_allActivies, which MoveToIndex relies on.
void MapEventLoopTableViewController::SetData() {
    tableData.clear();
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    for (int id : m_IDs)
        if (activities != nullptr && activities->GetDataByID(id) != nullptr) tableData.push_back({id});
    UpdateContents();
}

// Null when the carousel has no middle cell or that cell carries no activity element; callers have
// to test for it.
ElementMapEvent* MapEventLoopTableViewController::GetNowData() const {
    auto* cell = dynamic_cast<MapEventLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

// ---- the screen ----

const ActivitiesQueryRow* MapEventUI::ActivityRow(int id) {
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    return activities != nullptr ? activities->GetDataByID(id) : nullptr;
}

// Has to be called after Awake, which resets the activity to 0, and before Init, which reads it.
// Another kind of screen is ignored.
void MapEventUI::SetOpening(UI& screen, int activityID) {
    if (auto* events = dynamic_cast<MapEventUI*>(&screen)) events->m_NowActivity = activityID;
}

void MapEventUI::Awake() {
    MainMenu::Awake();
    // Nodes come first, then the list, since the page and carousel members have to be there by the
    // time Init uses the list.
    GetChilds();
    SetMenuShow(false, false, false, true, false);
    SetActiviesData();
}

void MapEventUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Pages.assign(static_cast<std::size_t>(EMapEventPageType::eMEPT_Max), nullptr);
    // The order of these names is the numbering of EMapEventPageType, which PageSwitch compares
    // with the position. The loop below runs to eMEPT_Max, so a new page type needs a name here as
    // well.
    const char* pages[] = {"page_festival", "page_event", "page_daily"};
    for (std::size_t i = 0; i < m_Pages.size(); ++i) m_Pages[i] = root->FindChild(pages[i]);
    m_TextKey = Find<engine::Text>(root, "top/key/num_key");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("top/area_events/scroll_events")) {
        m_MapEventLoop = adventure::Ensure<MapEventLoopTableViewController>(*list);
        m_MapEventLoopCell = root->FindChild("top/area_events/scroll_events/container/cell");
        if (m_MapEventLoopCell) {
            // Both components go on the same node because the cell finds its element with
            // GetComponent on itself.
            adventure::Ensure<ElementMapEvent>(*m_MapEventLoopCell);
            adventure::Ensure<MapEventLoopTableViewCell>(*m_MapEventLoopCell);
            m_MapEventLoop->m_CellBase = m_MapEventLoopCell;
        }
    }
    m_Container = root->FindChild("bottom/area_team/scroll_team/container");
    m_TextCostKey = Find<engine::Text>(root, "bottom/txt_key");
    using L = engine::UIEvent<void()>::Listener;
    m_BtnStart = Find<engine::Button>(root, "bottom/btn_start");
    m_BtnInfo = Find<engine::Button>(root, "bottom/btn_info");
    m_BtnPartner = Find<engine::Button>(root, "bottom/btn_partner");
    if (m_BtnStart) m_BtnStart->onClick.AddListener(L(this, &MapEventUI::ClickStartBtn));
    if (m_BtnInfo) m_BtnInfo->onClick.AddListener(L(this, &MapEventUI::ClickInfoButton));
    if (m_BtnPartner) m_BtnPartner->onClick.AddListener(L(this, &MapEventUI::ClickPartnerButton));
    m_ElementCrewTemplate = root->FindChild("clone_gameobj/element_crew");
    m_ElementItemTemplate = root->FindChild("clone_gameobj/element_item");
    m_ElementAvatarTemplate = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    // The page functions return at once on a null page, so a layout without one of the pages still
    // loads.
    GetEventChilds(m_Pages[1].get());
    GetFestivalChilds(m_Pages[0].get());
    GetDailyChilds(m_Pages[2].get());
}

void MapEventUI::GetDailyChilds(engine::SceneObject* page) {
    if (page == nullptr) return;
    m_TextTitleDaily = Find<engine::Text>(page, "txt_title");
    m_TextPlayTimes = Find<engine::Text>(page, "times");
    m_TextDailyTip = Find<engine::Text>(page, "txt_tip");
    engine::Ref<MapEventUI> self(this);
    for (int i = 0; i < StageLevelMax; ++i) {
        // Node names count from 1 with two digits, so i = 0 is btn_level01.
        const std::string path = engine::Format("list_level/btn_level{0:00}", i + 1);
        engine::Ref<engine::SceneObject> node = page->FindChild(path);
        // Missing nodes still add an empty entry. That keeps the toggle and text lists aligned
        // with the level index that the click passes on.
        m_ToggleLevel.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        m_TextLevel.push_back(Find<engine::Text>(page, path + "/num_level"));
        if (auto* trigger = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerClick))
            trigger->AddListener([self, i](engine::BaseEventData&) {
                // The listener holds a reference to the screen and tests it at click time, so a
                // click after the screen is gone does nothing.
                if (MapEventUI* screen = self.get()) screen->ClickLevelBtn(i);
            });
    }
}

void MapEventUI::GetEventChilds(engine::SceneObject* page) {
    if (page == nullptr) return;
    m_TextTitleEvent = Find<engine::Text>(page, "txt_title");
    m_TextCoin = Find<engine::Text>(page, "coin");
    m_TextBuffer = Find<engine::Text>(page, "num_buffer");
    m_Coin = page->FindChild("coin/img_coin");
    engine::Ref<MapEventUI> self(this);
    for (int i = 0; i < 4; ++i) {
        const std::string path = engine::Format("list_buffer/btn_buffer{0:D2}", i + 1);
        engine::Ref<engine::SceneObject> node = page->FindChild(path);
        m_ToggleBuff.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        // The path is formatted already and the suffix adds a number of its own: for i = 0 the
        // result is list_buffer/btn_buffer01/num_rate01.
        m_TextRates.push_back(Find<engine::Text>(page, engine::Format(path + "/num_rate{0:D2}", i + 1)));
        m_TextCosts.push_back(Find<engine::Text>(page, engine::Format(path + "/num_cost{0:D2}", i + 1)));
        if (auto* trigger = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerClick))
            trigger->AddListener([self, i](engine::BaseEventData&) {
                if (MapEventUI* screen = self.get()) screen->ClickBuffBtn(i);
            });
    }
}

void MapEventUI::GetFestivalChilds(engine::SceneObject* page) {
    if (page == nullptr) return;
    m_TextTitleFestival = Find<engine::Text>(page, "txt_title");
    m_Limit = page->FindChild("txt_limit");
    m_TextTime = Find<engine::Text>(page, "num_time");
    m_TextTip = Find<engine::Text>(page, "txt_explanation");
    m_TextFestivalPlayTimes = Find<engine::Text>(page, "times");
    m_AreaReward = page->FindChild("area_reward");
}

void MapEventUI::OnTop() {
    AudioMgr::PlayUIAudio("bgm_005", true);
    if (MainUI::IsExistUI(EUI::ui_menu))
        if (MainMenu* hub = MainMenu::Hub()) hub->SelectKey(MainMenu::eST_Tower);
}

// Builds the list in order of activity type, keeping the event list's order inside a type. If ids
// 7, 8 and 9 have types 3, 1 and 3, the result is 8, 7, 9. Activities outside the player's level
// range, challenges and types outside 1 to 4 are left out. The selection is reset as well, because
// an old index would not fit the new list.
void MapEventUI::SetActiviesData() {
    m_allActivies.clear();
    std::vector<int> groups[5];
    if (std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData()) {
        for (int id : activities->GetNowEventList()) {
            const ActivitiesQueryRow* row = ActivityRow(id);
            if (row == nullptr || !CheckActivies(id) || row->m_Type == EActiviesType::eAT_Challenge) continue;
            const int kind = static_cast<int>(row->m_Type);
            if (kind >= 1 && kind <= 4) groups[kind].push_back(id);
        }
    }
    for (int kind = 1; kind <= 4; ++kind) m_allActivies.insert(m_allActivies.end(), groups[kind].begin(), groups[kind].end());
    m_nowIndex = 0;
    m_NowActivity = 0;
}

// A bound below 1 means no bound on that side, and both bounds are inclusive. With a minimum of 10
// and a maximum of 0, level 9 fails and level 10 or higher passes. Without player data nothing
// qualifies.
bool MapEventUI::CheckActivies(int activityID) {
    const ActivitiesQueryRow* row = ActivityRow(activityID);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (row == nullptr || !me) return false;
    const int level = me->LV();
    return (row->m_MinLevel < 1 || level >= row->m_MinLevel) && (row->m_MaxLevel < 1 || level <= row->m_MaxLevel);
}

// The carousel is filled before a selection is made, since both ways of selecting use it: one
// moves it to an index, the other reads its middle cell.
bool MapEventUI::Init(IRequestAsset& request) {
    (void)request;
    SetKey();
    if (m_MapEventLoop) {
        m_MapEventLoop->m_IDs = m_allActivies;
        m_MapEventLoop->Init();
    }
    for (std::size_t i = 0; i < m_allActivies.size(); ++i)
        if (m_allActivies[i] == m_NowActivity) {
            m_nowIndex = static_cast<int>(i);
            break;
        }
    // A nonzero activity was asked for by SetOpening, so the carousel moves to it. Otherwise the
    // carousel's own middle cell decides.
    if (m_NowActivity != 0) SetNowActivity(m_nowIndex);
    else SetNowActivity();
    SetTeamList();
    return true;
}

void MapEventUI::SetKey() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    adventure::SetText(m_TextKey.get(), me ? std::to_string(me->ActivitiesKey()) : std::string());
}

// Takes the selection from the carousel's middle cell. Without such a cell, or with an id that is
// not in the list, the current page and selection stay.
void MapEventUI::SetNowActivity() {
    ElementMapEvent* now = m_MapEventLoop ? m_MapEventLoop->GetNowData() : nullptr;
    if (now == nullptr) return;
    for (std::size_t i = 0; i < m_allActivies.size(); ++i)
        if (m_allActivies[i] == now->m_ID) {
            m_nowIndex = static_cast<int>(i);
            SetData(now->m_ID);
            return;
        }
}

// The index only moves the carousel; the page shown comes from m_NowActivity, so the caller must
// have set both to the same activity. An index of -1 does nothing.
void MapEventUI::SetNowActivity(int index) {
    if (index == -1) return;
    if (m_MapEventLoop) m_MapEventLoop->MoveToIndex(index);
    SetData(m_NowActivity);
}

// m_nowIndex has to point at the activity before this call, because SetCostKey looks the activity
// up by index and not by the id given here.
void MapEventUI::SetData(int activityID) {
    if (const ActivitiesQueryRow* row = ActivityRow(activityID)) {
        switch (row->m_Type) {
            case EActiviesType::eAT_Spcial:
                // A page is filled only if its node exists; PageSwitch reports that while it hides
                // the other pages.
                if (PageSwitch(EMapEventPageType::eMEPT_Festival)) FestivalInit(*row);
                break;
            case EActiviesType::eAT_Week:
                if (PageSwitch(EMapEventPageType::eMEPT_Daily)) DailyInit(*row);
                break;
            case EActiviesType::eAT_Money:
            case EActiviesType::eAT_Exp:
                if (PageSwitch(EMapEventPageType::eMEPT_Event)) EventInit(*row);
                break;
            default: break;
        }
        m_NowActivity = row->m_ID;
        SetCostKey();
    }
    SetBtnState();
}

// Goes through the whole list without stopping at the match, so that the pages after it are hidden
// too.
bool MapEventUI::PageSwitch(EMapEventPageType pageType) {
    bool found = false;
    for (std::size_t i = 0; i < m_Pages.size(); ++i) {
        const bool on = static_cast<int>(i) == static_cast<int>(pageType);
        if (!m_Pages[i]) continue;
        Show(m_Pages[i], on);
        found = found || on;
    }
    return found;
}

// Uses the first scene of the activity at m_nowIndex. A cost of 0 hides the label instead of
// printing a zero, so the label has to be shown again for the next activity that has a cost.
void MapEventUI::SetCostKey() {
    if (m_nowIndex < 0 || m_nowIndex >= static_cast<int>(m_allActivies.size())) return;
    const ActivitiesQueryRow* row = ActivityRow(m_allActivies[static_cast<std::size_t>(m_nowIndex)]);
    const SceneQueryRow* scene = row != nullptr ? SceneRow(row->m_SceneID1) : nullptr;
    if (scene == nullptr || !m_TextCostKey) return;
    if (scene->m_CostAP == 0) {
        Show(m_TextCostKey->gameObject(), false);
        return;
    }
    Show(m_TextCostKey->gameObject(), true);
    SetFormatted(m_TextCostKey.get(), Util::GetTextIndex(ETextIndex::eTI_5_SpecialTxt), scene->m_CostAP);
}

// Old references are dropped before the event team's row is requested again; a row that could not
// be made is not kept, so the list holds valid entries or nothing.
void MapEventUI::SetTeamList() {
    m_allTeam.clear();
    engine::Ref<ElementCrewNew> crew = pvp::AddOwnTeamRow(m_ElementCrewTemplate.get(), m_Container.get(),
                                                         m_ElementAvatarTemplate, ETeamType::eTT_Activity,
                                                         EAvatarShowType::eAST_None);
    if (crew) m_allTeam.push_back(crew);
}

void MapEventUI::SetBtnState() {
    std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(kEventTeam);
    // The button is blocked only for a team known to be empty. Missing team data leaves it usable,
    // and ClickStartBtn tests the selected team again.
    if (m_BtnStart) m_BtnStart->SetInteractable(!team || !team->IsEmpty());
}

void MapEventUI::DailyInit(const ActivitiesQueryRow& row) {
    // This points into the activities table and owns nothing, as do m_eventData and
    // m_festivalData.
    m_dailyData = &row;
    SetFormatted(m_TextTitleDaily.get(), "{0}", row.m_Name.str());
    adventure::SetText(m_TextDailyTip.get(), row.m_Tip.str());
    m_levelSceneIDs = {row.m_SceneID1, row.m_SceneID2, row.m_SceneID3, row.m_SceneID4};
    // A level whose scene is missing keeps the number its label had.
    for (std::size_t i = 0; i < m_levelSceneIDs.size() && i < m_TextLevel.size(); ++i)
        if (const SceneQueryRow* scene = SceneRow(m_levelSceneIDs[i]))
            adventure::SetText(m_TextLevel[i].get(), std::to_string(scene->m_RecommendLevel));
    // The toggles are set without notification, so marking the first level does not run their
    // change handlers; the level itself is selected by the call at the end.
    for (const engine::Ref<engine::Toggle>& toggle : m_ToggleLevel)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (!m_ToggleLevel.empty() && m_ToggleLevel[0]) m_ToggleLevel[0]->SetIsOnWithoutNotify(true);
    m_currentTimes = m_limitTimes = 0;
    SetSelectLevelData(0);
}

// Keeps three things together: the selected index, the play count text and the scene that will be
// entered. An index outside the level list is logged and changes none of them.
void MapEventUI::SetSelectLevelData(int index) {
    if (index < 0 || index >= static_cast<int>(m_levelSceneIDs.size())) {
        engine::Log::Warning(engine::Format("SetSelectLevelData index:{0} out range!", index));
        return;
    }
    m_selectLevelIndex = index;
    SetTextLevel();
    m_NowSceneID = m_levelSceneIDs[static_cast<std::size_t>(index)];
}

void MapEventUI::ClickLevelBtn(int index) {
    // A click on the level already selected is skipped, as its count and scene are set.
    if (index != m_selectLevelIndex) SetSelectLevelData(index);
}

// The levels share one count: entries into each level's scene are added up, and the limit is the
// first nonzero group limit found. Entries of 1, 0, 2 and 0 with a limit of 5 show 3 of 5.
// CheckDailyLimit later compares these two members.
void MapEventUI::SetTextLevel() {
    m_currentTimes = 0;
    m_limitTimes = 0;
    const SceneQueryTable* scenes = QueryDB::Scene();
    for (int id : m_levelSceneIDs) {
        const SceneQueryRow* scene = SceneRow(id);
        if (scene == nullptr) continue;
        m_currentTimes += EnterTimes(id);
        if (m_limitTimes == 0 && scenes != nullptr) m_limitTimes = scenes->GetSceneGroupLimit(scene->m_instanceGroupID);
    }
    if (m_TextPlayTimes)
        m_TextPlayTimes->SetText(
            engine::Format(Util::GetTextIndex(ETextIndex::eTI_1148_InstancePlayTime), m_currentTimes, m_limitTimes));
}

// Shared by the money and experience activities, which differ here only in the coin picture.
void MapEventUI::EventInit(const ActivitiesQueryRow& row) {
    m_eventData = &row;
    m_NowSceneID = row.m_SceneID1;
    SetFormatted(m_TextTitleEvent.get(), "{0}", row.m_Name.str());
    Show(m_Coin, row.m_Type == EActiviesType::eAT_Money);
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    for (std::size_t i = 0; i < buffParameter.size(); ++i) {
        const std::string rate = parameters != nullptr ? parameters->GetString(buffParameter[i]).str() : std::string();
        const std::string cost = parameters != nullptr ? parameters->GetString(buffCostParameter[i]).str() : std::string();
        // The list sizes are tested because the text lists stay empty when the page node is
        // missing.
        if (i < m_TextRates.size()) SetFormatted(m_TextRates[i].get(), Util::GetTextIndex(ETextIndex::eTI_3_PerCent), rate);
        if (i < m_TextCosts.size()) adventure::SetText(m_TextCosts[i].get(), cost);
    }
    for (const engine::Ref<engine::Toggle>& toggle : m_ToggleBuff)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    // Entering the page drops an earlier buff choice, matching the toggles that were just switched
    // off.
    SetTextBuffer(-1);
}

// Stores the choice in the activity data, where ClickBuffBtn and the start check read it, and
// shows its effect on the reward range. Index -1 means no buff and shows 100 percent with the
// plain range.
void MapEventUI::SetTextBuffer(int index) {
    if (std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData())
        activities->SetActiviesBuffIndex(index);
    const int low = m_eventData != nullptr ? m_eventData->m_ExtraInfo1 : 0;
    const int high = m_eventData != nullptr ? m_eventData->m_ExtraInfo2 : 0;
    const std::string percent = Util::GetTextIndex(ETextIndex::eTI_323_PercentageTxt);
    if (index == -1) {
        SetFormatted(m_TextBuffer.get(), percent, 100);
        SetFormatted(m_TextCoin.get(), "{0}~{1}", low, high);
        return;
    }
    if (index < 0 || index > 3) return;
    // The parameter is a percentage of the base reward. A range of 1000 to 2000 at 150 becomes
    // 1500~3000. The product is taken before the division, so small amounts lose only the final
    // fraction: 15 at 150 gives 22.
    const int m = Util::IntParameter(buffParameter[static_cast<std::size_t>(index)]);
    SetFormatted(m_TextBuffer.get(), percent, m);
    SetFormatted(m_TextCoin.get(), "{0}~{1}", low * m / 100, high * m / 100);
}

void MapEventUI::ClickBuffBtn(int index) {
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    const int stored = activities ? activities->ActiviesBuffIndex() : -1;
    // A second click on the stored buff turns it off again.
    SetTextBuffer(index == stored ? -1 : index);
}

void MapEventUI::FestivalInit(const ActivitiesQueryRow& row) {
    m_festivalData = &row;
    // PlayTimes below looks up its scene through this member, so it must be set first.
    m_NowSceneID = row.m_SceneID1;
    SetFormatted(m_TextTitleFestival.get(), "{0}", row.m_Name.str());
    // A festival counts as timed only when both its begin and its end are set; with either at 0
    // the limit label and the clock are hidden.
    const bool timed = row.m_BeginTime != 0 && row.m_EndTime != 0;
    Show(m_Limit, timed);
    if (m_TextTime) Show(m_TextTime->gameObject(), timed);
    if (timed) ShowTime();
    PlayTimes();
    if (m_TextTip) {
        // The tip goes in as an argument when the label has a format of its own, and as the whole
        // text otherwise.
        if (HasFormat(m_TextTip.get())) Util::SetReadTextIndexWithFormatText(m_TextTip.get(), row.m_Tip.str());
        else m_TextTip->SetText(row.m_Tip.str());
    }
    const ItemQueryTable* items = QueryDB::Item();
    // On this page the first extra value is an item id, while the money and experience page reads
    // the same two columns as the ends of its reward range.
    if (row.m_ExtraInfo1 >= 1 && items != nullptr && items->GetDataByID(row.m_ExtraInfo1) != nullptr) {
        // The item view is created once and then refilled for later festivals, so switching
        // between them does not pile up copies under the reward area.
        if (!m_itemElement && m_ElementItemTemplate && m_AreaReward) {
            m_itemElement = engine::Object::Instantiate(m_ElementItemTemplate.get());
            if (m_itemElement) {
                m_itemElement->transform()->SetParent(m_AreaReward->transform(), true);
                m_itemElement->SetActive(true);
            }
        }
        if (m_itemElement) {
            engine::Ref<ElementItem> item = adventure::Ensure<ElementItem>(*m_itemElement);
            item->InitItem(nullptr, 0, 0, row.m_ExtraInfo1, -1, EItemShowType::eIT_NoShow, row.m_ExtraInfo2,
                           ESlotItemContentType::eSICT_Item, 0xFFFFFFFFu);
        }
    }
}

void MapEventUI::ShowTime() {
    if (m_festivalData == nullptr || !m_TextTime) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    const long long now = me ? me->CurrentServerTime() : 0;
    long long left = TableTimeToSeconds(m_festivalData->m_EndTime) - now;
    // An end time that has passed shows 00:00:00 and not a negative clock.
    if (left < 0) left = 0;
    // Hours are not wrapped at a day: 93784 seconds left show as 26:03:04.
    const long long hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
    SetFormatted(m_TextTime.get(), "{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

void MapEventUI::PlayTimes() {
    const SceneQueryRow* scene = SceneRow(m_NowSceneID);
    if (scene == nullptr) return;
    // An entry count below 1 in the table means no limit. The flag is kept because ClickStartBtn
    // uses it to skip the count check, and the counter is hidden since it would have no total to
    // show.
    m_festivalNoLimit = scene->m_instanceTimes < 1;
    if (m_festivalNoLimit) {
        if (m_TextFestivalPlayTimes) Show(m_TextFestivalPlayTimes->gameObject(), false);
        return;
    }
    m_limitTimes = scene->m_instanceTimes;
    m_currentTimes = EnterTimes(m_NowSceneID);
    if (m_TextFestivalPlayTimes) {
        if (HasFormat(m_TextFestivalPlayTimes.get()))
            Util::SetReadTextIndexWithFormatText(m_TextFestivalPlayTimes.get(), m_currentTimes, m_limitTimes);
        Show(m_TextFestivalPlayTimes->gameObject(), true);
    }
}

// Checks run from general to specific: a selected team and a known activity, enough keys, then the
// rule of the activity type. Each failing check ends the start, and some show their own message
// first.
void MapEventUI::ClickStartBtn() {
    TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
    const ActivitiesQueryRow* row = ActivityRow(m_NowActivity);
    if (teams == nullptr || !teams->NowSelectTeamData() || row == nullptr) return;
    if (!CheckActivitiesKey(m_NowSceneID)) return;
    switch (row->m_Type) {
        case EActiviesType::eAT_Money:
        case EActiviesType::eAT_Exp:
            // True means that a buff is chosen and the gem box now owns the start: CheckOk sends
            // the request if the player agrees. Without a buff the entry goes on here, with 0 in
            // the buff argument.
            if (CheackGemForEvent()) return;
            break;
        case EActiviesType::eAT_Challenge:
            if (m_selectLevelIndex == -1 || !CheckDailyLimit()) return;
            break;
        case EActiviesType::eAT_Spcial:
            // A festival without an entry limit is started without a count check.
            if (!m_festivalNoLimit && !CheckDailyLimit()) return;
            break;
        default:
            // Weekly activities come here and use the count that SetTextLevel added up over their
            // levels.
            if (!CheckDailyLimit()) return;
            break;
    }
    if (!UIBtnReaction()) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    SendData::luaEnterNode(m_NowSceneID, kEventTeam, me ? me->NodeFriendID() : 0, 0, 0, 0);
    // The friend is used for one entry. Clearing the id after the request keeps the next entry
    // from sending the same friend again.
    if (me) me->SetNodeFriendID(0);
}

// Having exactly the cost is enough. Too few keys, or no player data, opens the key shortage
// notice, while an unknown scene is refused without one.
bool MapEventUI::CheckActivitiesKey(int sceneID) {
    const SceneQueryRow* scene = SceneRow(sceneID);
    if (scene == nullptr) return false;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (me && me->ActivitiesKey() >= scene->m_CostAP) return true;
    adventure::ShowKeysShort(true);
    return false;
}

bool MapEventUI::CheckDailyLimit() {
    // The counts come from SetTextLevel on the daily page or PlayTimes on the festival page. Entry
    // needs a count strictly below the limit: 2 of 3 passes, 3 of 3 shows the message.
    if (m_currentTimes < m_limitTimes) return true;
    MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                Util::GetTextIndex(ETextIndex::eTI_3140_PlayTimeIsOut), WindowCheck::EBtnType::eBT_Yes);
    return false;
}

// The result tells whether the box took over the start, not whether the player can pay. With no
// valid buff index it returns false and opens nothing.
bool MapEventUI::CheackGemForEvent() {
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    const int index = activities ? activities->ActiviesBuffIndex() : -1;
    if (index < 0 || index > 3) return false;
    const int cost = Util::IntParameter(buffCostParameter[static_cast<std::size_t>(index)]);
    const int rate = Util::IntParameter(buffParameter[static_cast<std::size_t>(index)]);
    engine::Ref<MapEventUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, cost, rate](WindowCheck* box) {
        if (box == nullptr) return;
        // The screen may be gone by the time the window has loaded; the box is then removed, since
        // its answer would have no receiver.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_CostGem;
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        // The balance is read when the box opens, not when it was requested. With too few diamonds
        // the callback is cleared, so the box cannot lead to CheckOk.
        if (me && me->Diamond() >= cost) {
            box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any) {
                if (MapEventUI* screen = self.get()) screen->CheckOk();
            });
            box->GemNotEnough = false;
        } else {
            box->m_EventTriggerCheck = {};
            box->GemNotEnough = true;
        }
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        engine::Format(Util::GetTextIndex(ETextIndex::eTI_3090_MapEventCost), cost, rate),
                        WindowCheck::ECostType::eCT_Diamond, std::to_string(cost), WindowCheck::EBtnType::eBT_YesOrNo);
    });
    return true;
}

// The team and the activity are tested again because time has passed since the start button was
// pressed.
void MapEventUI::CheckOk() {
    TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
    const ActivitiesQueryRow* row = ActivityRow(m_NowActivity);
    if (!UIBtnReaction() || teams == nullptr || !teams->NowSelectTeamData() || row == nullptr) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    const int index = activities ? activities->ActiviesBuffIndex() : -1;
    // The request counts buffs from 1, so the first button's index 0 is sent as 1 and a missing
    // choice of -1 becomes 0, the same value an entry without a buff sends.
    SendData::luaEnterNode(row->m_SceneID1, kEventTeam, me ? me->NodeFriendID() : 0, index + 1, 0, 0);
    if (me) me->SetNodeFriendID(0);
    // Spending is logged only for an index that has an entry in the cost table.
    if (index >= 0 && index <= 3)
        CvSDKCall::API_EventLog_SpentCredits(Util::IntParameter(buffCostParameter[static_cast<std::size_t>(index)]),
                                             "eCI_FreeGem", "eBSL_EnterNode");
}

void MapEventUI::ClickInfoButton() {
    // Both rows are looked up just to be sure they exist before the stage window is opened for the
    // scene.
    if (!UIBtnReaction() || ActivityRow(m_NowActivity) == nullptr || SceneRow(m_NowSceneID) == nullptr) return;
    WindowStage::Open(engine::Ref<engine::Component>(this), m_NowSceneID, 0);
}

void MapEventUI::ClickPartnerButton() {
    if (!UIBtnReaction()) return;
    engine::Ref<MapEventUI> self(this);
    MainUI::LoadWindowUI<WindowDisplay>(EUI::window_display, [self](WindowDisplay* window) {
        if (window == nullptr) return;
        // As with the gem box, a window that arrives after the screen has gone is removed and not
        // filled.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->ContenType = WindowDisplay::EDisplayCotentType::eDCT_Friend;
        window->Init();
    });
}

// Handles three refresh kinds and ignores the others.
void MapEventUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            // The team may have been changed elsewhere, so its rows are updated and the start
            // button is set again from the team. SetNowActivity also runs the page's init once
            // more, which puts the daily page back on its first level and drops a chosen buff.
            for (const engine::Ref<ElementCrewNew>& crew : m_allTeam)
                if (crew) crew->RefreshElement();
            SetNowActivity();
            SetBtnState();
            return;
        case ERefresh::eER_BackMainScene:
            SetKey();
            if (MainMenu* hub = MainMenu::Hub()) hub->ReKey(m_NowSceneID);
            return;
        // The carousel has come to rest, so its new middle cell becomes the selected activity.
        case ERefresh::eER_LoopEnd: SetNowActivity(); return;
        default: return;
    }
}

void MapEventUI::OnDestroy() {
    m_allTeam.clear();
    // The refresh is sent only while the character manager still exists, which it may not during
    // shutdown.
    if (CharacterManager::instance() != nullptr) MainUI::OnRefresh(ERefresh::eER_Point_Update);
    MainMenu::OnDestroy();
}

}  // namespace TzUI
