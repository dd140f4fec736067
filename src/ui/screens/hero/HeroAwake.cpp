/*
 * Shows what a hero's next star costs and brings, and sends the request to awaken. HeroAwake
 * passes its hero id to a carousel controller, which builds a cost page and a value page; the
 * cells hand id and page kind to ElementHeroAwake, which looks up the hero and draws. Two avatars
 * beside it compare the hero now with the hero one star higher. After the request, the
 * eER_HeroStartAwake refresh starts the show and closes the window. GetChilds must run before
 * Init, because the drawing uses the nodes it caches.
 */
#include "ui/screens/hero/HeroAwake.h"

#include <string>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioDataComputer.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/shows/AwakeController.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UtilWindow.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

using Page = SlotHeroAwake::EHeroAwakePageType;

// Null when there is no hero store or the id is not in it; the drawing code then leaves its
// display as it is.
std::shared_ptr<HeroData> OwnedHero(int id) {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr ? heroes->GetHeroDataByID(id) : nullptr;
}

// Rows are keyed by hero and star. Callers ask for the current star plus one, and null means there
// is no such step to show.
const HeroStarLvQueryRow* StarRow(int hero, int star) {
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    return stars != nullptr ? stars->GetDataByIndexAndStar(hero, star) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- page

void ElementHeroAwake::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_AreaNeed = root->FindChild("area_need");
    m_NeedSoul = heroview::Find<engine::Text>(root, "area_need/num_need");
    m_NowSoul = heroview::Find<engine::Text>(root, "area_need/num_spend");
    for (int k = 0; k < kNeedItems; ++k) {
        NeedAwakeItem& item = m_NeedAwakeItems[static_cast<std::size_t>(k)];
        // Node numbers start at 1 with two digits: k = 0 gives "area_need/area_item/item01". The
        // icon, frame and number nodes hang below that path.
        const std::string path = engine::Format("area_need/area_item/item{0:D2}", k + 1);
        item.m_GameObj = root->FindChild(path);
        item.m_Icon = heroview::Find<engine::Image>(root, path + "/icon");
        item.m_Frame = heroview::Find<engine::Image>(root, path + "/frame");
        item.m_NowNumber = heroview::Find<engine::Text>(root, path + "/area_number/num_consume");
        item.m_AllNumber = heroview::Find<engine::Text>(root, path + "/area_number/num_reserve");
    }
    m_AreaValue = root->FindChild("area_values");
    for (int i = 0; i < kValues; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        m_Values[k] = heroview::Find<engine::Text>(root, engine::Format("area_values/num_value{0:D2}", i + 1));
        m_PlusValues[k] = heroview::Find<engine::Text>(root, engine::Format("area_values/num_plus{0:D2}", i + 1));
    }
}

// A refusal by the base class stops here, before any page is drawn.
bool ElementHeroAwake::SetData() {
    if (!SlotHeroAwake::SetData()) return false;
    SetPage(m_Index);
    return true;
}

// Looks the hero up again on each call, so the page shows the current record. The chosen area is
// filled before it is made visible and the other one hidden.
void ElementHeroAwake::SetPage(EHeroAwakePageType page) {
    m_heroData = OwnedHero(m_HeroID);
    if (!m_heroData) return;
    if (page == Page::ePageValue) {
        SetPlusValue();
        Show(m_AreaNeed, false);
        Show(m_AreaValue, true);
    } else if (page == Page::ePageNeed) {
        SetNeedItems();
        Show(m_AreaNeed, true);
        Show(m_AreaValue, false);
    }
}

// EvolveNeedNumber holds parameter ids, not amounts, so the star picks an id and the amount is
// read from that parameter. The index is the star the hero has now: going from 3 to 4 reads entry
// 3. Stars outside the list cost 0.
int ElementHeroAwake::GetNeedHeroClips(int star) {
    if (star < 0 || star >= static_cast<int>(VarDefine::EvolveNeedNumber.size())) return 0;
    return Util::IntParameter(VarDefine::EvolveNeedNumber[static_cast<std::size_t>(star)]);
}

void ElementHeroAwake::SetNeedItems() {
    if (!m_heroData) return;
    // All places are hidden first, so a step with fewer materials than the last one leaves no old
    // entries visible.
    for (NeedAwakeItem& item : m_NeedAwakeItems) Show(item.m_GameObj, false);
    const int star = m_heroData->Star();
    const HeroStarLvQueryRow* row = StarRow(m_HeroID, star + 1);
    // Without a next star the function ends with the materials hidden and the soul numbers not
    // rewritten.
    if (row == nullptr) return;
    const ItemQueryTable* items = QueryDB::Item();
    ILoadAdapter* loader = MainUI::CommonLoader();
    // Bounded by both lists, as the table row and the page may have different numbers of places.
    for (std::size_t k = 0; k < row->m_Evolutions.size() && k < m_NeedAwakeItems.size(); ++k) {
        const auto& need = row->m_Evolutions[k];
        const ItemQueryRow* itemRow = items != nullptr ? items->GetDataByID(need.m_ItemID) : nullptr;
        // An unknown item leaves its own place hidden; later materials keep their positions and do
        // not move up.
        if (itemRow == nullptr) continue;
        NeedAwakeItem& item = m_NeedAwakeItems[k];
        if (loader != nullptr) {
            if (item.m_Icon) loader->RequestIcon(itemRow->m_Icon.view(), item.m_Icon);
            if (item.m_Frame) loader->RequestIcon(Util::GetFrameImgName(itemRow->m_ItemColor), item.m_Frame);
        }
        const int needed = need.m_ItemNumber;
        const int owned = heroview::OwnedAmount(EItemContainerType::eICT_Item, need.m_ItemID);
        heroview::WarnColour(item.m_NowNumber.get(), false);
        // Owning 3 of 5 turns the warning colour on, owning 5 of 5 leaves it off.
        heroview::WarnColour(item.m_NowNumber.get(), owned < needed);
        if (item.m_NowNumber) item.m_NowNumber->SetText(owned < 1 ? "0" : std::to_string(owned));
        if (item.m_AllNumber) item.m_AllNumber->SetText(std::to_string(needed));
        Show(item.m_GameObj, true);
        if (item.m_GameObj)
            if (EventTriggerListener* tap = EventTriggerListener::Get(item.m_GameObj.get())) {
                // The same nodes are reused at each redraw. Starting from an empty chain keeps one
                // listener per place; appending alone would also show the tips of earlier items on
                // a tap.
                tap->onClick = EventTriggerListener::VoidDelegateChain();
                // Copied into strings that the callback owns, since the tap comes long after this
                // loop has ended.
                const std::string name(itemRow->m_Name.view()), tip(itemRow->m_Tip.view());
                tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable([name, tip](engine::SceneObject* obj) {
                    engine::Ref<engine::SceneObject> node(obj);
                    engine::Ref<engine::RectTransform> rect(obj != nullptr ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr);
                    Util::ShowTip(node, rect, name, tip, 20.0f, false);
                }));
            }
    }
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    // The soul count belongs to the player, not the hero; missing character data shows as 0.
    if (m_NowSoul) m_NowSoul->SetText(std::to_string(ch ? ch->HeroClips() : 0));
    if (m_NeedSoul) m_NeedSoul->SetText(std::to_string(GetNeedHeroClips(star)));
}

void ElementHeroAwake::SetPlusValue() {
    if (!m_heroData) return;
    const HeroData* hero = m_heroData.get();
    // The order fixes which label gets which value: health, attack, critical, attack speed,
    // defence. The gains below are written by the same index, so they have to come in this order
    // too.
    const int values[kValues] = {BioDataComputer::GetBioMaxHP(hero, nullptr, 0), BioDataComputer::GetBioATK(hero, nullptr, 0),
                                 BioDataComputer::GetBioCrit(hero, nullptr, 0),
                                 BioDataComputer::GetBioAttackSpeed(hero, nullptr, 0),
                                 BioDataComputer::GetBioDEF(hero, nullptr, 0)};
    for (std::size_t i = 0; i < m_Values.size(); ++i)
        if (m_Values[i]) m_Values[i]->SetText(std::to_string(values[i]));
    std::vector<int> gains;
    int power = 0;
    // Compares at the hero's present level with one star more, so the plus numbers show the effect
    // of the star alone.
    HeroDataProcessor::GetAttrDifference(*hero, hero->Lv(), hero->Star() + 1, gains, power);
    // The list of gains may be shorter than the labels; labels beyond its end keep their text.
    for (std::size_t i = 0; i < m_PlusValues.size() && i < gains.size(); ++i)
        if (m_PlusValues[i]) m_PlusValues[i]->SetText("+" + std::to_string(gains[i]));
}

// ---------------------------------------------------------------- carousel

void HeroAwakeTableViewCell::UpdateContent(ElementHeroAwakeData itemData) {
    if (ElementHeroAwake* page = GetElement()) {
        // Id and page kind are set before Init, so that the page has them when it draws.
        page->m_HeroID = itemData.m_HeroID;
        page->m_Index = itemData.m_PageIndex;
        page->Init(nullptr);
    }
}

// Null when the cell has no page component, which UpdateContent and GetNowData pass over or hand
// on.
ElementHeroAwake* HeroAwakeTableViewCell::GetElement() const { return GetComponent<ElementHeroAwake>().get(); }

void HeroAwakeTableViewController::Init() { SetData(); }

void HeroAwakeTableViewController::SetData() {
    // The order of the entries is the order of the pages: costs first, values second. Both carry
    // the same hero id.
    tableData = {{m_HeroID, Page::ePageNeed}, {m_HeroID, Page::ePageValue}};
    UpdateContents();
}

ElementHeroAwake* HeroAwakeTableViewController::GetNowData() const {
    TableViewCellBase* cell = GetNowCell();
    // The cast gives null for no current cell as well as for a cell of another type, so one test
    // covers both.
    auto* typed = dynamic_cast<HeroAwakeTableViewCell*>(cell);
    return typed != nullptr ? typed->GetElement() : nullptr;
}

// ---------------------------------------------------------------- window

void HeroAwake::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> scroll = root->FindChild("window/area_team/scroll_team"))
        m_HeroAwakeController = heroview::Ensure<HeroAwakeTableViewController>(scroll.get());
    m_HeroAwakeCell = root->FindChild("window/area_team/scroll_team/container/cell");
    if (m_HeroAwakeCell) {
        // The template cell gets its page and cell components before the controller receives it,
        // because GetElement looks for the page on the cell's own object.
        heroview::Ensure<ElementHeroAwake>(m_HeroAwakeCell.get());
        heroview::Ensure<HeroAwakeTableViewCell>(m_HeroAwakeCell.get());
        if (m_HeroAwakeController) m_HeroAwakeController->m_CellBase = m_HeroAwakeCell;
    }
    if (engine::Ref<engine::SceneObject> before = root->FindChild("window/before_avatar/element_avatar"))
        m_BeforeAvatarHero = heroview::Ensure<ElementAvatar>(before.get());
    if (engine::Ref<engine::SceneObject> after = root->FindChild("window/after_avatar/element_avatar"))
        m_AfterAvatarHero = heroview::Ensure<ElementAvatar>(after.get());
    m_Awake = heroview::Find<engine::Button>(root, "window/btn_awake");
    if (m_Awake) m_Awake->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroAwake::AwakeBtnClick));
    if (engine::Ref<engine::Button> close = heroview::Find<engine::Button>(root, "btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroAwake::CloseBtnClick));
}

void HeroAwake::Init() { SetData(); }

void HeroAwake::SetData() {
    m_HeroData = OwnedHero(m_HeroID);
    if (!m_HeroData) return;
    if (m_HeroAwakeController) {
        // The id must be set before Init, which builds the page entries from it at once.
        m_HeroAwakeController->m_HeroID = m_HeroID;
        m_HeroAwakeController->Init();
    }
    SetHero();
    SetBtnState();
}

// Prepares the pair of avatars. The first is drawn from the hero's id; the second is a preview of
// a state the hero does not have yet, so it reads from the tables with its level and star given by
// hand.
void HeroAwake::SetHero() {
    if (!m_HeroData) return;
    if (m_BeforeAvatarHero) {
        m_BeforeAvatarHero->HeroTampleID = m_HeroID;
        m_BeforeAvatarHero->AvatarShowType = EAvatarShowType::eAST_None;
        m_BeforeAvatarHero->Init(nullptr);
    }
    const int star = m_HeroData->Star();
    const HeroStarLvQueryRow* row = StarRow(m_HeroID, star + 1);
    // With no next star the second avatar is not set up at all.
    if (row == nullptr || !m_AfterAvatarHero) return;
    m_AfterAvatarHero->HeroTampleID = m_HeroID;
    m_AfterAvatarHero->AvatarShowType = EAvatarShowType::eAST_None;
    m_AfterAvatarHero->SetAvatarDataSource(EAvatarDataSource::eADS_Query);
    // Some steps reset the level: with m_LvReset 1 a level 60 hero is previewed at level 1,
    // otherwise at the present level.
    m_AfterAvatarHero->Level = row->m_LvReset == 1 ? 1 : m_HeroData->GetNowLv();
    m_AfterAvatarHero->Star = star + 1;
    m_AfterAvatarHero->Init(nullptr);
}

void HeroAwake::SetBtnState() {
    if (!m_Awake) return;
    // Off by default, so a missing hero or missing materials both leave the button disabled.
    m_Awake->SetInteractable(false);
    if (m_HeroData && m_HeroData->CheckAwakeItems()) m_Awake->SetInteractable(true);
}

void HeroAwake::AwakeBtnClick() {
    if (!m_HeroData) return;
    // Disabled before sending, so a second press cannot send the request twice. It stays off until
    // SetBtnState runs again.
    if (m_Awake) m_Awake->SetInteractable(false);
    const int star = m_HeroData->Star();
    // Sends the star to reach, not the present one: a hero at 5 asks for 6. The window then stays
    // open for the show unless the test below closes it.
    SendData::luaHeroEvolve(m_HeroID, star + 1);
    // A further awakening of an awakened hero has no show.
    if (star >= Util::IntParameter(e332_HeroV2)) CloseBtnClick();
}

void HeroAwake::AwakeCutscene() {
    // Runs after the awakening, so the hero's record must already read 6. The exact test gives the
    // show to the step from 5 to 6 and to no later one.
    if (!m_HeroData || m_HeroData->Star() != 6) return;
    AwakeController::CreateAwakeController(m_HeroID);
    // If no valid controller results, the window simply stays open. Otherwise the show is started
    // first and the window closed after it.
    if (!AwakeController::IsValid()) return;
    AwakeController::Controller()->WaitAndStart();
    CloseBtnClick();
}

// Reacts to the start of an awakening alone; other refresh types leave pages, avatars and button
// unchanged.
void HeroAwake::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_HeroStartAwake) AwakeCutscene();
}

void HeroAwake::CloseBtnClick() { WindowUI::CloseBtnClick(); }

}  // namespace TzUI
