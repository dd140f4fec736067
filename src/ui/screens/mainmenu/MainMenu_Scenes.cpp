// MainMenu: the three home scenes with their toggles and hit areas, the key
// display of the top bar, the key-gain effect, the main key check with its
// offers and the key-refund notice.
#include <cstdint>
#include <string>

#include "core/CvLibUtil.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockManager.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/tables/EItemType.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

namespace {

// Ties one entrance of a home scene to its button, the tap area around it and the method that
// opens it. The tag is the string an area's pointer trigger hands to ClickHitArea, which finds the
// row again by it. scene is the home scene that has to be showing for such a tap to count.
struct HitArea {
    const char* button;
    const char* area;
    const char* tag;
    MainMenu::EMainSceneType scene;
    void (MainMenu::*entry)();
};

// Row order matters: FindHitAreaEvent walks this table to fill m_StageBtnList, and ClickHitArea
// uses a row's index here as the index into that list. Tags have to be unique, since the first
// match wins. The cast on ClickEventButton selects the signature without arguments that entry
// needs.
const HitArea kHitAreas[] = {
    {"hitArea/mainscene/enter_map/btn_map", "hitArea/mainscene/enter_map", "world", MainMenu::eST_Main,
     &MainMenu::WorldBtnClick},
    {"hitArea/mainscene/enter_gatcha/btn_gatcha", "hitArea/mainscene/enter_gatcha", "gatcha", MainMenu::eST_Main,
     &MainMenu::GachaBtnClick},
    {"hitArea/mainscene/enter_shop/btn_shop", "hitArea/mainscene/enter_shop", "shop", MainMenu::eST_Main,
     &MainMenu::ShopBtnClick},
    {"hitArea/towerscene/enter_tower/btn_tower", "hitArea/towerscene/enter_tower", "tower", MainMenu::eST_Tower,
     &MainMenu::ClickTowerButton},
    {"hitArea/towerscene/enter_event/btn_event", "hitArea/towerscene/enter_event", "event", MainMenu::eST_Tower,
     static_cast<void (MainMenu::*)()>(&MainMenu::ClickEventButton)},
    {"hitArea/towerscene/enter_maze/btn_maze", "hitArea/towerscene/enter_maze", "maze", MainMenu::eST_Tower,
     &MainMenu::ClickMazeButton},
    {"hitArea/pvpscene/enter_pvp/btn_pvp", "hitArea/pvpscene/enter_pvp", "pvp", MainMenu::eST_PVP,
     &MainMenu::ClickPVPButton},
    {"hitArea/pvpscene/enter_raid/btn_raid", "hitArea/pvpscene/enter_raid", "raid", MainMenu::eST_PVP,
     &MainMenu::ClickRaidButton},
    {"hitArea/pvpscene/enter_abyss/btn_abyss", "hitArea/pvpscene/enter_abyss", "abyss", MainMenu::eST_PVP,
     &MainMenu::ClickAbyssButton},
};

// The message box "window_default" with the settings of a key offer.
struct OfferBox {
    // The defaults fit the two key offers, a yes-or-no box without a cost line; ReKey overrides
    // the type, cost and buttons for its plain notice.
    WindowCheck::EWindowType type = WindowCheck::EWindowType::eWT_CostGem;
    WindowCheck::EventTriggerCheck action;
    std::string content;
    WindowCheck::ECostType costType = WindowCheck::ECostType::eCT_None;
    std::string cost;
    WindowCheck::EBtnType buttons = WindowCheck::EBtnType::eBT_YesOrNo;
    // Set in place of an action when the player can't pay, so a box has either a purchase handler
    // or this flag.
    bool gemNotEnough = false;
    // Handed back to the action when the player agrees. The key offers store a plain int scene ID,
    // and the handlers cast to exactly int, so another integer type here would make them do
    // nothing.
    std::any carrier;
};

// The callback holds its own copy of the offer and a reference to the menu, so neither depends on
// the caller's locals still existing when the window arrives.
void OpenOffer(engine::Ref<MainMenu> menu, OfferBox offer) {
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [menu, offer](WindowCheck* box) {
        if (box == nullptr) return;
        // If the menu has gone by the time the box is loaded, the box is destroyed, because its
        // action would call a method on that menu.
        if (!menu) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = offer.type;
        box->m_EventTriggerCheck = offer.action;
        box->GemNotEnough = offer.gemNotEnough;
        box->SetCarrierObject(offer.carrier);
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        offer.content, offer.costType, offer.cost, offer.buttons);
    });
}

// Yields 0 when the parameter table isn't available, so callers get a number in either case.
int Parameter(EParamIndex index) {
    int value = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter()) parameters->GetIntValue(index, value);
    return value;
}

}  // namespace

// ---- set-up ----

void MainMenu::FindKeys() {
    // Node names count from 1 while the lists count from 0, so icon_key01 lands at index 0, the
    // first home scene. What FindChild returns is stored unchecked to keep the positions in step,
    // and the users of the lists test each entry.
    Bar& b = bar();
    for (int i = 1; i <= 3; ++i) {
        b.m_MainSceneKeys.push_back(gameObject()->FindChild(engine::Format("top/btn_key/btn_key02/icon_key0{0}", i)));
        b.m_EffectGainKeys.push_back(
            gameObject()->FindChild(engine::Format("top/btn_key/btn_key02/icon_key0{0}/s70042", i)));
    }
}

void MainMenu::FindChangeSceneEvent() {
    Bar& b = bar();
    engine::Ref<MainMenu> self(this);
    // Each listener copies k, so the three toggles keep their own scene index 0, 1 and 2 after the
    // loop has moved on.
    int k = 0;
    for (const char* name : {"btn_main", "btn_tower", "btn_pvp"}) {
        engine::Ref<engine::SceneObject> node = gameObject()->FindChild(std::string("area_scene/") + name);
        // An empty reference is stored for a missing toggle, because RefreshHitArea uses the
        // position in this list as the scene index.
        b.m_ChangeSceneToggle.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        if (node) {
            if (auto* trigger = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerClick))
                trigger->AddListener([self, k](engine::BaseEventData&) {
                    MainMenu* menu = self.get();
                    if (menu == nullptr) return;
                    // ChangeScene ignores a tap on the scene already showing, but the camera index
                    // is saved after it in either case.
                    menu->ChangeScene(k, false);
                    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance())
                        setting->SetMainSceneCameraIndex(k);
                });
        }
        ++k;
    }
}

void MainMenu::FindHitAreaEvent() {
    Bar& b = bar();
    // Cleared so that a second run starts again at index 0 and the buttons keep matching the rows
    // of kHitAreas.
    b.m_StageBtnList.clear();
    for (const HitArea& h : kHitAreas) AddHitAreaButtonEvent(h.button, h.area, h.tag, h.entry);
    // These roots stand in scene order, the same order as the toggles, since RefreshHitArea
    // compares their index with the current scene.
    for (const char* path : {"hitArea/mainscene", "hitArea/towerscene", "hitArea/pvpscene"})
        b.m_MainSceneItems.push_back(gameObject()->FindChild(path));
}

// Gives one entrance two ways in. A click on the button runs the callback directly, while a tap on
// the surrounding area goes through ClickHitArea, which first checks the scene and whether the
// button is locked.
void MainMenu::AddHitAreaButtonEvent(const std::string& btnPath, const std::string& hitAreaPath,
                                     const std::string& clickHitAreaStr, void (MainMenu::*callback)()) {
    engine::Ref<engine::SceneObject> node = gameObject()->FindChild(btnPath);
    engine::Ref<engine::Button> button = node ? node->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    // Without a button the area gets no trigger either.
    if (!button) return;
    bar().m_StageBtnList.push_back(button);
    button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, callback));
    if (engine::Ref<engine::SceneObject> area = gameObject()->FindChild(hitAreaPath)) {
        engine::Ref<MainMenu> self(this);
        if (auto* trigger = CvLib::Util::AddTriggerEvent(area.get(), engine::EventTriggerType::PointerClick))
            trigger->AddListener([self, clickHitAreaStr](engine::BaseEventData&) {
                if (MainMenu* menu = self.get()) menu->ClickHitArea(clickHitAreaStr);
            });
    }
}

// ---- switching ----

void MainMenu::ChangeScene(int type, bool enforceChangeMode) {
    if (type == m_nowScene() && !enforceChangeMode) return;
    EventNote::Invoke(EventKeys::CHANGE_HOME, type);
    HideGainKeyEffectOfScene();
}

void MainMenu::RefreshHitArea(int type) {
    // Stored first, because the key display and the comparison in the loop below both work from
    // the current scene.
    m_nowScene() = static_cast<EMainSceneType>(type);
    Bar& b = bar();
    SetCurrentkey(b.m_nowScene);
    for (size_t i = 0; i < b.m_MainSceneItems.size(); ++i) {
        const bool now = static_cast<int>(i) == b.m_nowScene;
        Show(b.m_MainSceneItems[i], now);
        // Switching a toggle from code is not a pointer click, so this doesn't run the listener of
        // FindChangeSceneEvent and start another change. For type 1, toggle 1 goes on and toggles
        // 0 and 2 go off.
        if (i < b.m_ChangeSceneToggle.size() && b.m_ChangeSceneToggle[i]) b.m_ChangeSceneToggle[i]->SetIsOn(now);
    }
    SelectKey(b.m_nowScene);
}

void MainMenu::SelectKey(EMainSceneType sceneType) { SetCurrentkey(sceneType); }

// Shows the key icon, amount and timer of one scene and hides those of the others. The three lists
// run in parallel by scene index; the amount and timer lists may be shorter than the icons, hence
// their own bounds checks.
void MainMenu::SetCurrentkey(EMainSceneType sceneType) {
    Bar& b = bar();
    for (size_t i = 0; i < b.m_MainSceneKeys.size(); ++i) {
        const bool on = static_cast<int>(i) == sceneType;
        Show(b.m_MainSceneKeys[i], on);
        if (i < b.m_EntergyList.size()) Show(b.m_EntergyList[i], on);
        if (i < b.m_TimeList.size()) Show(b.m_TimeList[i], on);
    }
}

// ---- keys ----

void MainMenu::KeyRefresh() {
    Bar& b = bar();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // All three amounts are refreshed or none: the indexes below need a list of at least three
    // texts, ordered main, activities, PVP like the scenes.
    if (!me || b.m_EntergyList.size() < 3) return;
    _KeyRefresh(b.m_EntergyList[0].get(), me->MainKey(), me->MaxMainKey());
    _KeyRefresh(b.m_EntergyList[1].get(), me->ActivitiesKey(), me->MaxActivitiesKey());
    _KeyRefresh(b.m_EntergyList[2].get(), me->PVPKey(), me->MaxPVPKey());
}

void MainMenu::_KeyRefresh(engine::Text* num, int nowKey, int maxKey) {
    if (num == nullptr) return;
    // A label with a ReadTextIndex component gets just the two numbers for its own format; a plain
    // label gets the complete text built from the shared energy format.
    if (num->GetComponent<ReadTextIndex>()) {
        Util::SetReadTextIndexWithFormatText(num, nowKey, maxKey);
        return;
    }
    num->SetText(engine::Format(Util::GetTextIndex(ETextIndex::eTI_527_Now_Energy), nowKey, maxKey));
}

void MainMenu::TimerRefresh() {
    Bar& b = bar();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    // Member pointers let one loop serve the three kinds of key, which differ only in the getter
    // and setter they use.
    struct Kind {
        int now, max;
        int (CharData::*time)() const;
        void (CharData::*setTime)(int);
    };
    const Kind kinds[] = {
        {me->MainKey(), me->MaxMainKey(), &CharData::MainKeyTime, &CharData::SetMainKeyTime},
        {me->ActivitiesKey(), me->MaxActivitiesKey(), &CharData::ActivitiesKeyTime, &CharData::SetActivitiesKeyTime},
        {me->PVPKey(), me->MaxPVPKey(), &CharData::PVPKeyTime, &CharData::SetPVPKeyTime},
    };
    for (size_t i = 0; i < 3; ++i) {
        const Kind& k = kinds[i];
        // A full stock has no next key to wait for, so its time is zeroed before it is read below
        // and the label shows 00:00. This happens even when the timer text is missing.
        if (k.now >= k.max) ((*me).*k.setTime)(0);
        const int seconds = ((*me).*k.time)();
        // The hours are folded back into the minutes, so the minutes can pass 59: 3725 seconds
        // give 1 hour and 2 minutes, shown as 62:05.
        const int hours = seconds / 3600, minutes = seconds / 60 % 60;
        if (i < b.m_TimeList.size() && b.m_TimeList[i])
            b.m_TimeList[i]->SetText(engine::Format("{0:D2}:{1:D2}", hours * 60 + minutes, seconds % 60));
    }
}

void MainMenu::ShowGainKeyEffect() {
    Bar& b = bar();
    // The cast turns a negative scene value into a huge index, so the single range check covers
    // both ends.
    const auto now = static_cast<size_t>(b.m_nowScene);
    if (now >= b.m_EffectGainKeys.size() || !b.m_EffectGainKeys[now]) return;
    // Switched off before on, so that an effect still active from an earlier gain starts over;
    // activating an active node would change nothing.
    b.m_EffectGainKeys[now]->SetActive(false);
    b.m_EffectGainKeys[now]->SetActive(true);
}

// ---- hit areas ----

void MainMenu::ClickHitArea(const std::string& target) {
    for (size_t i = 0; i < std::size(kHitAreas); ++i) {
        const HitArea& h = kHitAreas[i];
        if (target != h.tag) continue;
        // A tap that belongs to a scene not showing now is dropped.
        if (h.scene != m_nowScene()) return;
        Bar& b = bar();
        engine::Button* button = i < b.m_StageBtnList.size() ? b.m_StageBtnList[i].get() : nullptr;
        // A button that can't be pressed stands for a locked feature: the lock check gets the
        // menu's and the button's transforms, and the entry method isn't called. When no button is
        // found, the entrance counts as open.
        if (button != nullptr && !button->interactable()) {
            EventNote::Invoke(EventKeys::CHECK_LOCK, CheckData(engine::Ref<engine::Transform>(transform()),
                                                               engine::Ref<engine::Transform>(button->transform()),
                                                               nullptr));
            return;
        }
        (this->*h.entry)();
        return;
    }
}

// ---- key offers ----

bool MainMenu::_CheckMainKey(int SceneID) {
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(SceneID) : nullptr;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (row == nullptr || !me) return false;
    // Keys still missing: a scene costing 12 with 9 in hand leaves a gap of 3.
    const int gap = row->m_CostAP - me->MainKey();
    if (gap < 1) return true;
    engine::Ref<MainMenu> self(this);
    if (ItemDB* items = DB::IsValid() ? DB::instance()->ItemDB() : nullptr) {
        std::vector<std::shared_ptr<ItemData>> keys = items->GetItems(EItemContainerType::eICT_Item, EItemType::eIT_GoldKey);
        if (!keys.empty()) {
            const ItemQueryTable* rows = QueryDB::Item();
            int sum = 0;
            for (const auto& item : keys) {
                const ItemQueryRow* itemRow = rows != nullptr ? rows->GetDataByID(item->ItemID()) : nullptr;
                // An item is worth m_ExtVar1 keys apiece. With a gap of 8, two items worth 5 each
                // sum to 10 and are enough. The loop stops once the gap is covered, as the sum
                // serves only to choose between the two offers.
                if (itemRow != nullptr) sum += itemRow->m_ExtVar1 * item->Amount();
                if (sum >= gap) break;
            }
            // Items that cover just part of the gap aren't offered; the diamond offer below then
            // asks for the whole gap.
            if (sum >= gap) {
                OfferBox offer;
                offer.action = WindowCheck::EventTriggerCheck(this, &MainMenu::_UseApItem);
                offer.content = Util::GetTextIndex(ETextIndex::eTI_3087_BuyAPByItem);
                offer.carrier = SceneID;
                OpenOffer(self, std::move(offer));
                return false;
            }
        }
    }
    // Price per key times missing keys: at a price of 10, a gap of 3 costs 30 diamonds.
    const int cost = gap * Parameter(EParamIndex::e368_BuyApCost);
    OfferBox offer;
    // The purchase handler is attached only if the diamonds suffice; otherwise the box carries the
    // not-enough flag and no action.
    if (me->Diamond() >= cost) offer.action = WindowCheck::EventTriggerCheck(this, &MainMenu::_BuyAp);
    else offer.gemNotEnough = true;
    offer.content = engine::Format(Util::GetTextIndex(ETextIndex::eTI_3104_BuyAPByDiamond), cost, gap);
    offer.costType = WindowCheck::ECostType::eCT_Diamond;
    offer.cost = std::to_string(cost);
    offer.carrier = SceneID;
    OpenOffer(self, std::move(offer));
    return false;
}

void MainMenu::_UseApItem(std::any carrier) {
    // The pointer form of any_cast gives null for a carrier of another type instead of throwing,
    // so such a carrier sends nothing.
    if (const int* sceneID = std::any_cast<int>(&carrier)) SendData::luaUseAPItemForScene(*sceneID);
}

void MainMenu::_BuyAp(std::any carrier) {
    const int* sceneID = std::any_cast<int>(&carrier);
    if (sceneID == nullptr) return;
    // The request goes out before the lookups below; their early return skips just the spending
    // log, not the purchase.
    SendData::luaBuyApForScene(*sceneID);
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(*sceneID) : nullptr;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (row == nullptr || !me) return;
    // Worked out afresh from the current keys, because the carrier brings only the scene ID and
    // not the amount quoted in the offer.
    const int gap = row->m_CostAP - me->MainKey();
    if (gap >= 1)
        CvSDKCall::API_EventLog_SpentCredits(gap * Parameter(EParamIndex::e368_BuyApCost), "eCI_FreeGem", "eBSL_SceneAP");
}

// Shows the refund notice if the character manager has flagged one. A scene ID of 0 skips the
// scene test; otherwise an unknown scene or one that costs no keys leaves without a notice and
// with the flag still set.
void MainMenu::ReKey(int sceneID) {
    if (sceneID != 0) {
        const SceneQueryTable* scenes = QueryDB::Scene();
        const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(sceneID) : nullptr;
        if (row == nullptr || row->m_CostAP == 0) return;
    }
    CharacterManager* manager = CharacterManager::instance();
    if (manager == nullptr || !manager->GetReKey()) return;
    OfferBox notice;
    notice.type = WindowCheck::EWindowType::eWT_ChatMsg;
    notice.content = Util::GetTextIndex(ETextIndex::eTI_3102_FirstNodeFail);
    notice.cost = "0";
    notice.buttons = WindowCheck::EBtnType::eBT_Yes;
    OpenOffer(engine::Ref<MainMenu>(this), std::move(notice));
    // Cleared once the notice is requested, so the next call doesn't show it again.
    manager->SetReKey(false);
}

}  // namespace TzUI
