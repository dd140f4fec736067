#pragma once
// The sample world's guilds: four guilds to join (two free to join, two by
// application, one of them full), the guilds its characters found, their
// members, logs and donations, and what the world server answers for them:
// the guild list and the search, applying and joining, creation (paid in
// diamonds), the own guild's data, members and log, the announcement, the
// recruitment text and the join setting, leaving, dissolving, donating and
// clearing the donation cooldown; the guild skills (marking, researching and
// using them, and finishing a research or a cool-down for diamonds); the
// raid (its attack is accepted with the boss scene asked for; unlocking the
// next mode is paid in diamonds); the member list with its applicants, rank
// changes, the leader's hand-over, jobs, kicks and accepting or rejecting
// applications. A guild a character founds starts with three sample recruits
// (R1) and two sample applicants.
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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SampleFight.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver { class SampleGuildWar; }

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
    static constexpr int kRaidUnlockPrice[3] = {0, 500, 1000};  // diamonds (e321, e322)
    static constexpr int kSpeedUpUnit = 10;        // diamonds an hour begun (e77_FamilyClearResearchTimeUnit)

    // Who asks: the character and its wallet.
    struct Asker {
        int id = 0;
        std::string name;
        int level = 1;
        std::map<int, std::int64_t>* currencies = nullptr;
        // Its guild war team as the server knows it (none: the sample's
        // heroes 1001 to 1004).
        std::vector<SampleFight::HeroValues> heroes;
    };

    struct Member {
        int id = 0;
        std::string name;
        int level = 1;
        int rank = 1;  // EGuildMemberRank
        int lastLogin = 0;  // seconds since 1970; 0 online
        int joinTime = 0;   // when it joined the guild
        bool joinWar = false;
        bool showScore = false;  // the last war's result is to be shown
        int warFights = 0;       // fights made in the war
        int donateTime = 0;
        std::vector<int> donate{1, 4, 5};  // donation rows of groups 1 to 3
        // The hero its record shows: the first of its war team.
        int shownHero = 1001, shownLevel = 20, shownStar = 3;
    };
    // A guild's progress in a skill group.
    struct Skill {
        int level = 1, exp = 100;
        int researchEnd = 0, cdEnd = 0;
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
        int warID = 0, warPoint = 0, warRank = 0;
        std::map<int, Member> roster;  // the world's characters in it
        std::map<int, Member> applicants;
        int jobs[4] = {0, 0, 0, 0};    // holders of the four jobs
        std::map<int, Skill> skills{{1, {}}, {2, {}}, {3, {}}};
        int markedSkill = 0, usedSkill = 0, usedUntil = 0;
        // The raid: damage today, the mode and who unlocked it, the next mode and who unlocked it.
        int raidDamage = 0, raidMode = 0, raidModeBy = 0, raidNextMode = 1, raidNextBy = 0;
        std::vector<LogLine> log;
        int Count() const { return members + static_cast<int>(roster.size()); }
    };

    SampleGuild();
    ~SampleGuild();

    // The answer to a guild request; none when it is not one (the world then
    // acknowledges it). `paid` is set when it changed the wallet.
    std::optional<Replies> OnRequest(const Asker& me, const std::string& function, const Values& values, bool& paid);

    // A control command: "war next" moves every guild war one phase on.
    bool Command(const std::string& line);

    // The guild messages, for the guild war: a server event with its values,
    // a result, a refusal with its war code, a summary of that data kind, a member.
    static native::WireMessage FlowOf(int code, Values values);
    static native::WireMessage ResultOf(int guild, int type, bool success);
    static native::WireMessage RefusalOf(int guild, int type, int code);
    static native::WireMessage SummaryOf(int kind, const Guild& g);
    static native::WireMessage MemberOf(const Guild& g, const Member& m);

    // For tests of the sample world: a guild by id, and the guild of a character.
    Guild* Find(int id);
    Guild* GuildOf(int character);

private:
    Replies List(const Asker& me, const std::string& search);
    Replies Join(const Asker& me, int guildId);
    Replies Create(const Asker& me, const std::string& name, int flag, bool& paid);
    Replies Donate(const Asker& me, Guild& g, Member& m, int group, bool& paid);
    std::optional<Replies> Skills(const Asker& me, Guild& g, Member& m, const std::string& function,
                                  const Values& values, bool& paid);
    std::optional<Replies> Raid(const Asker& me, Guild& g, Member& m, const std::string& function, const Values& values,
                                bool& paid);
    std::optional<Replies> Manage(Guild& g, Member& m, const std::string& function, const Values& values);

    std::unique_ptr<SampleGuildWar> m_war;
    std::vector<Guild> m_guilds;
    std::map<int, int> m_applied;   // character -> guild applied to
    std::map<int, int> m_leftAt;    // character -> when it left a guild
    int m_nextId = 401;
    int m_nextRecruit = 9101;  // ids of the sample recruits and applicants
};

}  // namespace sampleserver
