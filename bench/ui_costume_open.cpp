// Frames until the costume closet ("ui_costume") shows its first tab with
// the player's model, on the packed sample: the closet is opened through the
// screen manager (its bundle, its preload batch, Init), which loads the
// player's model and then asks for the offers; the offers' answer is raised
// in the frame the question goes out (the sample's sixteen offers, already
// in the costume store, as the receiver leaves them). Frames of 1/30 s are
// stepped until the model stands, the wait is over and the first tab has its
// pages. The closet is closed again between two openings, outside the
// timing.
//   Counters: frames (per opening).
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "SampleScreens.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/CostumeData.h"
#include "data/player/DB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CostumeRows.h"
#include "ui/screens/collection/CostumeUI.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMaxFrames = 600;
using EUI = TzUI::UIName::EUI;
using TzUI::CostumeUI;

struct Offer {
    int item;
    int price;
    int discount;
};
// The sample server's offers, in its order.
constexpr Offer kOffers[] = {{21001, 80, 0},  {21040, 100, 20}, {21002, 60, 0},  {21041, 0, 0},   {25032, 50, 0},  {25033, 50, 0},
                             {21003, 120, 0}, {21042, 150, 0},  {21043, 150, 0}, {21044, 150, 10}, {21045, 150, 0}, {21046, 200, 0},
                             {21047, 200, 0}, {21048, 300, 0},  {21004, 90, 0},  {21049, 200, 0}};

bool FillOffers() {
    ::CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    CostumeData* costumes = store != nullptr ? store->CostumeData().get() : nullptr;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (costumes == nullptr || !me) return false;
    me->SetCharacterStyle("b|2|b2001s01|f|bf001s01|h|bh001s01");
    costumes->ClearAll();
    int index = 0;
    for (const Offer& o : kOffers) costumes->AddCostumeInfo(o.item, index++, o.price, o.discount);
    return true;
}

// Frames until the first tab shows its pages and the player's model; -1
// when it never did.
int OpenCloset() {
    TzUI::MainUI::LoadUI<CostumeUI>(EUI::ui_costume, true);
    bool answered = false;
    for (int frames = 1; frames <= kMaxFrames; ++frames) {
        engine::App::Step(kFrame);
        CostumeUI* closet = TzUI::MainUI::GetUI<CostumeUI>(EUI::ui_costume);
        if (closet == nullptr || closet->LoadWaiting()) continue;
        if (closet->Model(CostumeUI::ECharacterType::eCCT_PlayerCharacter) == nullptr) continue;
        if (!answered) {
            // The offers' answer to the question the loaded model sent.
            TzUI::MainUI::OnRefresh(TzUI::ERefresh::eER_Costume_Change);
            answered = true;
        }
        if (!closet->Pages(CostumeUI::eCTT_Special).empty()) return frames;
    }
    return -1;
}

void BM_ClosetFramesUntilTheFirstTabShowsItsModels(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    const fs::path cache = fs::temp_directory_path() / ("tz_bench_costume_" + std::to_string(::getpid()));
    if (!tzbench::StartSampleScreens(cache) || !FillOffers()) {
        state.SkipWithError("the packed sample patch (content/sample/patch of the build) gave no screen manager or no costume store");
        engine::Log::SetEnabled(true);
        engine::App::ResetWorld();
        return;
    }
    tzbench::TimeOpenings(state, [&] { return OpenCloset(); }, "the closet's first tab never showed its models", cache);
}
BENCHMARK(BM_ClosetFramesUntilTheFirstTabShowsItsModels)->Unit(benchmark::kMillisecond);

}  // namespace
