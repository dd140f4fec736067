/*
 * Runs the gem bag: a grid of gems filtered by colour, with dust and count labels, and a crush
 * flow for several gems at once. GemTabType is the shared state: the tab methods set it, and
 * CheckTabType, handed to the list as its filter, reads it. OpenFor also stores the hero and piece
 * and locks the tabs on one colour. Crushing goes from GrindBtnClick, which switches the grid to
 * multiple selection, through GrindingBtnClick, which totals and asks, to GoDecompose, which sends
 * the requests. Labels and list are redrawn in Refresh. The static dust helpers and NumberLabel
 * are public for use outside this screen.
 */
#include "ui/screens/hero/GemUI.h"

#include <utility>

#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDB.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/Show.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/screens/hero/GemWindowItem.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// Both arrays are indexed by EGemTabType and must keep its order: eGTT_Yellow is 1 and so picks
// "tab_yellow" here and eIEF_YellowGem below.
constexpr const char* kTabNames[GemUI::kTabs] = {"tab_red", "tab_yellow", "tab_blue", "tab_green"};
constexpr EItemEquipFlag kTabFlags[GemUI::kTabs] = {eIEF_RedGem, eIEF_YellowGem, eIEF_BlueGem, eIEF_GreenGem};

// Looks the gem up afresh on each call and can return null, so callers holding a list of locations
// notice gems that have gone since.
std::shared_ptr<ItemData> GemAt(int location) {
    DB* db = DB::instance();
    return db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->GetItem(EItemContainerType::eICT_Gem, location)
                                                    : nullptr;
}

int GemsHeld() {
    DB* db = DB::instance();
    const ItemDB::Container* gems =
        db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->Item(EItemContainerType::eICT_Gem) : nullptr;
    return gems != nullptr ? static_cast<int>(gems->size()) : 0;
}

}  // namespace

// ---------------------------------------------------------------- shared rules

int GemUI::CrushYield(const ItemData& gem) {
    const ItemQueryRow* row = gem.m_ItemQueryRow;
    if (row == nullptr) return 0;
    // The yields are consecutive parameters, so the rank is simply added to the base: m_ExtVar1 of
    // 2 reads parameter 38. A gem without a row has no rank and yields 0 above.
    return Util::IntParameter(static_cast<EParamIndex>(36 + row->m_ExtVar1));
}

int GemUI::DustHeld() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch ? ch->GemDust() : 0;
}

// Reaching the limit exactly is allowed. With a limit of 1000 and 900 held, a yield of 100 fits
// and 101 is too much.
bool GemUI::DustWouldOverflow(int yield) { return DustHeld() + yield > Util::IntParameter(e73_MaxDustCount); }

void GemUI::ShowDustFull(engine::Ref<engine::Component> owner) {
    heroview::ShowTitledMessage(std::move(owner), eTI_3000_SystemTitle, Util::GetTextIndex(eTI_3046_GemDustIsFull),
            WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_Yes);
}

// Settles the format once, so that Set can be called again and again. It has to run while the
// label still holds its template, because Set overwrites the "{0}" it looks for. A text id on the
// label wins over the template, and clearing the format first keeps nothing from an earlier label.
void GemUI::NumberLabel::Bind(engine::Ref<engine::Text> text) {
    label = std::move(text);
    format.clear();
    if (!label) return;
    if (engine::Ref<ReadTextIndex> id = label->GetComponent<ReadTextIndex>()) format = id->GetTextIndex();
    else if (label->text().find("{0}") != std::string::npos) format = label->text();
}

// For 40, a format of "{0} pcs" gives "40 pcs" and an empty format gives "40". An unbound label is
// skipped.
void GemUI::NumberLabel::Set(int value) const {
    if (label) label->SetText(format.empty() ? std::to_string(value) : engine::Format(format, value));
}

// The slot order is not the tab order, hence the explicit cases: the head slot takes green gems,
// which is tab 3. For other slots the result is false and both out parameters are left untouched,
// so the caller must give them a value first.
bool GemUI::SlotColour(EHeroEquipType pos, EItemEquipFlag& flag, EGemTabType& tab) {
    switch (pos) {
        case eHET_Weapon: flag = eIEF_RedGem, tab = eGTT_Red; return true;
        case eHET_Head: flag = eIEF_GreenGem, tab = eGTT_Green; return true;
        case eHET_Clothes: flag = eIEF_BlueGem, tab = eGTT_Blue; return true;
        case eHET_Hand: flag = eIEF_YellowGem, tab = eGTT_Yellow; return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- opening

void GemUI::OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos) {
    MainUI::DestroyUI(UIName::EUI::ui_gem);
    heroview::OpenScreenFor<GemUI>(opener, UIName::EUI::ui_gem, [heroID, pos](GemUI& screen) {
        screen.HeroID = heroID;
        screen.HeroEquipPos = pos;
        HeroDB* heroes = CharacterManager::GetHeroDB();
        std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(heroID) : nullptr;
        // The piece is found through the hero, and each step may come up empty. Without a piece,
        // or for a slot that has no gem colour, the equipment location, the gem colour and the tab
        // lock are left at their defaults.
        std::shared_ptr<IEquipData> piece = hero ? hero->GetEquip(pos) : nullptr;
        EItemEquipFlag flag{};
        EGemTabType tab = eGTT_Red;
        if (piece && SlotColour(pos, flag, tab)) {
            screen.EquipLocID = piece->LocID;
            screen.GemType = flag;
            screen.SetActivateTabType(tab);
        }
    });
}

// ---------------------------------------------------------------- the screen

void GemUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_BtnGrind = root->FindChild("top/btn_grind");
    m_BtnGrinding = root->FindChild("btn_grinding");
    m_NumGem = heroview::Find<engine::Text>(root, "top/num_gem");
    m_TextDust.Bind(heroview::Find<engine::Text>(root, "top/num_dust"));
    if (engine::Ref<engine::SceneObject> scroll = root->FindChild("bottom/scrollview")) {
        m_ItemListContent = scroll->GetComponent<ItemListContent>();
        // The component is added when the node doesn't carry one, so the list exists whenever its
        // node does. The gem panel below is handled the same way.
        if (!m_ItemListContent) m_ItemListContent = scroll->AddComponent<ItemListContent>();
    }
    if (engine::Ref<engine::SceneObject> panel = root->FindChild("bottom/scrollview/viewport/content/window_item")) {
        m_WindowItem = panel->GetComponent<GemWindowItem>();
        if (!m_WindowItem) m_WindowItem = panel->AddComponent<GemWindowItem>();
    }
    m_EmptyArea = root->FindChild("bottom/scrollview/area_empty");
    for (int t = 0; t < kTabs; ++t) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("bottom/area_tabs/") + kTabNames[t]);
        // A tab missing from the layout leaves its entry in m_ToggleTab empty; users of the array
        // test for that.
        if (!node) continue;
        m_ToggleTab[static_cast<std::size_t>(t)] = node->GetComponent<engine::Toggle>();
        const EGemTabType tab = static_cast<EGemTabType>(t);
        // The click asks SetTabType, which checks the lock, so a press on a locked tab doesn't
        // change the colour.
        if (EventTriggerListener* click = EventTriggerListener::Get(node.get()))
            click->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([this, tab](engine::SceneObject*) { SetTabType(tab); }));
    }
    heroview::BindButton(this, root, "top/btn_organize", &GemUI::SortBtnClick);
    if (m_BtnGrind)
        if (EventTriggerListener* click = EventTriggerListener::Get(m_BtnGrind.get()))
            click->onClick.Append(
                EventTriggerListener::VoidDelegate::FromCallable([this](engine::SceneObject*) { GrindBtnClick(); }));
    heroview::BindButton(this, root, "btn_grinding", &GemUI::GrindingBtnClick);
    // The bag over the gear screen (which lies over the hero screen) inlays;
    // over the hub it is the free bag.
    if (MainUI::IsParentUI(UIName::EUI::ui_hero)) {
        // Crushing isn't offered in inlay mode: the switch and the button it would reveal are both
        // hidden.
        SetMenuShow(false, false, false, true, false);
        Show(m_BtnGrind, false);
        Show(m_BtnGrinding, false);
    } else if (MainUI::IsTopUI(UIName::EUI::ui_menu) || MainUI::IsLastUI(UIName::EUI::ui_menu)) {
        // The switch is offered here, but the crush button stays hidden until GrindBtnClick finds
        // the switch on.
        SetMenuShow(false, false, false, true, true);
        Show(m_BtnGrind, true);
        Show(m_BtnGrinding, false);
    }
}

void GemUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect("s70040"); }

bool GemUI::Init(IRequestAsset& request) {
    (void)request;  // the hub's own set-up is not this screen's
    // The limit is kept as text because it is only printed in the gem count. It must be read
    // before Redraw, which puts it into that label.
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        m_bagSize = std::string(parameters->GetString(e70_GemBagLimit).view());
    Redraw();
    if (m_ItemListContent) {
        engine::Ref<GemUI> self(this);
        m_ItemListContent->Loader = IALoader;
        // The filter looks at GemTabType each time it is asked, so a tab change needs only a new
        // SortRefresh and no new filter. It holds a Ref and tests it, and it is set along with the
        // loader and the empty hint before Init, so that the list has all three when it is set up.
        m_ItemListContent->EventItemListContent = [self](const ItemData& item) { return self && self->CheckTabType(item); };
        m_ItemListContent->SetEmptyHint(m_EmptyArea.get());
        m_ItemListContent->Init(EItemListType::eILT_Gem, EItemSelectMode::eSelect_Single, true);
    }
    return true;
}

void GemUI::Redraw() {
    m_TextDust.Set(DustHeld());
    // Shows the count against the limit: 12 gems and a limit text of "100" are passed to the
    // format in that order.
    if (m_NumGem) m_NumGem->SetText(engine::Format(Util::GetTextIndex(eTI_324_NumTxtWithFormat), GemsHeld(), m_bagSize));
}

engine::Toggle* GemUI::Tab(EGemTabType tab) const {
    return tab >= 0 && tab < kTabs ? m_ToggleTab[static_cast<std::size_t>(tab)].get() : nullptr;
}

// Turns every tab off and disables it, then brings back just the given one. SetTabType refuses
// tabs that are not interactable, so the colour stays fixed after this. The toggles are set
// without notify, so no change events fire.
void GemUI::SetActivateTabType(EGemTabType tab) {
    GemTabType = tab;
    for (const engine::Ref<engine::Toggle>& t : m_ToggleTab) {
        if (!t) continue;
        t->SetIsOnWithoutNotify(false);
        t->SetInteractable(false);
    }
    if (engine::Toggle* t = Tab(tab)) {
        t->SetIsOnWithoutNotify(true);
        t->SetInteractable(true);
    }
}

bool GemUI::CheckTabType(const ItemData& item) const {
    // The range test protects the index into kTabFlags. An item without a table row has no colour
    // and fits no tab.
    if (GemTabType < 0 || GemTabType >= kTabs || item.m_ItemQueryRow == nullptr) return false;
    return item.m_ItemQueryRow->m_ItemEquipFlag == kTabFlags[GemTabType];
}

void GemUI::SetTabType(EGemTabType tab) {
    engine::Toggle* toggle = Tab(tab);
    // Pressing the current tab again also ends here, which saves a needless rebuild of the list.
    if (toggle == nullptr || !toggle->IsInteractable() || tab == GemTabType) return;
    GemTabType = tab;
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void GemUI::UpdateSort() {
    if (m_ItemListContent) m_ItemListContent->SortRefresh();
}

void GemUI::SortBtnClick() { heroview::OpenSortWindow(engine::Ref<engine::Component>(this), UIName::EUI::ui_gem); }

// Reads the switch's state after the click instead of keeping a flag of its own; a missing toggle
// counts as off. The list is set up again because the selection mode is an argument of its Init.
void GemUI::GrindBtnClick() {
    engine::Toggle* toggle = m_BtnGrind ? m_BtnGrind->GetComponent<engine::Toggle>().get() : nullptr;
    const bool on = toggle != nullptr && toggle->isOn();
    // The grinding button is the grind switch's own: it shows while the switch is on.
    Show(m_BtnGrinding, on);
    if (m_ItemListContent)
        m_ItemListContent->Init(EItemListType::eILT_Gem,
                                on ? EItemSelectMode::eSelect_Multi : EItemSelectMode::eSelect_Single, true);
}

int GemUI::DustYield(const std::vector<int>& locations) {
    int yield = 0;
    for (int location : locations)
        if (std::shared_ptr<ItemData> gem = GemAt(location)) yield += CrushYield(*gem);
    return yield;
}

void GemUI::GrindingBtnClick() {
    // The picks are copied into a local list, so the total shown and the gems sent later come from
    // the same selection.
    std::vector<int> picked = TriggerMultiSelectItem::GetSelected();
    const int yield = DustYield(picked);
    // Covers an empty selection as well as picks that have all gone or yield nothing; no box is
    // opened for these.
    if (yield < 1) return;
    engine::Ref<engine::Component> self(this);
    // The whole selection is tested as one sum: if it would pass the limit, nothing is crushed,
    // not even the part that would fit.
    if (DustWouldOverflow(yield)) {
        ShowDustFull(self);
        return;
    }
    heroview::ShowTitledMessage(self, eTI_32_Gem, engine::Format(Util::GetTextIndex(eTI_3045_), yield), WindowCheck::EWindowType::eWT_None,
            WindowCheck::EBtnType::eBT_YesOrNo,
            WindowCheck::EventTriggerCheck::FromCallable([picked](std::any) { GoDecompose(picked); }));
}

// Runs when the player confirms, which may be after the bag has closed; then nothing is sent.
// Being static, it needs no live screen object, only the list of locations captured by the box.
void GemUI::GoDecompose(std::vector<int> picked) {
    if (MainUI::GetUI<GemUI>(UIName::EUI::ui_gem) == nullptr) return;
    // Sends one request per gem. Each location is looked up again, so a gem that left the bag
    // while the question was open is skipped.
    for (int location : picked)
        if (std::shared_ptr<ItemData> gem = GemAt(location))
            SendData::luaHandleGemCrush(location, gem->m_ItemQueryRow != nullptr ? gem->m_ItemQueryRow->m_ID : 0);
}

void GemUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_Gem_Change:
            Redraw();
            // A refresh can arrive before the list has been built, and then only the labels are
            // updated.
            if (m_ItemListContent && m_ItemListContent->IsBuilt()) m_ItemListContent->SortRefresh();
            break;
        case ERefresh::eER_Gem_Equip:
            // The bag closes itself only when it lies over the gear screen; in free mode the same
            // event leaves it open.
            if (MainUI::IsParentUI(UIName::EUI::ui_hero_equip)) MainUI::OnDestroyTopUI(true, true);
            break;
        case ERefresh::eER_WindowItem_Close:
            if (m_ItemListContent) {
                m_ItemListContent->ClickNewListPos(-1);
                m_ItemListContent->ClickNewContentHeight(0.0f, false);
            }
            break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

}  // namespace TzUI
