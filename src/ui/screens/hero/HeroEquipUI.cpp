/*
 * Runs the equipment screen of one hero: a row of four levelled pieces and two trophies, an
 * equipment page with figures and a five-cornered chart, and a gem page. HeroID and EquipPos
 * choose what is shown and must be set before Init reads them, which OpenFor does ahead of
 * MainUI::SetUI. Picking a piece, switching a tab and a data refresh all lead to SetNowEquipData,
 * which goes on to InitEquip or InitGem. The equipment path computes the chart values and clears
 * m_isRenderPolygon, and the next Update draws them. A strengthening result is measured against
 * the total stored when the page was last filled.
 */
#include "ui/screens/hero/HeroEquipUI.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "assets/RequestItem.h"
#include "battle/rules/BuffHelper.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockManager.h"
#include "data/player/BioDataComputer.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweener.h"
#include "presentation/staging/audio/UtilSound.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/hero/EquipUpGrade.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/HeroAccessoryUI.h"
#include "ui/screens/hero/GemRefineUI.h"
#include "ui/screens/hero/GemUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// Indexed by EHeroEquipType: weapon, head, clothes, hand, then the two trophies, which share one
// label. The clothes entry therefore comes before the hand entry although their text numbers run
// 117, 116.
constexpr ETextIndex kEquipName[HeroEquipUI::DF_ALL_EQUIP_AMOUNT] = {
    eTI_114_WeaponEquip, eTI_115_HeadEquip, eTI_117_BodyEquip, eTI_116_HandEquip, eTI_119_Trophy, eTI_119_Trophy};
// Same index order as kEquipName, hence icon04 before icon03. Trophies have no entry, so a
// position must be checked against DF_LV_EQUIP_AMOUNT before it is used as an index.
constexpr const char* kEquipIcon[HeroEquipUI::DF_LV_EQUIP_AMOUNT] = {"equip_icon01", "equip_icon02", "equip_icon04",
                                                                    "equip_icon03"};
// Polygon vertices: HP, attack, critical, attack speed, defence.
constexpr int kPolygonOrder[5] = {0, 1, 3, 4, 2};

using Gear = GearSlotRow;

// A label whose node was not found is skipped, so callers can pass their references without
// testing them.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The hero's value of an attribute above its base, for the slot that
// carries that attribute (weapon attack, head HP, clothes defence, hand
// critical).
int AboveBase(const HeroData& hero, EHeroEquipType pos) {
    // The difference covers whatever BioDataComputer counts on top of the naked stat; the piece
    // itself is not read. With a computed attack of 150 and NakedAtk 60 the weapon slot yields 90.
    // Trophies carry none of these attributes and yield 0.
    switch (pos) {
        case eHET_Weapon: return BioDataComputer::GetBioATK(&hero, nullptr, 0) - hero.NakedAtk;
        case eHET_Head: return BioDataComputer::GetBioMaxHP(&hero, nullptr, 0) - hero.NakedHp;
        case eHET_Clothes: return BioDataComputer::GetBioDEF(&hero, nullptr, 0) - hero.NakedDef;
        case eHET_Hand: return BioDataComputer::GetBioCrit(&hero, nullptr, 0) - hero.NakedCirt;
        default: return 0;
    }
}

}  // namespace

void HeroEquipUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, true, false);
}

// The paths must match the node tree of the screen. Listeners are added to what is already there,
// so a second call on the same screen would make one click run its handler twice. The limit notice
// and the result text start hidden and wait for ShowStrengthenResult.
void HeroEquipUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    auto node = [root](const std::string& path) { return root->FindChild(path); };
    auto text = [root](const std::string& path) { return heroview::Find<engine::Text>(root, path); };
    m_NowIconEquip = heroview::Find<engine::Image>(root, "top/area_icon");
    m_TextTitle = text("top/txt_title");
    m_TextName = text("top/txt_name");
    m_TextLv = text("top/num_level");
    m_AreaStars = node("top/area_stars");
    m_Level = node("top/txt_level");
    m_AreaLimit = node("top/area_limit");
    Show(m_AreaLimit, false);
    m_TotalStrengthenLvText = text("top/num_lplus");
    m_TotalStrengthenValueText = text("top/num_aplus");
    m_EffectSuccessCanvas = node("top/effect_success");
    m_EffectSuccess = node("top/effect_success/s70010_1");
    m_EffectFail = node("top/effect_fail");
    m_TextResult = text("top/txt_result");
    ShowOf(m_TextResult, false);
    m_AbilityText = text("top/txt_ability");
    m_AbilityNum = text("top/num_ability");
    // One callback serves the whole row. Positions below eHET_TrophyLeft are levelled pieces that
    // can become the selection; the others open a trophy screen and leave EquipPos as it is.
    m_SlotRow.Find(root, false, [this](EHeroEquipType pos) {
        if (pos < eHET_TrophyLeft) ClickEquip(pos);
        else ClickTrophy(pos);
    });
    const char* pages[2] = {"bottom/page_equip", "bottom/page_gem"};
    const char* tabs[2] = {"bottom/area_tabs/tab_equip", "bottom/area_tabs/tab_gem"};
    for (int p = 0; p < 2; ++p) {
        const std::size_t k = static_cast<std::size_t>(p);
        m_Pages[k] = node(pages[p]);
        m_ToggleTab[k] = heroview::Find<engine::Toggle>(root, tabs[p]);
        // The tab node gets a tap listener besides its toggle. ClickEquipPage then reads the
        // toggles to learn whether the tapped tab is really on. The page type is copied into the
        // lambda because p changes with the loop.
        if (engine::Ref<engine::SceneObject> tab = node(tabs[p]))
            if (EventTriggerListener* tap = EventTriggerListener::Get(tab.get())) {
                const EEquipPageType type = static_cast<EEquipPageType>(p);
                tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                    [this, type](engine::SceneObject*) { ClickEquipPage(type); }));
            }
    }
    m_ItemTip = text("bottom/page_equip/area_tip/txt_tip");
    m_EquipText = text("bottom/page_equip/area_values/txt_role");
    m_IconRoleEquip = heroview::Find<engine::Image>(root, "bottom/page_equip/area_values/icon_role");
    // Node names count from 1 and the arrays from 0, so index 0 belongs to num_value01. The order
    // is HP, attack, defence, critical, attack speed, which differs from the corner order of the
    // polygon.
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        m_EquipValue[static_cast<std::size_t>(i)] = text("bottom/page_equip/area_values/values/num_value0" + n);
        m_EquipPolygonValue[static_cast<std::size_t>(i)] = text("bottom/page_equip/area_polygon/values/num_value0" + n);
    }
    m_EquipPolygonBefore =
        heroview::Find<engine::UIPolygon>(root, "bottom/page_equip/area_polygon/img_polygon/polygon_before");
    m_EquipPolygonAfter =
        heroview::Find<engine::UIPolygon>(root, "bottom/page_equip/area_polygon/img_polygon/polygon_after");
    m_BtnUpgrade = heroview::Find<engine::Button>(root, "bottom/page_equip/btn_upgrade");
    if (m_BtnUpgrade)
        m_BtnUpgrade->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroEquipUI::UpgradeBtnClick));
    m_ItemTipGem = text("bottom/page_gem/area_type/txt_info");
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        m_BuffBars[static_cast<std::size_t>(i)] = node("bottom/page_gem/area_buff/buff0" + n);
        m_EquipValueGem[static_cast<std::size_t>(i)] = text("bottom/page_gem/area_buff/buff0" + n + "/txt_buff0" + n);
    }
    if (engine::Ref<engine::Button> b = heroview::Find<engine::Button>(root, "bottom/page_gem/btn_inlay"))
        b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroEquipUI::InlayBtnClick));
    if (engine::Ref<engine::Button> b = heroview::Find<engine::Button>(root, "bottom/page_gem/btn_refine"))
        b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroEquipUI::GemRefineBtnClick));
    // The marker is attached to the upgrade button here, and Update decides in each frame whether
    // it shows.
    if (m_BtnUpgrade) m_redPoint.AddRedPoint(RedPoint::ERedPointType::EquipStrengthen, m_BtnUpgrade->gameObject());
}

// Init picks this prefab up from the finished request. Without it m_StarPrefab stays empty and the
// gem page shows no stars, though its texts still work.
void HeroEquipUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddUI(UIName::EUI::element_star); }

// Returns false before anything is filled in when HeroID names no known hero or the piece at
// EquipPos fails CheckEquip.
bool HeroEquipUI::Init(IRequestAsset& request) {
    // The hub's own set-up is not this screen's: run here it would take the
    // hub's shared menu bar over to this screen's nodes.
    HeroDB* heroes = CharacterManager::GetHeroDB();
    m_heroData = heroes != nullptr ? heroes->GetHeroDataByID(HeroID) : nullptr;
    if (!m_heroData || !CheckEquip(EquipPos)) return false;
    if (std::shared_ptr<RequestItem> item = request.Item(UIName::EUI::element_star)) m_StarPrefab = item->Prefab();
    SetData();
    return true;
}

// A piece can be shown when the hero wears it, its ID has an item row and its level has a row in
// the strength table, which is keyed by level. Init and ClickEquip both ask this before a position
// becomes the one on display.
bool HeroEquipUI::CheckEquip(EHeroEquipType equipPos) const {
    if (!m_heroData) return false;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(equipPos);
    if (!piece || Gear::ItemRow(piece->ID) == nullptr) return false;
    const EquipStrengthQueryTable* strengths = QueryDB::EquipStrength();
    return strengths != nullptr && strengths->GetDataByID(piece->Lv) != nullptr;
}

// The slot row is filled first because RefreshEquipData copies the large icon at the top from the
// sprite that the row holds for the selected slot.
void HeroEquipUI::SetData() {
    SetEquip();
    SetEquipGemData();
    RefreshEquipData();
}

void HeroEquipUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_Equip_Change:
            // CheckPage has to run before SetData: it may move the tabs back to the equipment
            // page, and RefreshEquipData inside SetData picks the page from those tabs.
            CheckPage();
            SetData();
            break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

void HeroEquipUI::SetEquip() {
    if (m_heroData) m_SlotRow.SetEquip(*m_heroData, false, IALoader);
}

void HeroEquipUI::SetEquipGemData() {
    if (m_heroData) m_SlotRow.SetEquipGemData(*m_heroData, IALoader);
}

// A GemLocID below 1 means that the socket is empty. Null is also returned when there is no piece,
// when the piece is not an EquipData, or when HeldItem finds nothing, so callers must test the
// result.
std::shared_ptr<ItemData> HeroEquipUI::EmbeddedGem() const {
    if (!m_heroData) return nullptr;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(EquipPos);
    const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
    return equip != nullptr && equip->GemLocID >= 1 ? Gear::HeldItem(EItemContainerType::eICT_Gem, equip->GemLocID) : nullptr;
}

// The equipment toggle alone decides the page; if that toggle was not found, the equipment page is
// taken.
void HeroEquipUI::RefreshEquipData() {
    const bool info = m_ToggleTab[ePT_Info] ? m_ToggleTab[ePT_Info]->isOn() : true;
    SetNowEquipData(info ? ePT_Info : ePT_Gem);
}

// Leaves the tabs alone while the selected piece has a gem. Otherwise it returns to the equipment
// page, since a gem that was just taken out would leave the gem page without content.
void HeroEquipUI::CheckPage() {
    if (!m_heroData) return;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(EquipPos);
    const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
    if (equip != nullptr && equip->GemLocID >= 1) return;
    SetTabs(ePT_Info);
}

// The toggles are set without notification so that this change from code does not set off their
// value listeners. Each page is shown exactly when its number equals the requested one.
void HeroEquipUI::SetTabs(EEquipPageType page) {
    for (int p = 0; p < 2; ++p) {
        const std::size_t k = static_cast<std::size_t>(p);
        if (m_ToggleTab[k]) m_ToggleTab[k]->SetIsOnWithoutNotify(p == page);
        Show(m_Pages[k], p == page);
    }
}

void HeroEquipUI::OnTweener() { m_SlotRow.OnTweener(EquipPos); }

// The page argument is a request, not a guarantee: a gem page without a usable gem falls back to
// the equipment page. That inner call cannot recurse further, because ePT_Info skips the gem
// branch.
void HeroEquipUI::SetNowEquipData(EEquipPageType page) {
    if (!m_heroData) return;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(EquipPos);
    engine::Log::Info("HeroEquipUI Now Show Equip ID: " + std::to_string(piece ? piece->ID : 0));
    // The star objects are kept and reused between gems, so all are hidden first. This also clears
    // them when the equipment page follows a gem page.
    for (const engine::Ref<engine::SceneObject>& star : m_stars) Show(star, false);
    if (page == ePT_Gem) {
        std::shared_ptr<ItemData> gem = EmbeddedGem();
        if (!gem || gem->m_ItemQueryRow == nullptr) {
            SetNowEquipData(ePT_Info);
            return;
        }
        SetLabel(m_TextTitle, Util::GetTextIndex(eTI_118_Gem));
        SetLabel(m_TextName, std::string(gem->m_ItemQueryRow->m_Name.view()));
        SetLabel(m_TextLv, engine::Format(Util::GetTextIndex(eTI_529_LV_SIZE_35), piece ? piece->Lv : 0));
        if (IALoader != nullptr && m_NowIconEquip) IALoader->RequestIcon(gem->m_ItemQueryRow->m_Icon.view(), m_NowIconEquip);
        // Grows the pool up to the gem level and never shrinks it. With two stars in the pool and
        // a gem of level 4, two more are made and four are shown; a later gem of level 3 reuses
        // the first three. The break is needed because a failed instantiation adds nothing, and
        // the loop condition would stay true.
        while (static_cast<int>(m_stars.size()) < gem->LV && m_StarPrefab && m_AreaStars) {
            engine::Ref<engine::SceneObject> star =
                engine::ObjectTemplate::Instantiate(*m_StarPrefab, m_AreaStars->transform(), false);
            if (!star) break;
            Show(star->FindChild("element_star01"), true);
            Show(star->FindChild("element_star02"), false);
            m_stars.push_back(star);
        }
        for (int i = 0; i < gem->LV && i < static_cast<int>(m_stars.size()); ++i)
            Show(m_stars[static_cast<std::size_t>(i)], true);
        // Just the toggles change here. InitGem switches the page nodes itself, after it has
        // resolved the gem.
        if (m_ToggleTab[ePT_Info]) m_ToggleTab[ePT_Info]->SetIsOnWithoutNotify(false);
        if (m_ToggleTab[ePT_Gem]) m_ToggleTab[ePT_Gem]->SetIsOnWithoutNotify(true);
        InitGem();
        return;
    }
    // With no item row the name keeps its old text for the moment; SetPageEquip, reached through
    // InitEquip below, finds the same gap and closes the screen.
    const ItemQueryRow* row = piece ? Gear::ItemRow(piece->ID) : nullptr;
    SetLabel(m_TextTitle, Util::GetTextIndex(eTI_110_Equip));
    if (m_NowIconEquip && m_SlotRow.Icon(EquipPos)) m_NowIconEquip->SetSprite(m_SlotRow.Icon(EquipPos)->sprite());
    if (row != nullptr) SetLabel(m_TextName, std::string(row->m_Name.view()));
    SetLabel(m_TextLv, engine::Format(Util::GetTextIndex(eTI_529_LV_SIZE_35), piece ? piece->Lv : 0));
    OnTweener();
    SetTabs(ePT_Info);
    InitEquip();
}

// An upgrade window that is already open is pointed at the current hero and piece and refreshed,
// so that it follows the selection when another slot is clicked. If it is not open, nothing is
// loaded here.
void HeroEquipUI::InitEquip() {
    m_isRenderPolygon = false;
    SetPageEquip();
    if (EquipUpGrade* window = MainUI::GetWindowUI<EquipUpGrade>(UIName::EUI::window_equip_upgrade)) {
        window->HeroID = HeroID;
        window->HeroEquipPos = EquipPos;
        window->Refresh(ERefresh::eER_None);
    }
}

// The piece is looked up again, since this also runs after data changes. A missing piece or item
// row closes the whole screen, as no part of the page could be filled.
void HeroEquipUI::SetPageEquip() {
    std::shared_ptr<IEquipData> piece = m_heroData ? m_heroData->GetEquip(EquipPos) : nullptr;
    const ItemQueryRow* row = piece ? Gear::ItemRow(piece->ID) : nullptr;
    if (row == nullptr) {
        CloseAsError();
        return;
    }
    if (m_ItemTip) {
        const std::string tip(row->m_Tip.view());
        // A tip node that carries a ReadTextIndex component gets its text through that component's
        // helper; a plain label takes the table text as it stands.
        if (m_ItemTip->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_ItemTip.get(), tip);
        else m_ItemTip->SetText(tip);
    }
    if (m_EquipText) Util::SetTextIndex(m_EquipText->transform(), kEquipName[EquipPos]);
    if (IALoader != nullptr && m_IconRoleEquip && EquipPos < DF_LV_EQUIP_AMOUNT)
        IALoader->RequestIcon(kEquipIcon[EquipPos], m_IconRoleEquip);
    SetAttribute();
    const ETextIndex ability[DF_LV_EQUIP_AMOUNT] = {eTI_10_ATK, eTI_9_HP, eTI_11_DEF, eTI_12_CRIT};
    if (EquipPos < DF_LV_EQUIP_AMOUNT) {
        SetLabel(m_AbilityText, Util::GetTextIndex(ability[EquipPos]));
        // This total is the baseline from which ShowStrengthenResult computes its gain, so each
        // refill of the page moves the baseline to the current value.
        m_TotalStrengthenValue = AbilityAboveBase();
        SetLabel(m_AbilityNum, std::to_string(m_TotalStrengthenValue));
        if (EquipPos == eHET_Weapon) engine::Log::Warning("vaule " + std::to_string(m_TotalStrengthenValue));
    }
}

int HeroEquipUI::AbilityAboveBase() const { return m_heroData ? AboveBase(*m_heroData, EquipPos) : 0; }

void HeroEquipUI::SetAttribute() {
    SetAllAttribute();
    SetNakedAllAttribute();
    m_isRenderPolygon = false;
}

int HeroEquipUI::GetEquiptAttrib(EHeroEquipType equipPos) const {
    if (!m_heroData) return 0;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(equipPos);
    EHeroAttr attr;
    switch (EquipPos) {
        case eHET_Weapon: attr = eHA_Atk; break;
        case eHET_Head: attr = eHA_Hp; break;
        case eHET_Clothes: attr = eHA_Def; break;
        case eHET_Hand: attr = eHA_Cri; break;
        default: return 0;
    }
    return HeroDataProcessor::GetEquipValue(piece.get(), attr) + HeroDataProcessor::GetEquipStrengthenValue(piece.get(), attr);
}

namespace {

// The denominators of the polygon shares: the base value of the piece that
// carries each attribute plus the hero's own, and the base attack speed.
std::array<float, 5> Denominators(const HeroData& hero) {
    auto base = [&hero](EHeroEquipType type, EHeroAttr attr) {
        std::shared_ptr<IEquipData> equip = hero.GetEquip(type);
        return HeroDataProcessor::GetEquipValue(equip.get(), attr);
    };
    // The index order is that of Totals, so the two arrays can be divided entry by entry.
    // Strengthening is left out of the piece values, which is why a strengthened piece can lift
    // its attribute above 100%. Attack speed is divided by itself and stays at 100% unless it is
    // zero.
    return {static_cast<float>(base(eHET_Head, eHA_Hp) + hero.NakedHp),
            static_cast<float>(base(eHET_Weapon, eHA_Atk) + hero.NakedAtk),
            static_cast<float>(base(eHET_Clothes, eHA_Def) + hero.NakedDef),
            static_cast<float>(base(eHET_Hand, eHA_Cri) + hero.NakedCirt), hero.NakeAttackSpeed};
}

std::array<float, 5> Totals(const HeroData& hero) {
    return {static_cast<float>(BioDataComputer::GetBioMaxHP(&hero, nullptr, 0)),
            static_cast<float>(BioDataComputer::GetBioATK(&hero, nullptr, 0)),
            static_cast<float>(BioDataComputer::GetBioDEF(&hero, nullptr, 0)),
            static_cast<float>(BioDataComputer::GetBioCrit(&hero, nullptr, 0)), hero.NakeAttackSpeed};
}

// Brings a ratio to a scale on which 100% is a third of the full radius. For a value of 150 and a
// denominator of 100 the share is 50: the label multiplies by 3 and prints 150.0%, while Update
// divides by 100 and draws the corner at half radius. A zero denominator gives 0 instead of a
// division by zero.
float Share(float value, float denominator) { return denominator != 0.0f ? value / denominator * 100.0f / 3.0f : 0.0f; }

}  // namespace

// Fills two sets of figures with different scopes: m_EquipValue shows what the selected piece
// gives by itself, base plus strengthening, while the polygon labels show the totals of the hero
// as percentages.
void HeroEquipUI::SetAllAttribute() {
    if (!m_heroData) return;
    const HeroData& hero = *m_heroData;
    std::shared_ptr<IEquipData> piece = hero.GetEquip(EquipPos);
    // The loop number is cast to EHeroAttr, so the four attributes must keep the values 0 to 3 in
    // the order of the labels. The fifth entry, attack speed, is set to 0 after the loop because
    // it is not read from the piece.
    for (int k = 0; k < 4; ++k) {
        const EHeroAttr attr = static_cast<EHeroAttr>(k);
        m_Equipvalue[static_cast<std::size_t>(k)] = static_cast<float>(
            HeroDataProcessor::GetEquipValue(piece.get(), attr) + HeroDataProcessor::GetEquipStrengthenValue(piece.get(), attr));
    }
    m_Equipvalue[4] = 0.0f;
    for (std::size_t k = 0; k < 5; ++k)
        SetLabel(m_EquipValue[k], std::to_string(static_cast<int>(m_Equipvalue[k])));
    m_value = Totals(hero);
    const std::array<float, 5> denominators = Denominators(hero);
    for (std::size_t k = 0; k < 5; ++k) {
        m_polygonafterValue[k] = Share(m_value[k], denominators[k]);
        // Multiplying by 3 undoes the third that Share applied for drawing, so the label shows the
        // plain percentage.
        SetLabel(m_EquipPolygonValue[k], engine::Format("{0:#0.0}", m_polygonafterValue[k] * 3.0f) + "%");
    }
}

// Builds the inner shape of the chart, which differs from the outer one in the attribute of the
// selected slot. With the weapon selected, total attack 150, NakedAtk 60 and denominator 100, the
// outer share is 50 and the inner one 90 / 100 * 100 / 3 = 30. For a trophy nothing is subtracted
// and both shapes coincide.
void HeroEquipUI::SetNakedAllAttribute() {
    if (!m_heroData) return;
    const HeroData& hero = *m_heroData;
    std::array<float, 5> totals = Totals(hero);
    switch (EquipPos) {
        case eHET_Weapon: totals[1] -= static_cast<float>(hero.NakedAtk); break;
        case eHET_Head: totals[0] -= static_cast<float>(hero.NakedHp); break;
        case eHET_Clothes: totals[2] -= static_cast<float>(hero.NakedDef); break;
        case eHET_Hand: totals[3] -= static_cast<float>(hero.NakedCirt); break;
        default: break;
    }
    const std::array<float, 5> denominators = Denominators(hero);
    for (std::size_t k = 0; k < 5; ++k) m_polygonbeforeValue[k] = Share(totals[k], denominators[k]);
}

// Fills the gem page from the selected piece. An empty socket blanks the texts and hides the buff
// bars, whereas a socket whose gem or item row cannot be found closes the screen.
void HeroEquipUI::InitGem() {
    std::shared_ptr<IEquipData> piece = m_heroData ? m_heroData->GetEquip(EquipPos) : nullptr;
    const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
    if (equip == nullptr) {
        CloseAsError();
        return;
    }
    if (equip->GemLocID < 1) {
        SetLabel(m_ItemTipGem, "");
        for (std::size_t i = 0; i < 4; ++i) {
            SetLabel(m_EquipValueGem[i], "");
            Show(m_BuffBars[i], false);
        }
    } else {
        std::shared_ptr<ItemData> gem = Gear::HeldItem(EItemContainerType::eICT_Gem, equip->GemLocID);
        if (!gem || gem->m_ItemQueryRow == nullptr) {
            CloseAsError();
            return;
        }
        Util::SetReadTextIndexWithFormatText(m_ItemTipGem.get(), std::string(gem->m_ItemQueryRow->m_Tip.view()));
        const std::vector<int>& buffs = gem->Buff();
        for (std::size_t i = 0; i < 4; ++i) {
            SetLabel(m_EquipValueGem[i], "");
            if (i >= buffs.size()) continue;
            // A buff ID that resolves to no row hides its bar and leaves the label blank.
            const BuffQueryRow* buff = BuffHelper::GetBuffDataFromQueryRowAndTempData(buffs[i]);
            Show(m_BuffBars[i], buff != nullptr);
            if (buff != nullptr)
                Util::SetReadTextIndexWithFormatText(m_EquipValueGem[i].get(), std::string(buff->m_Tip.view()));
        }
    }
    // The pages are swapped at the very end, so the early returns above leave the visible page
    // unchanged.
    Show(m_Pages[ePT_Info], false);
    Show(m_Pages[ePT_Gem], true);
}

void HeroEquipUI::CloseAsError() { MainUI::OnDestroyErrorUI(UIName::EUI::ui_hero_equip); }

// Acts when the tapped tab is also the one switched on; otherwise the tap is merely logged. The
// gem tab shows stars in place of the level text, and the equipment tab the reverse. If the piece
// has no gem, the tap opens the gem screen instead.
void HeroEquipUI::ClickEquipPage(EEquipPageType type) {
    const bool infoOn = m_ToggleTab[ePT_Info] && m_ToggleTab[ePT_Info]->isOn();
    const bool gemOn = m_ToggleTab[ePT_Gem] && m_ToggleTab[ePT_Gem]->isOn();
    engine::Log::Info(std::string("<color=green>") + (type == ePT_Info ? "ePT_Info" : "ePT_Gem") + "</color>");
    if (type == ePT_Info && infoOn) {
        Show(m_AreaStars, false);
        Show(m_Level, true);
        RefreshEquipData();
    } else if (type == ePT_Gem && gemOn) {
        if (!EmbeddedGem()) {
            InlayBtnClick();
            return;
        }
        Show(m_AreaStars, true);
        Show(m_Level, false);
        RefreshEquipData();
    }
}

// The new piece is checked before EquipPos changes, so the selection does not move to a piece that
// the pages cannot show. A click on the current slot does nothing.
void HeroEquipUI::ClickEquip(EHeroEquipType equipPos) {
    if (equipPos == EquipPos) return;
    if (!CheckEquip(equipPos)) {
        CloseAsError();
        return;
    }
    EquipPos = equipPos;
    // Called here as well because the gem branch of SetNowEquipData does not move the slot
    // highlight itself.
    OnTweener();
    RefreshEquipData();
}

// Trophies open their own screens, so EquipPos keeps naming the piece shown here. An occupied slot
// leads to HeroAccessoryUI, and an empty one, with no piece or a LocID below 1, to AccessoryUI.
void HeroEquipUI::ClickTrophy(EHeroEquipType equipPos) {
    if (equipPos < eHET_TrophyLeft || equipPos > eHET_TrophyRight || !m_heroData) return;
    if (engine::SceneObject* slot = m_SlotRow.Slot(equipPos))
        if (engine::Ref<engine::CanvasGroup> group = slot->GetComponent<engine::CanvasGroup>(); group && !group->interactable) {
            EventNote::Invoke(EventKeys::CHECK_LOCK, CheckData(engine::Ref<engine::Transform>(transform()),
                                                               engine::Ref<engine::Transform>(slot->transform()), nullptr));
            return;
        }
    // The upgrade window belongs to the levelled piece, so it is closed before a trophy screen
    // opens.
    if (WindowUI* window = MainUI::GetWindowUI<WindowUI>(UIName::EUI::window_equip_upgrade))
        MainUI::OnDestroyWindowUI(window->gameObject());
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(equipPos);
    const bool empty = !piece || piece->LocID < 1;
    if (!empty) {
        HeroAccessoryUI::OpenFor(this, HeroID, equipPos);
        return;
    }
    AccessoryUI::OpenFor(this, HeroID, equipPos);
}

// Loading ends in a callback, and the opener may be gone by then; in that case the loaded screen
// is destroyed at once. HeroID and EquipPos must be set before SetUI, because Init depends on
// both.
void HeroEquipUI::OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos) {
    engine::Ref<engine::Component> self(opener);
    MainUI::LoadUI<HeroEquipUI>(UIName::EUI::ui_hero_equip, false, [self, heroID, pos](HeroEquipUI* screen) {
        if (screen == nullptr) return;
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        screen->HeroID = heroID;
        screen->EquipPos = pos;
        MainUI::SetUI(screen);
    });
}

// Follows the pattern of OpenFor: the window is dropped if this screen has gone meanwhile, and it
// receives the hero and slot before its Init runs.
void HeroEquipUI::UpgradeBtnClick() {
    engine::Ref<HeroEquipUI> self(this);
    MainUI::LoadWindowUI<EquipUpGrade>(UIName::EUI::window_equip_upgrade, [self](EquipUpGrade* window) {
        if (window == nullptr) return;
        if (!self) {
            engine::Object::Destroy(window->gameObject());
            return;
        }
        window->HeroID = self->HeroID;
        window->HeroEquipPos = self->EquipPos;
        window->Init();
    });
}

// Also reached from ClickEquipPage when the gem tab is tapped on a piece without a gem. The page
// hidden here is shown again by InitGem, on a refresh that finds a gem in place and the gem tab
// on.
void HeroEquipUI::InlayBtnClick() {
    GemUI::OpenFor(this, HeroID, EquipPos);
    Show(m_Pages[ePT_Gem], false);
}

void HeroEquipUI::GemRefineBtnClick() {
    std::shared_ptr<ItemData> gem = EmbeddedGem();
    if (!gem) return;
    GemRefineUI::OpenFor(this, gem->LocID);
}

// UsedItemAmount must hold the number of items spent before this is called, and resultLV the
// levels gained. The text receives spent, failed and gained: 5 items and resultLV 2 give 5, 3 and
// 2. The hero data must already contain the new level, since the gain is read from it.
void HeroEquipUI::ShowStrengthenResult(EStrengthenEquipResult resultType, int resultLV) {
    // On the gem page the result is not shown and changes nothing.
    if (!m_ToggleTab[ePT_Info] || !m_ToggleTab[ePT_Info]->isOn()) return;
    Show(m_AreaLimit, false);
    ShowOf(m_TotalStrengthenLvText, resultLV > 0);
    ShowOf(m_TotalStrengthenValueText, resultLV > 0);
    const int gained = std::max(resultLV, 0);
    if (m_TextResult) {
        ShowOf(m_TextResult, true);
        m_TextResult->SetText(engine::Format(Util::GetTextIndex(eTI_928_HeroEquipUpgradeResult), UsedItemAmount,
                                             UsedItemAmount - gained, gained));
    }
    bool success = resultType == eSER_Success;
    // Reaching the limit counts as a success if levels were gained on the way. With no gain just
    // the limit notice appears, without the failure effect.
    if (resultType == eSER_Limit) {
        Show(m_AreaLimit, true);
        if (resultLV > 0) success = true;
        else m_TotalStrengthenLV = 0;
    } else if (resultType == eSER_Fail) {
        Show(m_EffectFail, true);
        Util::PlayEffectSound(m_EffectFail.get());
    }
    if (success) {
        m_TotalStrengthenLV = resultLV;
        SetLabel(m_TotalStrengthenLvText, engine::Format(Util::GetTextIndex(eTI_80_PlusNumber), resultLV));
        // Current total minus the one stored by SetPageEquip, so 150 now against 120 before shows
        // a gain of 30.
        const int gain = AbilityAboveBase() - m_TotalStrengthenValue;
        SetLabel(m_TotalStrengthenValueText, engine::Format(Util::GetTextIndex(eTI_80_PlusNumber), gain));
        Show(m_EffectSuccessCanvas, true);
        Show(m_EffectSuccess, true);
        Util::PlayEffectSound(m_EffectSuccess.get());
        Util::PlayHeroVoice_10(HeroID);
        if (m_heroData)
            if (std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(eHET_Weapon))
                engine::Log::Warning("m_Equipvalue[1] " +
                                     std::to_string(HeroDataProcessor::GetEquipValue(piece.get(), eHA_Atk) +
                                                    HeroDataProcessor::GetEquipStrengthenValue(piece.get(), eHA_Atk)));
    }
    // Must come after the gain is computed: the refresh runs SetPageEquip again, which overwrites
    // the baseline and would turn the gain into 0. The counters are then cleared for the next
    // attempt.
    MainUI::OnRefresh(ERefresh::eER_Equip_Change);
    m_TotalStrengthenLV = 0;
    UsedItemAmount = 0;
}

// Lets a caller report a result as plain numbers without holding the screen. It does nothing when
// the screen is not open, and kind must be a value of EStrengthenEquipResult.
void HeroEquipUI::ShowStrengthenResultOnScreen(int kind, int level) {
    if (HeroEquipUI* screen = MainUI::GetUI<HeroEquipUI>(UIName::EUI::ui_hero_equip))
        screen->ShowStrengthenResult(static_cast<EStrengthenEquipResult>(kind), level);
}

void HeroEquipUI::Update() {
    MainMenu::Update();
    // The polygons are redrawn once after each change of values, not in every frame.
    if (!m_isRenderPolygon) {
        const std::array<float, 5>* values[2] = {&m_polygonafterValue, &m_polygonbeforeValue};
        engine::UIPolygon* polygons[2] = {m_EquipPolygonAfter.get(), m_EquipPolygonBefore.get()};
        for (int p = 0; p < 2; ++p) {
            if (polygons[p] == nullptr) continue;
            // kPolygonOrder maps corners to values, so corner 2 takes index 3, critical, and
            // corner 4 takes index 2, defence. The clamp holds the radius between 0 and 1, so a
            // total of more than three times its denominator stops at the rim.
            for (int j = 0; j < 5; ++j)
                polygons[p]->SetDistance(
                    j, std::clamp((*values[p])[static_cast<std::size_t>(kPolygonOrder[j])] / 100.0f, 0.0f, 1.0f));
            polygons[p]->SetVerticesDirty();
        }
        m_isRenderPolygon = true;
    }
    const bool infoOn = m_ToggleTab[ePT_Info] && m_ToggleTab[ePT_Info]->isOn();
    // A press anywhere while the equipment tab is on dismisses what ShowStrengthenResult left on
    // display; those notes have no timer here.
    if (infoOn && engine::InputSource::pointerDownThisFrame()) {
        ShowOf(m_TotalStrengthenLvText, false);
        ShowOf(m_TotalStrengthenValueText, false);
        Show(m_AreaLimit, false);
        Show(m_EffectSuccessCanvas, false);
        Show(m_EffectFail, false);
        ShowOf(m_TextResult, false);
    }
    // The condition is checked again in every frame, so the marker follows changes without needing
    // a refresh of the screen.
    m_redPoint.Show(RedPoint::ERedPointType::EquipStrengthen,
                    RedPoint::CheckRedPoint(RedPoint::ERedPointType::EquipStrengthen, nullptr));
}

}  // namespace TzUI
