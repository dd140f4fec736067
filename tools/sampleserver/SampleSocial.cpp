/*
 * Answers a character's mail and chat requests from state held in memory. OnRequest picks the
 * handler by function name and returns nothing when the request is left to the world. Mail
 * requests go through BoxOf, which fills a character's mailboxes once; RequestMail and MailAction
 * then change that copy, and EnterWorld writes it back over the mails of the next login sync. Chat
 * lines go into one queue per channel, shared by the characters, from which Channels and Ticker
 * build their replies.
 */
#include "SampleSocial.h"

#include <algorithm>

#include "SampleLoginSync.h"
#include "SampleProtocol.h"
#include "SampleWords.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

// Mail action codes (EMailAction) and their results (EMailActionResult).
constexpr int kRead = 1, kGet = 2, kRecycle = 5, kRemove = 7;
constexpr int kResultRead = 0, kResultGot = 1, kResultRecycle = 2, kResultRemoved = 4;
constexpr int kStatusNew = 0, kStatusRead = 1, kStatusGot = 2, kStatusRemoving = 3;
constexpr int kRecycleBox = 4;
// Also the highest channel number: Chat uses it as the upper bound before indexing m_channels,
// which has three queues.
constexpr int kGuildChannel = 2;
constexpr int kTextMsgSpeedFast = 3016;
constexpr int kPotion = 24001;

std::pair<WireValue, WireValue> Entry(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }
WireValue Int(std::int64_t v) { return WireValue::Int(v); }
int IntAt(const std::vector<WireValue>& values, std::size_t k) {
    return k < values.size() ? static_cast<int>(values[k].AsInt()) : 0;
}
std::string TextAt(const std::vector<WireValue>& values, std::size_t k) {
    return k < values.size() ? values[k].AsString() : std::string();
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once and the chat limit is in characters, not bytes.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Older mail k (1-based) of a box: a potion on the odd ones of the system box.
int OlderId(int box, int k) { return 1000 + box * 100 + k; }
// Value 10 is 0 when an item is attached and -1 when not, and values 7 and 9 hold box and status;
// BoxOf and EnterWorld rely on the same positions. The item rule must match the one BoxOf uses for
// older mails, or the server would refuse to collect an item the client was shown.
WireMessage OlderMail(int box, int k, const SampleSocial::Speaker& keeper) {
    const bool item = box == 3 && k % 2 == 1;
    return {kMail,
            {Int(OlderId(box, k)), Int(keeper.id), WireValue::String(keeper.name), Int(20), Int(1), Int(3), Int(box),
             Int(box), WireValue::String("Older mail " + std::to_string(k)), Int(kStatusRead), Int(item ? 0 : -1),
             Int(item ? kPotion : 0), Int(item ? 1 : 0), Int(1690000000 + k)}};
}

}  // namespace

namespace {
// When the server started: its world's clock counts from then.
const SampleSocial::Clock::time_point g_started = SampleSocial::Clock::now();
}  // namespace

int SampleSocial::Now() {
    const auto ran = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - g_started).count();
    return kTimeBase + static_cast<int>(ran);
}

// Sends the time, the second of the day and the weekday. At the time base, 1700000000 is day 19675
// plus 80000 seconds, and (19675 + 4) % 7 gives 2, a Tuesday.
native::WireMessage SampleSocial::ClockMessage() {
    const int now = Now();
    constexpr int kDay = 86400;
    // 1970-01-01 was a Thursday (day 4 of a week from Sunday).
    return {kWorldClock, {Int(now), Int(now % kDay), Int((now / kDay + 4) % 7)}};
}

// The made flag keeps this to one filling per character; filling again would bring back removed
// mails and collected items. Mails of the login sync count as sent at once, since the client gets
// them on entry, while older ones stay unsent until RequestMail hands them out.
SampleSocial::Mailbox& SampleSocial::BoxOf(int character) {
    Mailbox& mail = m_mail[character];
    if (mail.made) return mail;
    mail.made = true;
    for (int m = 1; m <= SampleLoginSync::kMails; ++m) {
        const WireMessage sync = SampleLoginSync::MailMessage(m);
        const int id = static_cast<int>(sync.values[0].AsInt());
        mail.mails[id] = {static_cast<int>(sync.values[7].AsInt()), static_cast<int>(sync.values[9].AsInt()),
                          sync.values[10].AsInt() == 0};
        mail.sent.insert(id);
    }
    for (int box = 1; box <= 3; ++box)
        for (int k = 1; k <= kOlderMails; ++k) mail.mails[OlderId(box, k)] = {box, kStatusRead, box == 3 && k % 2 == 1};
    return mail;
}

// Looks the character up without creating a mailbox: if no request has filled one yet, the sync is
// already right and stays as it is.
void SampleSocial::EnterWorld(int character, Replies& sync) const {
    auto box = m_mail.find(character);
    if (box == m_mail.end() || !box->second.made) return;
    const std::map<int, Mail>& mails = box->second.mails;
    // Removed mails must go first, because the loop below calls mails.at() for each mail left,
    // which throws on an unknown id. Both steps use the same size test, so they agree on which
    // messages are mails.
    std::erase_if(sync, [&mails](const WireMessage& m) {
        return m.id == kMail && m.values.size() > 12 && mails.count(static_cast<int>(m.values[0].AsInt())) == 0;
    });
    for (WireMessage& m : sync) {
        if (m.id != kMail || m.values.size() <= 12) continue;
        const Mail& now = mails.at(static_cast<int>(m.values[0].AsInt()));
        m.values[7] = Int(now.box);
        m.values[9] = Int(now.status);
        if (!now.item) m.values[10] = Int(-1), m.values[11] = Int(0), m.values[12] = Int(0);
    }
}

std::optional<SampleSocial::Replies> SampleSocial::OnRequest(const Speaker& me, const std::string& function,
                                                             const Values& values) {
    if (function == "UIRequestMail") return RequestMail(BoxOf(me.id), IntAt(values, 0));
    if (function == "UIMailAction") return MailAction(BoxOf(me.id), values);
    if (function == "UIMailSearchName") {
        // The answer is id 0 both when nobody has that name and when the name is the asker's own.
        const std::optional<Speaker> found = m_lookup(0, TextAt(values, 0));
        return Replies{{kMailSearchResult, {Int(found && found->id != me.id ? found->id : 0)}}};
    }
    if (function == "UISendMail") {
        const std::optional<Speaker> to = m_lookup(IntAt(values, 0), std::string());
        if (!to) return std::nullopt;
        return Replies{PersonalEcho(*to, TextAt(values, 1))};
    }
    if (function == "UIChat") return Chat(me, values);
    if (function == "UIChatUpdate") return Channels({0, 1, kGuildChannel});
    if (function == "UIGuildChannelUpdate") return Channels({kGuildChannel});
    if (function == "UIMenuChannelUpdate") {
        // With no new lines the request falls through to the world's own answer instead of getting
        // an empty ticker.
        Replies ticker = Ticker(me);
        if (!ticker.empty()) return ticker;
    }
    return std::nullopt;
}

// Gives out the older mails of a box that are still in it and were not sent before, then adds the
// end message once nothing in the box is unsent. A repeated request therefore gets the end message
// alone.
SampleSocial::Replies SampleSocial::RequestMail(Mailbox& mail, int box) {
    Replies replies;
    Speaker keeper;
    keeper.id = 9001;
    keeper.name = SampleWords::Name("Keeper");
    for (int k = 1; k <= kOlderMails && static_cast<int>(replies.size()) < kMailPage; ++k) {
        const int id = OlderId(box, k);
        auto it = mail.mails.find(id);
        if (it == mail.mails.end() || mail.sent.count(id) || it->second.box != box) continue;
        mail.sent.insert(id);
        replies.push_back(OlderMail(box, k, keeper));
    }
    bool more = false;
    for (const auto& [id, m] : mail.mails)
        if (m.box == box && !mail.sent.count(id)) more = true;
    if (!more) replies.push_back({kMailSyncEnd, {}});
    return replies;
}

// Applies one action to each listed mail and reports only the ids it took effect on or agreed to;
// the others are skipped without an error. An action outside the four in the table is acknowledged
// with its own values and changes nothing.
SampleSocial::Replies SampleSocial::MailAction(Mailbox& mail, const Values& values) {
    const int box = IntAt(values, 0);
    const int action = IntAt(values, 2);
    std::vector<int> asked;
    if (values.size() > 3)
        for (const WireValue& id : values[3].list) asked.push_back(static_cast<int>(id.AsInt()));
    const std::map<int, int> results = {{kRead, kResultRead}, {kGet, kResultGot}, {kRecycle, kResultRecycle},
                                        {kRemove, kResultRemoved}};
    const auto result = results.find(action);
    if (result == results.end()) return {{kRequestAck, values}};
    WireValue done = WireValue::List();
    for (int id : asked) {
        auto it = mail.mails.find(id);
        // A known mail must lie in the box the request names. An unknown id passes only when it is
        // read in box 0.
        if (it == mail.mails.end() ? !(action == kRead && box == 0) : it->second.box != box) continue;
        // A conversation's partner (the friend box) is read on the device; the server agrees.
        if (it == mail.mails.end()) {
            done.list.push_back(Int(id));
            continue;
        }
        Mail& m = it->second;
        // Only a new mail becomes read, so reading a collected or recycled one does not set its
        // status back.
        if (action == kRead && m.status == kStatusNew) m.status = kStatusRead;
        if (action == kGet) {
            if (!m.item) continue;
            m.item = false;
            m.status = kStatusGot;
        }
        if (action == kRecycle) {
            // A mail with an item still attached cannot be recycled, so the item has to be
            // collected before the mail can reach the box it is removed from.
            if (m.item || box == kRecycleBox) continue;
            m.box = kRecycleBox;
            m.status = kStatusRemoving;
        }
        if (action == kRemove) {
            if (box != kRecycleBox) continue;
            // The erase ends the life of both it and m; only the copied id may be used after this.
            mail.mails.erase(it);
        }
        done.list.push_back(Int(id));
    }
    return {{kMailActionResult, {Int(box), Int(result->second), std::move(done), WireValue::Bool(true)}}};
}

WireMessage SampleSocial::PersonalEcho(const Speaker& partner, const std::string& text) {
    return {kPersonalLine,
            {WireValue::Map({Entry("ID", Int(partner.id)), Entry("Name", WireValue::String(partner.name)),
                             Entry("LV", Int(partner.level)), Entry("Gender", Int(partner.gender)),
                             Entry("Icon", Int(partner.icon))}),
             Int(Now()), WireValue::String(text)}};
}

WireValue SampleSocial::LineMap(int channel, const Line& line) {
    return WireValue::Map({Entry("ChannelType", Int(channel)), Entry("ID", Int(line.who.id)),
                           Entry("Name", WireValue::String(line.who.name)), Entry("Message", WireValue::String(line.text)),
                           Entry("LV", Int(line.who.level)), Entry("Gender", Int(line.who.gender)),
                           Entry("Icon", Int(line.who.icon)), Entry("SpeakTime", Int(line.time))});
}

// A line starts the waiting time only once it is accepted: empty, too long or refused lines,
// unknown partners and bad channels leave m_lastLine alone. Private and channel lines share one
// timer per character.
SampleSocial::Replies SampleSocial::Chat(const Speaker& me, const Values& values) {
    const int type = IntAt(values, 0), channel = IntAt(values, 1), target = IntAt(values, 2);
    const std::string text = TextAt(values, 3);
    // Too long a line is dropped, as the client drops it.
    if (text.empty() || CodePoints(text) > static_cast<std::size_t>(kMaxChatLength)) return {};
    const Clock::time_point now = Clock::now();
    if (auto last = m_lastLine.find(me.id); last != m_lastLine.end()) {
        const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - last->second).count();
        // Whole seconds are cut off, so 2.9 seconds after the last line counts as 2 and the reply
        // says 3 more to wait.
        if (since < kChatInterval) return {{kChatRefused, {Int(kTextMsgSpeedFast), Int(kChatInterval - since)}}};
    }
    if (type == 1) {
        const std::optional<Speaker> partner = m_lookup(target, std::string());
        if (!partner) return {};
        m_lastLine[me.id] = now;
        return {PersonalEcho(*partner, text)};
    }
    if (channel < 0 || channel > kGuildChannel) return {};
    m_lastLine[me.id] = now;
    std::deque<Line>& lines = m_channels[static_cast<std::size_t>(channel)];
    lines.push_back({me, text, Now()});
    if (lines.size() > kChannelKeep) lines.pop_front();
    // Counts every world line ever accepted, also those dropped from the queue, so that Ticker can
    // tell how many are new.
    if (channel == 0) ++m_worldLines;
    return Channels({channel});
}

SampleSocial::Replies SampleSocial::Channels(const std::vector<int>& channels) const {
    WireValue list = WireValue::List();
    for (int channel : channels)
        for (const Line& line : m_channels[static_cast<std::size_t>(channel)]) list.list.push_back(LineMap(channel, line));
    return {{kChannelLines, {std::move(list)}}};
}

// Compares the running count with what this character has had. With 3 seen and 60 said, 57 are new
// but only the 50 kept can be sent; the older 7 are passed over. A first request starts from 0 and
// gets all lines still kept.
SampleSocial::Replies SampleSocial::Ticker(const Speaker& me) {
    std::size_t& seen = m_tickerSeen[me.id];
    const std::deque<Line>& world = m_channels[0];
    // The lines said since this ticker last asked that are still kept.
    const std::size_t fresh = std::min(m_worldLines - std::min(seen, m_worldLines), world.size());
    seen = m_worldLines;
    if (fresh == 0) return {};
    WireValue list = WireValue::List();
    for (std::size_t i = world.size() - fresh; i < world.size(); ++i) list.list.push_back(LineMap(0, world[i]));
    return {{kTickerLines, {std::move(list)}}};
}

}  // namespace sampleserver
