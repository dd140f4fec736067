// Cost of the accessory screens over 2,000 accessories: the bag's grid
// rebuilt, the bag's answer to a lock reply (codes 21, 18 and 20 in turn:
// the gem code it ignores, then the labels, the grid and the panel redrawn),
// and the composer's reload (a new main, the grid rebuilt, four picked).
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/ERefresh.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/GearComponents.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// 2,000 unworn, unlocked accessories of one kind at one star, in slots 1 on.
void FillAccessories() {
    benchsupport::LoadSampleTables(Loader());
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterGearComponents();
    for (int slot = 1; slot <= 2000; ++slot)
        DB::instance()->ItemDB()->AddItem(
            std::make_shared<ItemData>(slot, 22001, 1, slot, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

template <class T>
T* Screen(const char* name) {
    engine::Ref<engine::SceneObject> ui;
    Loader().RequestUI(name, [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    T* screen = ui ? ui->GetComponent<T>().get() : nullptr;
    if (screen == nullptr) return nullptr;
    screen->IALoader = &Loader();
    benchsupport::TableBatch batch;
    screen->Init(batch);
    engine::App::Step(1.0f / 30.0f);
    return screen;
}

// The bag over the 2,000 accessories, its grid built (null, the run
// skipped, without the sample template).
TzUI::AccessoryUI* Bag(benchmark::State& state) {
    FillAccessories();
    TzUI::AccessoryUI* bag = Screen<TzUI::AccessoryUI>("ui_accessory");
    if (bag == nullptr || bag->List() == nullptr) {
        state.SkipWithError("the sample accessory template is missing");
        return nullptr;
    }
    return bag;
}

void BM_AccessoryBagRebuildOver2000(benchmark::State& state) {
    TzUI::AccessoryUI* bag = Bag(state);
    if (bag == nullptr) return;
    for (auto _ : state) {
        bag->List()->SortRefresh();
        state.PauseTiming();
        engine::App::Step(0.016f);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(bag->List()->ItemDatas().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_AccessoryBagRebuildOver2000);

void BM_AccessoryBagLockReplyOver2000(benchmark::State& state) {
    TzUI::AccessoryUI* bag = Bag(state);
    if (bag == nullptr) return;
    for (auto _ : state) {
        for (TzUI::ERefresh code : {TzUI::ERefresh::eER_Gem_Change, TzUI::ERefresh::eER_Accessory_Change,
                                    TzUI::ERefresh::eER_AccessoryCompose_Change})
            bag->Refresh(code);
        state.PauseTiming();
        engine::App::Step(0.016f);
        state.ResumeTiming();
    }
    engine::App::ResetWorld();
}
BENCHMARK(BM_AccessoryBagLockReplyOver2000);

void BM_AccessoryComposeReloadOver2000(benchmark::State& state) {
    FillAccessories();
    engine::Ref<engine::SceneObject> ui;
    Loader().RequestUI("ui_accessory_compose",
                       [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    TzUI::AccessoryComposeUI* screen = ui ? ui->GetComponent<TzUI::AccessoryComposeUI>().get() : nullptr;
    if (screen == nullptr) {
        state.SkipWithError("the sample compose template is missing");
        return;
    }
    screen->IALoader = &Loader();
    screen->ItemUID = 1;
    benchsupport::TableBatch batch;
    screen->Init(batch);
    engine::App::Step(1.0f / 30.0f);
    for (auto _ : state) {
        screen->ReLoadData();
        state.PauseTiming();
        engine::App::Step(0.016f);
        state.ResumeTiming();
    }
    state.counters["picked"] = static_cast<double>(screen->CostCompose().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_AccessoryComposeReloadOver2000);

}  // namespace
