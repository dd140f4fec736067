/*
 * Keeps the astrolabe screen in step with the hero by funnelling changes into RefreshDynamicData,
 * which recomputes the sums, lit stars, arrow, cost rows and upgrade button. Awake finds the nodes
 * and wires the callbacks, then Init fills what is fixed for the hero, starts the model load and
 * runs the first refresh. Each page remembers its own selected star and asks for a redraw through
 * the callback the screen gave it. The upgrade button only sends a request; SublimateSuccess later
 * lights the star, plays the effect and moves the selection on.
 */
#include "ui/screens/hero/GalaxyUI.h"

#include <algorithm>
#include <utility>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "core/EventNote.h"
#include "data/player/BioDataComputer.h"
#include "data/player/HeroData.h"
#include "data/tables/HeroAstrolabeQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {

constexpr int kActionStand = 1;
constexpr int kActionLit = 803;
// Position in both arrays is the astrolabe index that GetStarID takes, so the order decides which
// rows a page stands for: "page_ranger" at index 2 covers star ids 21 to 30.
constexpr const char* kPages[GalaxyUI::ASTROLABE_AMOUNT] = {"page_tank", "page_melee", "page_ranger", "page_healer"};
constexpr const char* kTabs[GalaxyUI::ASTROLABE_AMOUNT] = {"tab_tank", "tab_melee", "tab_ranger", "tab_healer"};

// A missing table gives null, so callers need only one null test before using the row.
const HeroAstrolabeRow* AstrolabeRow(int id) {
    const HeroAstrolabeQueryTable* table = QueryDB::HeroAstrolabe();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

// The five bonuses of a row in the screen's order: maximum HP, attack,
// defence, critical, attack speed.
std::array<int, GalaxyUI::ATTRIBUTE_AMOUNT> Bonuses(const HeroAstrolabeRow& row) {
    // This order must match kTips, kAttrs and the sums array, because bonuses, texts and labels
    // are paired purely by index.
    return {row.m_Hp, row.m_Atk, row.m_Def, row.m_Cirt, row.m_Speed};
}

}  // namespace

// ---------------------------------------------------------------- star

StarInfo::StarInfo(AstrolabeInfo* parentBoard, engine::SceneObject* starTs, int index)
    : m_tsStar(starTs), m_parentBoard(parentBoard), m_index(index) {
    // Without a node the star still exists with its index, but its references stay empty; SetOn
    // and IsOn test for that.
    if (starTs == nullptr) return;
    m_toggleStar = heroview::Find<engine::Toggle>(starTs, "starpoint");
    // It only shows the lit state. (The stand-in engine's toggles have no
    // disabled tint, so the white disabled colour needs no setting.)
    if (m_toggleStar) m_toggleStar->SetInteractable(false);
    // The handler holds the page as a raw pointer, so the page must keep its address while the
    // star can be tapped; the screen stores pages through shared_ptr, so growing its vector does
    // not move them. Passing false keeps the tapped star selected, where auto-select would replace
    // it with the first unlit one.
    if (EventTriggerListener* tap = EventTriggerListener::Get(starTs))
        tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
            [parentBoard, index](engine::SceneObject*) { parentBoard->SelectWithRefresh(index, false); }));
    m_textTip = heroview::Find<engine::Text>(starTs, "area_tip/txt_tip");
    // Node names count from one with two digits: index 0 looks for "pos_arrow01" and index 9 for
    // "pos_arrow10".
    m_tsArrowPos = starTs->FindChild(engine::Format("pos_arrow{0:D2}", index + 1));
}

int StarInfo::SetOn(bool showEffect) {
    if (m_toggleStar) m_toggleStar->SetIsOn(true);
    // The toggle is already on at this point, so a plain refresh can relight a star silently, and
    // 0 tells SetStarOn that there is no effect to remember.
    if (!showEffect || !m_tsStar) return 0;
    EffectManager* effects = EffectManager::instance();
    return effects != nullptr ? effects->AddEffect(GalaxyUI::STAR_OPEN_EFFECT, m_tsStar->transform(), 2.0f,
                                                   engine::Vector3(1.5f, 1.5f, 1.5f), false, false)
                              : 0;
}

// ---------------------------------------------------------------- page

AstrolabeInfo::AstrolabeInfo(engine::SceneObject* pageTs, Refresh refresh) : m_tsPage(pageTs), m_refresh(std::move(refresh)) {
    if (pageTs == nullptr) return;
    for (int number = 1; number <= GalaxyUI::STAR_AMOUNT; ++number) {
        const std::string name = engine::Format("starpos{0:D2}", number);
        engine::Ref<engine::SceneObject> star = pageTs->FindChild(name);
        // A skipped star leaves m_starInfo shorter, so position and star index can differ: without
        // "starpos03", the star of index 3 sits at position 2.
        if (!star) {
            engine::Log::Error(engine::Format("Can't find starpos{0:D2} in GalaxyUI", number));
            continue;
        }
        m_starInfo.push_back(std::make_shared<StarInfo>(this, star.get(), number - 1));
    }
}

StarInfo* AstrolabeInfo::Star(int index) {
    // Matches on the stored index rather than the position in the vector, which holds even when a
    // star node was not found.
    for (const std::shared_ptr<StarInfo>& star : m_starInfo)
        if (star && star->m_index == index) return star.get();
    return nullptr;
}

void AstrolabeInfo::Reset() {
    // Cleared before the callback runs, because the refresh reads the selection; on a page with
    // every star lit it stays -1, which hides the button and the arrow.
    m_selectedStar = -1;
    if (m_refresh) m_refresh(true);
}

void AstrolabeInfo::SelectWithRefresh(int index, bool autoSelectAvailable) {
    // Stored first so the refresh sees it; with autoSelectAvailable true the refresh may still
    // overwrite it with the first unlit star.
    m_selectedStar = index;
    if (m_refresh) m_refresh(autoSelectAvailable);
}

void AstrolabeInfo::SetStarOn(int index, bool showOpenEffect) {
    StarInfo* star = Star(index);
    if (star == nullptr) return;
    const int id = star->SetOn(showOpenEffect);
    // Only non-zero ids are kept, since ReleaseEffects raises a removal event for each stored one.
    if (id != 0) m_effectInstanceIDs.push_back(id);
}

void AstrolabeInfo::ReleaseEffects() {
    for (int id : m_effectInstanceIDs) EventNote::Invoke(EffectManager::REMOVE_EFFECT_BY_ID, id);
    // Emptying the list makes a second call do nothing, so no id is released twice.
    m_effectInstanceIDs.clear();
}

// ---------------------------------------------------------------- screen

GalaxyUI::GalaxyUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}

void GalaxyUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_textTitle = heroview::Find<engine::Text>(root, "top/txt_name");
    m_imgRole = heroview::Find<engine::Image>(root, "bottom/area_values/icon_role");
    m_textRole = heroview::Find<engine::Text>(root, "bottom/area_values/txt_role");
    for (int i = 1; i <= DEMAND_AMOUNT; ++i) {
        // The item node is nested in the element of the same number, for example
        // "element02/element_item02". A pair lacking either node is skipped, which is why
        // DemandElements checks the number of rows before taking one.
        const std::string pos = engine::Format("bottom/area_element/area_demand/element{0:D2}", i);
        engine::Ref<engine::SceneObject> element = root->FindChild(pos);
        engine::Ref<engine::SceneObject> item = root->FindChild(pos + engine::Format("/element_item{0:D2}", i));
        if (!element || !item) {
            engine::Log::Error(engine::Format("Can't find element{0:D2} in GalaxyUI", i));
            continue;
        }
        m_demandElements.emplace_back(element.get(), item.get());
    }
    // Number i stands for attribute i - 1 in the order of Bonuses, so "num_value02" and
    // "num_plus02" belong to attack.
    for (int i = 1; i <= ATTRIBUTE_AMOUNT; ++i) {
        if (engine::Ref<engine::Text> sum = heroview::Find<engine::Text>(root, engine::Format("bottom/area_values/values/num_value{0:D2}", i)))
            m_sumAttrValues.push_back(sum);
        else
            engine::Log::Error(engine::Format("Can't find num_value{0:D2} in GalaxyUI", i));
        if (engine::Ref<engine::Text> gain = heroview::Find<engine::Text>(root, engine::Format("bottom/area_values/values/num_plus{0:D2}", i)))
            m_gainAttrValues.push_back(gain);
        else
            engine::Log::Error(engine::Format("Can't find num_plus{0:D2} in GalaxyUI", i));
    }
    m_tsHeroModel = root->FindChild("bottom/area_model/camera_model");
    m_btnElementWindow = heroview::Find<engine::Button>(root, "bottom/area_element/btn_element");
    if (m_btnElementWindow)
        m_btnElementWindow->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &GalaxyUI::ButtonEventElementWindow));
    m_btnSublimate = heroview::Find<engine::Button>(root, "bottom/btn_evevate");
    if (m_btnSublimate) m_btnSublimate->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &GalaxyUI::ButtonEventSublimate));
    for (int a = 0; a < ASTROLABE_AMOUNT; ++a) {
        engine::Ref<engine::SceneObject> page = root->FindChild(std::string("top/") + kPages[a]);
        if (!page) {
            engine::Log::Error(engine::Format("Can't find element({0}) in GalaxyUI", kPages[a]));
            continue;
        }
        // The page calls back into this screen through the captured pointer, which ties a page's
        // use to the screen that owns it.
        m_goPages.push_back(std::make_shared<AstrolabeInfo>(page.get(), [this](bool autoSelect) { RefreshDynamicData(autoSelect); }));
    }
    for (int a = 0; a < ASTROLABE_AMOUNT; ++a) {
        engine::Ref<engine::Toggle> tab = heroview::Find<engine::Toggle>(root, std::string("area_tabs/") + kTabs[a]);
        if (!tab) continue;
        m_togglePages.push_back(tab);
        // The handler captures the astrolabe index itself, not the position in m_togglePages, so a
        // tab that was not found does not change which page the others open.
        tab->onValueChanged.AddListener([this, a](bool on) {
            // The tab being left reports a change too, with false; acting on it would select the
            // page the player is leaving.
            if (on) SelectAstrolabe(a);
        });
    }
    SetMenuShow(false, false, false, true, false);
}

AstrolabeInfo* GalaxyUI::Page(int index) const {
    // An index outside the vector gives null instead of reading past its end, so every caller
    // tests the result.
    return index >= 0 && index < static_cast<int>(m_goPages.size()) ? m_goPages[static_cast<std::size_t>(index)].get() : nullptr;
}

void GalaxyUI::SelectAstrolabe(int page) {
    // Must be set before Reset, because the refresh that Reset triggers reads the selected page
    // from here.
    m_selectedAstrolabe = page;
    // Only the page chosen is shown.
    for (std::size_t i = 0; i < m_goPages.size(); ++i) Show(m_goPages[i]->m_tsPage, static_cast<int>(i) == page);
    // Reset drops the star tapped on an earlier visit, so a page opens on its first unlit star.
    if (AstrolabeInfo* info = Page(page)) info->Reset();
    RefreshDynamicData(true);
}

void GalaxyUI::OnPreLoad(IAsyncRequestLoad& request) {
    // Both requests have a later user: SetOn spawns this effect, and Init takes the arrow prefab
    // out of the finished request.
    request.AddEffect(STAR_OPEN_EFFECT);
    request.AddUI(UIName::EUI::element_arrow);
}

bool GalaxyUI::Init(IRequestAsset& request) {
    // The opener has to set HeroData before Init; without it nothing is filled in and the call
    // still reports success.
    if (!HeroData) return true;
    if (m_textTitle) m_textTitle->SetText(HeroData->Name);
    const int job = static_cast<int>(HeroData->JobType);
    // Job numbers start at one while m_jobType starts at zero: job 3 reads entry 2, "ranger", and
    // asks for the icon "role_ranger01". Any other job leaves role text and icon alone.
    if (job >= 1 && job <= 4) {
        if (m_textRole)
            m_textRole->SetText(engine::Format(Util::GetTextIndex(eTI_22_HeroTypeTxt), Util::GetTextIndex(heroview::JobName(job))));
        ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
        if (loader != nullptr && m_imgRole)
            loader->RequestIcon(engine::Format("role_{0}01", m_jobType[static_cast<std::size_t>(job - 1)]), m_imgRole);
    }
    static constexpr ETextIndex kTips[ATTRIBUTE_AMOUNT] = {eTI_1204_AstrolabeHP, eTI_1205_AstrolabeAtk, eTI_1206_AstrolabeDef,
                                                           eTI_1207_AstrolabeCrit, eTI_1208_AstrolabeSpeed};
    for (int a = 0; a < static_cast<int>(m_goPages.size()); ++a)
        for (int s = 0; s < STAR_AMOUNT; ++s) {
            StarInfo* star = m_goPages[static_cast<std::size_t>(a)]->Star(s);
            const HeroAstrolabeRow* row = AstrolabeRow(GetStarID(a, s));
            if (star == nullptr || row == nullptr || !star->m_textTip) continue;
            std::string tip;
            const std::array<int, ATTRIBUTE_AMOUNT> bonus = Bonuses(*row);
            // The tip names only the first non-zero bonus. With m_Hp 0, m_Atk 15 and m_Def 5 it is
            // the attack text with 15, and a row without bonuses gets an empty tip.
            for (int i = 0; i < ATTRIBUTE_AMOUNT; ++i)
                if (bonus[static_cast<std::size_t>(i)] != 0) {
                    tip = engine::Format(Util::GetTextIndex(kTips[i]), bonus[static_cast<std::size_t>(i)]);
                    break;
                }
            star->m_textTip->SetText(tip);
        }
    engine::Ref<GalaxyUI> self(this);
    // The callback shares ownership of the helper, so it can still be used when the model arrives
    // after the screen has gone.
    std::shared_ptr<ModelHelper> holder = m_modelHelper;
    holder->LoadHero(HeroData->ModelIcon, [self, holder](engine::Ref<engine::SceneObject> model) {
        // If the screen no longer exists there is nothing to attach the model to, so it is
        // destroyed here.
        if (!self) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        if (!model) return;
        holder->SetAction(kActionStand);
        if (self->m_tsHeroModel) holder->AttachToCamera(self->m_tsHeroModel->transform(), true, 40, -1);
    }, this);
    if (std::shared_ptr<RequestItem> arrow = request.Item(UIName::EUI::element_arrow)) m_arrowPrefab = arrow->Prefab();
    if (m_arrowPrefab) {
        // One arrow serves all pages; it starts hidden below the screen, and the refresh moves it
        // to the selected star.
        m_goArrow = engine::ObjectTemplate::Instantiate(*m_arrowPrefab, transform(), false);
        Show(m_goArrow, false);
    }
    // Runs after the arrow is created, otherwise this first refresh would have no arrow to place.
    RefreshDynamicData(true);
    return true;
}

void GalaxyUI::RefreshDynamicData(bool autoSelectAvailble) {
    if (!HeroData) return;
    // The member HeroData hides the class of the same name inside this scope, hence the leading
    // "::" on the type.
    const ::HeroData* hero = HeroData.get();
    const int sums[ATTRIBUTE_AMOUNT] = {BioDataComputer::GetBioMaxHP(hero, nullptr, 0), BioDataComputer::GetBioATK(hero, nullptr, 0),
                                        BioDataComputer::GetBioDEF(hero, nullptr, 0), BioDataComputer::GetBioCrit(hero, nullptr, 0),
                                        BioDataComputer::GetBioAttackSpeed(hero, nullptr, 0)};
    for (std::size_t i = 0; i < m_sumAttrValues.size() && i < ATTRIBUTE_AMOUNT; ++i)
        m_sumAttrValues[i]->SetText(std::to_string(sums[i]));
    // Gain texts and cost rows are only switched on further down, so those of the previously
    // selected star would stay visible without this.
    ResetUIElements();
    AstrolabeInfo* page = Page(m_selectedAstrolabe);
    if (page == nullptr) return;
    int firstOpen = INVALID_INDEX;
    for (int s = 0; s < STAR_AMOUNT; ++s) {
        const int id = GetStarID(m_selectedAstrolabe, s);
        // The hero's list holds star ids, not positions: on page 1 with 11, 12 and 13 in the list,
        // positions 0 to 2 are lit and firstOpen becomes 3. No effect is asked for, so repeated
        // refreshes spawn nothing.
        if (std::find(HeroData->Astrolabes.begin(), HeroData->Astrolabes.end(), id) != HeroData->Astrolabes.end())
            page->SetStarOn(s, false);
        else if (firstOpen == INVALID_INDEX)
            firstOpen = s;
    }
    // When all ten stars are lit there is no candidate, and the current selection stays as it is.
    if (firstOpen != INVALID_INDEX && autoSelectAvailble) page->SetSelectedStar(firstOpen);
    const int selected = page->SelectedStar();
    // After an auto-select this means a fully lit page: nothing is left to upgrade, so button and
    // arrow go.
    if (selected == INVALID_INDEX) {
        if (m_btnSublimate) {
            m_btnSublimate->SetInteractable(false);
            Show(m_btnSublimate->gameObject(), false);
        }
        Show(m_goArrow, false);
        return;
    }
    StarInfo* star = page->Star(selected);
    if (m_goArrow && star != nullptr && star->m_tsArrowPos) {
        // Moving the arrow under the star's anchor and zeroing its local position puts it exactly
        // on that anchor.
        m_goArrow->transform()->SetParent(star->m_tsArrowPos->transform(), false);
        m_goArrow->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        Show(m_goArrow, true);
    }
    const int id = GetStarID(m_selectedAstrolabe, selected);
    const HeroAstrolabeRow* row = AstrolabeRow(id);
    // Reads the toggle, so it depends on the loop above having already lit the hero's stars.
    const bool lit = star != nullptr && star->IsOn();
    if (!lit) RefreshGainAttr(row);
    // Called for lit stars as well, because it also fills the cost rows; its result only matters
    // for the button below.
    const bool covered = DemandElements(row);
    const int next = HeroData->GetAstrolabeAvailableLevel(m_selectedAstrolabe);
    if (!m_btnSublimate) return;
    Show(m_btnSublimate->gameObject(), !lit);
    // Any unlit star can be selected to read its cost, but the button responds only if the stones
    // suffice and the star's id equals the one GetAstrolabeAvailableLevel gives for this page.
    if (!lit) m_btnSublimate->SetInteractable(covered && id == next);
}

void GalaxyUI::ResetUIElements() {
    for (const engine::Ref<engine::Text>& gain : m_gainAttrValues) Show(gain->gameObject(), false);
    for (DemandElement& element : m_demandElements) element.Reset();
}

void GalaxyUI::RefreshGainAttr(const HeroAstrolabeRow* row) {
    if (row == nullptr || !HeroData) return;
    static constexpr EHeroAttr kAttrs[ATTRIBUTE_AMOUNT] = {eHA_Hp, eHA_Atk, eHA_Def, eHA_Cri, eHA_AttackSpeed};
    const int base[ATTRIBUTE_AMOUNT] = {HeroData->NakedHp, HeroData->NakedAtk, HeroData->NakedDef, HeroData->NakedCirt,
                                        static_cast<int>(HeroData->NakeAttackSpeed)};
    const std::array<int, ATTRIBUTE_AMOUNT> bonus = Bonuses(*row);
    for (std::size_t i = 0; i < ATTRIBUTE_AMOUNT && i < m_gainAttrValues.size(); ++i) {
        // A zero bonus leaves its text hidden, as ResetUIElements left it.
        if (bonus[i] == 0) continue;
        Show(m_gainAttrValues[i]->gameObject(), true);
        // The text shows a resulting value, not the difference: with NakedAtk 100 and a bonus of
        // 15, 115 goes into PreComputerHeroAttr and its answer is displayed.
        m_gainAttrValues[i]->SetText(std::to_string(HeroData->PreComputerHeroAttr(kAttrs[i], base[i] + bonus[i], true)));
    }
}

bool GalaxyUI::DemandElements(const HeroAstrolabeRow* row) {
    // No row means no cost, so nothing is shown and the demand counts as met.
    if (row == nullptr) return true;
    const std::pair<int, int> pairs[DEMAND_AMOUNT] = {{row->m_StarStone1, row->m_NeedCount1}, {row->m_StarStone2, row->m_NeedCount2},
                                                      {row->m_StarStone3, row->m_NeedCount3}, {row->m_StarStone4, row->m_NeedCount4},
                                                      {row->m_StarStone5, row->m_NeedCount5}};
    const ItemQueryTable* items = QueryDB::Item();
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    bool covered = true;
    std::size_t used = 0;
    for (const auto& [stone, amount] : pairs) {
        // A zero amount marks an unused pair. Rows are handed out through used, not by pair
        // number, so amounts 3, 0, 2 fill the first two rows without a gap.
        if (amount == 0) continue;
        const ItemQueryRow* item = items != nullptr ? items->GetDataByID(stone) : nullptr;
        if (item == nullptr || used >= m_demandElements.size()) continue;
        DemandElement& element = m_demandElements[used++];
        element.SetActive(true);
        if (!item->m_Icon.empty() && loader != nullptr && element.m_imgIcon) loader->RequestIcon(item->m_Icon.view(), element.m_imgIcon);
        const int owned = heroview::OwnedAmount(EItemContainerType::eICT_StarStone, stone);
        if (element.m_textConsume) element.m_textConsume->SetText(std::to_string(amount));
        if (element.m_textReserve) element.m_textReserve->SetText(std::to_string(owned));
        heroview::WarnColour(element.m_textConsume.get(), owned < amount);
        // One stone kind that falls short is enough, for example 4 owned of 6 needed, while
        // exactly 6 passes. The loop carries on so that the remaining rows are filled too.
        if (owned < amount) covered = false;
    }
    return covered;
}

void GalaxyUI::ButtonEventElementWindow() {
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), UIName::EUI::window_element, [](WindowUI& w) { w.Init(); });
}

void GalaxyUI::ButtonEventSublimate() {
    AstrolabeInfo* page = Page(m_selectedAstrolabe);
    // Stones and star order are not tested here; that condition lives in the button's interactable
    // state, set by RefreshDynamicData.
    if (page == nullptr || page->SelectedStar() == INVALID_INDEX || !HeroData) return;
    // Nothing changes on screen yet. Page 2 with star 4 selected sends id 25, and the star lights
    // once SublimateSuccess is called.
    SendData::luaAddHeroAstrolable(HeroData->ID(), GetStarID(m_selectedAstrolabe, page->SelectedStar()));
}

void GalaxyUI::SublimateSuccess(int starID) {
    if (starID < 1) return;
    // Reverses GetStarID: 25 gives page 24 / 10 = 2 and star 24 % 10 = 4. Taking the page from the
    // id lights the right star even if the player has changed tabs meanwhile. This is the only
    // call that asks for the opening effect.
    if (AstrolabeInfo* page = Page((starID - 1) / STAR_AMOUNT)) page->SetStarOn((starID - 1) % STAR_AMOUNT, true);
    if (m_modelHelper) m_modelHelper->SetAction(kActionLit);
    // Auto-select moves the selection on to the first star still unlit on the page being shown.
    RefreshDynamicData(true);
}

void GalaxyUI::Refresh(ERefresh refreshType) {
    // Only a power-up refresh is acted on; other kinds pass without effect.
    if (refreshType == ERefresh::eER_PowerUp) EventNote::Invoke("POWER_SHOW");
}

void GalaxyUI::OnDestroy() {
    if (m_modelHelper) m_modelHelper->Destroy();
    // Effect ids are kept per page, so all pages are released, not just the visible one.
    for (const std::shared_ptr<AstrolabeInfo>& page : m_goPages) page->ReleaseEffects();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
