#pragma once
// The sample world's mail and chat: each character's mailboxes as the world
// server keeps them (the mails of the login sync, older pages of the guild,
// event and system boxes, what read, collect, recycle and remove did to
// them), the three chat channels every character shares, the private lines
// it echoes back to the writer, and the hub's ticker. It keeps the chat
// rules itself: a line is at most kMaxChatLength characters (longer ones are
// dropped) and a character speaks at most once in kChatInterval seconds
// (sooner lines are refused with the seconds still to wait).
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleSocial {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;
    using Clock = std::chrono::steady_clock;

    // A character as the lines and mails it writes name it.
    struct Speaker {
        int id = 0;
        std::string name;
        int level = 1, gender = 0, icon = 0;
    };
    // Finds a character by id or by name (the world's and the sample players).
    using Lookup = std::function<std::optional<Speaker>(int id, const std::string& name)>;

    static constexpr int kMailPage = 10;        // older mails a box gives a page
    static constexpr int kOlderMails = 10;      // older mails of each of the guild, event and system boxes
    static constexpr int kMaxChatLength = 60;   // characters
    static constexpr int kChatInterval = 5;     // seconds (the sample's Parameter 262)
    static constexpr std::size_t kChannelKeep = 50;

    explicit SampleSocial(Lookup lookup) : m_lookup(std::move(lookup)) {}

    // The login sync's mails of a character as its mailboxes hold them now:
    // read, collected or recycled as the requests left them, removed ones left
    // out.
    void EnterWorld(int character, Replies& sync) const;
    // The answer to a mail or chat request of `me`; none when it is not one
    // (the world answers it then).
    std::optional<Replies> OnRequest(const Speaker& me, const std::string& function, const Values& values);

    // The sample world's clock, in seconds since 1970, as the lines are
    // stamped: the time base the sample's content is dated on (its mails,
    // friends, arena history and shop) plus the whole seconds the server has
    // run. The world tells it to the client at every entry (ClockMessage).
    static constexpr int kTimeBase = 1'700'000'000;
    static int Now();
    // Message kWorldClock with the clock now.
    static native::WireMessage ClockMessage();

private:
    struct Mail {
        int box = 0;
        int status = 0;        // EMailStatusType
        bool item = false;     // an attachment still to collect
    };
    struct Mailbox {
        bool made = false;
        std::map<int, Mail> mails;  // by id
        std::set<int> sent;         // ids the client has been given
    };
    struct Line {
        Speaker who;
        std::string text;
        int time = 0;
    };

    Mailbox& BoxOf(int character);
    Replies RequestMail(Mailbox& mail, int box);
    Replies MailAction(Mailbox& mail, const Values& values);
    Replies Chat(const Speaker& me, const Values& values);
    Replies Channels(const std::vector<int>& channels) const;
    Replies Ticker(const Speaker& me);
    static native::WireMessage PersonalEcho(const Speaker& partner, const std::string& text);
    static native::WireValue LineMap(int channel, const Line& line);

    Lookup m_lookup;
    std::map<int, Mailbox> m_mail;  // by character id
    std::array<std::deque<Line>, 3> m_channels;
    std::map<int, Clock::time_point> m_lastLine;  // by character id
    std::map<int, std::size_t> m_tickerSeen;      // world-1 lines each character's ticker has had
    std::size_t m_worldLines = 0;                 // world-1 lines ever said
};

}  // namespace sampleserver
