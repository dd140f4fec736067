/*
 * Builds the hero rows and the group pages of the hero collection screen. The row controller takes
 * the heroes of the group in UI::m_CollectSort, puts the owned ones first and cuts them into rows,
 * which the cells pass on to their ElementCollect. The carousel controller makes one page per
 * group, and switching a page's toggle on tells CollectUI which group to show. Drawing a row also
 * changes saved state, because a new owned hero is marked as being read.
 */
#include "ui/screens/collection/CollectRows.h"

#include <algorithm>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroDB.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "assets/ILoadAdapter.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectUI.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/CollectionUI.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

bool CollectOpen() { return MainUI::IsExistUI(EUI::ui_collect); }

// Without hero data no hero counts as owned.
bool Owned(int heroID) {
    ::HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr && heroes->GetHeroDataByID(heroID) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------- hero rows

bool SlotCollect::SetData() {
    // The three lists are rebuilt together and share the index of HeroID, which LoadData relies on
    // when it pairs heroes, icons and buttons.
    HeroData.clear();
    ClassIconName.clear();
    HeroIconName.clear();
    const HeroQueryTable* table = QueryDB::Hero();
    for (int id : HeroID) {
        const HeroQueryRow* row = id != 0 && table != nullptr ? table->GetDataByID(id) : nullptr;
        // An id of 0 or one without a table row ends the whole call with false; the entries
        // gathered before it stay in the lists.
        if (row == nullptr) return false;
        HeroData.push_back(row);
        const int job = static_cast<int>(row->m_JobType);
        // Jobs 1 to 4 use icons 0 to 3, so job 3 takes the icon at index 2. A job outside that
        // range falls back to the first icon.
        ClassIconName.emplace_back(job >= 1 && job <= 4 ? m_ClassIconRoles[job - 1] : m_ClassIconRoles[0]);
        HeroIconName.push_back(row->m_HeroStandPic.str() + "_1");
    }
    return true;
}

void ElementCollect::Awake() {
    IElement::Awake();
    Bind();
}

void ElementCollect::Bind() {
    // Both Awake and LoadData call this. The flag keeps a second call from adding another click
    // listener, which would load the hero's screen twice for one tap.
    if (m_Bound) return;
    m_Bound = true;
    m_Buttons.clear();
    engine::SceneObject* root = gameObject();
    for (int k = 0; k < ROW_MAX; ++k) {
        // The node numbers have two digits and start at 1, so place 0 is btn_collect01.
        const std::string path = engine::Format("btn_collect{0:D2}", k + 1);
        CollectBtn b;
        b.m_ChildrenTS = root->FindChild(path);
        b.m_button = collection::Find<engine::Button>(root, path);
        b.m_IconHero = collection::Find<engine::Image>(root, path + "/icon_hero");
        b.m_TxtName = collection::Find<engine::Text>(root, path + "/area_hero/txt_name");
        b.m_IconRole = collection::Find<engine::Image>(root, path + "/area_hero/icon_role");
        b.m_NewIcon = root->FindChild(path + "/img_get");
        if (b.m_button) {
            engine::Ref<ElementCollect> self(this);
            // The place is captured, not the hero, because the element gets other heroes when its
            // cell is filled again. OpenUICollection reads the hero at the tap.
            b.m_button->onClick.AddListener([self, k] {
                if (ElementCollect* row = self.get()) row->OpenUICollection(k);
            });
        }
        m_Buttons.push_back(std::move(b));
    }
}

void ElementCollect::OnDestroy() {
    // m_Bound stays set, so a later Bind does not fill the list again and LoadData finds no places
    // to draw.
    m_Buttons.clear();
    IElement::OnDestroy();
}

void ElementCollect::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    Bind();
    if (!CollectOpen()) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // Limited by both lists, so neither a missing record nor a missing button is indexed.
    const std::size_t count = std::min<std::size_t>(HeroData.size(), m_Buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        const CollectBtn& b = m_Buttons[i];
        const HeroQueryRow* hero = HeroData[i];
        if (loader != nullptr) {
            if (b.m_IconHero) loader->RequestIcon(HeroIconName[i], b.m_IconHero);
            if (b.m_IconRole) loader->RequestIcon(ClassIconName[i], b.m_IconRole);
        }
        collection::SetText(b.m_TxtName.get(), hero->m_HeroName);
        // Hidden first, as the place may still show the mark of the hero it held before.
        Show(b.m_NewIcon, false);
        // A hero without an entry in IsGet is drawn as not owned.
        const bool owned = i < IsGet.size() && IsGet[i];
        if (owned) {
            // Restores the colour, since an unowned hero shown here before would have left the
            // image dark.
            if (b.m_IconHero) b.m_IconHero->color = engine::Color::white();
            const auto status = settings != nullptr ? settings->GetCollectionStatus(hero->m_Id)
                                                    : GlobalPlayerSetting::eCS_None;
            // Both states show the mark, so it stays visible on later draws after a new hero has
            // moved on to the reading state.
            if (status == GlobalPlayerSetting::eCS_New || status == GlobalPlayerSetting::eCS_Reading)
                Show(b.m_NewIcon, true);
            // Without settings the status is eCS_None, so the pointer is not used here when it is
            // null. The change is saved at once, and later draws find the reading state and do not
            // save again.
            if (status == GlobalPlayerSetting::eCS_New) {
                settings->UpdateCollectionStatus(hero->m_Id, GlobalPlayerSetting::eCS_Reading);
                settings->SaveCollectionStatus();
            }
        } else if (b.m_IconHero) {
            // Black at about half opacity turns the portrait of a hero not owned into a
            // silhouette.
            b.m_IconHero->color = engine::Color::FromBytes(0, 0, 0, 128);
        }
    }
    // Covers all places, so those left empty by a short row are hidden and those hidden by an
    // earlier one come back.
    for (std::size_t k = 0; k < m_Buttons.size(); ++k) Show(m_Buttons[k].m_ChildrenTS, k < count);
}

void ElementCollect::OpenUICollection(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= HeroID.size()) return;
    // Copied for the callback, since HeroID may hold another row's heroes by the time the screen
    // has loaded.
    const int hero = HeroID[static_cast<std::size_t>(i)];
    engine::Ref<ElementCollect> self(this);
    MainUI::LoadUI<CollectionUI>(EUI::ui_collection, false, [self, hero](CollectionUI* screen) {
        if (screen == nullptr) return;
        // If the row is gone, the loaded screen is destroyed, as it would otherwise stay without
        // being set up or shown.
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        // Read when the screen has loaded, so it is the group selected at that moment and not at
        // the tap.
        const ECollectBelong group = UI::m_CollectSort();
        const HeroCollectQueryTable* table = QueryDB::HeroCollect();
        // The fields are set before SetUI, so the screen has its hero and group when it is shown.
        screen->SetFields(table != nullptr ? table->GetGroupData(group) : nullptr, hero, group);
        MainUI::SetUI(screen);
    });
}

void CollectItemTableViewCell::UpdateContent(ElementCollectData itemData) {
    engine::Ref<ElementCollect> row = gameObject()->GetComponent<ElementCollect>();
    if (!row) return;
    // The parameter is this call's own object, so its lists can be moved out. Ids and flags are
    // replaced together because they share an index, and both must be in place before Init.
    row->HeroID = std::move(itemData.m_TampleID);
    row->IsGet = std::move(itemData.m_IsGet);
    row->Init(nullptr);
}

std::vector<ElementCollectData> CollectItemTableViewController::GroupRows(
    const std::vector<const HeroCollectQueryRow*>& rows) {
    std::vector<std::pair<int, bool>> sequence;
    // Two passes put the owned heroes first and keep the table order within each part. Heroes 11,
    // 12, 13 and 14 with 12 and 14 owned come out as 12, 14, 11, 13.
    for (bool owned : {true, false})
        for (const HeroCollectQueryRow* row : rows)
            if (row != nullptr && Owned(row->m_HeroID) == owned) sequence.emplace_back(row->m_HeroID, owned);
    std::vector<ElementCollectData> records;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // Starts a new record after every ROW_MAX heroes. The last one may be shorter and is not
        // filled up with zeros, since SlotCollect::SetData fails on an id of 0.
        if (i % ElementCollect::ROW_MAX == 0) records.emplace_back();
        records.back().m_TampleID.push_back(sequence[i].first);
        records.back().m_IsGet.push_back(sequence[i].second);
    }
    return records;
}

void CollectItemTableViewController::SetData() {
    // Cleared first, so a group without rows shows an empty list and not the previous group's
    // heroes.
    m_tableData.clear();
    const HeroCollectQueryTable* table = QueryDB::HeroCollect();
    const auto* rows = table != nullptr ? table->GetGroupHeros(UI::m_CollectSort()) : nullptr;
    if (rows != nullptr) m_tableData = GroupRows(*rows);
    UpdateContents(true);
}

// ---------------------------------------------------------------- group carousel

void ElementCollectGroup::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_Toggle = root->GetComponent<engine::Toggle>();
    m_TxtCollectName = collection::Find<engine::Text>(root, "txt_title");
    m_ImgCountry = collection::Find<engine::Image>(root, "img_country");
    m_NumHeroTitle = collection::Find<engine::Text>(root, "txt_number");
    m_NumHero = collection::Find<engine::Text>(root, "num_hero");
    if (m_Toggle) m_Toggle->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &ElementCollectGroup::ClickGroupButton));
}

bool ElementCollectGroup::SetData() {
    CollectGroupAmount.clear();
    CollectGroupImgName = m_CollectGroupData != nullptr ? m_CollectGroupData->BelongImg() : std::string();
    // Without the open screen only the image name is prepared; texts, dimming and numbers are left
    // alone.
    if (CollectOpen()) SetCollect();
    return true;
}

void ElementCollectGroup::SetCollect() {
    const float alpha = IsSelect ? 1.0f : 0.6f;
    // Only switches on. A page that is not selected leaves its toggle untouched and is just
    // dimmed.
    if (IsSelect && m_Toggle) m_Toggle->SetIsOn(true);
    collection::SetAlpha(m_TxtCollectName.get(), alpha);
    collection::SetAlpha(m_ImgCountry.get(), alpha);
    collection::SetAlpha(m_NumHeroTitle.get(), alpha);
    collection::SetAlpha(m_NumHero.get(), alpha);
    if (m_CollectGroupData != nullptr) collection::SetText(m_TxtCollectName.get(), UIText::Get(m_CollectGroupData->BelongName()));
    // Group numbers start at 1; for an index outside the range the number text stays as it was.
    if (Index >= 1 && Index <= HERO_GROUP_MAX) {
        const HeroCollectQueryTable* table = QueryDB::HeroCollect();
        const auto* rows = table != nullptr ? table->GetGroupHeros(Index) : nullptr;
        ::HeroDB* heroes = CharacterManager::GetHeroDB();
        const int owned = heroes != nullptr ? heroes->GetGroupHeroNumber(Index) : 0;
        // The first value is the number of heroes owned, the second the size of the group, which
        // is 0 when the table or the group is missing.
        collection::SetText(m_NumHero.get(), engine::Format(UIText::Get(ETextIndex::eTI_893_LineFeedNumbersWithColor), owned,
                                                            rows != nullptr ? static_cast<int>(rows->size()) : 0));
    }
}

void ElementCollectGroup::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // A page without group data has an empty image name and requests no icon.
    if (loader != nullptr && m_ImgCountry && !CollectGroupImgName.empty()) loader->RequestIcon(CollectGroupImgName, m_ImgCountry);
}

engine::Toggle* ElementCollectGroup::PageToggle() const { return m_Toggle.get(); }

void ElementCollectGroup::ClickGroupButton(bool value) {
    // The toggle also reports being switched off. Ignoring that keeps the page being left from
    // selecting its own group again.
    if (!value) return;
    // Pages count from 1 and SetGroup takes a position from 0, so page 3 passes 2.
    if (CollectUI* screen = MainUI::GetUI<CollectUI>(EUI::ui_collect)) screen->SetGroup(Index - 1);
}

void CollectLoopTableViewCell::UpdateContent(ElementCollectGroupData itemData) {
    ElementCollectGroup* page = GetElement();
    if (page == nullptr) return;
    page->Index = itemData.m_Index;
    page->m_CollectGroupData = itemData.m_CollectGroupData;
    // Cleared because the page object may have been the selected one before it was given this
    // group. All fields are set ahead of Init.
    page->IsSelect = false;
    page->Init(nullptr);
}

ElementCollectGroup* CollectLoopTableViewCell::GetElement() const { return GetComponent<ElementCollectGroup>().get(); }

void CollectLoopTableViewController::SetData() {
    tableData.clear();
    const HeroCollectQueryTable* table = QueryDB::HeroCollect();
    // A page is made for each group even without its data, so page positions keep matching group
    // numbers; the page tests for the null pointer itself.
    for (int index = 1; index <= ElementCollectGroup::HERO_GROUP_MAX; ++index)
        tableData.push_back({index, table != nullptr ? table->GetGroupData(index) : nullptr});
    UpdateContents();
}

// Gives null when there is no current cell or it is of another type, so callers have to test the
// result.
ElementCollectGroup* CollectLoopTableViewController::GetNowData() const {
    auto* cell = dynamic_cast<CollectLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetElement() : nullptr;
}

}  // namespace TzUI
