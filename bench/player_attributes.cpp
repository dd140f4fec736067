// Hero attributes over the sample game's tables.
//
//   BM_HeroAttributePipeline   the whole attribute pipeline of one hero copy
//                              (level 30, 6 stars, four pieces of gear with
//                              gems, two trophies, talents): naked values,
//                              gear sums, trophy and gem bonuses, final sum,
//                              spell lists (ReComputerDynamicData)
//   BM_TalentRebind            the talent bonuses and final sum of that hero
//                              (RebindCharTalentBuff), as every owned hero
//                              runs when the talents change
//   BM_GetHeroBySortPower/<n>  the owned heroes (n = 500) listed by combat
//                              power, highest first (HeroDB::GetHeroBySort)
//
// The tables are the sample game's assets, bound to the table holder by a
// loader that serves table assets only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryDB.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableImport.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {

// A batch that only keeps what was asked for; the loader reads the tables
// when it is fetched.
class TableBatch : public IAsyncRequestLoad, public IRequestAsset {
public:
    std::shared_ptr<RequestItem> Add(std::string_view name, LoadingType type) override {
        m_Items.push_back(std::make_shared<RequestItem>(std::string(name), type));
        return m_Items.back();
    }
    void AddUI(TzUI::UIName::EUI) override {}
    void AddUI(std::string_view) override {}
    void AddIcon(std::string_view) override {}
    void AddItem(std::string_view) override {}
    void AddHero(std::string_view) override {}
    void AddBiology(std::string_view) override {}
    void AddPrefab(std::string_view) override {}
    void AddEffect(std::string_view) override {}
    void AddAudio(std::string_view) override {}
    void AddCutscene(std::string_view) override {}
    std::shared_ptr<RequestItem> AddCharacter(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddCharacterItem(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddWordData(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddNoviceTeachingData(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestScene> AddScene(std::string_view, bool) override { return nullptr; }
    bool IsReady() const override { return true; }
    void SetCallback(Callback callback) override { callback(*this); }
    const std::vector<std::shared_ptr<RequestItem>>& RequestList() const override { return m_Items; }
    std::shared_ptr<RequestItem> Item(std::string_view) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(int) const override { return nullptr; }

private:
    std::vector<std::shared_ptr<RequestItem>> m_Items;
};

// Serves the table assets of one folder and nothing else.
class TableFolderLoader : public ILoadAdapter {
public:
    explicit TableFolderLoader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void RequestIcon(std::string_view, engine::Ref<engine::Image>) override {}
    void RequestUI(TzUI::UIName::EUI, TemplateCallback) override {}
    void RequestUI(std::string_view, TemplateCallback) override {}
    void RequestCharaItem(std::string_view, SceneObjectCallback) override {}
    void RequestAudio(std::string_view, AudioCallback) override {}
    void RequestNoviceTeaching(std::string_view, NoviceTeachingCallback) override {}
    engine::Routine RequestHero(std::string, bool, SceneObjectCallback) override { co_return; }
    engine::Routine RequestBiology(std::string, bool, SceneObjectCallback) override { co_return; }
    engine::Routine RequestScene(std::string, bool, SceneCallback) override { co_return; }
    engine::Routine RequestCharacter(std::string, SceneObjectCallback) override { co_return; }
    engine::Routine RequestTable(std::string, TableCallback) override { co_return; }
    engine::Routine RequestLua(LuaCallback) override { co_return; }
    std::shared_ptr<engine::Sprite> FetchIcon(std::string_view) override { return nullptr; }
    engine::Ref<engine::SceneObject> FetchUI(std::string_view) override { return {}; }
    ObjectTemplatePtr FetchHero(std::string_view) override { return nullptr; }
    engine::Ref<engine::SceneObject> FetchBio(std::string_view) override { return {}; }
    engine::Ref<engine::SceneObject> FetchCharacter(std::string_view) override { return {}; }
    engine::Ref<engine::SceneObject> FetchItem(std::string_view) override { return {}; }
    engine::Ref<engine::SceneObject> FetchPrefab(std::string_view) override { return {}; }
    ObjectTemplatePtr FetchEffect(std::string_view) override { return nullptr; }
    std::shared_ptr<WorldData> FetchWorldData(std::string_view) override { return nullptr; }
    std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) override {
        const QueryTableType* type = QueryTableTypes::FindByClass(typeName);
        if (type == nullptr) return nullptr;
        std::ifstream in(m_Folder / (std::string(type->assetName) + std::string(TableImport::kAssetExtension)),
                         std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.empty() ? nullptr : TableAsset::Decode(bytes, type->assetName);
    }
    std::shared_ptr<engine::AudioClip> FetchAudio(std::string_view) override { return nullptr; }
    std::shared_ptr<CutscenePack> FetchCutscenePack(std::string_view) override { return nullptr; }
    std::shared_ptr<IAsyncRequestLoad> AsyncRequestLoad(bool) override { return std::make_shared<TableBatch>(); }
    void SetBioTexture(engine::Ref<engine::SceneObject>, std::string_view, std::string_view) override {}
    engine::Routine WaitLoading() override { co_return; }
    bool IsReady() const override { return true; }
    void CancelRequestIcon() override {}
    void ReleaseUnUsed() override {}

private:
    std::filesystem::path m_Folder;
};

// A fresh world with the sample tables bound and the player data root made.
void LoadSampleTables() {
    static TableFolderLoader loader(TZ_BINARY_DIR "/content/sample/db");
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    DB::instance();
}

SBioHeroEquip Piece(int item, int lv, int gemBuff) {
    SBioHeroEquip piece(item, lv);
    piece.m_EquipGemBuff = {gemBuff, 0, 0, 0};
    return piece;
}

std::shared_ptr<BioHeroData> GearedCopy() {
    return std::make_shared<BioHeroData>(
        777, 0, 1004, 30, 6, 0u,
        std::vector<SBioHeroEquip>{Piece(20003, 3, 402), Piece(20103, 2, 408), Piece(20203, 1, 404),
                                   Piece(20303, 0, 410)},
        22001, 22002, 0, 0, 29001, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
}

void BM_HeroAttributePipeline(benchmark::State& state) {
    LoadSampleTables();
    const std::shared_ptr<BioHeroData> hero = GearedCopy();
    hero->RebindCharTalentBuff({501, 505, 506, 507});
    for (auto _ : state) {
        hero->ReComputerDynamicData();
        benchmark::DoNotOptimize(hero->HeroPowerAttr.m_Hp);
    }
    state.counters["power"] = hero->Power();
    engine::App::ResetWorld();
}
BENCHMARK(BM_HeroAttributePipeline);

void BM_TalentRebind(benchmark::State& state) {
    LoadSampleTables();
    const std::shared_ptr<BioHeroData> hero = GearedCopy();
    const std::vector<int> talents = {501, 505, 506, 507};
    for (auto _ : state) {
        hero->RebindCharTalentBuff(talents);
        benchmark::DoNotOptimize(hero->HeroPowerAttr.m_Hp);
    }
    engine::App::ResetWorld();
}
BENCHMARK(BM_TalentRebind);

void BM_GetHeroBySortPower(benchmark::State& state) {
    LoadSampleTables();
    HeroDB& heroes = *DB::instance()->HeroDB();
    // The twelve sample heroes at many levels and stars, each then filed
    // under an id of its own: an id without table rows keeps the attributes
    // computed before (the hero store holds one record per id).
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto hero = std::make_shared<HeroData>(1, i, 1001 + i % 12, 1 + i % 80, 1 + i % 7, 0u);
        hero->SetID(2001 + i);
        heroes.SetHeroData(hero);
    }
    for (auto _ : state) {
        std::vector<std::shared_ptr<HeroData>> sorted = heroes.GetHeroBySort(eBJT_None, eSST_Down, eSGT_Force);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["heroes"] = heroes.GetHeroNumber();
    engine::App::ResetWorld();
}
BENCHMARK(BM_GetHeroBySortPower)->Arg(500);

}  // namespace
