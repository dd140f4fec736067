#pragma once
// The sample world's guilds: four guilds to join (two free to join, two by
// application, one of them full), the guilds its characters found, their
// members, logs and donations, and what the world server answers for them:
// the guild list and the search, applying and joining, creation (paid in
// diamonds), the own guild's data, members and log, the announcement, the
// recruitment text and the join setting, leaving, dissolving, donating and
// clearing the donation cooldown.
//
// It refuses as the guild result receiver reads it: a rank without the
// function (error code 1), a guild at war (code 3: leaving from the
// preparation on for a member entered for the war, dissolving from the
// preparation on), a wallet too small (code 21), and the text reasons
// "family is full", "haven family", "haven name", "family name limit" and
// "cd time".
//
// Its answers go to the client as kGuildFlow messages: a server event code
// and the values the receiver reads from the script stack.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleGuild {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    static constexpr int kCreatePrice = 500;       // diamonds (the sample's e151_FamilyCreateGold)
    static constexpr int kClearDonatePrice = 50;   // diamonds (e82_FamilyDonateClearTimeCost)
    static constexpr int kDonateCooldown = 3600;   // seconds a donation adds to the cooldown
    static constexpr int kDonateLimit = 7200;      // cooldown above which donating is refused (e81, 120 min)
    static constexpr int kMaxNameBytes = 24;
    static constexpr int kLeaveCooldown = 0;       // seconds before a character that left may join again

    // Who asks: the character and its wallet.
    struct Asker {
        int id = 0;
        std::string name;
        int level = 1;
        std::map<int, std::int64_t>* currencies = nullptr;
    };

    struct Member {
        int id = 0;
        std::string name;
        int level = 1;
        int rank = 1;  // EGuildMemberRank
        bool joinWar = false;
        int donateTime = 0;
        std::vector<int> donate{1, 4, 5};  // donation rows of groups 1 to 3
    };
    struct LogLine {
        int date = 0, type = 0, para1 = 0, para2 = 0;
        std::string str1, str2;
    };
    struct Guild {
        int id = 0;
        std::string name;
        int level = 1;
        int flag = 0x10101;
        int cap = 22;
        int members = 0;  // listed count of the sample guilds' own (unlisted) members
        int force = 0;
        int rank = 1;
        int createTime = 0;
        bool freeJoin = false;
        int leaderID = 0;
        std::string leaderName;
        std::string info, recruit;
        int exp = 0, gold = 0;
        int warState = 0;  // EFamilyWarState
        std::map<int, Member> roster;  // the world's characters in it
        std::vector<LogLine> log;
        int Count() const { return members + static_cast<int>(roster.size()); }
    };

    SampleGuild();

    // The answer to a guild request; none when it is not one (the world then
    // acknowledges it). `paid` is set when it changed the wallet.
    std::optional<Replies> OnRequest(const Asker& me, const std::string& function, const Values& values, bool& paid);

    // For tests of the sample world: a guild by id, and the guild of a character.
    Guild* Find(int id);
    Guild* GuildOf(int character);

private:
    Replies List(const Asker& me, const std::string& search);
    Replies Join(const Asker& me, int guildId);
    Replies Create(const Asker& me, const std::string& name, int flag, bool& paid);
    Replies Donate(const Asker& me, Guild& g, Member& m, int group, bool& paid);

    std::vector<Guild> m_guilds;
    std::map<int, int> m_applied;   // character -> guild applied to
    std::map<int, int> m_leftAt;    // character -> when it left a guild
    int m_nextId = 401;
};

}  // namespace sampleserver
