/*
 * Lists the player's notices in a window and leads from each to the screen it concerns.
 * PointManager holds the notice IDs; Init counts them and has the table controller copy them, and
 * each cell passes its ID to an ElementPoint, which looks up the text, icon and link. ClickGO
 * opens the target through the hub, then has the window remove the notice, tell the server and
 * close. GetChilds has to run before Init, which works on the parts it finds.
 */
#include "ui/screens/mainmenu/WindowPoint.h"

#include <vector>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/PlayerUpdateFlagManager.h"
#include "data/local/PointManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TransportQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/FriendUI.h"

namespace TzUI {

namespace {
// Null while there is no character manager, so callers test the result before use.
PointManager* Points() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->PointMgr() : nullptr;
}

// Gives an empty reference both when the node is missing and when it lacks the component, so one
// test at the caller covers both.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, std::string_view path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// Adds the component only where the node lacks it, so calling it again doesn't stack up
// duplicates.
template <class T>
engine::Ref<T> Ensure(engine::SceneObject& node) {
    engine::Ref<T> c = node.GetComponent<T>();
    return c ? c : node.AddComponent<T>();
}

// The difficulty levels of the map screen that notices lead to.
constexpr int eDT_Level1 = 1, eDT_Level3 = 3;
}  // namespace

// ---- rows ----

bool SlotPoint::SetData() {
    const PointQueryTable* table = QueryDB::Point();
    PointQuery = table != nullptr ? table->GetDataByID(m_ID) : nullptr;
    return PointQuery != nullptr;
}

void ElementPoint::Awake() {
    engine::SceneObject* root = gameObject();
    m_HintIcon = Find<engine::Image>(root, "area_hint/icon_hint");
    m_HintText = Find<engine::Text>(root, "area_tip/txt_tip");
    m_BtnGo = Find<engine::Button>(root, "btn_go");
    if (m_BtnGo) m_BtnGo->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementPoint::ClickGO));
}

bool ElementPoint::SetData() {
    if (!SlotPoint::SetData()) return false;
    SetText();
    return true;
}

void ElementPoint::SetText() {
    if (PointQuery == nullptr || !m_HintText) return;
    const std::string text = Util::GetTextIndex(static_cast<ETextIndex>(PointQuery->m_TextIndex));
    // With a ReadTextIndex component the notice text goes in as an argument to the label's own
    // format; without one it becomes the whole label.
    if (m_HintText->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_HintText.get(), text);
    else m_HintText->SetText(text);
}

void ElementPoint::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (PointQuery == nullptr || PointQuery->m_Icon.empty() || loader == nullptr || !m_HintIcon) return;
    loader->RequestIcon(PointQuery->m_Icon, m_HintIcon);
}

// Opens the target chosen by m_LinkPos, then clears the notice. A link value without a case opens
// nothing, but the notice is still cleared and the window closed.
void ElementPoint::ClickGO() {
    MainMenu* hub = MainMenu::Hub();
    if (hub == nullptr || PointQuery == nullptr) return;
    // Copied up front, so the clearing at the end doesn't rely on PointQuery after other screens
    // have been opened.
    const int type = PointQuery->m_Type, id = PointQuery->m_ID;
    switch (PointQuery->m_LinkPos) {
        case 1: hub->ActivityBtnClick(); break;
        case 2: hub->WeekAchievementBtnClick(); break;
        case 3: hub->MonthAchievementBtnClick(); break;
        case 4: hub->AchievementBtnClick(); break;
        case 5: hub->MailMsgBtnClick(); break;
        case 6: hub->MailGuildBtnClick(); break;
        case 7: hub->MailActivityBtnClick(); break;
        case 8: hub->MailSystemBtnClick(); break;
        case 9:
            // The two experience notices add a hint about what to do there; the army screen opens
            // for any type.
            if (MainUI* manager = MainUI::main()) {
                if (type == eHT_HeroExp) manager->ShowSystemMessage(Util::GetTextIndex(ETextIndex::eTI_3153_HeroExpBook));
                else if (type == eHT_EquipExp)
                    manager->ShowSystemMessage(Util::GetTextIndex(ETextIndex::eTI_3154_EquipStrengthen));
            }
            hub->ArmyBtnClick();
            break;
        case 10: hub->GemBtnClick(); break;
        case 11: hub->AccessoryBtnClick(); break;
        case 12: {
            // The friends screen on its applications tab.
            engine::Ref<MainMenu> self(hub);
            MainUI::LoadUI<UI>(UIName::EUI::ui_friend, false, [self](UI* screen) {
                if (screen == nullptr) return;
                // The loaded screen is made the current one before its tab is chosen.
                MainUI::SetUI(screen);
                FriendUI::SetTabType(*screen, eFTT_Apply);
            });
            break;
        }
        case 13: hub->GuildApplyBtnClick(); break;
        case 14:
        case 15:
        case 16: hub->GuildSceneBtnClick(); break;
        case 17: hub->GuildDonateBtnClick(); break;
        case 18: hub->GuildBattleBtnClick(); break;
        case 19: hub->GuildWarBtnClick(); break;
        case 20: hub->AbilityBtnClick(); break;
        case 21: hub->RefineBtnClick(); break;
        case 22: hub->ClickRaidButton(); break;
        case 23: hub->ClickMazeButton(); break;
        case 24: hub->WorldBtnClick(); break;
        case 25: hub->ClickTowerButton(); break;
        case 26: hub->ClickPVPButton(); break;
        case 27:
            MainUI::LoadWindowUI<WindowUI>(UIName::EUI::window_star, [](WindowUI* window) {
                if (window != nullptr) window->Init();
            });
            break;
        case 28: hub->ItemBtnClick(); break;
        case 29: {
            std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
            // Without activity data the map is opened with 0 in place of a challenge.
            hub->GoMap(eDT_Level3, activities ? activities->GetCanGoActivityChallenge() : 0);
            break;
        }
        case 30:
            // The same pair of steps as a tap on the second scene toggle of the home screen:
            // switch the scene, then save its camera index.
            hub->ChangeScene(1, false);
            if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance()) setting->SetMainSceneCameraIndex(1);
            break;
        case 31: hub->HeroGachaBtnClick(); break;
        case 32: hub->TrophyGachaBtnClick(); break;
        case 33: hub->GemGachaBtnClick(); break;
        case 34: {
            int scene = 0;
            if (const ParameterQueryTable* parameters = QueryDB::Parameter())
                parameters->GetIntValue(EParamIndex::e497_GoNode, scene);
            const TransportQueryTable* transports = QueryDB::Transport();
            // The parameter names a scene, while GoMap takes a transport ID, so the scene is
            // translated through the transport table first; 0 is passed if that table is missing.
            hub->GoMap(eDT_Level1, transports != nullptr ? transports->GetTransportIDByNormal(scene) : 0);
            break;
        }
        default: break;
    }
    // The lookup gives null if the window is no longer there, and then nothing is cleared.
    if (auto* window = MainUI::GetWindowUI<WindowPoint>(UIName::EUI::window_point)) window->ClickClear(type, id);
}

// ---- the list ----

void PointItemTableViewCell::UpdateContent(ElementPointData itemData) {
    engine::Ref<ElementPoint> row = gameObject()->GetComponent<ElementPoint>();
    if (!row) return;
    // The ID goes in before Init, because the row finds its data by m_ID.
    row->m_ID = itemData.m_ID;
    row->Init(nullptr);
}

void PointItemTableViewController::Init() { SetData(); }

void PointItemTableViewController::SetData() {
    m_tableData.clear();
    if (PointManager* points = Points())
        for (int id : points->GetPointIDs()) m_tableData.push_back(ElementPointData{id});
    // Called for an empty list too, so the table is also updated when the last notice has gone.
    UpdateContents(true);
}

// ---- the window ----

void WindowPoint::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview")) {
        m_Items = Ensure<PointItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = root->FindChild("window/scrollview/viewport/content/element_point")) {
            // Both components go onto the template cell before it becomes cellBase: UpdateContent
            // fetches the ElementPoint from its own node and leaves the cell unfilled if there is
            // none.
            Ensure<PointItemTableViewCell>(*cell);
            Ensure<ElementPoint>(*cell);
            m_Items->cellBase = cell;
        }
    }
    m_TxtPointNum = Find<engine::Text>(root, "window/area_point/area_panel/num_point");
    m_BtnClear = Find<engine::Button>(root, "window/btn_clear");
    if (m_BtnClear) m_BtnClear->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowPoint::ClickClearAll));
    m_HidePoint = Find<engine::Toggle>(root, "window/hide");
    if (m_HidePoint) m_HidePoint->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &WindowPoint::SelectHide));
}

void WindowPoint::Init() {
    PointManager* points = Points();
    const int count = points != nullptr ? static_cast<int>(points->GetPointIDs().size()) : 0;
    Util::SetReadTextIndexWithFormatText(m_TxtPointNum.get(), count);
    if (m_Items) m_Items->Init();
    // Brings the toggle in line with the hide state kept by PointManager.
    if (m_HidePoint && points != nullptr) m_HidePoint->SetIsOn(points->Hide());
    PlayerUpdateFlagManager::UpdateFlag();
}

void WindowPoint::ClickClear(int type, int id) {
    PointManager* points = Points();
    // The server is told and the screens refreshed only if the notice was really removed; the
    // window closes either way.
    if (points != nullptr && points->RemovePointID(type, id)) {
        SendData::luaPointBeSee(id);
        MainUI::OnRefresh(ERefresh::eER_Point_Update);
    }
    CloseBtnClick();
}

void WindowPoint::ClickClearAll() {
    if (PointManager* points = Points()) {
        // The loop runs over a copy, because RemovePointID changes the manager's list while the
        // IDs are being walked.
        const std::vector<int> ids = points->GetPointIDs();
        const PointQueryTable* table = QueryDB::Point();
        for (int id : ids) {
            const PointQueryRow* row = table != nullptr ? table->GetDataByID(id) : nullptr;
            // An ID is reported to the server only if its table row exists, which supplies the
            // type, and its removal succeeded. RemovePoints after the loop then finishes the
            // clearing on the client.
            if (row != nullptr && points->RemovePointID(row->m_Type, id)) SendData::luaPointBeSee(id);
        }
        points->RemovePoints();
    }
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
    CloseBtnClick();
}

// Sets the hide state for now and stores when it runs out. Switching it off removes the stored
// moment; without character data the state is set but no moment is stored.
void WindowPoint::SelectHide(bool isOn) {
    PointManager* points = Points();
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    if (points != nullptr) points->SetHide(isOn);
    if (setting == nullptr) return;
    if (!isOn) {
        setting->RemoveResetTime(GlobalPlayerSetting::eRT_Point);
        return;
    }
    // The next daily reset in server milliseconds (the moment is read back
    // against the server clock, so a device clock that is off does not move it).
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    // Both values are in seconds and are added as doubles before scaling: a server time of
    // 1,000,000 with 3,600 left until the reset gives 1,003,600,000 milliseconds.
    const double moment =
        (static_cast<double>(me->CurrentServerTime()) + static_cast<double>(me->DiffResetTime())) * 1000.0;
    setting->AddResetTime(GlobalPlayerSetting::eRT_Point, moment);
}

}  // namespace TzUI
