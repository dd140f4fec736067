/*
 * Answers achievement and daily activity requests out of a per-character store that lives in
 * memory and is filled with fixed start states on first use. The claim methods change that store,
 * and AchievementList and Daily turn it into wire messages. The store holds raw progress and no
 * points: the daily total is worked out from the activity rules when a reward is claimed.
 * EnterWorld puts the stored data into the login messages, so the client starts from the same
 * states that later claims are checked against.
 */
#include "SampleAchieve.h"

#include <algorithm>
#include <cstdlib>

#include "SampleProtocol.h"

namespace sampleserver {

namespace {

using native::WireMessage;
using native::WireValue;

WireValue I(std::int64_t v) { return WireValue::Int(v); }
std::pair<WireValue, WireValue> Entry(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }

// Achievement states at the start: 1 taken, 2, 7, 8, 10 and 13 completed, the
// others under way.
const std::vector<SampleAchieve::Achievement> kStartStates = {
    {1, 3, true, true},   {2, 6, true, false},  {3, 9, false, false},  {4, 12, false, false},
    {5, 15, false, false}, {6, 20, false, false}, {7, 10, true, false}, {8, 10, true, false},
    {10, 1, true, false},  {13, 1, true, false},
};

// The sample's daily activities (the client's daily activity table).
const std::vector<SampleAchieve::Activity> kActivities = {
    {1, 1, 10, 10}, {2, 3, 10, 30}, {3, 20, 5, 20}, {4, 1, 10, 20}, {5, 2, 5, 10},
    {6, 1, 5, 10},  {7, 3, 5, 5},   {8, 100, 10, 20}, {9, 1, 5, 10},
};

// Today: activities 1 to 5 with 10, 20, 30, 40 and 50 (75 points), reward 1 taken.
const std::vector<std::pair<int, int>> kToday = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}};

// Ids may arrive as text or as a number; text that does not start with a number gives 0.
int ID(const WireValue& v) { return static_cast<int>(v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt()); }

}  // namespace

// Reward id n needs the points at index n - 1: reward 3 needs 60.
const std::vector<int>& SampleAchieve::RewardPoints() {
    static const std::vector<int> points = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
    return points;
}

// Only full completions count, as the division drops the rest. Activity 3 at progress 30 gives 30
// / 20 = 1 completion and 5 points; activity 2 at 20 gives 6 completions and 60 points, cut to its
// limit of 30. A rule with progress 0 gives no points instead of a division by zero.
int SampleAchieve::Points(const Activity& rule, int progress) {
    const int times = rule.progress > 0 ? progress / rule.progress : 0;
    return std::min(rule.points * times, rule.limit);
}

// Const so that EnterWorld can use it, which is why m_stores is mutable. The reference stays valid
// when other characters are added, as std::map does not move its elements.
SampleAchieve::Store& SampleAchieve::Of(int character) const {
    auto it = m_stores.find(character);
    if (it == m_stores.end()) it = m_stores.emplace(character, Store{kStartStates, kToday, {1}}).first;
    return it->second;
}

WireMessage SampleAchieve::AchievementList(int kind, const std::vector<Achievement>& list) const {
    WireValue entries = WireValue::List();
    for (const Achievement& a : list)
        entries.list.push_back(WireValue::Map({Entry("ID", I(a.id)), Entry("Num", I(a.num)),
                                               Entry("IsComplete", I(a.complete ? 1 : 0)),
                                               Entry("IsReward", I(a.reward ? 1 : 0))}));
    return {kAchievements, {I(kind), std::move(entries)}};
}

// Kinds 1, 3 and 5 mark the start, the middle and the end; progress entries (2) and taken rewards
// (4) go between them. The start store gives nine messages: three markers, five entries and one
// reward.
SampleAchieve::Replies SampleAchieve::Daily(const Store& store) const {
    Replies replies;
    replies.push_back({kDailyActivity, {I(1), I(0), I(0)}});
    for (const auto& [id, progress] : store.progress) replies.push_back({kDailyActivity, {I(2), I(id), I(progress)}});
    replies.push_back({kDailyActivity, {I(3), I(0), I(0)}});
    for (int id : store.claimed) replies.push_back({kDailyActivity, {I(4), I(id), I(0)}});
    replies.push_back({kDailyActivity, {I(5), I(0), I(0)}});
    return replies;
}

// The start progress gives 10 + 30 + 5 + 20 + 10 = 75, which reaches rewards 1 to 3 but not 4 (80
// points).
int SampleAchieve::Total(const Store& store) const {
    int total = 0;
    for (const auto& [id, progress] : store.progress) {
        auto rule = std::find_if(kActivities.begin(), kActivities.end(), [id = id](const Activity& a) { return a.id == id; });
        if (rule == kActivities.end()) return 0;
        total += Points(*rule, progress);
    }
    return total;
}

void SampleAchieve::EnterWorld(int character, Replies& sync) const {
    const Store& store = Of(character);
    Replies daily = Daily(store);
    Replies out;
    bool dailyPlaced = false;
    for (WireMessage& m : sync) {
        if (m.id == kAchievements && !m.values.empty() && m.values[0].AsInt() == 0) {
            out.push_back(AchievementList(0, store.achievements));
        } else if (m.id == kDailyActivity) {
            // The whole stored block takes the place of the first daily message and the later ones
            // are dropped, so the data is not sent twice. A sync without a daily message gets none
            // added.
            if (!dailyPlaced) out.insert(out.end(), daily.begin(), daily.end());
            dailyPlaced = true;
        } else {
            out.push_back(std::move(m));
        }
    }
    sync = std::move(out);
}

SampleAchieve::Replies SampleAchieve::ClaimAchievements(Store& store, const Values& values) {
    std::vector<Achievement> changed;
    if (!values.empty())
        for (const WireValue& asked : values[0].list)
            for (Achievement& a : store.achievements)
                if (a.id == ID(asked) && a.complete && !a.reward) {
                    // Set before the copy is taken, so the message shows the reward as taken; it
                    // also keeps an id asked twice from being claimed twice.
                    a.reward = true;
                    changed.push_back(a);
                }
    // An empty list, not nullopt: OnRequest then returns an answer that holds no messages.
    if (changed.empty()) return {};
    return {AchievementList(1, changed)};
}

std::optional<SampleAchieve::Replies> SampleAchieve::ClaimDaily(Store& store, int rewardID) {
    const std::vector<int>& points = RewardPoints();
    const int total = Total(store);
    std::vector<int> taken;
    for (int id = 1; id <= static_cast<int>(points.size()); ++id)
        if ((rewardID == 0 || id == rewardID) && !store.claimed.count(id) && total >= points[static_cast<std::size_t>(id - 1)])
            taken.push_back(id);
    // From the start store, id 0 takes rewards 2 and 3, while id 1 (taken) or 4 (80 points) ends
    // here.
    if (taken.empty()) return std::nullopt;
    store.claimed.insert(taken.begin(), taken.end());
    return Daily(store);
}

std::optional<SampleAchieve::Replies> SampleAchieve::OnRequest(int character, const std::string& function,
                                                               const Values& values) {
    if (function == "UIAchievementRewards") return ClaimAchievements(Of(character), values);
    // Without values the id is -1, which matches no reward; 0 would ask for every reachable one.
    if (function == "UIDailyActivityReward") return ClaimDaily(Of(character), values.empty() ? -1 : ID(values[0]));
    if (function == "UIPlayerUpdateFlagManager") {
        const int flag = values.empty() ? 0 : ID(values[0]);
        if (flag == 1) return Replies{AchievementList(1, Of(character).achievements)};
        if (flag == 2) return Daily(Of(character));
    }
    return std::nullopt;
}

}  // namespace sampleserver
