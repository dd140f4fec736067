// Cost of the store's product list rebuild (a tab change or a refresh): the
// currency tab's rows built from its gem packs and 50, 500 and 2,000 store
// goods, against a limit that only wraps each good in a product and fills
// rows of three.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Limit.h"
#include "data/player/ItemmallData.h"
#include "data/player/SIAPItemInfo.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "ui/screens/mall/ShopUI.h"

namespace {

void Fill(ItemmallData& store, int goods) {
    std::vector<std::shared_ptr<StoreInfoData>> list;
    std::vector<SStorePriceStep> prices;
    for (int i = 0; i < goods; ++i) {
        auto good = std::make_shared<StoreInfoData>();
        good->m_nStore_Type = eEST_Currency;
        good->m_nConsumptionRecord = static_cast<uint32_t>(8000 + i);
        good->m_nGoods_OrderIndex = static_cast<uint32_t>((i * 7919) % goods + 1);  // out of order
        good->m_nGoods_PriceUnit = eCI_Gold;
        good->m_nLimitedType = i % 2 == 0 ? eELT_Daily : eELT_UnLimit;
        good->m_nLimitedCount = 3;
        good->m_kImage = "shop_good.png";
        list.push_back(good);
        prices.push_back({eEST_Currency, good->m_nGoods_OrderIndex, static_cast<uint16_t>(10 + i % 90)});
    }
    store.ReplaceStoreData(1, list, prices);
    for (uint32_t id = 1; id <= 6; ++id) {
        auto shelf = std::make_shared<SShelvesInfoData>();
        shelf->m_nGoods_id = 500 + id;
        shelf->m_nGoods_Type = eSHT_PayGem;
        shelf->m_nGacha_type = eSHGT_BuyGem;
        shelf->m_nGoods_index = static_cast<int32_t>(7 - id);
        shelf->m_nGoods_PriceUnit = id % 2 == 0 ? eCI_Cash : eCI_Gold;
        shelf->m_nGoodsImage = "shop_gem.png";
        store.SetShelvesData(shelf);
        auto item = std::make_shared<SIAPItemInfo>();
        item->m_nId = 9500 + id;
        item->m_nGachaID = shelf->m_nGoods_id;
        item->m_nPrice = 30 * id;
        store.SetIapData(item);
    }
}

// The least a rebuild does: one product per good, rows of three.
std::vector<TzUI::ElementProductData> Wrap(ItemmallData& store) {
    std::vector<TzUI::ElementProductData> rows;
    ItemmallData::StoreGoodsList* goods = nullptr;
    store.GetStoreItemsFromType(eSTT_Currency, goods);
    TzUI::ElementProductData row;
    for (const auto& good : *goods) {
        row.m_Products.emplace_back(good);
        if (row.m_Products.size() == 3) rows.push_back(std::move(row)), row = {};
    }
    if (!row.m_Products.empty()) rows.push_back(std::move(row));
    return rows;
}

void BM_StoreListRebuild(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    ItemmallData store;
    Fill(store, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TzUI::ProductItemTableViewController::BuildRows(eSTT_Currency, store));
    tzbench::ReportLimit(
        state, [&] { benchmark::DoNotOptimize(TzUI::ProductItemTableViewController::BuildRows(eSTT_Currency, store)); },
        [&] { benchmark::DoNotOptimize(Wrap(store)); });
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_StoreListRebuild)->Arg(50)->Arg(500)->Arg(2000);

}  // namespace
