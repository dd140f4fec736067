// Cost of the chat and mail pieces: the chat window's list rebuilt on a
// chat update (code 52) over a channel holding the most lines it keeps
// (Parameter 443 of the sample, 50), and the private conversations written
// to and read back from the preferences (50 partners of 100 lines each).
// The mail boxes against plain code over the same records (x_limit):
// filing 1,000 and 10,000 mails (each twice, as a page that comes again)
// against a hashed filing; the friend tab's order of 5,000 conversations
// against a plain sort of the same records; and read, recycle and remove
// over a whole box through the mail action receiver against hashed ones.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Limit.h"

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "data/player/DB.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/PersonalChatData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "net/receive/ReceiveData.h"
#include "shell/ClientWiring.h"
#include "ui/framework/ERefresh.h"
#include "ui/screens/social/MailItemTableViewController.h"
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
    // Every component type the client enters (the list's scroll view among them).
    ClientWiring::RegisterComponents();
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
    window->Refresh(TzUI::ERefresh::eER_Chat_Update);
    if (window->ItemList()->GetCellsCount() <= 0) {
        state.SkipWithError("the chat list built no cells");
        engine::App::ResetWorld();
        return;
    }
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

// ---- the mail boxes ----

// n system mails, their ids spread over the box.
MessageDB::MailList SystemMails(int n) {
    MessageDB::MailList mails;
    for (int i = 0; i < n; ++i) {
        auto mail = std::make_shared<MailData>();
        mail->m_MailID = 1 + static_cast<int>((static_cast<long long>(i) * 7919) % n);
        mail->m_OriMailType = mail->m_NowMailType = eMT_SystemMail;
        mails.push_back(std::move(mail));
    }
    return mails;
}

// The plain filing: one hash map of the box's ids and the box's list.
struct HashedBox {
    std::unordered_map<int, std::size_t> at;
    MessageDB::MailList box;
    void Add(std::shared_ptr<MailData> mail) {
        const auto [it, added] = at.emplace(mail->m_MailID, box.size());
        if (added) box.push_back(std::move(mail));
        else box[it->second] = std::move(mail);
    }
};

void BM_MailFiling(benchmark::State& state) {
    const MessageDB::MailList mails = SystemMails(static_cast<int>(state.range(0)));
    const auto path = [&] {
        MessageDB db;
        for (int page = 0; page < 2; ++page)
            for (const auto& mail : mails) db.AddMailData(eMT_SystemMail, mail);
        benchmark::DoNotOptimize(db.GetMailNum(eMT_SystemMail));
    };
    for (auto _ : state) path();
    tzbench::ReportLimit(state, path, [&] {
        HashedBox plain;
        for (int page = 0; page < 2; ++page)
            for (const auto& mail : mails) plain.Add(mail);
        benchmark::DoNotOptimize(plain.box.size());
    });
}
BENCHMARK(BM_MailFiling)->Arg(1000)->Arg(10000);

void BM_MailFriendTabOrder(benchmark::State& state) {
    World();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    settings->InitPersonalChat();
    const int partners = static_cast<int>(state.range(0));
    for (int p = 0; p < partners; ++p)
        settings->AddPersonalChat(std::make_shared<PersonalChatData>(
            3000 + p, "Friend" + std::to_string(3000 + p), 20, p % 2, p % 14, 1'699'000'000 + (p * 7919) % 86400,
            "hello", 0, 1));
    const auto path = [] { benchmark::DoNotOptimize(TzUI::MailItemTableViewController::GetTimeSortedPersonalChats()); };
    for (auto _ : state) path();
    tzbench::ReportLimit(state, path, [settings] {
        // The same records made from the store, then one plain sort.
        std::vector<PersonalChatSortData> sorted;
        for (const auto& [partner, lines] : settings->GetPersonalChat())
            if (!lines.empty() && lines.back())
                sorted.emplace_back(lines.back()->m_SendTime, std::make_shared<PersonalChatSortData::ChatList>(lines));
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.SortKey() > b.SortKey(); });
        benchmark::DoNotOptimize(sorted);
    });
    state.counters["conversations"] = static_cast<double>(settings->GetPersonalChat().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_MailFriendTabOrder)->Arg(5000);

void BM_MailReadRecycleRemoveOverABox(benchmark::State& state) {
    World();
    const MessageDB::MailList mails = SystemMails(static_cast<int>(state.range(0)));
    std::vector<int> ids;
    for (const auto& mail : mails) ids.push_back(mail->m_MailID);
    MessageDB& db = *DB::instance()->MessageDB();
    const auto act = [&db, &ids](EMailType box, EMailActionResult result) {
        db.TempResultData.ClearDatas();
        db.TempResultData.m_MailType = box;
        db.TempResultData.m_ResultType = result;
        db.TempResultData.m_MailIDs = ids;
        ReceiveData::OnMailUpdateFinish(false);
    };
    const auto path = [&] {
        for (const auto& mail : mails) {
            mail->m_MailStatus = eMS_New;
            db.AddMailData(eMT_SystemMail, mail);
        }
        act(eMT_SystemMail, eMAR_Read);
        act(eMT_SystemMail, eMAR_Recycle);
        act(eMT_RecycleMail, eMAR_Removed);
        benchmark::DoNotOptimize(db.GetMailNum(eMT_RecycleMail));
    };
    for (auto _ : state) path();
    tzbench::ReportLimit(state, path, [&] {
        // Hashed boxes: file, mark each read, move each to the recycle box, remove each.
        HashedBox box, recycle;
        for (const auto& mail : mails) {
            mail->m_MailStatus = eMS_New;
            box.Add(mail);
        }
        for (int id : ids) box.box[box.at[id]]->m_MailStatus = eMS_Read;
        for (int id : ids) {
            const std::shared_ptr<MailData>& mail = box.box[box.at[id]];
            mail->m_MailStatus = eMS_Removing;
            mail->m_NowMailType = eMT_RecycleMail;
            recycle.Add(mail);
        }
        box.box.clear();
        box.at.clear();
        for (int id : ids) recycle.at.erase(id);
        recycle.box.clear();
        benchmark::DoNotOptimize(recycle.box.size());
    });
    engine::App::ResetWorld();
}
BENCHMARK(BM_MailReadRecycleRemoveOverABox)->Arg(1000)->Arg(10000);

}  // namespace
