/*
 * Keeps the hero list of the collection screen in step with its looping group carousel. Awake
 * finds the nodes and sets the starting group; Init writes the owned total and fills the carousel.
 * SetData then takes the group from the carousel's middle page, stores it in m_CollectSort and
 * refills the list. UpdateAllData, Refresh and SetGroup all lead to SetData, so the list changes
 * group in one place.
 */
#include "ui/screens/collection/CollectUI.h"

#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroDB.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

void CollectUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_country01")) {
        m_List = collection::Ensure<CollectItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_collect")) {
            collection::Ensure<ElementCollect>(*cell);
            collection::Ensure<CollectItemTableViewCell>(*cell);
            m_List->cellBase = cell;
        }
    }
    if (engine::Ref<engine::SceneObject> loop = root->FindChild("bottom/area_tabs/scroll_tabs"))
        m_Loop = collection::Ensure<CollectLoopTableViewController>(*loop);
    m_CollectLoopCell = root->FindChild("bottom/area_tabs/scroll_tabs/container/cell");
    if (m_CollectLoopCell) {
        collection::Ensure<ElementCollectGroup>(*m_CollectLoopCell);
        collection::Ensure<CollectLoopTableViewCell>(*m_CollectLoopCell);
        if (m_Loop) m_Loop->m_CellBase = m_CollectLoopCell;
    }
    m_NumCollect = collection::Find<engine::Text>(root, "top/num_collect");
    SetMenuShow(false, false, false, true, true);
    m_CollectSort() = ECB_Belong01;
}

bool CollectUI::Init(IRequestAsset& request) {
    (void)request;
    ::HeroDB* heroes = CharacterManager::GetHeroDB();
    const HeroCollectQueryTable* table = QueryDB::HeroCollect();
    collection::SetText(m_NumCollect.get(),
                        engine::Format(UIText::Get(ETextIndex::eTI_324_NumTxtWithFormat), heroes != nullptr ? heroes->GetHeroNumber() : 0,
                                       table != nullptr ? table->GetDataCount() : 0));
    UpdateAllData();
    return true;
}

void CollectUI::UpdateAllData() {
    if (m_Loop) {
        // Set ahead of Init so the carousel is filled with this width already in place.
        m_Loop->m_WidthParcent = 0.15f;
        m_Loop->Init();
    }
    SetData();
}

void CollectUI::SetData() {
    ElementCollectGroup* page = m_Loop ? m_Loop->GetNowData() : nullptr;
    // With no middle page, the stored group and the listed heroes stay as they were.
    if (page == nullptr) return;
    page->IsSelect = true;
    page->SetCollect();
    // Must be written before the list's Init, which picks its heroes by this group.
    m_CollectSort() = static_cast<ECollectBelong>(page->Index);
    if (m_List) m_List->Init();
}

void CollectUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_LoopEnd) SetData();
}

// index counts from 0 but a page's Index from 1: SetGroup(2) selects the page with Index 3.
void CollectUI::SetGroup(int index) {
    if (m_Loop) m_Loop->MoveToIndex(index);
    SetData();
}

void CollectUI::OnDestroy() {
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) {
        // Marks are set as read before the save; in the other order this visit's change would not
        // be stored.
        settings->SetCollectionRead();
        settings->SaveCollectionStatus();
    }
    ResourceLoader::ReleaseAllUIAsset();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
