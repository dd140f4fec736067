/*
 * Computes arena and guild war fights by running the battle engine without a view, and returns
 * their records as text. Play, PlayCastle and PlayCrystal follow one course: take a seed from the
 * shared State, make sure through Ready that the tables are bound, build the teams with PlayerOf,
 * seed the random generator, then compute on a headless stage. Play computes a single round; the
 * two war fights share PlayWaves, which goes on wave by wave. Results are copied out before the
 * stage is ended. The seed counter, the tables and the random generator are shared by the whole
 * process, so fights run one after another.
 */
#include "SampleFight.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string_view>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/record/PVPPointResult.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/Service.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "net/receive/BioHeroStackRecord.h"
#include "tools/headless/HeadlessStage.h"
#include "tools/headless/SampleFolderLoader.h"

#ifndef TZ_SAMPLE_TABLES
#define TZ_SAMPLE_TABLES ""
#endif

namespace sampleserver {

namespace {

struct Tables {
    std::string folder = TZ_SAMPLE_TABLES;
    int seed = 1;
    int fights = 0;  // fights computed so far
    // Set at the first attempt whether or not it succeeds, so a failed load is not tried again.
    bool tried = false;
    bool ready = false;
    std::unique_ptr<tzsample::SampleFolderLoader> loader;
};

// The function-local static is built on first use, so the setters can be called before any fight.
Tables& State() {
    static Tables tables;
    return tables;
}

// The battle's own lines: its errors go to standard error, the rest nowhere.
// The computation of a war wave says it keeps no arena record; the server
// writes that record itself (WaveRecord), so the line is not an error here.
constexpr std::string_view kNoArenaRecord = "Precomputer Mode Error";
void BattleLog(engine::LogType type, std::string_view text) {
    if (type == engine::LogType::Log || type == engine::LogType::Warning) return;
    if (text == kNoArenaRecord) return;
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "sampleserver: battle %s: %.*s\n", engine::LogTypeName(type), static_cast<int>(text.size()),
                 text.data());
}

// The tables bound once; false (said once) when they cannot be read.
bool Ready() {
    Tables& t = State();
    if (t.tried) return t.ready;
    t.tried = true;
    // The loading's own lines (a table per line when the folder is wrong) give way to the one below.
    engine::Log::SetSink([](engine::LogType, std::string_view) {});
    // The loader is kept in the shared state because the loading routine is given a reference to
    // it and runs on through the frames stepped below.
    t.loader = std::make_unique<tzsample::SampleFolderLoader>(t.folder);
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(*t.loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    DB::instance();
    // Replaces the silent sink whether or not the tables were read; from here on the battle's
    // errors show for the rest of the process.
    engine::Log::SetSink(&BattleLog);
    // Only these three tables decide readiness. The others may still be null, which StampOf
    // answers with 0.
    t.ready = QueryDB::Scene() != nullptr && QueryDB::Parameter() != nullptr && QueryDB::Hero() != nullptr;
    if (!t.ready)
        std::fprintf(stderr,
                     "sampleserver: the battle tables cannot be read from \"%s\"; fights are answered without a "
                     "battle (the player wins)\n",
                     t.folder.c_str());
    else Service<TzTurnBattle::IBattleSettings>::Wire(std::make_shared<tzsample::AutoBattleSettings>());
    return t.ready;
}

// A position past the end reads as 0, so a short header leaves the remaining fields zero. Larger
// values keep their low 32 bits as a signed number: 4294967295 becomes -1.
int Value(const std::vector<std::int64_t>& header, std::size_t k) {
    return k < header.size() ? static_cast<std::int32_t>(header[k]) : 0;
}
// Wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
int Low8(int v) { return static_cast<std::uint8_t>(v); }

// The low 32 bits of a table's version stamp; 0 for a table not loaded.
template <class Table>
long long StampOf(const Table* table) {
    // Going through a signed 32-bit number makes a stamp with its top bit set negative: 3000000000
    // is written as -1294967296.
    return table != nullptr ? static_cast<std::int32_t>(static_cast<std::uint32_t>(table->m_VerTimeStamp)) : 0;
}

// A server preparation: the data version, the seven tables' versions (the
// creatures, monsters, heroes, collection, spell learning, buffs, spells)
// and the list of waves.
std::string PrepareText(const std::string& waves) {
    std::ostringstream out;
    out << "[" << TzTurnBattle::SBattlePrePareData::BATTLE_PARPARE_DATA_VERSION << ",[";
    // The versions are told apart by position alone, so the order must stay as it is and an
    // unloaded table has to keep its place with a 0.
    const long long stamps[] = {StampOf(QueryDB::Biology()),     StampOf(QueryDB::MonsterData()),
                                StampOf(QueryDB::Hero()),        StampOf(QueryDB::HeroCollect()),
                                StampOf(QueryDB::HeroSpellLearn()), StampOf(QueryDB::Buff()),
                                StampOf(QueryDB::Spell())};
    for (std::size_t k = 0; k < std::size(stamps); ++k) out << (k == 0 ? "" : ",") << stamps[k];
    out << "]," << waves << "]";
    return out.str();
}

// The record of the wave just computed. The battle keeps the record of an
// arena wave only; a war wave's is written the same way from what the
// computation gathered.
std::string WaveRecord(TzTurnBattle::TurnBattleManager& manager, TzTurnBattle::BattleCommandProcess& process) {
    TzTurnBattle::BattleCommandResult record;
    TzTurnBattle::TurnBattleDataBase* database = manager.DataBase();
    if (database == nullptr) return SampleFight::kNoBattleRecord;
    // The home side's ids come first and the away side's are appended, giving one list for the
    // whole wave.
    std::vector<int> uids = database->HomeTeam().GetIDList();
    const std::vector<int> away = database->AwayTeam().GetIDList();
    uids.insert(uids.end(), away.begin(), away.end());
    record.SerResult(uids, process.m_PreBattleBuffData, process.CommandResultList(), process.ProbTable(),
                     process.RandRangeTable());
    // An empty result is replaced by the record without attacks, so the caller never stores an
    // empty string for a computed wave.
    return record.m_ResultStr.empty() ? SampleFight::kNoBattleRecord : record.m_ResultStr;
}
// Wraps like Low8, at 16 bits: 65537 becomes 1.
int Low16(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

// Takes effect only before the first fight, because Ready reads the folder once.
void SampleFight::SetTableFolder(std::string folder) { State().folder = std::move(folder); }
// The number of fights already counted is still added: after two fights, a base seed of 10 gives
// the next fight seed 12.
void SampleFight::SetSeed(int seed) { State().seed = seed; }

// Fills the player record from the header by position; position 15 is skipped because the name
// travels separately in team.name. Heroes go into the normal line-up, or into the extra one when
// defence is set.
std::shared_ptr<BioHeroPlayerData> SampleFight::PlayerOf(const Team& team, bool defence) {
    auto p = std::make_shared<BioHeroPlayerData>();
    const std::vector<std::int64_t>& h = team.header;
    p->m_UsageType = Value(h, 0);
    p->m_ID = Value(h, 1);
    p->m_Power = Value(h, 2);
    p->m_Level = Low16(Value(h, 3));
    p->m_Icon = Value(h, 4);
    p->m_HeroAverageLevel = Low16(Value(h, 5));
    for (std::size_t k = 0; k < 4; ++k) p->m_closet_id[k] = Value(h, 6 + k);
    p->m_Gender = Low8(Value(h, 10));
    p->m_FaceStyle = Low8(Value(h, 11));
    p->m_EyesColor = Low8(Value(h, 12));
    p->m_HairStyle = Low8(Value(h, 13));
    p->m_HairColor = Low8(Value(h, 14));
    p->m_Name = team.name;
    p->m_AbilityBuffCount = Low16(Value(h, 16));
    p->m_CharacterRefineBuffCount = Low16(Value(h, 17));
    p->m_GenIndex = Value(h, 18);
    p->m_TeamID = Value(h, 19);
    p->m_HpAdjust = Value(h, 20);
    p->m_DamgeAdjust = Value(h, 21);
    p->m_DefenseAdjust = Value(h, 22);
    for (std::size_t k = 0; k < 3; ++k) p->m_ExtBuff[k] = Low16(Value(h, 23 + k));
    p->m_TeamPower = Value(h, 26);
    p->m_ExTeamPower = Value(h, 27);
    // The sample's teams carry no ability or refine buffs.
    for (std::size_t k = 0; k < team.heroes.size(); ++k) {
        // The target list is emptied just before its first hero is added. A team without heroes
        // therefore leaves the list as the new record made it.
        if (k == 0) defence ? p->ClearExBioHeroData() : p->ClearBioHeroData();
        std::shared_ptr<BioHeroData> hero =
            BioHeroStackRecord::FromValues(team.heroes[k]).Make(p->m_ID, static_cast<int>(k) + 1);
        hero->RebindCharTalentBuff({});
        if (defence) p->AddExBioHeroData(hero);
        else p->AddBioHeroData(hero);
    }
    return p;
}

SampleFight::Outcome SampleFight::Play(const Team& own, const Team& rival, int scene, const std::string& what) {
    Tables& t = State();
    Outcome outcome;
    // The count goes up even when the tables cannot be read, so each request uses up one seed:
    // with base seed 1, the third fight has seed 3.
    outcome.seed = t.seed + t.fights;
    ++t.fights;
    if (!Ready()) {
        // The other fields keep their defaults here: winner 1, 0 points and 0 turns.
        outcome.record = kNoBattleRecord;
        return outcome;
    }
    const std::shared_ptr<BioHeroPlayerData> home = PlayerOf(own);
    const std::shared_ptr<BioHeroPlayerData> away = PlayerOf(rival);
    // Seeded after both teams are built and right before the battle is set up, so random values
    // drawn earlier cannot shift the fight. The same seed, teams, scene and tables can then give
    // the same fight again.
    engine::Random::InitState(outcome.seed);
    std::shared_ptr<tzsample::SampleStage> stage = tzsample::MakeBattle(TzTurnBattle::SBattleStagePrePareData::ArenaStage(
        std::string(), QueryDB::Scene()->GetDataByID(scene), *home, *away));
    TzTurnBattle::BattleCommandProcess* process = stage->manager->GerProcess();
    if (process != nullptr) {
        process->ClearBattleCommand();
        process->PreComputer();
        const TzTurnBattle::BattleProcessResult& result = process->GetProcessesResult();
        outcome.record = result.m_Result;
        outcome.turns = process->m_TotalTurn;
        // As the replay's end names it: a fight worth no points has no winner.
        if (result.m_Point) {
            outcome.points = result.m_Point->GetPoint();
            outcome.winner = outcome.points != 0 ? result.m_Point->m_Winner : eBBTT_None;
        }
    }
    // The hit points are read from the stage's manager, so this has to come before EndBattle.
    std::ostringstream sides;
    tzsample::Sides(sides, *stage->manager);
    outcome.sides = sides.str();
    tzsample::EndBattle(*stage);
    if (outcome.record.empty()) outcome.record = kNoBattleRecord;
    std::fprintf(stderr, "sampleserver: %s seed %d: winner %s, %d points, %d turns, hp%s\n", what.c_str(),
                 outcome.seed, tzsample::WinnerName(outcome.winner), outcome.points, outcome.turns, outcome.sides.c_str());
    return outcome;
}

namespace {

// Computes every wave of the stage's one battle in turn, moving on to the
// next wave as the battle does after a wave won (the wave's outcome kept,
// the next wave set up), until a wave is lost or none is left. Each wave not
// fought gets the record without attacks.
void PlayWaves(std::shared_ptr<TzTurnBattle::SBattleStagePrePareData> data, SampleFight::WarOutcome& outcome,
               const std::string& what) {
    // This plain pointer comes from data, which is handed to the stage below. The loop goes on
    // using it, so the data has to live as long as the loop runs.
    TzTurnBattle::SBattlePrePareData* battle = data ? data->CurrentBattle() : nullptr;
    if (battle == nullptr || battle->InVaild() || battle->GetCurrentRound() == nullptr) {
        std::fprintf(stderr, "sampleserver: %s seed %d: the battle cannot be prepared\n", what.c_str(), outcome.seed);
        outcome.winner = eBBTT_None;
        return;
    }
    const int total = battle->TotalRound();
    std::shared_ptr<tzsample::SampleStage> stage = tzsample::MakeBattle(std::move(data));
    while (true) {
        TzTurnBattle::BattleCommandProcess* process = stage->manager->GerProcess();
        if (process == nullptr) break;
        process->ClearBattleCommand();
        process->PreComputer();
        // The record is taken before the winner is looked at, so a lost wave has one too. It must
        // also come before Clear, which precedes the next wave's set-up.
        outcome.records.push_back(WaveRecord(*stage->manager, *process));
        outcome.turns += process->m_TotalTurn;
        outcome.winner = stage->manager->WinnerTeam;
        // Anything but a home win ends the fight, a wave without a winner included. With three
        // waves and the second lost, wavesWon is 1, two records are computed and the padding after
        // the loop adds the third.
        if (outcome.winner != eBBTT_HomeTeam) break;
        ++outcome.wavesWon;
        if (!battle->HasNextRountData()) break;
        // The order matters: the result is saved while the wave still stands, the battle data
        // moves to its next round, and only then is the manager cleared and set up from what is
        // now the current round.
        stage->manager->SaveBattleResult();
        battle->ToNextRoundData();
        stage->manager->Clear();
        stage->manager->InitBattleGame(*battle->GetCurrentRound());
    }
    std::ostringstream sides;
    tzsample::Sides(sides, *stage->manager);
    outcome.sides = sides.str();
    tzsample::EndBattle(*stage);
    while (static_cast<int>(outcome.records.size()) < total) outcome.records.emplace_back(SampleFight::kNoBattleRecord);
    std::fprintf(stderr, "sampleserver: %s seed %d: winner %s, %d waves won, %d turns, hp%s\n", what.c_str(),
                 outcome.seed, tzsample::WinnerName(outcome.winner), outcome.wavesWon, outcome.turns, outcome.sides.c_str());
}

}  // namespace

SampleFight::WarOutcome SampleFight::PlayCastle(const Team& attacker, const std::vector<Team>& defenders, int scene,
                                                const std::string& what) {
    Tables& t = State();
    WarOutcome outcome;
    outcome.seed = t.seed + t.fights;
    ++t.fights;
    // One wave a defender.
    std::string waves = "[";
    // The waves carry no content of their own, as the defenders are passed to the stage
    // separately: three defenders give "[[],[],[]]".
    for (std::size_t k = 0; k < defenders.size(); ++k) waves += k == 0 ? "[]" : ",[]";
    waves += "]";
    if (!Ready()) {
        // Without tables, the preparation has version 0 and two empty lists, the records stay
        // empty and the attacker is the winner by default, with 0 waves won.
        outcome.prepare = "[0,[],[]]";
        return outcome;
    }
    outcome.prepare = PrepareText(waves);
    const std::shared_ptr<BioHeroPlayerData> home = PlayerOf(attacker);
    std::vector<std::shared_ptr<BioHeroPlayerData>> away;
    for (const Team& defender : defenders) away.push_back(PlayerOf(defender, true));
    // Seeded once for the whole castle and not again for each wave, so a later wave's random
    // values depend on how many the earlier ones drew.
    engine::Random::InitState(outcome.seed);
    PlayWaves(TzTurnBattle::SBattleStagePrePareData::GuildStrongholdStage(QueryDB::Scene()->GetDataByID(scene),
                                                                           outcome.prepare, *home, away),
              outcome, what);
    return outcome;
}

SampleFight::WarOutcome SampleFight::PlayCrystal(const Team& attacker, const std::vector<std::pair<int, int>>& guards,
                                                 int scene, const std::string& what) {
    Tables& t = State();
    WarOutcome outcome;
    outcome.seed = t.seed + t.fights;
    ++t.fights;
    // One wave: the attacker's side (taken from its team), then the guards.
    std::string waves = "[[[],[[";
    // Guards 501 with 9000 hit points and 502 with 8000 give "[[[],[[[501,9000],[502,8000]]]]]".
    // The closing brackets below must match those opened above.
    for (std::size_t k = 0; k < guards.size(); ++k)
        waves += (k == 0 ? "[" : ",[") + std::to_string(guards[k].first) + "," + std::to_string(guards[k].second) + "]";
    waves += "]]]]";
    if (!Ready()) {
        outcome.prepare = "[0,[],[]]";
        return outcome;
    }
    outcome.prepare = PrepareText(waves);
    const std::shared_ptr<BioHeroPlayerData> home = PlayerOf(attacker);
    engine::Random::InitState(outcome.seed);
    // The guards reach the stage only through the preparation text; no away team is passed, unlike
    // in PlayCastle.
    PlayWaves(TzTurnBattle::SBattleStagePrePareData::GuildCrystalStage(QueryDB::Scene()->GetDataByID(scene),
                                                                        outcome.prepare, *home),
              outcome, what);
    return outcome;
}

}  // namespace sampleserver
