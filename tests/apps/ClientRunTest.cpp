// The client's checks before its first frame and its report after the last.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/tzclient/ClientRun.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "support/SampleServerProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// `wrapper` comes before the client's path on the command line ("timeout 240").
Outcome RunClient(const tztest::TempDir& dir, const std::string& args, const std::string& wrapper = "") {
    const std::string out = dir.File("client-output.txt");
    const std::string cmd =
        wrapper + " " + std::string(TZ_BINARY_DIR) + "/apps/tzclient/tzclient " + args + " > '" + out + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

TEST(ClientRun, AnUnusableDataFolderStopsTheClientBeforeItsFirstFrame) {
    tztest::TempDir dir;
    std::ofstream(dir.File("plain-file")) << "x";
    fs::create_directories(dir.File("prefs-folder/prefs.json"));
    struct Case {
        std::string dataDir;
        std::string reason;
    };
    const Case cases[] = {
        {dir.File("plain-file"), "tzclient: the data folder " + dir.File("plain-file") + " is not a folder"},
        {dir.File("plain-file/below"), "tzclient: cannot make the data folder " + dir.File("plain-file/below")},
        {"/proc", "tzclient: cannot write in the data folder /proc: "},
        {dir.File("prefs-folder"),
         "tzclient: the preference file " + dir.File("prefs-folder") + "/prefs.json is not a file"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunClient(dir, "--frames 3 --data-dir '" + c.dataDir + "'");
        EXPECT_EQ(o.status, 1) << c.dataDir;
        EXPECT_NE(o.output.find(c.reason), std::string::npos) << o.output;
        EXPECT_EQ(o.output.find("started"), std::string::npos) << o.output;  // no frame ran
    }
}

const std::string kResources = std::string(TZ_SOURCE_DIR) + "/content/sample/resources";

std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// The server event lines of an output, and the end of its last line for them
// and for no load failure.
int ServerEventLines(const std::string& output) {
    int n = 0;
    for (std::size_t at = output.find("tzclient: server event "); at != std::string::npos;
         at = output.find("tzclient: server event ", at + 1))
        ++n;
    return n;
}
std::string Counts(const std::string& output) {
    return ", " + std::to_string(ServerEventLines(output)) + " server events, 0 load failures";
}

// What a run asked the loader for that the sample does not ship: the client's
// line for each failed load, which names the asset and its kind. Empty when
// every asset the run asked for was there.
std::string AssetsMissed(const std::string& output) {
    std::string missed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tzclient: asset load failed: ", 0) == 0) missed += line + "\n";
    if (!missed.empty())
        missed = "the run asked for assets the sample does not ship; a placeholder line for each goes into "
                 "content/sample/placeholders.txt (docs/CONTENT.md):\n" + missed;
    return missed;
}

TEST(ClientRun, TheLastLineSaysWhatRan) {
    tztest::TempDir dir;
    const Outcome o = RunClient(dir, "--frames 3 --resources '" + kResources + "' --data-dir '" + dir.File("data") + "'");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(LastLine(o.output), "tzclient: 3 frames run, scene \"Start\" reached, not logged in, 0 server events, 0 load "
                                  "failures");
    EXPECT_TRUE(fs::is_regular_file(dir.File("data/prefs.json")));

    // Without its built-in resources there is no first scene to start from.
    const Outcome none = RunClient(dir, "--frames 3 --resources '" + dir.File("nowhere") + "' --data-dir '" +
                                            dir.File("data") + "'");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.output.find("there is no first scene \"Start\""), std::string::npos) << none.output;
}

// As scripts/run.sh runs it: the sample server with the packed sample as its
// bundle server and a file for the characters made on it; the client patches,
// loads the scripts, plays the opening battle of a fresh device (the scene
// "FakeBattle", its stage and battle, then "Login" with the first fight
// recorded), then the sample's main road (log in, choose a server, name,
// dress and create a character, the creation cutscene), reaches the main
// scene with the hub, where the guided tutorial's lessons play (the
// formation lesson opens the formation screen; the first-map lesson's world
// button enters the first stage at once), goes on to the field stage and its
// battle, which the team wins, then the stage's closing dialog, its result
// and, from the result's close, home to the hub, and ends cleanly at its frame
// limit, with one line for each scene, screen and server event on the way. A
// second run on the same data logs straight in.
TEST(ClientRun, TheSampleRunCreatesACharacterAndASecondRunLogsStraightIn) {
    tztest::TempDir dir;
    SampleServerProcess server;
    std::string error;
    SampleServerProcess::Options options;
    options.args = {"--patch-dir", std::string(TZ_BINARY_DIR) + "/content/sample/patch", "--character-file",
                    dir.File("characters.json")};
    ASSERT_TRUE(server.Start(options, &error)) << error;
    const std::string http = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
    const std::string args = " --resources '" + kResources + "' --data-dir '" + dir.File("data") + "' --bundle-url " +
                             http + " --redirect-url " + http + "patch/zn_hk.txt --input '" + TZ_SOURCE_DIR +
                             "/content/sample/input/main-road.txt'";
    const Outcome first = RunClient(dir, "--frames 5400" + args);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(AssetsMissed(first.output), "");
    EXPECT_EQ(LastLine(first.output),
              "tzclient: 5400 frames run, scene \"s099_1\" reached, the opening battle played, logged in (world "
              "server entered), a character created, the hub open, stage 1010 \"Forest Path\" played, the battle "
              "won, tutorials run: novice_fight, uinovice_menu, mission_hero, team_formation, map_1010" +
                  Counts(first.output))
        << first.output;
    // The new character gets the whole login sync: a first session runs the
    // receivers of its items, talents, friends and invitations, notices,
    // sign-in, buff grid, mail, daily goals and achievements.
    for (const int code : {13, 19, 20, 21, 29, 36, 47, 51, 52, 57})
        EXPECT_NE(first.output.find("tzclient: server event " + std::to_string(code) + " "), std::string::npos)
            << code << "\n" << first.output;
    // In this order.
    std::size_t at = 0;
    for (const char* line : {"tzclient: scene \"FakeBattle\" loaded", "tzclient: scene \"battle_forest01\" loaded",
                             "tzclient: scene \"Login\" loaded", "tzclient: server event 6 eGetWorldServerList",
                             "tzclient: scene \"CreatePlayer\" loaded", "tzclient: screen \"ui_create_ver03\" opened",
                             "tzclient: server event 15 eWorldServerMirgationEnd", "tzclient: scene \"Main\" loaded",
                             "tzclient: screen \"ui_team\" opened", "tzclient: screen \"ui_team\" closed",
                             "tzclient: scene \"map_forest01\" loaded",
                             "tzclient: screen \"ui_map_scene\" opened", "tzclient: screen \"ui_dialog\" opened",
                             "tzclient: screen \"ui_dialog\" closed", "tzclient: screen \"ui_reward\" opened",
                             "tzclient: screen \"ui_reward\" closed", "tzclient: scene \"s099_1\" loaded"}) {
        const std::size_t found = first.output.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << first.output;
        if (found != std::string::npos) at = found;
    }
    EXPECT_TRUE(fs::is_regular_file(dir.File("characters.json")));
    // The first fight is recorded on the device.
    std::ifstream prefs(dir.File("data/prefs.json"));
    std::stringstream saved;
    saved << prefs.rdbuf();
    EXPECT_NE(saved.str().find("\"FirstFightTech\""), std::string::npos) << saved.str();

    // The server started again knows the character: no creation this time.
    server.Stop();
    ASSERT_TRUE(server.Start(options, &error)) << error;
    const std::string http2 = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
    const std::string args2 = " --resources '" + kResources + "' --data-dir '" + dir.File("data") + "' --bundle-url " +
                              http2 + " --redirect-url " + http2 + "patch/zn_hk.txt --input '" + TZ_SOURCE_DIR +
                              "/content/sample/input/main-road.txt'";
    const Outcome second = RunClient(dir, "--frames 600" + args2);
    server.Stop();
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(AssetsMissed(second.output), "");
    EXPECT_EQ(LastLine(second.output),
              "tzclient: 600 frames run, scene \"s099_1\" reached, logged in (world server entered), the hub open" +
                  Counts(second.output))
        << second.output;
    EXPECT_EQ(second.output.find("CreatePlayer"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("FakeBattle"), std::string::npos) << second.output;
}

// The sample's tour (content/sample/input/tour.txt) as README has it played:
// a first session of the main road, then, on the same data folder and the
// same server's character file, the tour, unpaced and with the engine's log
// on. The server started again keeps what the first session did; the tour
// logs straight in, opens every screen of its list from the hub, does its
// main action there and goes home (each screen opened, then answered by the
// server event its action brings, then closed), and the run ends by itself
// after the tour's last line with the count of screens opened; the engine
// logged no exception.
TEST(ClientRun, TheTourOpensEveryScreenOfItsListAndEndsByItself) {
    tztest::TempDir dir;
    SampleServerProcess server;
    std::string error;
    SampleServerProcess::Options options;
    options.args = {"--patch-dir", std::string(TZ_BINARY_DIR) + "/content/sample/patch", "--character-file",
                    dir.File("characters.json"), "--chat-commands"};
    auto args = [&](const std::string& input) {
        const std::string http = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
        return " --resources '" + kResources + "' --data-dir '" + dir.File("data") + "' --bundle-url " +
               http + " --redirect-url " + http + "patch/zn_hk.txt --input '" + TZ_SOURCE_DIR +
               "/content/sample/input/" + input + "'";
    };
    ASSERT_TRUE(server.Start(options, &error)) << error;
    // The first session paced, as scripts/run.sh plays it (its lessons are
    // timed in seconds); it ends after the road's last line.
    const Outcome first = RunClient(dir, args("main-road.txt"), "timeout 240");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_NE(first.output.find("stage 1010 \"Forest Path\" played, the battle won"), std::string::npos) << first.output;
    // The new character entered with its features locked.
    EXPECT_EQ(first.output.find("tzclient: server event 34 "), std::string::npos) << first.output;
    server.Stop();

    ASSERT_TRUE(server.Start(options, &error)) << error;
    // A tour that stalls is stopped after fifteen minutes.
    const Outcome tour = RunClient(dir, "--unpaced --engine-log" + args("tour.txt"), "timeout 900");
    server.Stop();
    EXPECT_EQ(tour.status, 0) << tour.output;
    EXPECT_EQ(tour.output.find("CreatePlayer"), std::string::npos) << tour.output;
    // Stage 1010 cleared, the character enters with every feature open (the
    // guild, the arena and the rest of the hub), before its hub opens.
    const std::size_t unlocked = tour.output.find("tzclient: server event 34 eUpdateSystemLock");
    EXPECT_NE(unlocked, std::string::npos) << tour.output;
    EXPECT_LT(unlocked, tour.output.find("tzclient: screen \"ui_menu\" opened")) << tour.output;
    // Each screen of the list: opened, the answer its main action brings,
    // closed, opened in the order of the tour (a screen opened from another
    // one closes before it).
    struct Visit {
        const char* screen;
        std::vector<const char*> answers;  // server event lines after the opening, before the closing, in order
        const char* kind = "screen";       // or a "window" the hub opens
    };
    const std::vector<Visit> visits = {
        {"ui_team", {}},
        {"ui_army", {}},  // the roster's tabs act on the client alone
        // A good bought for gold, then a gem pack bought for money.
        {"ui_shop", {"7 eUpdateCurrencyData", "7 eUpdateCurrencyData"}},
        {"ui_mail", {"41 eUpdateChat", "22 eMailActionResult"}},
        {"ui_achievement", {"57 eUpdateAchievement"}},
        {"ui_activity", {"52 eDailyActivity"}},
        {"window_chat", {"41 eUpdateChat"}, "window"},
        {"ui_friend", {"17 eFriendQueryResult", "16 eFriendInviteResult"}},
        {"window_option", {"8 eUpdatePlayerData"}, "window"},
        {"ui_user", {}},
        {"ui_collect", {}},
        {"ui_collection", {}},
        {"window_screen", {}, "window"},
        // The board claimed: its pieces, the board, the claim; the reward shown.
        {"ui_puzzle", {"26 ePlayerContainerUpdateItem", "77 eUpdatePuzzle", "78 ePuzzleReward"}},
        {"window_puzzle_show", {}, "window"},
        // Asked on opening, claimed, and asked again as the answer sets the window up afresh.
        {"window_signin", {"36 eLoginReward", "36 eLoginReward", "36 eLoginReward"}, "window"},
        // An item sold from the bag.
        {"ui_item", {"26 ePlayerContainerUpdateItem", "7 eUpdateCurrencyData", "23 eItemHandleResp"}},
        // A gem's line refined for dust, then the new line kept.
        {"ui_gem", {}},
        {"ui_gem_refine",
         {"26 ePlayerContainerUpdateItem", "7 eUpdateCurrencyData", "23 eItemHandleResp",
          "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"ui_ability", {}},
        {"ui_user_refine", {}},
        // No guild yet: the list, and a guild founded from it (told once both screens are
        // gone); in its home a donation, the members, a technology marked and the raid. The
        // members' list and the raid's come with their screens (before the opening line), and
        // the guild's channel refreshes the members every few seconds, so neither is looked for.
        // The raid's attack: accepted, the boss scene entered, and its battle's result leaving it
        // (the raid's end shown).
        {"ui_guild_join", {"33 eUpdateFamilyResult"}},
        {"ui_guild_create", {"33 eUpdateFamilyResult"}},
        {"ui_guild_main", {"32 eUpdateFamilyMemberData", "31 eUpdateFamilyLog"}},
        {"window_donate", {"33 eUpdateFamilyResult", "7 eUpdateCurrencyData"}, "window"},
        {"ui_guild_member", {}},
        {"ui_guild_skill", {"33 eUpdateFamilyResult"}},
        {"ui_guild_raid", {"50 eUpdateFamilyGuildRaid", "12 eEnterNodeData", "12 eEnterNodeData"}},
        {"ui_team", {}},
        {"ui_befall", {}},
        // The war hub: the leader entered for the war on the members' list (the entry told; the
        // list's war teams come before its opening line) and the guild signed up, then opened
        // again after each "/war next" of the chat, the war matched (preparing), fighting and
        // ended.
        {"ui_gwar_main", {"70 eUpdateFamilyWarTeamDone", "33 eUpdateFamilyResult", "33 eUpdateFamilyResult"}},
        {"ui_gwar_member", {"33 eUpdateFamilyResult"}},
        {"ui_gwar_main", {"53 eUpdateFamilyWar"}},
        // In the fight a castle attacked from the war map: both sides' teams and the fight told
        // (the window closes on it), the battle's preparation and its wave's record, and the war
        // asked again after the battle. The map's own war data and log are asked before it
        // opens, so their answers may come before its opening line.
        {"ui_gwar_main", {"53 eUpdateFamilyWar", "54 eFamilyWarFight", "66 ePVPBattleResult",
                          "66 ePVPBattleResult", "53 eUpdateFamilyWar"}},
        {"ui_gwar_game", {"54 eFamilyWarFight", "66 ePVPBattleResult", "66 ePVPBattleResult", "53 eUpdateFamilyWar"}},
        {"window_gwar", {"68 eUpdateFamilyWarTeam", "54 eFamilyWarFight"}, "window"},
        // The war ended: the hub asks for the scores and the war teams and shows the result first
        // (the scores may come before the result's opening line).
        {"ui_gwar_main", {"55 eUpdateFamilyWarScore", "70 eUpdateFamilyWarTeamDone"}},
        {"ui_gwar_result", {}},
        // The arena: its standing; a fight started and its record; the history and its replay.
        {"ui_pvp_main", {"65 eUpdatePlayerRanking", "66 ePVPBattleResult", "66 ePVPBattleResult",
                         "67 eUpdatePvpHistory", "66 ePVPBattleResult"}},
        {"ui_team", {}},
        {"ui_pvp_transition", {}},
        {"ui_pvp_review", {"66 ePVPBattleResult"}},
        // The abyss: the stage's fight started, left, and its end recorded.
        {"ui_abyss", {"86 eSetExpeditionFightStart", "12 eEnterNodeData", "87 eSetExpeditionFightEnd"}},
        {"ui_abyss_team", {}},
        {"ui_reward", {}},
        // Hero growth: the roster, then its first hero: experience given (the items used up, the
        // use told, the hero's redraw told), a star evolved and a skill raised (the currencies,
        // then the redraw told), the astrolabe's star lit (its stone spent, the star told).
        {"ui_army", {}},
        {"ui_hero", {"27 ePlayerContainerRemoveItem", "23 eItemHandleResp", "23 eItemHandleResp",
                     "7 eUpdateCurrencyData", "23 eItemHandleResp", "7 eUpdateCurrencyData", "23 eItemHandleResp",
                     "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"window_hero_upgrade", {"27 ePlayerContainerRemoveItem", "23 eItemHandleResp", "23 eItemHandleResp"}, "window"},
        {"window_hero_evolve", {"7 eUpdateCurrencyData", "23 eItemHandleResp"}, "window"},
        {"ui_galaxy", {"26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        // A talent point set: the sheet, the currencies and the talent rows.
        {"ui_ability", {"8 eUpdatePlayerData", "7 eUpdateCurrencyData", "29 eUpdatePlayerExpert"}},
        // A rank unlocked, then refined: each the currencies and the four grid rows.
        {"ui_user_refine", {"7 eUpdateCurrencyData", "47 eUpdatePlayerBuff", "47 eUpdatePlayerBuff",
                            "47 eUpdatePlayerBuff", "47 eUpdatePlayerBuff", "7 eUpdateCurrencyData",
                            "47 eUpdatePlayerBuff", "47 eUpdatePlayerBuff", "47 eUpdatePlayerBuff",
                            "47 eUpdatePlayerBuff"}},
        // A good the server has sold out (refused: checked below), then goods for gold and for gems.
        {"ui_shop", {"7 eUpdateCurrencyData", "7 eUpdateCurrencyData"}},
        // A one draw and a ten draw paid in gems, each result on a screen of its own.
        {"ui_gacha", {"7 eUpdateCurrencyData", "7 eUpdateCurrencyData"}},
        {"ui_shift", {}},
        {"ui_shift", {}},
        // A lucky bag for gems, a week card for money, the card's day's gift.
        {"ui_shop", {"7 eUpdateCurrencyData", "7 eUpdateCurrencyData", "7 eUpdateCurrencyData"}},
        // The free spin's answer is the mall's own call (its status line, checked below); the
        // paid spin's also takes its gems.
        {"ui_wheel", {"7 eUpdateCurrencyData"}},
        // The world map, the forest's stage list and the stage's entry window (the friends to
        // call on asked, the stage entered); the field with its opening dialog, the battle's
        // result told by the server, the dialog after it.
        {"ui_map", {}},
        {"ui_map_stage", {}},
        {"window_go", {"74 eUpdatePasserData", "12 eEnterNodeData"}, "window"},
        {"ui_map_scene", {"14 eUpdateMission", "7 eUpdateCurrencyData", "12 eEnterNodeData"}},
        {"ui_dialog", {}},
        {"ui_dialog", {}},
        {"ui_reward", {}},
        // The tower: its ranking, the floor entered and its result.
        {"ui_map_tower", {"43 eUpdateRank", "12 eEnterNodeData", "12 eEnterNodeData"}},
        {"ui_team", {}},
        {"ui_reward", {}},
        // The friend raid: entered (the keys paid), its battle's damage answered with the raid's
        // end before the exit, and the list asked again once the raid is back on top.
        {"ui_raid", {"8 eUpdatePlayerData", "12 eEnterNodeData", "48 eFriendBattle", "12 eEnterNodeData",
                     "48 eFriendBattle"}},
        {"ui_team", {}},
        {"ui_befall", {}},
        // An event stage: entered and its result told; the gold reward shown.
        {"ui_map_event", {"12 eEnterNodeData", "12 eEnterNodeData"}},
        {"ui_team", {}},
        {"ui_reward_special", {}},
        // A maze hunt: its map taken from the bag, the group's hunt told.
        {"ui_map_maze", {"26 ePlayerContainerUpdateItem", "35 eHeroAssign"}},
        {"ui_item", {}},
        {"ui_army", {}},
        // The closet: its offers; a costume bought (the costume, the closet purchase's status
        // line checked below, the gems), then worn (the sheet with the closet).
        {"ui_costume", {"42 eCostumeResult", "26 ePlayerContainerUpdateItem", "7 eUpdateCurrencyData",
                        "8 eUpdatePlayerData"}},
        // The hero's gear: the roster, then its awakened hero: the weapon strengthened (the
        // piece, the scrolls, the result), a gem set into it (the gem, the piece, the result),
        // the accessory composed (the four copies gone, the accessory raised, the result) and a
        // spirit put on (the spirit, the result).
        {"ui_army", {}},
        {"ui_hero", {"26 ePlayerContainerUpdateItem", "23 eItemHandleResp", "26 ePlayerContainerUpdateItem",
                     "26 ePlayerContainerUpdateItem", "23 eItemHandleResp", "27 ePlayerContainerRemoveItem",
                     "27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem",
                     "26 ePlayerContainerUpdateItem", "23 eItemHandleResp", "26 ePlayerContainerUpdateItem",
                     "23 eItemHandleResp"}},
        {"ui_hero_equip", {"26 ePlayerContainerUpdateItem", "23 eItemHandleResp", "26 ePlayerContainerUpdateItem",
                           "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"window_equip_upgrade", {"26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}, "window"},
        {"ui_gem", {"26 ePlayerContainerUpdateItem", "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"ui_hero_accessory", {"27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem",
                               "27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem",
                               "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"ui_accessory_compose", {"27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem",
                                  "27 ePlayerContainerRemoveItem", "27 ePlayerContainerRemoveItem",
                                  "26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
        {"ui_spirit", {"26 ePlayerContainerUpdateItem", "23 eItemHandleResp"}},
    };
    std::size_t at = 0;
    for (const Visit& v : visits) {
        const std::string opened = std::string("tzclient: ") + v.kind + " \"" + v.screen + "\" opened";
        const std::string closed = std::string("tzclient: ") + v.kind + " \"" + v.screen + "\" closed";
        const std::size_t open = tour.output.find(opened, at);
        ASSERT_NE(open, std::string::npos) << v.screen << " not opened after offset " << at << "\n" << tour.output;
        const std::size_t close = tour.output.find(closed, open);
        ASSERT_NE(close, std::string::npos) << v.screen << " not closed\n" << tour.output;
        // Each request its own answer, in order: two alike need two lines.
        std::size_t from = open;
        for (const char* answer : v.answers) {
            const std::size_t found = tour.output.find(std::string("tzclient: server event ") + answer, from);
            EXPECT_TRUE(found != std::string::npos && found < close) << v.screen << ": " << answer << "\n" << tour.output;
            if (found == std::string::npos) break;
            from = found + 1;
        }
        at = open + 1;  // a screen visited again is its next opening
    }
    // The server's refusal of a sold-out good, and the purchase after it going through.
    const std::size_t refused = tour.output.find("lua_ItemmallStatusResult = eIMR_BuyItemFailBySoldOut 3");
    EXPECT_NE(refused, std::string::npos) << tour.output;
    EXPECT_NE(tour.output.find("lua_ItemmallStatusResult = eIMR_BuyItemSuccess 4", refused), std::string::npos) << tour.output;
    // The wheel's free spin, then its paid one.
    const std::size_t spun = tour.output.find("lua_ItemmallStatusResult = eIMR_RouletteSuccess 15", refused);
    EXPECT_NE(spun, std::string::npos) << tour.output;
    EXPECT_NE(tour.output.find("lua_ItemmallStatusResult = eIMR_RouletteSuccess 15", spun + 1), std::string::npos)
        << tour.output;
    EXPECT_NE(tour.output.find("lua_ItemmallStatusResult = eIMR_BuyItemSuccessByCloset 6"), std::string::npos) << tour.output;
    // The war's fight: its battle loaded after the server's answer and played to its end
    // before the war map is left.
    const std::size_t warFight = tour.output.find("tzclient: server event 54 eFamilyWarFight");
    ASSERT_NE(warFight, std::string::npos) << tour.output;
    const std::size_t warBattle = tour.output.find("tzclient: scene \"battle_gwar01\" loaded", warFight);
    EXPECT_NE(warBattle, std::string::npos) << tour.output;
    const std::size_t warEnd = tour.output.find("Change to State: eSS_End", warBattle);
    EXPECT_NE(warEnd, std::string::npos) << tour.output;
    EXPECT_LT(warEnd, tour.output.find("tzclient: screen \"ui_gwar_game\" closed", warFight)) << tour.output;
    int opened = 0;
    std::istringstream lines(tour.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("tzclient: screen \"", 0) == 0 && line.size() > 8 && line.substr(line.size() - 8) == "\" opened")
            ++opened;
    EXPECT_EQ(LastLine(tour.output).find("tzclient: "), 0u);
    EXPECT_NE(LastLine(tour.output).find(", the input played to its last line, " + std::to_string(opened) +
                                         " screens opened, " + std::to_string(ServerEventLines(tour.output)) +
                                         " server events"),
              std::string::npos)
        << LastLine(tour.output);
    const auto screens = std::count_if(visits.begin(), visits.end(), [](const Visit& v) { return v.kind == std::string("screen"); });
    EXPECT_EQ(opened, static_cast<int>(screens) + 1) << "the hub and each screen of the list";
    EXPECT_EQ(AssetsMissed(first.output) + AssetsMissed(tour.output), "");
    EXPECT_NE(LastLine(tour.output).find(" server events, 0 load failures"), std::string::npos) << LastLine(tour.output);
    for (const char* kind : {"tzclient: engine Exception: ", "tzclient: engine Assert: ", "tzclient: engine Error: "})
        EXPECT_EQ(tour.output.find(kind), std::string::npos) << tour.output;
}

TEST(ClientRun, APreferenceSaveThatFailsAtExitIsReported) {
    tztest::TempDir dir;
    const std::string data = dir.File("data");
    std::string error;
    ASSERT_TRUE(tzclient::PrepareDataDir(data, error)) << error;
    engine::Paths::SetPersistentDataPath(data);
    engine::Prefs::SetInt("kept", 1);
    std::string line;
    EXPECT_TRUE(tzclient::SaveAtExit(line));
    EXPECT_EQ(line, "");
    // The folder is gone and a file stands in its place.
    fs::remove_all(data);
    std::ofstream(data) << "not a folder";
    engine::Prefs::SetInt("kept", 2);
    EXPECT_FALSE(tzclient::SaveAtExit(line));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Prefs: cannot write"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "tzclient: the preferences were not saved"));
    // The line the client prints (its engine log is off by then) carries the error.
    EXPECT_EQ(line.rfind("tzclient: the preferences were not saved: Prefs: cannot write " + data + "/prefs.json: ", 0),
              0u)
        << line;
}

}  // namespace
