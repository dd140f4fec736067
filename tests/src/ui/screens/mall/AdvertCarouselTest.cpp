// The advert carousel over a ring of three pages: the gacha kind's ring of
// shelf adverts by shelf place, stepping back from the first to the last;
// the guild kind wrapping from its third page to the first.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "engine/SceneObject.h"
#include "ui/screens/mall/ADScrollRect.h"

namespace {

using TzUI::ADScrollRect;

std::shared_ptr<SShelvesInfoData> Shelf(uint32_t id, int index, const char* picture) {
    auto s = std::make_shared<SShelvesInfoData>();
    s->m_nGoods_id = id;
    s->m_nGoods_index = index;
    s->m_nGacha_type = eSHGT_BuyFukubukuro;
    s->m_nScrollImage = picture;
    return s;
}

engine::Ref<TzUI::ScrollRectLoop<void>> Carousel(engine::Ref<engine::SceneObject>& page) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("carousel");
    engine::Ref<engine::SceneObject> content = engine::SceneObject::Create("content");
    content->transform()->SetParent(root->transform());
    page = engine::SceneObject::Create("page");
    page->transform()->SetParent(content->transform());
    return root->AddComponent<TzUI::ScrollRectLoop<void>>();
}

TEST(AdvertCarousel, TheGachaKindRingsTheShelfAdvertsAndStepsBackToTheLast) {
    ItemmallData* store = DB::instance()->ItemmellDB();
    store->SetShelvesData(Shelf(3, 3, "c.png"));
    store->SetShelvesData(Shelf(1, 1, "a"));
    store->SetShelvesData(Shelf(2, 2, "b"));
    store->SetShelvesData(Shelf(4, 4, ""));  // no picture, no advert
    engine::Ref<engine::SceneObject> page;
    engine::Ref<TzUI::ScrollRectLoop<void>> loop = Carousel(page);
    ADScrollRect ad(loop, page, nullptr, ADScrollRect::eAT_Gacha, true);
    ASSERT_EQ(ad.Nodes().size(), 3u);
    EXPECT_EQ(page->transform()->parent()->childCount(), 3);  // one page per advert
    EXPECT_EQ(ad.CurrentNodeData->m_nGoods_id, 1u);
    EXPECT_EQ(store->GetShelvesItemFromID(3)->m_nScrollImage, "c");
    ad.OnPageChange(-1);
    EXPECT_EQ(ad.GetCurrentSelectIndex(), 2);
    EXPECT_EQ(ad.CurrentNodeData->m_nGoods_id, 3u);
    // From C the ring runs A, then B.
    EXPECT_EQ(ad.Nodes()[ad.Nodes()[2].Next].Info->m_nGoods_id, 1u);
    EXPECT_EQ(ad.Nodes()[ad.Nodes()[ad.Nodes()[2].Next].Next].Info->m_nGoods_id, 2u);
    ad.OnPageChange(+1);
    EXPECT_EQ(ad.GetCurrentSelectIndex(), 0);
}

TEST(AdvertCarousel, TheGuildKindWrapsFromItsThirdPageAndTellsItsOwner) {
    engine::Ref<engine::SceneObject> page;
    engine::Ref<TzUI::ScrollRectLoop<void>> loop = Carousel(page);
    ADScrollRect ad(loop, page, nullptr, ADScrollRect::eAT_Guild, false);
    std::vector<int> told;
    ad.OnChangedCall = [&told](int index) { told.push_back(index); };
    ad.OnPageChange(-1);
    ad.OnPageChange(+1);
    EXPECT_EQ(told, (std::vector<int>{2, 0}));
    // Once destroyed, the scroller's steps no longer reach it.
    ad.Destroy();
    loop->m_EventPageChange(1);
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
