/*
 * Keeps hero comments, likes and star votes in memory and turns them into the messages sent to the
 * client. OnRequest checks a request, changes the store, then returns a full resend built by
 * Comments or AllRatings; EnterWorld uses the same two, so a login and an update share one path.
 * Votes are held twice, summed by hero in m_ratings and singly by character in m_own, and a new
 * vote must update both. Arguments are read by position through At, which gives nil past the end
 * of a short list.
 */
#include "SampleCollection.h"

#include <algorithm>
#include <cstdlib>

#include "SampleProtocol.h"
#include "SampleSocial.h"

namespace sampleserver {

namespace {

using native::WireMessage;
using native::WireValue;

WireValue I(std::int64_t v) { return WireValue::Int(v); }
WireValue S(const std::string& v) { return WireValue::String(v); }

// The nil is static because a reference to it is returned and has to outlive the call.
const WireValue& At(const SampleCollection::Values& values, std::size_t k) {
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}
// A number may arrive as text: "12" reads as 12, and text without a leading number as 0, which
// matches no hero or comment id, since both start at 1.
std::int64_t IntAt(const SampleCollection::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt();
}
bool TrueAt(const SampleCollection::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return v.kind == WireValue::Kind::Bool ? v.b : IntAt(values, k) != 0;
}

// The kind always lands at position 0: -1 clears, 0 is a comment, 1 one of its likers, 2 ends that
// comment and 3 ends the batch.
WireMessage CommentEvent(int kind, std::vector<WireValue> values = {}) {
    values.insert(values.begin(), I(kind));
    return {kCollectionComment, std::move(values)};
}

}  // namespace

SampleCollection::SampleCollection() {
    const int ago = SampleSocial::Now() - 3 * 24 * 3600;
    // Hero 1001: four comments of 5, 9, 9 and 2 likes; hero 1002: one of 1000
    // likes whose author and text carry rich-text tags.
    struct Seed {
        int hero, author;
        const char* name;
        const char* text;
        int likes;
    };
    const Seed seeds[] = {{1001, 2001, "Alice", "A steady guard.", 5},
                          {1001, 2002, "Bob", "Best tank in the game.", 9},
                          {1001, 2003, "Carol", "Shield up!", 9},
                          {1001, 2004, "Dave", "Slow but sure.", 2},
                          {1002, 2005, "<color=#FF0000>Mallory</color>", "<size=80>huge</size> words", 1000}};
    for (const Seed& s : seeds) {
        Comment c;
        c.id = m_nextComment++;
        c.hero = s.hero;
        c.author = s.author;
        c.name = s.name;
        c.level = 20;
        c.text = s.text;
        c.time = ago + c.id * 60;
        c.likes = s.likes;
        // Each seeded comment is liked by the next author in the list: comment 1 by 2002, and
        // comment 5 wraps round to 2001.
        c.likers = {2001 + c.id % 5};
        m_comments.push_back(std::move(c));
    }
    // Hero 1001 has two votes of 2 and 3 stars: 2.5 on average.
    m_ratings[1001] = {5, 2};
}

SampleCollection::Replies SampleCollection::Comments() const {
    Replies replies;
    replies.push_back(CommentEvent(-1));
    for (const Comment& c : m_comments) {
        replies.push_back(CommentEvent(0, {I(c.id), I(c.hero), I(c.author), S(c.name), I(c.level), I(c.gender), I(c.icon),
                                           S(c.text), I(c.time), I(c.likes)}));
        for (int liker : c.likers) replies.push_back(CommentEvent(1, {I(c.id), I(liker)}));
        replies.push_back(CommentEvent(2, {I(c.id)}));
    }
    replies.push_back(CommentEvent(3));
    return replies;
}

WireMessage SampleCollection::Ratings(int kind, int character) const {
    WireValue data = WireValue::List();
    const auto entry = [&data](int hero, int tenths) {
        data.list.push_back(WireValue::Map({{S("HeroID"), I(hero)}, {S("AppraiseScore"), I(tenths)}}));
    };
    if (kind == 0) {
        // Averages go out in tenths of a star with the rest cut off: 5 stars from 2 votes give 25,
        // and 10 from 3 give 33. The count check also keeps the division from zero.
        for (const auto& [hero, r] : m_ratings)
            if (r.count > 0) entry(hero, r.sum * 10 / r.count);
    } else if (kind == 1) {
        // Own scores use the same tenths, so 4 stars are sent as 40. A character without votes
        // gets an empty list.
        if (auto own = m_own.find(character); own != m_own.end())
            for (const auto& [hero, score] : own->second) entry(hero, score * 10);
    }
    return {kCollectionAppraise, {I(kind), std::move(data)}};
}

SampleCollection::Replies SampleCollection::AllRatings(int character) const {
    return {Ratings(-1, character), Ratings(0, character), Ratings(1, character)};
}

SampleCollection::Replies SampleCollection::EnterWorld(int character) const {
    Replies replies = Comments();
    for (WireMessage& m : AllRatings(character)) replies.push_back(std::move(m));
    return replies;
}

std::optional<SampleCollection::Replies> SampleCollection::OnRequest(const Asker& me, const std::string& function,
                                                                     const Values& values) {
    if (function == "UIAddHeroDiscussComment") {
        const int hero = static_cast<int>(IntAt(values, 0));
        const std::string text = At(values, 1).AsString();
        const int now = SampleSocial::Now();
        // Times are in seconds, so a comment 599 seconds old still blocks the next one and one 600
        // seconds old does not. Only the same author on the same hero counts.
        const bool cooling = std::any_of(m_comments.begin(), m_comments.end(), [&](const Comment& c) {
            return c.author == me.id && c.hero == hero && now - c.time < kCommentCoolMinutes * 60;
        });
        if (hero < 1 || text.empty() || cooling) return std::nullopt;
        Comment c;
        c.id = m_nextComment++;
        c.hero = hero;
        c.author = me.id;
        c.name = me.name;
        c.level = me.level;
        c.gender = me.gender;
        c.icon = me.icon;
        c.text = text;
        c.time = now;
        m_comments.push_back(std::move(c));
        return Comments();
    }
    if (function == "UIUpdateCollectionCommentLikes") {
        const int id = static_cast<int>(IntAt(values, 0));
        auto it = std::find_if(m_comments.begin(), m_comments.end(), [id](const Comment& c) { return c.id == id; });
        if (it == m_comments.end() || !TrueAt(values, 1) ||
            std::find(it->likers.begin(), it->likers.end(), me.id) != it->likers.end())
            return std::nullopt;
        // The list and the counter grow together, but seeded counters start above their list's
        // length, so likes cannot be recomputed from likers.
        it->likers.push_back(me.id);
        ++it->likes;
        return Comments();
    }
    if (function == "UIUpdateCollectionAppraise") {
        const int hero = static_cast<int>(IntAt(values, 0));
        const int score = static_cast<int>(IntAt(values, 1));
        std::map<int, int>& own = m_own[me.id];
        if (hero < 1 || score < 1 || score > 5 || own.count(hero) != 0) return std::nullopt;
        own[hero] = score;
        // A hero without votes gets a zeroed Rating here, so the first vote needs no special case.
        Rating& r = m_ratings[hero];
        r.sum += score;
        ++r.count;
        return AllRatings(me.id);
    }
    return std::nullopt;
}

}  // namespace sampleserver
