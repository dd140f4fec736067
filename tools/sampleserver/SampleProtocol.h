#pragma once
// Message ids of the sample game's login and world servers (the table in
// docs/CONTENT.md, "Wire format", lists their values).
#include <array>
#include <cstdint>

namespace sampleserver {

enum MessageId : std::uint16_t {
    // login server
    kLoginRequest = 1,        // C->S mode, account, token, device, platform
    kLoginResult = 2,         // S->C result (1 accepted, else an account login code), encrypted flag
    kWorldServerList = 3,     // S->C list of world server maps
    kConfirmEnterWorld = 4,   // C->S world server id
    kEnterWorldTicket = 5,    // S->C world server id, address, port, ticket
    kEnterWorldRefused = 6,   // S->C world server id, account login code
    kDeleteAccount = 7,       // C->S (nothing)
    kDeleteAccountResult = 8, // S->C deleted flag
    // world server
    kEnterWorld = 101,        // C->S account, ticket
    kEnterWorldResult = 102,  // S->C world login error (0 none), parameter
    kNoCharacter = 103,       // S->C (nothing)
    kCharacterSheet = 104,    // S->C the character sheet map
    kMigrationEnd = 105,      // S->C account, character id, world server id, world server name
    kCheckNameResult = 106,   // S->C name, result (kName* below)
    kCurrencyData = 107,      // S->C map: FirstDepositCompleted, CurrencyList (slot -> amount)
    kWorldClock = 148,        // S->C the world's clock (SampleSocial::Now), the second of its day (UTC), the day of
                              //      its week (0 Sunday)
    kOpenFeatures = 142,      // S->C the list of the features open for the character (ESystemType values), at the
                              //      world entry of a character that has cleared stage 1010
    kNodeState = 108,         // S->C node id, stars, times, enter times
    kNodeInfo = 109,          // S->C the node entry or exit map ("kNodeInfoList")
    kRequest = 110,           // C->S request function name, its values (argument tables included)
    kRequestAck = 111,        // S->C the request as it arrived: function name, values
    kMissionState = 112,      // S->C mission id, state (1 complete, 2 open)
    kErrorResult = 113,       // S->C error type, parameter
    // the login sync of a character (SampleLoginSync)
    kContainerItem = 114,     // S->C container, total, index, uid, slot, item, durability, 4 buffs, 4 refine buffs, gem, flags
    kHeroInfo = 115,          // S->C owner id, a hero map (the "HeroInfo" keys)
    kFriendList = 116,        // S->C greeting value, list of player maps
    kInvitation = 117,        // S->C send time, one player map
    kMail = 118,              // S->C mail id, sender id, name, level, gender, icon, box sent, box now, text, status,
                              //      attachment type, item, amount, time
    kMailSyncEnd = 119,       // S->C (nothing)
    kTalentRow = 120,         // S->C row count, row index, group, points, unlocked flag
    kNotifications = 121,     // S->C update type, list of type maps
    kAchievements = 122,      // S->C kind, list of achievement maps
    kDailyActivity = 123,     // S->C kind, id, points
    kLoginReward = 124,       // S->C sign-ins this week, reward bits, check passed, open the window
    kBuffRow = 125,           // S->C row count, kind, row index, grid row, 4 fashion buffs, 4 refine buffs
    // item handling (UIHandleItem)
    kItemUpdate = 126,        // S->C an item record as kContainerItem has it, with its new durability
    kItemRemove = 127,        // S->C an item record as kContainerItem has it, of an item gone
    kItemResult = 128,        // S->C result type (EItemRespType), level, amount
    // the arena
    kPvpRanking = 129,        // S->C data type, total, index, the 16 values of a ranking record
    kPvpRound = 130,          // S->C first-part flag, round, battle kind, failure text index, preparation text
    kPvpHistory = 131,        // S->C part kind, entry count, entry index, the part's values
    // the player cards
    kPlayerCard = 132,        // S->C kind (kCardAsked, kCardGivenHeart), one player map as the friend lists carry it
    kHearts = 133,            // S->C hearts left to give, hearts received in all and today, ids given a heart today
    // mail and chat (SampleSocial)
    kMailActionResult = 134,  // S->C box, result (EMailActionResult), list of mail ids, notice flag
    kMailSearchResult = 135,  // S->C the character id found by name (0 none)
    kPersonalLine = 136,      // S->C a private line echoed to its writer: the partner's map (ID, Name, LV, Gender,
                              //      Icon), SendTime, Message
    kChatRefused = 137,       // S->C text id, its number (the seconds still to wait)
    kChannelLines = 138,      // S->C list of line maps (ChannelType, ID, Name, Message, LV, Gender, Icon, SpeakTime)
    kTickerLines = 139,       // S->C list of line maps for the hub's ticker (ID, Name, Message, LV, Gender, Icon)
    // the item mall (SampleMall)
    kMallCall = 140,          // S->C global table name ("" none), its value, item-mall function, its values
    // a team the server took
    kTeam = 141,              // S->C team id, its six slots' hero ids (0 empty)
    // the arena's season and the teams of a fight (SampleArena)
    kPvpSeason = 174,         // S->C the season's reward time, the season state (0 running)
    kPvpTeam = 175,           // S->C kind 0: a team record (usage first); kind 1: hero index, the hero's values
    // the abyss expedition (SampleExpedition)
    kExpeditionFlow = 176,    // S->C an expedition event code (85 data, 86 fight start, 87 fight end, 88 refusal),
                              //      then the values its receiver reads (script stack 2 on)
    // the guilds (SampleGuild)
    kGuildFlow = 166,         // S->C a server event code, then the values its receiver reads (script stack 2 on)
    // the guild war (SampleGuildWar)
    kGuildWarFlow = 169,      // S->C a FamilyMgr key, its table, the server event code that reads it
    // hero comments and ratings (SampleCollection)
    kCollectionComment = 198, // S->C kind (-1 clear, 0 a comment, 1 a liker, 2 the likers done, 3 batch end), its values
    kCollectionAppraise = 199,// S->C kind (-1 clear, 0 averages, 1 own scores), list of maps (HeroID, AppraiseScore in tenths)
    // the adventure map (SampleWorld)
    kPassers = 150,           // S->C list of player maps whose hero can be borrowed for a stage
    kNextTransport = 151,     // S->C the transport id of a map newly reached
    // the maze treasure hunts (SampleMaze)
    kMazeFlow = 177,          // S->C a server event code, then the values its receiver reads (script stack 2 on)
    // the friends (SampleFriends)
    kFriendFlow = 182,        // S->C a server event code, then the values its receiver reads (script stack 2 on)
    kFriendRemoved = 183,     // S->C removal result (1 removed), the player's id
    kFriendFound = 184,       // S->C search result (1 found, -1 none), the player map when found
    // the costume closet (SampleCostume)
    kCostumeFlow = 185,       // S->C a server event code, then the values its receiver reads (script stack 2 on)
    // the guided tutorial (SampleWorld)
    kNoviceFlow = 186,        // S->C 59 (a tutorial type unlocked, announced) or 60 (a type seen), then the type
    // the tower and the event stages (SampleTower)
    kTowerRank = 167,         // S->C ranking event kind (0-5), tower level, the player map (kinds 1 and 4)
    kActivityList = 168,      // S->C kind (0 clear, 1 add), activity id
    // the puzzle boards (SamplePuzzle)
    kPuzzleFlow = 146,        // S->C a server event code (77 a board, 78 a claim's reward), then the values its
                              //      receiver reads (script stack 2 on)
};

// The features (ESystemType bits, 1 to 1 << 25) that open once the first
// stage, 1010, is cleared: every one of them.
inline constexpr int kFeatureCount = 26;
inline constexpr int kFeaturesStage = 1010;

// Kinds of kPlayerCard: the card asked for ("UIChatGetOtherPlayerData"), the
// card of the player just given a heart ("UISendHeart").
inline constexpr int kCardAsked = 0;
inline constexpr int kCardGivenHeart = 1;
// Hearts a character may give a day in the sample world.
inline constexpr int kHeartsADay = 5;

// Item handling results the sample world gives (EItemRespType).
inline constexpr int kItemSellSuccess = 3;  // eIRT_SellSucess
inline constexpr int kItemUseSuccess = 1;   // eIRT_UseSuccess
inline constexpr int kItemHeroInfo = 28;    // eIRT_HeroInfo: a hero changed
// The sample's experience tome and the experience each one gives a hero
// (the item table's m_ExtVar1 of item 24002).
inline constexpr int kHeroTome = 24002;
inline constexpr int kTomeExp = 500;
// The evolve points of the step from star s to s + 1 (Parameters 33 to 36 of
// the sample), and the highest star evolving reaches.
inline constexpr int kEvolveStepPoints[5] = {0, 10, 30, 80, 150};
inline constexpr int kEvolveMaxStar = 5;
// Awakening, the step from star 5 to 6: the evolve points (Parameter 461 of
// the sample) and the items of every hero's sixth star row, taken from the
// bag; the item reply that starts the awakening show (eIRT_HeroInfoAwake).
inline constexpr int kAwakePoints = 300;
struct AwakeNeed {
    int item;
    int amount;
};
inline constexpr AwakeNeed kAwakeItems[] = {{25003, 10}, {29101, 2}};
inline constexpr int kItemHeroAwake = 33;
// The astrolabe: star id = page * 10 + star + 1 (1 to 40); star s of page a
// costs 2 + s of stone 17533 + 4a + min(s / 3, 3) and, from star 5 on, s - 3
// of stone 17533 + 4 ((a + 1) mod 4) (the sample's astrolabe rows 1-40). The
// item reply of a star lit (eIRT_AstrolabeSublimate) carries the star id.
inline constexpr int kAstrolabeStars = 40;
struct StarStoneCost {
    int stone;
    int amount;
};
inline constexpr std::array<StarStoneCost, 2> AstrolabeStarCost(int id) {
    const int a = (id - 1) / 10, s = (id - 1) % 10;
    return {StarStoneCost{17533 + 4 * a + (s / 3 < 3 ? s / 3 : 3), 2 + s},
            s >= 5 ? StarStoneCost{17533 + 4 * ((a + 1) % 4), s - 3} : StarStoneCost{0, 0}};
}
inline constexpr int kItemAstrolabeLit = 30;
// The talent tree of the sample's expert table: groups 1 to 6 with their
// levels (skills), the gold that unlocks a group below another (0 for the
// root), the unspent points a character starts with, and the gems of a reset
// (Parameters 389 and 390 of the sample, both 0).
inline constexpr int kTalentGroups = 6;
inline constexpr int kTalentLevels[kTalentGroups] = {2, 2, 1, 1, 1, 1};
inline constexpr int kTalentUnlockGold[kTalentGroups] = {0, 500, 500, 1000, 1000, 2000};
inline constexpr int kTalentPoints = 2;
inline constexpr int kTalentResetGems = 0;
// The character refine ("UIHandleBuffRefine"): every part opens four ranks
// (Parameters 233-236 of the sample); unlocking rank r costs the gems of
// Parameter 253 + r and gives the rank a first buff, a refine costs the gems
// of Parameter 232 and rolls the next buff of the list as the candidate.
inline constexpr int kRefineRanks = 4;
inline constexpr int kRefineUnlockGems[4] = {10, 20, 30, 40};
inline constexpr int kRefineGems = 20;
inline constexpr int kRefineBuffs[] = {601, 602, 603, 611, 612, 613, 614, 615, 616};
// The gold of raising a skill of spell class c from rank r (1 or 2) to
// r + 1: kSkillStepGold[r] x (c + 1) (the sample's skill table); rank 0 to 1
// is free, and 3 is the highest rank.
inline constexpr int kSkillStepGold[3] = {0, 1000, 5000};
inline constexpr int kSkillMaxRank = 3;
// Gold the sample world pays for each item sold.
inline constexpr int kSellPricePerItem = 10;

// Results of a name check.
inline constexpr int kNameFree = 0;
inline constexpr int kNameTaken = 1;
inline constexpr int kNameTooShort = 2;
inline constexpr int kNameTooLong = 3;

// Account login results the sample server gives.
inline constexpr int kLoginAccepted = 1;        // eALIOK
inline constexpr int kLoginAccountDisabled = 5; // eALIAccountDisabled
inline constexpr int kLoginWorldServerDown = 9; // eALIWorldServerDown
inline constexpr int kLoginTicketInvalid = 32;  // eALITicketInvalid

}  // namespace sampleserver
