// Cost of the chat and mail pieces: the chat window's list rebuilt on a
// chat update (code 52) over a channel holding the most lines it keeps
// (Parameter 443 of the sample, 50), and the private conversations written
// to and read back from the preferences (50 partners of 100 lines each).
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>
#include <string>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "data/player/PersonalChatData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "ui/framework/ERefresh.h"
#include "ui/screens/login/LoginComponents.h"
#include "ui/screens/social/SocialComponents.h"
#include "ui/screens/social/WindowChat.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// The sample's tables and a signed-in character.
std::shared_ptr<CharData> World() {
    benchsupport::LoadSampleTables(Loader());
    auto me = std::make_shared<CharData>();
    me->SetID(1001);
    me->SetName("Sampler");
    me->SetServerTime(1'700'000'000.0);
    DB::instance()->CharDB()->SetCharData(me);
    return me;
}

void BM_ChatWindowRebuildOnChatUpdate(benchmark::State& state) {
    std::shared_ptr<CharData> me = World();
    RegisterLoginComponents();
    TzUI::RegisterSocialComponents();
    const int most = Util::IntParameter(EParamIndex::e443_ChatMsgCount);
    for (int i = 0; i < most; ++i)
        me->GetChatStates()->AddChatList(EChatChannelType::eCCT_World1,
                                         std::make_shared<ChatData>(2000 + i % 7, "Friend" + std::to_string(2000 + i % 7),
                                                                    i % 5 == 0 ? "m00003" : "a line of the world channel",
                                                                    10, i % 2, i % 14, 1'699'990'000 + i * 60));
    std::shared_ptr<const nlohmann::json> t;
    Loader().RequestUI("window_chat", [&t](std::shared_ptr<const nlohmann::json> got) { t = std::move(got); });
    if (!t) {
        state.SkipWithError("no window_chat template");
        return;
    }
    engine::Ref<engine::SceneObject> o = engine::ObjectTemplate::Instantiate(*t, nullptr, false);
    engine::Ref<TzUI::WindowChat> window = o->GetComponent<TzUI::WindowChat>();
    window->Init();
    engine::App::Step(1.0f / 30.0f);
    for (auto _ : state) window->Refresh(TzUI::ERefresh::eER_Chat_Update);
    state.counters["rows"] = static_cast<double>(window->ItemList()->GetTableDataCount());
    state.counters["cells"] = window->ItemList()->GetCellsCount();
    engine::App::ResetWorld();
}
BENCHMARK(BM_ChatWindowRebuildOnChatUpdate);

void BM_SaveAndLoadFiftyConversations(benchmark::State& state) {
    std::shared_ptr<CharData> me = World();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // Two characters with 50 conversations each: every round reads the other's back and writes it.
    for (int character : {1001, 1002}) {
        me->SetID(character);
        settings->InitPersonalChat();
        for (int partner = 0; partner < 50; ++partner)
            for (int line = 0; line < 100; ++line)
                settings->AddPersonalChat(std::make_shared<PersonalChatData>(
                    3000 + partner, "Friend" + std::to_string(3000 + partner), 20, partner % 2, partner % 14,
                    1'699'999'000 + line, "line " + std::to_string(line) + " of a private chat", line % 2, 1));
        settings->SavePersonalChat();
    }
    int character = 1001;
    for (auto _ : state) {
        character = character == 1001 ? 1002 : 1001;
        me->SetID(character);
        settings->InitPersonalChat();
        settings->SavePersonalChat();
    }
    state.counters["conversations"] = static_cast<double>(settings->GetPersonalChat().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_SaveAndLoadFiftyConversations);

}  // namespace
