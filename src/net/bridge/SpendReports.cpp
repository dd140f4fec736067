/*
 * Keeps one first-in, first-out queue per kind of answer: sending appends an entry with no gems,
 * spending adds to the newest, and an answer removes the oldest and reports its total.
 */
#include "net/bridge/SpendReports.h"

#include <deque>

#include "core/Resettable.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

struct Entry {
    int gems = 0;
    std::string label;
};

struct State {
    std::deque<Entry> expert, buff;
};

std::deque<Entry>& Queue(SpendReports::EAnswer answer) {
    State& s = Resettable<State>::Get();
    return answer == SpendReports::EAnswer::Expert ? s.expert : s.buff;
}

}  // namespace

void SpendReports::Sent(EAnswer answer) { Queue(answer).push_back({}); }

void SpendReports::Spend(EAnswer answer, int gems, const std::string& label) {
    std::deque<Entry>& queue = Queue(answer);
    if (queue.empty() || gems < 1) return;
    // Spends on one request add up, but the last label wins: 30 and then 20 gems are reported as
    // 50 under the second label.
    queue.back().gems += gems;
    queue.back().label = label;
}

void SpendReports::Answered(EAnswer answer) {
    std::deque<Entry>& queue = Queue(answer);
    if (queue.empty()) return;
    // Taken out before pop_front destroys the element.
    const Entry settled = std::move(queue.front());
    queue.pop_front();
    if (settled.gems >= 1) CvSDKCall::API_EventLog_SpentCredits(settled.gems, "eCI_FreeGem", settled.label);
}

std::size_t SpendReports::Waiting(EAnswer answer) { return Queue(answer).size(); }
