#pragma once
// The sample game's world: the characters of the accounts and what the world
// server answers for them. It answers the requests of the main road (the
// name check and the character, its look, name, icon and main hero, entering
// and leaving a stage node, the stage result) and acknowledges every other
// request by echoing it. The transport (sockets, frames) is SampleServer's.
//
// A world request is one message kRequest: the name of the script function
// that sent it, then its values, the global argument tables included (see
// docs/CONTENT.md, "Sample game messages").
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SampleAccessory.h"
#include "SampleAchieve.h"
#include "SampleArena.h"
#include "SampleCollection.h"
#include "SampleCostume.h"
#include "SampleFriends.h"
#include "SampleGear.h"
#include "SampleGem.h"
#include "SampleGuild.h"
#include "SampleLoginSync.h"
#include "SampleMall.h"
#include "SampleMaze.h"
#include "SampleProtocol.h"
#include "SamplePuzzle.h"
#include "SampleSocial.h"
#include "SampleTower.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleWorld {
public:
    // Who is asking: the account entered and the world server it entered.
    struct Session {
        std::string account;
        int serverId = 0;
        std::string serverName;
    };
    using Replies = std::vector<native::WireMessage>;

    // Names are 2 to 12 characters (UTF-8 code points).
    static constexpr std::size_t kMinNameLength = 2;
    static constexpr std::size_t kMaxNameLength = 12;
    // Gold paid for a stage cleared, per star.
    static constexpr int kGoldPerStar = 50;

    SampleWorld();

    // The account "sample" with its character "Sampler" (id 1001).
    void AddSampleCharacters();
    bool HasCharacter(const std::string& account) const;
    // Removes the account's character; false when it had none.
    bool DeleteCharacter(const std::string& account);

    // The characters made on this server (every account but "sample") as a
    // JSON text, and read back from one: name, looks, level, experience,
    // portrait, change counts and currencies. False (with `error`) for a text
    // that is not such a file; nothing is taken from it then.
    std::string SaveCharacters() const;
    bool LoadCharacters(const std::string& text, std::string& error);

    // A character enters the world: its sheet, currencies, node states,
    // missions, then the end of the migration.
    Replies EnterWorld(const Session& session) const;
    // One request of a client that has entered the world.
    Replies OnRequest(const Session& session, const native::WireMessage& request);
    // A control command of the world ("war next"); false when it is none.
    bool Command(const std::string& line) { return m_guild.Command(line); }

    // The entry into the capital (node 100), as a character that enters the
    // world stands there.
    static native::WireMessage CapitalEntry();

private:
    struct NodeState {
        int stars = 0;
        int times = 0;
        int enterTimes = 0;
    };
    struct Visit {
        int node = 0;
        int team = 0;
        int friendId = 0;
        int bonusIndex = 0;
        int var1 = 0;
    };
    struct Character {
        int id = 0;
        std::string name;
        int gender = 0, face = 0, eyes = 0, hair = 0, hairColor = 0;
        int level = 1;
        int exp = 0;
        int icon = 1;
        int mainHero = 1001;
        int changeNameTimes = 0;
        int changeStyleTimes = 0;
        std::array<int, 4> closet{};
        std::map<int, std::int64_t> currencies;  // slot -> amount
        std::map<int, NodeState> nodes;
        std::set<int> clearedMissions;
        std::optional<Visit> visit;
        int expertPoint = kTalentPoints;  // unspent talent points
        std::map<int, std::pair<int, bool>> talents{{1, {1, true}}, {2, {1, true}}, {3, {1, true}}};  // group -> points, unlocked
        // The refine grids by part and rank, as the sync sends them: no buff,
        // and a candidate on rank p of part p.
        std::array<std::array<int, 4>, 4> fashionBuffs{};
        std::array<std::array<int, 4>, 4> refineBuffs{{{601, 0, 0, 0}, {0, 602, 0, 0}, {0, 0, 603, 0}, {0, 0, 0, 604}}};
        std::map<int, int> stonesLeft;  // star-stone slot -> amount left after lighting stars (the sample character)
        std::map<int, int> bagLeft;  // bag slot -> amount left after sales (the sample character)
        std::set<int> heartsGiven;   // the players given a heart since the server started (its day)
        SampleMall::State mall;      // its store records, orders, sign-in week and draws
        int pvpKeys = 3;             // its arena keys (SampleArena spends them)
        std::map<int, SampleLoginSync::HeroGrowth> heroes;  // hero id -> growth since the sync (the sample character)
        int mainKey = 30;            // keys left for stages (full again at every server start)
        std::array<int, 6> team{1001, 1002, 1003, 0, 0, 0};  // the first team's slots, sent at login
        std::array<int, 6> arenaTeam{};  // the arena team's slots (team 10), once set
        std::set<int> starRewards;   // the star achievements whose reward was taken
        std::array<SampleMaze::Group, SampleMaze::kGroups> hunts{};  // the maze treasure hunts
        int activityKeys = 30;       // keys of the tower and the event stages (SampleTower takes them)
        std::set<int> novicesUnlocked;  // tutorial types the server unlocked past the first four
        std::set<int> novicesLooked;    // tutorial types reported seen ("UINoviceLooked")
        int comment = 0;                // the store-rating answer: 0 never asked, 1 agreed, 2 declined
        // The last record the server sent of each item (container, slot)
        // since the login sync: told again after the sync at every entry, so
        // what the requests changed stays.
        std::map<std::pair<int, int>, native::WireMessage> itemRecords;
    };
    // A stage of the sample map road, in the order the road opens them.
    struct Stage {
        int node;
        int mission;
        int monsterTeam;  // the first wave of its one encounter (generator 1)
        int cost;         // keys an entry takes
        int reaches = 0;  // the map its first clear reaches (0: none)
    };

    using Values = std::vector<native::WireValue>;

    Replies Answer(const Session& session, const native::WireMessage& request);
    // Keeps the item records among a request's replies.
    static void Remember(Character& ch, const Replies& replies);
    // The talent rows and the refine grid's rows of a character, as the
    // login sync and the requests that change them send them.
    static Replies TalentRows(const Character& ch);
    static Replies BuffRows(const Character& ch);
    Replies CheckName(const std::string& name, const Character* renamed) const;
    Replies CreateCharacter(const Session& session, const Values& values);
    // Nothing for a node the sample world does not have (the request is then
    // acknowledged).
    Replies EnterNode(Character& ch, const Values& values);
    Replies ExitNode(Character& ch);
    // The exit part of a node: no gold, no drops.
    static native::WireMessage NodeExit(int node, int nodeType, int mission, const NodeState& state);
    // "UIEnterNode" with the friend raid team: the raid scene, a running raid
    // of the finder (the fifth value) and its keys; refused as a node not
    // open or without keys.
    Replies EnterRaid(Character& ch, const Values& values);
    // "UIEnterNode" with the guild raid team: the raid's boss scene with its
    // monster team, no keys; refused as a node not open for another scene.
    Replies EnterGuildRaid(Character& ch, const Values& values);
    // A raid scene's entry with its one monster team, and the visit kept.
    native::WireMessage RaidEntry(Character& ch, const Visit& visit, int monsterTeam, int nodeType);
    // The stage of the visit cleared, with 1 star and one more per star
    // target reported (at most 3).
    Replies StageResult(Character& ch, int starTargets);
    // Selling from the sample character's bag: the item's new amount (or its
    // removal), the gold it brought and the sell result; nothing for a slot
    // that holds nothing (the request is then acknowledged).
    Replies SellItem(Character& ch, int container, int slot, int count);
    // Using experience tomes from the bag on one of the sample heroes: the
    // tomes' new amount (or their removal), the hero with its experience
    // grown, and the use and hero results; nothing (the request is then
    // acknowledged) for anything but tomes the bag holds enough of.
    Replies UseItem(Character& ch, int container, int slot, int count, int hero);
    // A sample hero raised to `toStar` (at most 5; 6 from five stars is an
    // awakening, AwakenHero) for the evolve points of
    // every step, taken from the character; nothing (acknowledged) for a
    // target not above its stars or points short.
    Replies EvolveHero(Character& ch, int hero, int toStar);
    // Awakening a five-star sample hero to six stars: the points and the
    // bag's items charged, the hero and the changed bag slots sent, then the
    // item reply 33; a shortfall is refused (acknowledged unchanged).
    Replies AwakenHero(Character& ch, int hero);
    // A sample hero's astrolabe star lit: only the next star of its page, for
    // its star stones; the stones' new amounts, the hero, then the item reply
    // 30 with the star; nothing (acknowledged) otherwise.
    Replies LightStar(Character& ch, int hero, int starId);
    // "UIExpertPoint"(code, group, points): 1 sets a group's points (more
    // than it holds, within its levels and the unspent points), 2 unlocks a
    // group for its gold, 0 resets every group and returns its points. The
    // sheet and every talent row follow; nothing (acknowledged) for a
    // request that cannot go through.
    Replies Talents(Character& ch, int code, int group, int points);
    // "UIHandleBuffRefine"(sub-command, part, rank): 0 unlocks the next rank
    // of a part, 1 refines an unlocked rank, 2 applies its candidate; the
    // gems charged, then the wallet and the four grid rows. Nothing
    // (acknowledged) for a request that cannot go through.
    Replies Refine(Character& ch, int code, int part, int rank);
    // A sample hero's skill of a class raised one rank (to `rank`) for its
    // gold; nothing (acknowledged) for another rank, past rank 3 or gold short.
    Replies RaiseSkill(Character& ch, int hero, int rank, int spellClass);

    // The node entry message (message kNodeInfo with update type 0).
    static native::WireMessage NodeEntry(const Visit& visit, const Stage* stage, const NodeState& state,
                                         native::WireValue detail);
    native::WireMessage Sheet(const Character& ch) const;
    // Message kOpenFeatures with every feature once the character has
    // cleared stage kFeaturesStage; without values before.
    static native::WireMessage OpenFeatures(const Character& ch);
    native::WireMessage Currencies(const Character& ch) const;
    // The hearts the character has left to give today and those it has given.
    native::WireMessage Hearts(const Character& ch) const;
    native::WireMessage NodeStateOf(const Character& ch, int node) const;
    native::WireMessage MissionState(int mission, int state) const;
    // Missions with their state: cleared (1) and the next one open (2).
    Replies Missions(const Character& ch) const;
    // The star achievements: their progress by the stars earned, and the
    // claim of those complete whose reward was not taken yet.
    native::WireMessage StarAchievements(const Character& ch) const;
    Replies ClaimStarRewards(Character& ch, const Values& values);
    const Stage* StageOf(int node) const;
    bool NameTaken(const std::string& name, const Character* except) const;

    // A character of this world or a sample player, by id or else by name.
    std::optional<SampleSocial::Speaker> FindSpeaker(int id, const std::string& name) const;

    std::map<std::string, Character> m_characters;  // by account
    std::vector<Stage> m_stages;
    int m_nextCharacterId = 2001;
    SampleArena m_arena;
    SampleCollection m_collection;
    SampleCostume m_costume;
    SamplePuzzle m_puzzle;
    SampleAchieve m_achieve;
    SampleExpedition m_expedition;
    SampleGuild m_guild;
    SampleFriends m_friends;
    SampleGear m_gear;
    SampleGem m_gem;
    SampleAccessory m_accessories;
    SampleSocial m_social{[this](int id, const std::string& name) { return FindSpeaker(id, name); }};
};

}  // namespace sampleserver
