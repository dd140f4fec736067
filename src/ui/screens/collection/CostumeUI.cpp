/*
 * Runs the costume closet: pages of offers under each tab, a figure that tries the chosen offer
 * on, and the buy, wear and puzzle buttons. A click marks the offer, then either loads a dressed
 * character or only fetches a part to bind to the present one. Loads answer later through
 * callbacks that first check that the screen still exists, and WaitLoading locks tabs and offers
 * around each character load. Costumes of the other sex appear on a second figure and can't be
 * bought or worn. Wearing moves the tried part into its slot and sends the closet list.
 */
#include "ui/screens/collection/CostumeUI.h"

#include <algorithm>
#include <charconv>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/CostumeData.h"
#include "data/player/CostumeInfo.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemmallData.h"
#include "data/player/UtilServerTime.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TextQueryTable.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/CharacterItem.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/CostumeRows.h"
#include "world/scene/SceneShowHeros.h"

namespace TzUI {

namespace {

// Both lists are indexed by tab number. The same number picks the closet slot, the worn part and,
// plus one, the offer type, so a change of order here has to be made everywhere.
const char* const kTabToggles[CostumeUI::eCTT_Max] = {"btn_special", "btn_head", "btn_body", "btn_back"};
const char* const kTabPages[CostumeUI::eCTT_Max] = {"page_special", "page_head", "page_body", "page_back"};

const ItemQueryRow* ItemRow(int id) {
    const ItemQueryTable* items = QueryDB::Item();
    return items != nullptr ? items->GetDataByID(id) : nullptr;
}

std::shared_ptr<CharData> Me() { return CharacterManager::GetCharData(); }

// A field of a "yyyyMMddHHmm" moment read as a number, 0 when not numeric.
int Field(const std::string& text, std::size_t at, std::size_t length) {
    // A shorter text has no later fields. For a text of eight digits the minute starts at 10,
    // where substr would throw, so the guard gives 0 instead.
    if (at >= text.size()) return 0;
    const std::string part = text.substr(at, length);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole field must be digits: "07" gives 7, while "7x" gives 0 and not 7.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

bool MomentHolds(const std::string& moment, bool isBegin) {
    // The text holds no seconds, so 0 is passed for them.
    return Util::IsVaildTime(Field(moment, 0, 4), Field(moment, 4, 2), Field(moment, 6, 2), Field(moment, 8, 2),
                             Field(moment, 10, 2), 0, isBegin);
}

}  // namespace

CostumeUI::CostumeUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// A copy gets its own helper. The helper works on whichever model was last attached, so two
// screens sharing one would change each other's model.
CostumeUI::CostumeUI(const CostumeUI& other) : MainMenu(other), m_modelHelper(std::make_shared<ModelHelper>()) {}

void CostumeUI::Awake() {
    MainMenu::Awake();
    SelectItemID = 0;
    SetMenuShow(false, false, false, true, true);
    engine::SceneObject* root = gameObject();
    using collection::Find;
    // The model position and the rotation area are searched for only when they have not been set
    // already.
    if (!m_ModelPosition)
        if (engine::Ref<engine::SceneObject> at = root->FindChild("top/area_model/camera_model")) m_ModelPosition = at->transform();
    if (!m_RotationChar) m_RotationChar = root->FindChild("top");
    m_CosinfoArea = root->FindChild("top/area_cosinfo");
    m_TextCostumeId = Find<engine::Text>(root, "top/area_cosinfo/txt_cosid");
    m_TextNumPrice = Find<engine::Text>(root, "top/area_cosinfo/num_price");
    m_PriceIcon = root->FindChild("top/area_cosinfo/img_diamond");
    m_EventTip = root->FindChild("top/area_cosinfo/txt_event");
    m_TextEventTip = Find<engine::Text>(root, "top/area_cosinfo/txt_event");
    m_AreaBuyTips = root->FindChild("top/area_buytips");
    m_TextBuyTips = Find<engine::Text>(root, "top/area_buytips/txt_buytips");
    // The info area stays hidden until an offer with an item row is selected.
    if (m_CosinfoArea) m_CosinfoArea->SetActive(false);
    if (engine::Ref<engine::SceneObject> back = root->FindChild("btn_back")) back->SetActive(false);
    using L = engine::UIEvent<void()>::Listener;
    m_BtnBuy = Find<engine::Button>(root, "bottom/btn_buy");
    m_BtnWear = Find<engine::Button>(root, "bottom/btn_wear");
    m_BtnPuzzle = Find<engine::Button>(root, "bottom/btn_puzzle");
    // No button can be used before an offer has been chosen and its model shown.
    for (engine::Button* b : {m_BtnBuy.get(), m_BtnWear.get(), m_BtnPuzzle.get()})
        if (b != nullptr) b->SetInteractable(false);
    if (m_BtnBuy) m_BtnBuy->onClick.AddListener(L(this, &CostumeUI::ClickBuyBtn));
    if (m_BtnWear) m_BtnWear->onClick.AddListener(L(this, &CostumeUI::ClickWearBtn));
    if (m_BtnPuzzle) m_BtnPuzzle->onClick.AddListener(L(this, &CostumeUI::ClickPuzzleBtn));
    for (int t = 0; t < eCTT_Max; ++t) {
        const std::size_t k = static_cast<std::size_t>(t);
        const std::string menu = std::string("menu/") + kTabToggles[t];
        m_TogglePages[k] = Find<engine::Toggle>(root, menu);
        if (engine::Ref<engine::SceneObject> toggle = root->FindChild(menu)) {
            engine::Ref<engine::EventTrigger> trigger = collection::Ensure<engine::EventTrigger>(*toggle);
            engine::Ref<CostumeUI> self(this);
            // The tab changes on pointer release and not on the toggle's own change, so SetIsOn in
            // SetTabType does not lead back here. The tab number is captured by value because the
            // loop moves on, and a release during a load is ignored.
            trigger->Add(engine::EventTriggerType::PointerUp, [self, t](engine::BaseEventData&) {
                CostumeUI* screen = self.get();
                if (screen != nullptr && !screen->m_bLoadWaiting) screen->SetTabType(t);
            });
            m_ToggleTriggers[k] = trigger;
        }
        const std::string page = std::string("bottom/") + kTabPages[t];
        m_Page[k] = root->FindChild(page);
        if (engine::Ref<engine::SceneObject> container = root->FindChild(page + "/scroll_team/container"))
            m_PageContainer[k] = container->transform();
        if (engine::Ref<engine::SceneObject> scroll = root->FindChild(page + "/scroll_team"))
            m_PageCrewScroll[k] = collection::Ensure<CostumeScrollSnapRect>(*scroll);
        // The bare index adds an empty page list for this tab to the map; SetCrewList takes an
        // empty list as the sign to build the pages.
        m_allElementCrew[t];
    }
}

void CostumeUI::OnPreLoad(IAsyncRequestLoad& request) {
    // Both prefabs are requested here so that Init can take them from its request: the page and
    // the single offer on it.
    request.AddUI(UIName::EUI::costume_crew);
    request.AddUI(UIName::EUI::element_cositem);
}

bool CostumeUI::Init(IRequestAsset& request) {
    if (std::shared_ptr<RequestItem> crew = request.Item(UIName::EUI::costume_crew)) m_elementCrewPrefab = crew->Prefab();
    if (std::shared_ptr<RequestItem> item = request.Item(UIName::EUI::element_cositem)) m_elementCositemPrefab = item->Prefab();
    m_PreViewCharacterConfig = GePreviewCharacterConfig();
    m_characterconfig = GetCurrentConfig();
    // An empty object holds the place of the other figure, since ClickCostumeItem refuses clicks
    // until the store has both entries. The first real load of that figure replaces it.
    m_CharacterStore[ECharacterType::eCCT_OppositeGender] = engine::SceneObject::Create("OppositeGender");
    WaitLoading(true);
    // The offers are queried only once the character load has ended. A failed load runs the
    // callback too, so the query still goes out.
    LoadModel(ApplyHairRule(m_characterconfig), ECharacterType::eCCT_PlayerCharacter,
              Loaded(ECharacterType::eCCT_PlayerCharacter, [](CostumeUI&) { SendData::luaQueryCostume(); }));
    CvSDKCall::API_EventLog_purchase_showlist("ui_costume");
    return true;
}

void CostumeUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_Costume_Change:
            // This refresh serves the first fill, a confirmed purchase and a change of clothes
            // alike: SetCrewList builds the pages when the tab has none and otherwise only updates
            // the marks.
            ReportConfirmedPurchase();
            SetCrewList();
            return;
        case ERefresh::eER_BackRefresh:
            // The character outside the closet is rebuilt only if something was put on. The
            // routine runs on the UI manager, since OnDestroy also comes this way and this screen
            // could not carry it to its end.
            if (m_bCostumeChange)
                if (MainUI* manager = MainUI::main()) manager->StartRoutine(SceneShowHeros::UpdateCharModel());
            return;
        default: return;
    }
}

void CostumeUI::OnDestroy() {
    Refresh(ERefresh::eER_BackRefresh);
    // The screen owns the tried item, the worn parts and the stored figures, so each is destroyed
    // here and its reference emptied.
    DestroyObject(m_Previewobj.get());
    m_Previewobj = {};
    for (engine::Ref<engine::SceneObject>& part : m_PartObj) {
        DestroyObject(part.get());
        part = {};
    }
    for (auto& [type, model] : m_CharacterStore) DestroyObject(model.get());
    m_CharacterStore.clear();
    // With the helper gone, a model that arrives late is destroyed by the callback in LoadModel
    // and not shown.
    m_modelHelper.reset();
    MainMenu::OnDestroy();
}

// ---- offers and pages ----

int CostumeUI::PlayerSex() { return GetGender() == "b" ? 1 : 2; }

// Looks through all the closet slots, not just that of the current tab. An empty slot holds 0, so
// ID 0 counts as worn while any slot is empty.
bool CostumeUI::IsEquiped(int id) {
    std::shared_ptr<CharData> me = Me();
    if (!me) return false;
    const std::array<int, 4>& closet = me->ClosetList();
    return std::find(closet.begin(), closet.end(), id) != closet.end();
}

// Without a player database nothing counts as owned.
bool CostumeUI::IsOwn(int id) {
    ::ItemDB* items = DB::instance() != nullptr ? DB::instance()->ItemDB() : nullptr;
    return items != nullptr && items->GetItem(id) != nullptr;
}

void CostumeUI::Interactable(engine::Button* button, bool on) {
    if (button != nullptr) button->SetInteractable(on);
}

// An offer not owned can be bought, one owned but not worn can be put on, and for one already worn
// both buttons are off.
void CostumeUI::BtnInteractable(bool bOwn, bool bEquiped) {
    Interactable(m_BtnBuy.get(), !bOwn);
    Interactable(m_BtnWear.get(), bOwn && !bEquiped);
}

// Returns a reference, so an unknown tab gets a shared empty list; being const, it can't add an
// entry as the map's index operator would.
const std::vector<engine::Ref<CostumeCrew>>& CostumeUI::Pages(int tab) const {
    static const std::vector<engine::Ref<CostumeCrew>> none;
    auto it = m_allElementCrew.find(tab);
    return it != m_allElementCrew.end() ? it->second : none;
}

const std::vector<std::shared_ptr<CostumeInfo>>& CostumeUI::Displayed(int tab) const {
    static const std::vector<std::shared_ptr<CostumeInfo>> none;
    auto it = m_allElementCrewDisplayCostumeInfoList.find(tab);
    return it != m_allElementCrewDisplayCostumeInfoList.end() ? it->second : none;
}

CostumeScrollSnapRect* CostumeUI::PageScroll(int tab) const {
    return tab >= 0 && tab < eCTT_Max ? m_PageCrewScroll[static_cast<std::size_t>(tab)].get() : nullptr;
}

namespace {
// The offers of a tab in the received order.
const CostumeData::OfferList* Offers(int tab) {
    CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    ::CostumeData* costumes = store != nullptr ? store->CostumeData().get() : nullptr;
    if (costumes == nullptr) return nullptr;
    // Offer types start one above the tab numbers: tab 0 reads type 1 and tab 3 type 4.
    const ECostumeType type = static_cast<ECostumeType>(tab + 1);
    // The test comes before the index operator, which would otherwise add an empty list to the
    // player's data.
    if (!costumes->Costume().contains(type)) return nullptr;
    return &costumes->Costume()[type];
}

// Writes the state into the shared record, where the elements read it. A selected ID of 0 means no
// choice, so it marks nothing, not even a record with ID 0.
void Mark(CostumeInfo& info, int id, int selected) {
    info.SetEquiped(CostumeUI::IsEquiped(id));
    info.SetSelected(id == selected && selected > 0);
    info.SetOwn(CostumeUI::IsOwn(id));
}
}  // namespace

// Builds the pages of the current tab once. Later calls find pages and go to UpdateCrewList, which
// keeps the elements and their scroll in place.
void CostumeUI::SetCrewList() {
    std::vector<engine::Ref<CostumeCrew>>& pages = m_allElementCrew[m_TabIndex];
    if (!pages.empty()) {
        UpdateCrewList();
        return;
    }
    const int mySex = PlayerSex();
    std::vector<std::shared_ptr<CostumeInfo>> list;
    // The first entry has no item and stands for wearing nothing in this slot. It takes a cell
    // like any offer, so with four cells a page the first page has room for three items.
    list.push_back(std::make_shared<CostumeInfo>(nullptr, 0, 0, 0, true));
    if (const CostumeData::OfferList* offers = Offers(m_TabIndex))
        for (const std::shared_ptr<CostumeInfo>& offer : *offers) {
            const ItemQueryRow* row = offer ? offer->ItemQueryRow() : nullptr;
            if (row == nullptr) continue;
            const int sex = static_cast<int>(row->m_ItemSex);
            // An item with sex 0 fits everyone; others are listed only when they match PlayerSex,
            // which gives 1 or 2.
            if (sex != 0 && sex != mySex) continue;
            Mark(*offer, row->m_ID, SelectItemID);
            list.push_back(offer);
        }
    m_allElementCrewDisplayCostumeInfoList[m_TabIndex] = list;
    engine::Transform* container = m_PageContainer[static_cast<std::size_t>(m_TabIndex)].get();
    const int count = static_cast<int>(list.size());
    // Rounds up to whole pages: with four to a page, 9 entries give (9 + 3) / 4 = 3 pages. The
    // entry without an item means there is at least one.
    for (int i = 0; i < (count + PAGE_COSTUME_NUM - 1) / PAGE_COSTUME_NUM; ++i) {
        if (!m_elementCrewPrefab || container == nullptr) break;
        engine::Ref<engine::SceneObject> made = engine::ObjectTemplate::Instantiate(*m_elementCrewPrefab, container, false);
        if (!made) continue;
        engine::Ref<CostumeCrew> crew = made->AddComponent<CostumeCrew>();
        AddCostumeInfo(list, *crew, i);
        pages.push_back(crew);
    }
}

void CostumeUI::AddCostumeInfo(const std::vector<std::shared_ptr<CostumeInfo>>& costumeInfoList, CostumeCrew& costumeCrew,
                               int costumeCrewIndex) {
    // With four to a page, page 1 takes entries 4 to 7; the last page stops at the end of the
    // list.
    const std::size_t from = static_cast<std::size_t>(costumeCrewIndex) * PAGE_COSTUME_NUM;
    for (std::size_t k = from; k < from + PAGE_COSTUME_NUM && k < costumeInfoList.size(); ++k)
        costumeCrew.AddCostume(costumeInfoList[k]);
    // The prefab has to be set before Init, because the crew's SetData fails without it.
    costumeCrew.ElementCostumePrefab = m_elementCositemPrefab;
    costumeCrew.Init(nullptr);
}

void CostumeUI::UpdateCrewList() {
    std::vector<std::shared_ptr<CostumeInfo>>& shown = m_allElementCrewDisplayCostumeInfoList[m_TabIndex];
    // The received offers may be other objects than the records the pages were built from. Each
    // offer is marked first, and its state is then copied to every shown record with the same item
    // ID; where both are the same object there is nothing to copy. The entry without an item has
    // no row and is passed over.
    if (const CostumeData::OfferList* offers = Offers(m_TabIndex))
        for (const std::shared_ptr<CostumeInfo>& offer : *offers) {
            const ItemQueryRow* row = offer ? offer->ItemQueryRow() : nullptr;
            if (row == nullptr) continue;
            Mark(*offer, row->m_ID, SelectItemID);
            for (const std::shared_ptr<CostumeInfo>& entry : shown)
                if (entry && entry != offer && entry->ItemQueryRow() != nullptr && entry->ItemQueryRow()->m_ID == row->m_ID) {
                    entry->SetEquiped(offer->Equiped());
                    entry->SetSelected(offer->Selected());
                    entry->SetOwn(offer->Own());
                }
        }
    for (const engine::Ref<CostumeCrew>& page : m_allElementCrew[m_TabIndex]) {
        if (!page) continue;
        // The buttons follow the freshly marked record. After a purchase, for example, the
        // selected offer is owned but not worn, so buy goes off and wear comes on.
        if (ElementCostume* selected = page->FindSelected()) {
            m_selectedElement = engine::Ref<ElementCostume>(selected);
            BtnInteractable(selected->Own(), selected->Equiped());
        }
        page->RefreshData();
    }
}

// Returns true only when the choice moves to another element, and ClickCostumeItem stops on false,
// so a second click on the same offer loads nothing.
bool CostumeUI::SelectedChanged(ElementCostume* element) {
    // Null clears the choice but leaves SelectItemID alone; SetTabType has already set that to 0.
    if (element == nullptr) {
        if (ElementCostume* old = m_selectedElement.get()) old->SetSelected(false);
        m_selectedElement = {};
        return false;
    }
    if (element == m_selectedElement.get()) return false;
    // The old element is unmarked before the new one is marked, so no two records carry the
    // selected flag from here.
    if (ElementCostume* old = m_selectedElement.get()) old->SetSelected(false);
    element->SetSelected(true);
    m_selectedElement = engine::Ref<ElementCostume>(element);
    const ItemQueryRow* row = element->m_ItemQueryRow();
    if (row == nullptr) {
        if (m_CosinfoArea) m_CosinfoArea->SetActive(false);
    } else {
        if (m_CosinfoArea) m_CosinfoArea->SetActive(true);
        collection::SetText(m_TextCostumeId.get(), row->m_Name.str());
        // A price of 1 or more means the offer is sold for diamonds. At 0 the price and the buy
        // button give way to the event text and the puzzle button.
        const bool sold = element->m_Price >= 1;
        if (m_PriceIcon) m_PriceIcon->SetActive(sold);
        if (m_TextNumPrice) m_TextNumPrice->gameObject()->SetActive(sold);
        if (m_BtnBuy) m_BtnBuy->gameObject()->SetActive(sold);
        if (m_EventTip) m_EventTip->SetActive(!sold);
        if (m_BtnPuzzle) m_BtnPuzzle->gameObject()->SetActive(!sold);
        if (sold) {
            // Kept for ClickBuyBtn and BuyOk, which charge and report this price without asking
            // the element again.
            m_Price = element->m_Price;
            collection::SetText(m_TextNumPrice.get(), std::to_string(m_Price));
        } else {
            // For an offer that isn't sold, m_ExtVar1 is the ID of the event text and m_ExtVar2
            // the puzzle group. The text table is asked first, so an ID it lacks is never looked
            // up.
            const TextQueryTable* texts = QueryDB::Text();
            if (texts != nullptr && texts->GetDataByID(row->m_ExtVar1) != nullptr)
                collection::SetText(m_TextEventTip.get(), UIText::Get(row->m_ExtVar1));
            SetPuzzleButton(row->m_ExtVar2);
        }
    }
    SelectItemID = element->m_ItemID();
    return true;
}

void CostumeUI::SetPuzzleButton(int puzzleGroup) {
    // The button starts off and comes on only at the end, so each early return leaves it off: no
    // such event, or one with neither a begin nor an end.
    Interactable(m_BtnPuzzle.get(), false);
    const PuzzleQueryTable* puzzles = QueryDB::Puzzle();
    const PuzzleCommonData* event = puzzles != nullptr ? puzzles->GetPuzzleCommonData(puzzleGroup) : nullptr;
    if (event == nullptr) return;
    const std::string& begin = event->m_BeginTime;
    const std::string& end = event->m_EndTime;
    if (begin.empty() && end.empty()) return;
    // An empty side counts as open. With only an end given, the event runs for as long as the end
    // check holds; with both given, both must hold.
    const bool running = (begin.empty() || MomentHolds(begin, true)) && (end.empty() || MomentHolds(end, false));
    Interactable(m_BtnPuzzle.get(), running);
}

void CostumeUI::SetTabType(int tabType) {
    if (tabType < 0 || tabType >= eCTT_Max) return;
    if (engine::Toggle* toggle = m_TogglePages[static_cast<std::size_t>(tabType)].get()) toggle->SetIsOn(true);
    // Cleared before SetCrewList, which would otherwise mark offers of the new tab against the old
    // choice.
    SelectItemID = 0;
    // Shows the worn part again that a try-on had hidden. It belongs to the tab being left, so
    // this has to come before m_TabIndex changes.
    BindPart(m_TabIndex);
    m_TabIndex = tabType;
    SetCrewList();
    DestroyObject(m_Previewobj.get());
    m_Previewobj = {};
    // The figure is loaded again from the worn clothes, so whatever was only tried on under the
    // old tab is gone.
    ResetPlayerCharacter();
    // Takes the selected flag off the old tab's record, which would still show its mark when the
    // player returns to that tab.
    SelectedChanged(nullptr);
    CvSDKCall::API_EventLog_purchase_showlist("ui_costume");
}

// ---- buying, wearing, the puzzle link ----

void CostumeUI::ClickBuyBtn() {
    ElementCostume* selected = m_selectedElement.get();
    if (selected == nullptr) return;
    // Price, title, ID and name are copied now, because the window is loaded first and filled
    // later, when the selection may have changed.
    const std::string cost = std::to_string(m_Price);
    const std::string title = UIText::Get(ETextIndex::eTI_3000_SystemTitle);
    std::shared_ptr<CharData> me = Me();
    // Without player data the diamonds count as too few.
    const bool enough = me && me->Diamond() >= m_Price;
    const int itemId = selected->m_ItemID();
    const std::string name = m_TextCostumeId ? m_TextCostumeId->text() : std::string();
    if (enough) SelectItemID = itemId;
    engine::Ref<CostumeUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, enough, cost, title, itemId, name](WindowCheck* box) {
        if (box == nullptr) return;
        CostumeUI* screen = self.get();
        // If the closet has closed while the window was loading, nobody is left to answer it, so
        // the window is closed again.
        if (screen == nullptr) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        using W = WindowCheck;
        if (!enough) {
            box->WindowType = W::EWindowType::eWT_None;
            // With too few diamonds, the window's check is tied to the currency shop instead of
            // BuyOk. The cast picks the overload that takes a std::any.
            box->m_EventTriggerCheck =
                W::EventTriggerCheck(screen, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI));
            box->InitWindow(title, W::ETextType::eTT_MidText, UIText::Get(ETextIndex::eTI_3001_DiamondNotEnough),
                            W::ECostType::eCT_Diamond, cost, W::EBtnType::eBT_YesOrNo);
            return;
        }
        box->WindowType = W::EWindowType::eWT_CostGem;
        box->m_EventTriggerCheck = W::EventTriggerCheck(screen, &CostumeUI::BuyOk);
        // The ID travels to BuyOk inside a std::any and has to be stored as an int, the exact type
        // BuyOk asks for.
        box->SetCarrierObject(itemId);
        box->InitWindow(title, W::ETextType::eTT_MidText,
                        engine::Format(UIText::Get(ETextIndex::eTI_3049_GemBuyCostume), cost, name), W::ECostType::eCT_Diamond,
                        cost, W::EBtnType::eBT_YesOrNo);
    });
}

void CostumeUI::BuyOk(std::any carrier_obj) {
    // The pointer form of any_cast gives null for any other type, so the purchase then ends here
    // without a message.
    const int* id = std::any_cast<int>(&carrier_obj);
    if (id == nullptr) return;
    LoadingRoll::ShowWaitLoading(true);
    ItemmallData* store = DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr;
    SendData::luaBuyItemmall(7, *id, store != nullptr ? store->m_nStoreNowTimeVersion : 0, 0);
    // Sending is not yet buying. ID and price are kept until the item shows up as owned, and the
    // price is copied because m_Price changes with the next selection.
    m_PendingBuyID = *id;
    m_PendingBuyPrice = m_Price;
}

void CostumeUI::ReportConfirmedPurchase() {
    // Runs on each costume refresh and waits until the pending item is owned. Clearing the ID
    // afterwards makes sure that a purchase is reported once.
    if (m_PendingBuyID == 0 || !IsOwn(m_PendingBuyID)) return;
    CvSDKCall::API_EventLog_SpentCredits(m_PendingBuyPrice, "eCI_FreeGem", std::to_string(m_PendingBuyID));
    m_PendingBuyID = 0;
    m_PendingBuyPrice = 0;
}

void CostumeUI::ClickWearBtn() {
    ElementCostume* selected = m_selectedElement.get();
    std::shared_ptr<CharData> me = Me();
    if (selected == nullptr || !me) return;
    const std::size_t slot = static_cast<std::size_t>(m_TabIndex);
    // The part worn so far goes first. The tried item then moves into its slot and m_Previewobj is
    // emptied without a destroy, as the slot now owns the object.
    DestroyObject(m_PartObj[slot].get());
    m_PartObj[slot] = {};
    if (m_Previewobj) {
        m_PartObj[slot] = m_Previewobj;
        m_PartObj[slot]->SetActive(true);
        m_Previewobj = {};
    }
    int id = SelectItemID;
    // Clothes are part of the character itself and not a bound part, so m_characterconfig changes
    // here and later loads are dressed in them. The body can't be left bare: ID 0 becomes the
    // default clothes of the player's gender, and that ID is also what the closet stores.
    if (m_TabIndex == eCTT_Body) {
        if (id != 0) {
            if (const ItemQueryRow* row = ItemRow(id)) m_characterconfig = CharacterItem::CharacterClothing(m_characterconfig, row->m_LookIcon.view());
        } else {
            id = GetGender() == "b" ? kDefaultClothesMan : kDefaultClothesWoman;
            if (const ItemQueryRow* row = ItemRow(id)) m_characterconfig = CharacterItem::CharacterClothing(m_characterconfig, row->m_LookIcon.view());
        }
    }
    // Written before the refresh below, because IsEquiped reads this list when the offers are
    // marked.
    me->ClosetList()[slot] = id;
    // The whole closet is sent, not only the slot that changed.
    SendData::luaChangeCloset(std::vector<int>(me->ClosetList().begin(), me->ClosetList().end()));
    Interactable(m_BtnWear.get(), false);
    m_bCostumeChange = true;
    // Updates marks and buttons at once from the local closet list, without waiting for an answer.
    Refresh(ERefresh::eER_Costume_Change);
}

void CostumeUI::ClickPuzzleBtn() {
    if (MainMenu* hub = MainUI::GetUI<MainMenu>(UIName::EUI::ui_menu)) hub->PuzzleClick(3);  // PuzzleUI.TabType.TT_Custom
}

// ---- the preview models ----

std::string CostumeUI::GetGender() {
    // The gender is the first letter of the style: a style starting "b|2|" gives "b". Without a
    // player or style it is empty, which PlayerSex counts as 2.
    std::shared_ptr<CharData> me = Me();
    if (!me || me->CharacterStyle().empty()) return std::string();
    return me->CharacterStyle().substr(0, 1);
}

std::string CostumeUI::GetCurrentConfig() {
    std::shared_ptr<CharData> me = Me();
    return me ? me->CharacterStyle() : std::string();
}

std::string CostumeUI::GePreviewCharacterConfig() {
    // The second figure is the opposite of the player's: a "b" player gets the "g" figure, and
    // anything else the "b" one.
    return GetGender() == "b" ? "g|2|g2002s01|f|gf001s01|h|gh001s01" : "b|2|b2002s01|f|bf001s01|h|bh001s01";
}

// Adjusts the figure to the head item being worn, so it is used for loads in which no other head
// item is tried. With an empty head slot or an unknown item the style comes back unchanged.
std::string CostumeUI::ApplyHairRule(const std::string& characterConfig) {
    std::shared_ptr<CharData> me = Me();
    const int head = me ? me->ClosetList()[eCTT_Head] : 0;
    if (head == 0) return characterConfig;
    const ItemQueryRow* row = ItemRow(head);
    return row != nullptr ? CharacterItem::CharacterItemRule(characterConfig, row->m_LookIcon.view()) : characterConfig;
}

// Applies the rule of the item being tried, where ApplyHairRule takes the one being worn. ID 0
// changes nothing; an unknown item is logged and changes nothing either.
std::string CostumeUI::newConfig(const std::string& characterConfig, int itemID) {
    if (itemID == 0) return characterConfig;
    const ItemQueryRow* row = ItemRow(itemID);
    if (row == nullptr) {
        engine::Log::Error("itemQueryRow null " + std::to_string(itemID));
        return characterConfig;
    }
    return CharacterItem::CharacterItemRule(characterConfig, row->m_LookIcon.view());
}

engine::SceneObject* CostumeUI::Model(ECharacterType t) const {
    auto it = m_CharacterStore.find(t);
    return it != m_CharacterStore.end() ? it->second.get() : nullptr;
}

void CostumeUI::StoreModel(ECharacterType type, engine::Ref<engine::SceneObject> model) {
    // A failed load adds no entry, so contains on the store goes on telling whether there is a
    // model.
    if (model) m_CharacterStore[type] = model;
}

void CostumeUI::ClickCostumeItem(int itemId, ElementCostume* element) {
    // Tested before SelectedChanged, so a click during a load leaves the marks and the selection
    // as they were.
    if (m_bLoadWaiting || !m_CharacterStore.contains(ECharacterType::eCCT_PlayerCharacter) ||
        !m_CharacterStore.contains(ECharacterType::eCCT_OppositeGender)) {
        engine::Log::Warning("waiting PlayerCharacter loading");
        return;
    }
    if (element == nullptr || !SelectedChanged(element)) return;
    const int itemSex = static_cast<int>(element->m_ItemSex());
    bool own = element->Own();
    const bool equiped = element->Equiped();
    const int mySex = PlayerSex();
    std::string model = element->m_ModelName();
    // Clothes need a newly loaded character, while items of the other tabs are objects bound to
    // the one already there.
    if (m_TabIndex == eCTT_Body) {
        bool fits = itemSex == mySex;
        // The entry without an item stands for the basic clothes. For gender "b" the model is
        // "b2002", and it counts as owned and fitting, so it can be put on but not bought.
        if (model.empty()) {
            model = GetGender() + "2002";
            own = true;
            fits = true;
        }
        if (fits) {
            DeleteOld();
            WaitLoading(true);
            // The clothes go into a copy of the style. m_characterconfig keeps what is worn until
            // ClickWearBtn changes it.
            const std::string config = CharacterItem::CharacterClothing(ApplyHairRule(m_characterconfig), model);
            LoadModel(config, ECharacterType::eCCT_PlayerCharacter,
                      Loaded(ECharacterType::eCCT_PlayerCharacter,
                             [model, own, equiped](CostumeUI& screen) { screen.ShowPlayerCharacter(true, model, own, equiped); }));
        } else {
            WaitLoading(true);
            // Clothes for the other sex are shown on the second figure. They are already part of
            // its style, so ShowPreviewCharacter gets an empty name and binds nothing.
            const std::string config = CharacterItem::CharacterClothing(m_PreViewCharacterConfig, model);
            LoadModel(config, ECharacterType::eCCT_OppositeGender,
                      Loaded(ECharacterType::eCCT_OppositeGender, [](CostumeUI& screen) { screen.ShowPreviewCharacter(""); }));
        }
        return;
    }
    if (itemSex == 0 || itemSex == mySex) {
        const std::string tried = itemId != 0 ? newConfig(m_characterconfig, itemId) : m_characterconfig;
        // On the head tab the tried item alone shapes the hair; on the other tabs the worn head
        // item still has its say.
        const std::string config = m_TabIndex == eCTT_Head ? tried : ApplyHairRule(tried);
        // The character is loaded again only when its style differs from the last one loaded.
        // Otherwise it stays, and just the tried part is exchanged.
        if (config != m_Lastcharacterconfig) ReLoadPlayerCharacter(config, model, own, equiped);
        else ShowPlayerCharacter(false, model, own, equiped);
        return;
    }
    DeletePreViewCharacter();
    WaitLoading(true);
    // Here the item is a separate part, so its model name goes along and is bound once the figure
    // has arrived.
    LoadModel(newConfig(m_PreViewCharacterConfig, itemId), ECharacterType::eCCT_OppositeGender,
              Loaded(ECharacterType::eCCT_OppositeGender, [model](CostumeUI& screen) { screen.ShowPreviewCharacter(model); }));
}

void CostumeUI::LoadModel(std::string characterConfig, ECharacterType characterType, ModelCallback callback) {
    LoadingRoll::ShowWaitLoading(0.5f, 6.0f);
    if (!m_modelHelper) return;
    engine::Ref<CostumeUI> self(this);
    std::shared_ptr<ModelHelper> helper = m_modelHelper;
    const std::string config = characterConfig;
    ModelHelper::Callback loaded = [self, config, characterType, callback](engine::Ref<engine::SceneObject> model) {
        CostumeUI* screen = self.get();
        // The load can outlast the screen. A model that arrives then has no owner, so it is
        // destroyed on the spot.
        if (screen == nullptr || !screen->m_modelHelper) {
            DestroyObject(model.get());
            return;
        }
        screen->OnModelLoaded(config, characterType, callback, model);
    };
    StartRoutine(helper->LoadCharacterFunc(std::move(characterConfig), loaded));
}

void CostumeUI::OnModelLoaded(std::string config, ECharacterType type, ModelCallback callback,
                              engine::Ref<engine::SceneObject> model) {
    if (!model) {
        engine::Log::Error("CostumeUI: the model \"" + config + "\" did not load");
        // The callback runs on failure too, with a null model. The one made by Loaded ends the
        // waiting state, without which the tabs would stay locked.
        if (callback) callback(model);
        return;
    }
    if (auto it = m_CharacterStore.find(type); it != m_CharacterStore.end()) {
        // The old figure of this type goes, unless the loader returned the same object. The new
        // one enters the store through the callback, which calls StoreModel.
        if (it->second.get() != model.get()) DestroyObject(it->second.get());
        m_CharacterStore.erase(it);
    }
    std::shared_ptr<CharData> me = Me();
    if (type == ECharacterType::eCCT_PlayerCharacter && me) {
        // The body slot is left out, as clothes are already part of the loaded style.
        for (int slot : {eCTT_Special, eCTT_Head, eCTT_Back}) {
            const std::size_t k = static_cast<std::size_t>(slot);
            // A part not yet present is fetched and bound when it arrives; one already present is
            // bound to the new figure at once.
            if (!m_PartObj[k]) {
                LoadPart(slot, type, model);
                continue;
            }
            const ItemQueryRow* row = me->ClosetList()[k] != 0 ? ItemRow(me->ClosetList()[k]) : nullptr;
            if (row != nullptr) CharacterItem::BindCharacter(model.get(), m_PartObj[k].get(), row->m_LookIcon.view());
        }
        // ClickCostumeItem compares with this to see whether a new load is needed.
        m_Lastcharacterconfig = config;
    } else {
        m_LastPreViewCharacterConfig = config;
    }
    // The helper holds the figure only while it is placed before the camera and given its action,
    // then lets go, so it is free for the next one.
    m_modelHelper->Attach(model.get());
    m_modelHelper->AttachToCamera(m_ModelPosition.get(), true, 30, -1);
    m_modelHelper->SetAction(MODEL_ACTION);
    m_modelHelper->Attach(nullptr);
    if (callback) {
        // Shown before the callback, which has the last word on which of the two figures stays
        // visible.
        model->SetActive(true);
        callback(model);
    }
}

void CostumeUI::LoadPart(int index, ECharacterType characterType, engine::Ref<engine::SceneObject> character) {
    (void)characterType;
    std::shared_ptr<CharData> me = Me();
    const int id = me ? me->ClosetList()[static_cast<std::size_t>(index)] : 0;
    const ItemQueryRow* row = id != 0 ? ItemRow(id) : nullptr;
    ILoadAdapter* loader = MainUI::CommonLoader();
    // An empty slot has ID 0 and therefore no row, so nothing is requested for it.
    if (row == nullptr || loader == nullptr) return;
    engine::Ref<CostumeUI> self(this);
    const std::string look = row->m_LookIcon.str();
    // The look is copied into the callback, which binds the part to the figure it was requested
    // for and not to whichever is current on arrival.
    loader->RequestCharaItem(look, [self, index, character, look](engine::Ref<engine::SceneObject> part) {
        if (!part) return;
        CostumeUI* screen = self.get();
        if (screen == nullptr) {
            DestroyObject(part.get());
            return;
        }
        screen->m_PartObj[static_cast<std::size_t>(index)] = part;
        CharacterItem::BindCharacter(character.get(), part.get(), look);
    });
}

void CostumeUI::ShowPlayerCharacter(bool bBody, const std::string& _name, bool bOwn, bool bEquiped) {
    // The two figures share one place, so the other one is hidden first.
    SetVisiable(ECharacterType::eCCT_OppositeGender, false);
    engine::SceneObject* player = Model(ECharacterType::eCCT_PlayerCharacter);
    if (player != nullptr) {
        m_modelHelper->Attach(player);
        m_modelHelper->SetAction(MODEL_ACTION);
        m_modelHelper->Attach(nullptr);
        SetRotationModel(player->transform());
    }
    // For clothes the figure itself is the try-on, so any tried part is dropped. An empty name
    // means trying on nothing, and any other name is a part to fetch.
    if (bBody) {
        SetVisiable(ECharacterType::eCCT_PlayerCharacter, true);
        UnBindPart(m_TabIndex);
        DestroyObject(m_Previewobj.get());
        m_Previewobj = {};
    } else if (_name.empty()) {
        engine::Ref<engine::SceneObject> old = m_Previewobj;
        // The dummy takes the place of a tried item, so ClickWearBtn moves it into the slot like
        // any other. The old preview is destroyed only after the dummy has taken over.
        m_Previewobj = engine::SceneObject::Create("Dummyitem");
        SetVisiable(ECharacterType::eCCT_PlayerCharacter, true);
        UnBindPart(m_TabIndex);
        DestroyObject(old.get());
    } else {
        TryOnItem(_name, ECharacterType::eCCT_PlayerCharacter);
    }
    ShowBuyTips(false);
    // Wearing nothing can't be bought but can be put on, whatever the owned and worn flags say.
    if (_name.empty()) {
        Interactable(m_BtnBuy.get(), false);
        Interactable(m_BtnWear.get(), true);
    } else {
        BtnInteractable(bOwn, bEquiped);
    }
}

void CostumeUI::ShowPreviewCharacter(const std::string& _name) {
    if (!_name.empty()) TryOnItem(_name, ECharacterType::eCCT_OppositeGender);
    SetVisiable(ECharacterType::eCCT_PlayerCharacter, false);
    SetVisiable(ECharacterType::eCCT_OppositeGender, true);
    // A costume of the other sex can only be looked at, so both buttons go off and the tip is
    // shown.
    Interactable(m_BtnBuy.get(), false);
    Interactable(m_BtnWear.get(), false);
    ShowBuyTips(true);
}

void CostumeUI::TryOnItem(const std::string& name, ECharacterType ownerType) {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    engine::Ref<CostumeUI> self(this);
    loader->RequestCharaItem(name, [self, name, ownerType](engine::Ref<engine::SceneObject> item) {
        CostumeUI* screen = self.get();
        // The figure is looked up when the item arrives, as it may have been replaced since the
        // request. With no figure left the item is destroyed.
        engine::SceneObject* owner = screen != nullptr ? screen->Model(ownerType) : nullptr;
        if (owner == nullptr) {
            DestroyObject(item.get());
            return;
        }
        if (!item) return;
        screen->SetVisiable(ownerType, true);
        CharacterItem::BindCharacter(owner, item.get(), name);
        // The worn part of this tab is hidden under the tried one, but only on the player's own
        // figure; the other figure wears none of the player's parts.
        if (ownerType == ECharacterType::eCCT_PlayerCharacter) screen->UnBindPart(screen->m_TabIndex);
        // The previous try-on is removed after the new item is bound, so the figure is not left
        // bare while the item loads.
        DestroyObject(screen->m_Previewobj.get());
        screen->m_Previewobj = item;
    });
}

CostumeUI::ModelCallback CostumeUI::Loaded(ECharacterType type, std::function<void(CostumeUI&)> then) {
    engine::Ref<CostumeUI> self(this);
    return [self, type, then](engine::Ref<engine::SceneObject> model) {
        CostumeUI* screen = self.get();
        if (screen == nullptr) return;
        // The model is stored first, because the step that follows finds it through Model. The
        // lock is lifted last, when the step has run.
        screen->StoreModel(type, model);
        if (then) then(*screen);
        screen->SetRotationModel(model ? model->transform() : nullptr);
        screen->WaitLoading(false);
    };
}

void CostumeUI::ReLoadPlayerCharacter(const std::string& config, const std::string& _name, bool bOwn, bool bEquiped) {
    // This also drops the worn parts; OnModelLoaded then fetches them again for the new figure.
    DeleteOld();
    WaitLoading(true);
    LoadModel(config, ECharacterType::eCCT_PlayerCharacter,
              Loaded(ECharacterType::eCCT_PlayerCharacter, [_name, bOwn, bEquiped](CostumeUI& screen) {
                  screen.ShowPlayerCharacter(false, _name, bOwn, bEquiped);
              }));
}

void CostumeUI::ResetPlayerCharacter() {
    SetVisiable(ECharacterType::eCCT_OppositeGender, false);
    DestroyObject(m_Previewobj.get());
    m_Previewobj = {};
    ShowBuyTips(false);
    DeleteOld();
    WaitLoading(true);
    // Starts from the worn style and has no further step: the figure is stored, made rotatable and
    // the tabs are unlocked.
    LoadModel(ApplyHairRule(m_characterconfig), ECharacterType::eCCT_PlayerCharacter,
              Loaded(ECharacterType::eCCT_PlayerCharacter, nullptr));
}

// The worn parts are bound to the figure, so they go with it, and their empty references make
// OnModelLoaded fetch them anew. Until the new figure is stored, ClickCostumeItem refuses clicks.
void CostumeUI::DeleteOld() {
    if (auto it = m_CharacterStore.find(ECharacterType::eCCT_PlayerCharacter); it != m_CharacterStore.end()) {
        DestroyObject(it->second.get());
        m_CharacterStore.erase(it);
    }
    for (engine::Ref<engine::SceneObject>& part : m_PartObj) {
        DestroyObject(part.get());
        part = {};
    }
}

// Leaves m_PartObj alone, since those parts belong to the player's own figure.
void CostumeUI::DeletePreViewCharacter() {
    if (auto it = m_CharacterStore.find(ECharacterType::eCCT_OppositeGender); it != m_CharacterStore.end()) {
        DestroyObject(it->second.get());
        m_CharacterStore.erase(it);
    }
}

void CostumeUI::SetVisiable(ECharacterType t, bool bShow) {
    if (engine::SceneObject* model = Model(t)) model->SetActive(bShow);
}

// Only shows the part again; attaching it to a figure is the work of CharacterItem::BindCharacter.
// An empty slot or an index outside the closet does nothing.
void CostumeUI::BindPart(int index) {
    if (index < 0 || index >= CLOSET_NUM) return;
    if (engine::SceneObject* part = m_PartObj[static_cast<std::size_t>(index)].get()) part->SetActive(true);
}

// Hides the worn part without destroying it, so that BindPart can bring it back when the try-on
// ends.
void CostumeUI::UnBindPart(int index) {
    if (index < 0 || index >= CLOSET_NUM) return;
    if (engine::SceneObject* part = m_PartObj[static_cast<std::size_t>(index)].get()) part->SetActive(false);
}

void CostumeUI::DestroyObject(engine::SceneObject* go) {
    // Null is accepted, so callers can pass an empty reference. The object leaves its parent
    // before it is destroyed, so the parent no longer counts it among its children.
    if (go == nullptr) return;
    go->transform()->SetParent(nullptr);
    engine::Object::Destroy(go);
}

void CostumeUI::SetRotationModel(engine::Transform* modelTS) {
    // A failed load passes null, and the rotation then keeps its present target.
    if (!m_RotationChar || modelTS == nullptr) return;
    engine::Ref<TriggerRotationModel> rotation = collection::Ensure<TriggerRotationModel>(*m_RotationChar);
    rotation->SetModel(modelTS->gameObject());
}

void CostumeUI::WaitLoading(bool bWait) {
    for (std::size_t k = 0; k < m_TogglePages.size(); ++k) {
        if (engine::Toggle* toggle = m_TogglePages[k].get()) toggle->SetInteractable(!bWait);
        // Locking the toggle alone would not be enough, since the tab changes through the event
        // trigger.
        if (engine::EventTrigger* trigger = m_ToggleTriggers[k].get()) trigger->SetEnabled(!bWait);
    }
    m_bLoadWaiting = bWait;
    // LoadModel opens the loading display; it is closed here, together with the unlocking.
    if (!bWait) LoadingRoll::ShowWaitLoading(false);
}

void CostumeUI::ShowBuyTips(bool bVisiable) {
    if (!m_AreaBuyTips) return;
    m_AreaBuyTips->SetActive(bVisiable);
    if (!bVisiable) return;
    // The tip text comes from the marker on the tip area and is read only when the tip is shown.
    if (engine::Ref<ReadTextIndex> marker = m_AreaBuyTips->GetComponent<ReadTextIndex>())
        collection::SetText(m_TextBuyTips.get(), marker->GetTextIndex());
}

}  // namespace TzUI
