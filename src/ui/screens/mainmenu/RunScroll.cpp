/*
 * Slides one announcement at a time across the bar and picks the next when it is through. QueueMsg
 * fills runScrollQueue, NextRun takes the first entry that may still show, creates its text node
 * and starts Run, which moves the node by showTimer and calls NextRun at the end. When nothing can
 * show, a countdown in Update leads back to NextRun. The node and showTimer live outside the
 * coroutine, so a pass stopped by OnDisable continues from the same place after OnEnable.
 */
#include "ui/screens/mainmenu/RunScroll.h"

#include <cstdint>
#include <vector>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/player/RunScrollData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Text.h"

namespace TzUI {

namespace {
constexpr float kStartX = 570.0f, kEndX = -1570.0f, kY = 0.5f;
constexpr float kRetrySeconds = 5.0f;
constexpr int kDefaultRunTime = 35;

// CheckConditions treats just the guild and PVP types specially; other types show their content
// unchanged.
enum RunScrollType { eRST_System = 1, eRST_Activity = 2, eRST_Shop = 3, eRST_Guild = 4, eRST_PVP = 5 };

int64_t ServerNow() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? static_cast<int64_t>(me->CurrentServerTime()) : 0;
}

// Another player's or guild's name as plain text: its tag brackets become
// look-alike characters, so the name cannot open or close a rich-text tag.
std::string PlainName(const std::string& name) {
    return engine::Replace(engine::Replace(name, "<", "\xEF\xBC\x9C"), ">", "\xEF\xBC\x9E");
}

// Prints three names but asks for four entries. On false, text is left as it was, which in
// CheckConditions is the unfilled format, so callers must not show it.
bool FillTopThree(const std::string& format, const std::vector<std::string>& names, std::string& text) {
    if (names.size() < 4) return false;
    text = engine::Format(format, PlainName(names[0]), PlainName(names[1]), PlainName(names[2]));
    return true;
}
}  // namespace

void RunScroll::Awake() {
    m_BG = gameObject()->FindChild("viewport/content");
    m_TextScroll = gameObject()->FindChild("viewport/content/txt_scroll01");
}

void RunScroll::OnEnable() { m_Pass = StartRoutine(Run()); }

void RunScroll::OnDisable() {
    if (m_Pass) StopRoutine(m_Pass);
    m_Pass = {};
    CloseNextRunTimer();
}

void RunScroll::ReRun() {
    if (m_Pass) StopRoutine(m_Pass);
    CloseNextRunTimer();
    m_Pass = StartRoutine(Run());
}

void RunScroll::SetNextRunTimer(float countTime) {
    m_NextRunTimer = countTime;
    m_NextRunTimerEnable = true;
}

void RunScroll::CloseNextRunTimer() {
    m_NextRunTimer = 0.0f;
    m_NextRunTimerEnable = false;
}

void RunScroll::Update() {
    if (!m_NextRunTimerEnable) return;
    if (m_NextRunTimer > 0.0f) m_NextRunTimer -= engine::Time::deltaTime();
    if (m_NextRunTimer <= 0.0f) {
        // The timer is closed before NextRun, because NextRun sets it again when it finds nothing;
        // closing it afterwards would wipe out that new wait.
        CloseNextRunTimer();
        NextRun();
    }
}

bool RunScroll::CheckConditions(const RunScrollData& data, std::string& text) {
    text = data.m_Content;
    if (data.m_Type == eRST_PVP) {
        PvpDB* pvp = DB::IsValid() ? DB::instance()->PvpDB() : nullptr;
        if (pvp == nullptr) return false;
        const auto& list = pvp->PvPRankingDataList();
        if (list.size() < 4) return false;
        // Sized four to pass the length check of FillTopThree, though only the first three are
        // filled. Names are matched by m_Ranking, so the list's order doesn't matter, and a rank
        // not found leaves an empty name.
        std::vector<std::string> names(4);
        for (int rank = 1; rank <= 3; ++rank)
            for (const auto& entry : list)
                if (entry && entry->m_Ranking == rank) {
                    names[static_cast<size_t>(rank - 1)] = entry->m_Name;
                    break;
                }
        return FillTopThree(data.m_Content, names, text);
    }
    if (data.m_Type == eRST_Guild) {
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        return me && FillTopThree(data.m_Content, me->GuildWarTopRank(), text);
    }
    return true;
}

void RunScroll::QueueMsg() {
    runScrollQueue.clear();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    const int64_t now = ServerNow();
    for (const auto& [id, data] : me->GetRunScrolls()) {
        (void)id;
        if (!data) continue;
        const auto begin = static_cast<int64_t>(data->m_BeginTime);
        std::string text;
        // A begin time of 0 means no start limit. The text built here is thrown away, as only the
        // result counts; NextRun builds it anew and also checks the end time.
        if ((begin == 0 || now >= begin) && CheckConditions(*data, text)) runScrollQueue.push_back(data);
    }
}

void RunScroll::NextRun() {
    // Refilled only when empty, so each queued message gets its turn before a new cycle begins.
    if (runScrollQueue.empty()) QueueMsg();
    const int64_t now = ServerNow();
    while (!runScrollQueue.empty()) {
        std::shared_ptr<RunScrollData> data = runScrollQueue.front();
        runScrollQueue.pop_front();
        const auto end = static_cast<int64_t>(data->m_EndTime);
        // Messages can expire while they wait in the queue, so the end is tested at the moment of
        // showing; 0 means no end.
        if (end != 0 && now >= end) continue;
        std::string text;
        if (!CheckConditions(*data, text)) continue;
        CreateTextRScroll(text);
        showTimer = 0.0f;
        m_Pass = StartRoutine(Run());
        return;
    }
    SetNextRunTimer(kRetrySeconds);
}

void RunScroll::CreateTextRScroll(const std::string& content) {
    if (!m_TextScroll || !m_BG) return;
    m_RunScroll = engine::Object::Instantiate(m_TextScroll.get(), m_BG->transform());
    if (!m_RunScroll) return;
    m_RunScroll->transform()->SetLocalPosition(engine::Vector3(kStartX, kY, 0.0f));
    m_RunScroll->SetActive(true);
    if (engine::Ref<engine::Text> text = m_RunScroll->GetComponent<engine::Text>()) text->SetText(content);
}

engine::Routine RunScroll::Run() {
    if (!m_RunScroll) {
        NextRun();
        co_return;
    }
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        parameters->GetIntValue(EParamIndex::e456_PointHeroExp, m_RunTime);
    while (true) {
        // Keeps the division below away from zero and from negative run times.
        if (m_RunTime < 1) m_RunTime = kDefaultRunTime;
        if (showTimer >= static_cast<float>(m_RunTime)) {
            engine::Object::Destroy(m_RunScroll.get());
            // Emptied before NextRun, since Run takes a set reference to mean that a message is
            // still crossing.
            m_RunScroll = {};
            NextRun();
            co_return;
        }
        // Share of the way covered: at 17.5 of 35 seconds t is 0.5, which puts x at 570 - 1070 =
        // -500.
        const float t = showTimer / static_cast<float>(m_RunTime);
        if (engine::SceneObject* text = m_RunScroll.get())
            text->transform()->SetLocalPosition(engine::Vector3(kStartX + (kEndX - kStartX) * t, kY, 0.0f));
        co_await engine::EndOfFrame{};
        showTimer += engine::Time::deltaTime();
    }
}

}  // namespace TzUI
