/*
 * Builds the waves of a battle, either from local data or around a preparation text sent by the
 * server, and then moves through them by index. Each factory takes the scene's inheritance
 * settings first and adds waves in playing order; where a text is given, its data and table
 * versions are compared last. A bad text or a version mismatch sets m_InVaild, and the factory
 * still returns the battle, so the flag and not a null pointer tells of failure. Between waves,
 * SaveBattleResult stores the home team's outcome and ToNextRoundData hands it on.
 */
#include "battle/engine/record/SBattlePrePareData.h"

#include <array>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/engine/IBattleHint.h"
#include "battle/engine/record/PrePareJson.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"

namespace TzTurnBattle {

namespace {

// Both ends are inclusive when GuildCrystalBattle tests a defender's id; the creature table has to
// know the id as well.
constexpr int kMonsterIdFirst = 10000;
constexpr int kMonsterIdLast = 69999;

// The low 32 bits of a table's version stamp; 0 for a table not loaded.
template <class Table>
int StampOf(const Table* table) {
    // A stamp of 4294967301 becomes 5. One with bit 31 set becomes negative, which matches the
    // signed 32-bit integers that ReadInt accepts from the JSON.
    return table != nullptr ? static_cast<int>(static_cast<std::uint32_t>(table->m_VerTimeStamp)) : 0;
}

// The client's values of the seven tables, in the JSON's order.
std::array<int, SBattlePrePareData::kTableVersionCount> ClientTableVersions() {
    // DeseriFromJson compares position by position, so swapping two entries would report a
    // mismatch for tables that agree.
    return {StampOf(QueryDB::Biology()),       StampOf(QueryDB::MonsterData()), StampOf(QueryDB::Hero()),
            StampOf(QueryDB::HeroCollect()),   StampOf(QueryDB::HeroSpellLearn()), StampOf(QueryDB::Buff()),
            StampOf(QueryDB::Spell())};
}

// A wave of a server battle between two sides.
std::shared_ptr<SBattlePreParePassData> ServerWave(const SceneQueryRow* sceneRow,
                                                   std::shared_ptr<SBattlePrePareTeamData> home,
                                                   std::shared_ptr<SBattlePrePareTeamData> away,
                                                   EBattleEndType endType) {
    auto pass = std::make_shared<SBattlePreParePassData>();
    // Without a scene row the wave stays as constructed and the two teams passed in are dropped,
    // so a caller has to test a team before using it.
    if (sceneRow == nullptr) return pass;
    pass->m_BGM = sceneRow->m_sceneBGM;
    pass->m_SceneID = sceneRow->m_ID;
    pass->m_SceneType = sceneRow->m_sceneType;
    pass->m_HomeTeam = std::move(home);
    pass->m_AwayTeam = std::move(away);
    pass->m_BattleEndType = endType;
    return pass;
}

}  // namespace

SBattlePrePareData::SBattlePrePareData(int id) : m_ID(id) {}

void SBattlePrePareData::TakeInheritance(const SceneQueryRow* sceneRow) {
    if (sceneRow == nullptr) return;
    // Any non-zero value switches these two on, while HpContinue keeps the table's value as it is;
    // SaveBattleResult passes all three to the home team.
    HpInher = sceneRow->m_HPInher != 0;
    EpInher = sceneRow->m_EPInher != 0;
    HpContinue = sceneRow->m_HPContinue;
}

void SBattlePrePareData::MarkInvalid(const std::string& why) {
    engine::Log::Error("SBattlePrePareData: " + why);
    // DeseriFromJson lowers this flag once the versions match, so a factory that has marked the
    // battle returns without calling it.
    m_InVaild = true;
}

bool SBattlePrePareData::Parse(const std::string& prepareText, nlohmann::json& root) {
    // The extra arguments mean no callback and no exceptions: bad text gives a discarded value,
    // which the next line tests.
    root = nlohmann::json::parse(prepareText, nullptr, false);
    if (root.is_discarded() || !root.is_array()) {
        MarkInvalid("the battle preparation is no JSON array");
        return false;
    }
    return true;
}

// The result points into root, so the caller owns root and has to keep it alive while it uses the
// wave list.
const nlohmann::json* SBattlePrePareData::ParseWaves(const std::string& prepareText, nlohmann::json& root) {
    if (!Parse(prepareText, root)) return nullptr;
    const nlohmann::json* waves = PrePareJson::ArrayAt(root, 2);
    if (waves == nullptr) MarkInvalid("the battle preparation has no wave list");
    return waves;
}

std::shared_ptr<SBattlePrePareData> SBattlePrePareData::SingleWave(int id, const SceneQueryRow* sceneRow,
                                                                   const std::string& cutsceneName,
                                                                   const std::string& bgm, const BioList& home,
                                                                   const BioList& away) {
    auto battle = std::make_shared<SBattlePrePareData>(id);
    battle->TakeInheritance(sceneRow);
    battle->AddPass(std::make_shared<SBattlePreParePassData>(sceneRow, cutsceneName, bgm, home, away));
    return battle;
}

std::shared_ptr<SBattlePrePareData> SBattlePrePareData::NodeBattle(SceneTransferData& transfer, int generateID,
                                                                   const std::vector<SceneTransferDataDetail>& details) {
    auto battle = std::make_shared<SBattlePrePareData>(generateID);
    battle->TakeInheritance(transfer.ScnenData());
    for (std::size_t k = 0; k < details.size(); ++k) {
        auto group = std::make_shared<BattleGroupData>();
        // Three details give three waves, of which only the one at k = 0 is marked.
        group->m_first = k == 0;
        group->m_generateID = generateID;
        group->m_battleGroup = details[k].m_MonsterTeamID;
        group->m_battleGroupType = details[k].m_MonsterTeamType;
        group->m_isBornElite = details[k].m_IsBornElite;
        battle->AddPass(std::make_shared<SBattlePreParePassData>(transfer, std::move(group)));
    }
    return battle;
}

std::shared_ptr<SBattlePrePareData> SBattlePrePareData::ArenaBattle(const std::string& prepareText,
                                                                    const SceneQueryRow* sceneRow,
                                                                    const BioHeroPlayerData& own,
                                                                    const BioHeroPlayerData& enemy) {
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->TakeInheritance(sceneRow);
    auto pass = ServerWave(sceneRow, std::make_shared<SBattlePrePareTeamData>(own, false),
                           std::make_shared<SBattlePrePareTeamData>(enemy, false), eBET_PVP);
    // A present but empty string marks the wave as still waiting for its result, which is what
    // GetCurrentBattleFirstEmptyResultIndex searches for.
    if (sceneRow != nullptr) pass->m_ResultStr = std::string();
    battle->AddPass(std::move(pass));
    // An empty text skips the version comparison altogether and leaves the battle with the teams
    // built above.
    if (!prepareText.empty()) {
        nlohmann::json root;
        if (battle->Parse(prepareText, root)) battle->DeseriFromJson(root, true);
    }
    return battle;
}

std::shared_ptr<SBattlePrePareData> SBattlePrePareData::GuildStrongholdBattle(
    const SceneQueryRow* sceneRow, const std::string& prepareText, const BioHeroPlayerData& attacker,
    const std::vector<std::shared_ptr<BioHeroPlayerData>>& defenders) {
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->TakeInheritance(sceneRow);
    nlohmann::json root;
    const nlohmann::json* waves = battle->ParseWaves(prepareText, root);
    if (waves == nullptr) return battle;
    // Waves and defenders are paired by position, so 3 waves for 2 defenders would index past the
    // list and are refused; 2 waves for 3 defenders leave the last one unused.
    if (waves->size() > defenders.size()) {
        battle->MarkInvalid("the guild stronghold preparation names " + std::to_string(waves->size()) +
                            " waves for " + std::to_string(defenders.size()) + " defenders");
        return battle;
    }
    for (std::size_t k = 0; k < waves->size(); ++k) {
        // The entry is dereferenced below, so null has to stop here. Waves added before it stay in
        // the battle, which is marked invalid.
        if (!defenders[k]) {
            battle->MarkInvalid("the guild stronghold defender " + std::to_string(k) + " is missing");
            return battle;
        }
        // The attacker's team object is built anew for each wave.
        battle->AddPass(ServerWave(sceneRow, std::make_shared<SBattlePrePareTeamData>(attacker, false),
                                   std::make_shared<SBattlePrePareTeamData>(*defenders[k], true), eBET_GuildFight));
    }
    battle->DeseriFromJson(root, true);
    return battle;
}

std::shared_ptr<SBattlePrePareData> SBattlePrePareData::GuildCrystalBattle(const SceneQueryRow* sceneRow,
                                                                           const std::string& prepareText,
                                                                           const BioHeroPlayerData& attacker) {
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->TakeInheritance(sceneRow);
    nlohmann::json root;
    const nlohmann::json* waves = battle->ParseWaves(prepareText, root);
    if (waves == nullptr) return battle;
    const BioQueryTable* creatures = QueryDB::Biology();
    for (std::size_t k = 0; k < waves->size(); ++k) {
        // The defenders sit at wave[1][0], and each level is checked to be an array before the
        // next is read. An empty list passes; one longer than a team does not.
        const nlohmann::json* awayTeam = PrePareJson::ArrayAt((*waves)[k], 1);
        const nlohmann::json* list = awayTeam != nullptr ? PrePareJson::ArrayAt(*awayTeam, 0) : nullptr;
        if (list == nullptr || list->size() > static_cast<std::size_t>(TeamData::TEAM_MAX_COUNT)) {
            battle->MarkInvalid("the guild crystal wave " + std::to_string(k) + " has no defender list of at most " +
                                std::to_string(TeamData::TEAM_MAX_COUNT));
            return battle;
        }
        BioList defenders;
        std::vector<int> hitPoints;
        for (std::size_t j = 0; j < list->size(); ++j) {
            int id = 0;
            int hp = 0;
            // The order of the tests matters: id and hp are filled before they are compared, and
            // the table pointer is checked before the lookup. For a creature in the table,
            // [10001,0] passes and [10001,-1] is refused.
            if (!PrePareJson::IntAt((*list)[j], 0, id) || !PrePareJson::IntAt((*list)[j], 1, hp) || hp < 0 ||
                id < kMonsterIdFirst || id > kMonsterIdLast || creatures == nullptr ||
                creatures->FindDataByID(id) == nullptr) {
                battle->MarkInvalid("the guild crystal wave " + std::to_string(k) + " defender " +
                                    std::to_string(j) + " is no known monster with hit points");
                return battle;
            }
            defenders.push_back(std::make_shared<::BioData>(id));
            hitPoints.push_back(hp);
        }
        auto pass = ServerWave(sceneRow, std::make_shared<SBattlePrePareTeamData>(attacker, false),
                               std::make_shared<SBattlePrePareTeamData>(defenders), eBET_GuildCystResult);
        if (pass->m_AwayTeam) {
            std::vector<SBattlePrePareBioData>& records = pass->m_AwayTeam->m_BioDataList;
            // Replaces the hit points the combatants received when the team was built with those
            // from the text, matched by position. The double bound keeps the loop inside both
            // lists.
            for (std::size_t j = 0; j < records.size() && j < hitPoints.size(); ++j) records[j].m_Hp = hitPoints[j];
        }
        battle->AddPass(std::move(pass));
    }
    battle->DeseriFromJson(root, true);
    return battle;
}

SBattlePreParePassData* SBattlePrePareData::GetRound(int index) const {
    if (index < 0 || index >= TotalRound()) return nullptr;
    // The list keeps ownership; the raw pointer is valid only as long as the wave is, and is null
    // for an empty entry.
    return m_BattlePassDataList[static_cast<std::size_t>(index)].get();
}

SBattlePreParePassData* SBattlePrePareData::ToNextRoundData() {
    // The wave being left has to be fetched before the index moves, because afterwards
    // GetCurrentRound means the next one. With no current wave the index stays where it is.
    const SBattlePreParePassData* left = GetCurrentRound();
    if (left == nullptr) return nullptr;
    ++m_BattleIndex;
    SBattlePreParePassData* next = GetCurrentRound();
    if (next != nullptr) next->InherPassResult(*left);
    return next;
}

void SBattlePrePareData::InherPassResult(const SBattlePreParePassData* previous) {
    SBattlePreParePassData* current = GetCurrentRound();
    // Does nothing when either the current or the previous wave is absent.
    if (current != nullptr && previous != nullptr) current->InherPassResult(*previous);
}

void SBattlePrePareData::SaveBattleResult(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam) {
    (void)awayTeam;
    SBattlePreParePassData* current = GetCurrentRound();
    if (current == nullptr) return;
    // The outcome goes into the wave just fought, so this has to run before ToNextRoundData, which
    // reads that wave to fill the next. The away side only has its m_NowEP set to 0.
    if (current->m_HomeTeam) current->m_HomeTeam->SaveBattleResult(homeTeam, HpInher, EpInher, HpContinue, true, true);
    if (current->m_AwayTeam) current->m_AwayTeam->m_NowEP = 0;
}

void SBattlePrePareData::AddPlayerExtBuff(const std::vector<int>& buffIDs) {
    // Reaches all waves of the battle, not just the current one.
    for (const PassPtr& pass : m_BattlePassDataList)
        if (pass) pass->AddExtBuffToPlayerTeam(buffIDs);
}

int SBattlePrePareData::GetCurrentBattleFirstEmptyResultIndex() const {
    for (std::size_t k = 0; k < m_BattlePassDataList.size(); ++k) {
        const PassPtr& pass = m_BattlePassDataList[k];
        // A wave with no string at all is passed over, as is one with a filled string. For waves
        // holding no string, a filled one and an empty one, the answer is 2.
        if (pass && pass->m_ResultStr && pass->m_ResultStr->empty()) return static_cast<int>(k);
    }
    return -1;
}

bool SBattlePrePareData::DeseriFromJson(const nlohmann::json& root, bool versionsOnly) {
    int dataVersion = 0;
    if (!PrePareJson::IntAt(root, 0, dataVersion)) {
        MarkInvalid("the battle preparation has no data version");
        return false;
    }
    // A differing data version ends the read here, so the positions of another layout are not
    // interpreted. The player gets a hint in place of the logged error.
    if (dataVersion != BATTLE_PARPARE_DATA_VERSION) {
        Service<IBattleHint>::Get().CallHintUI("Server 版號:" + std::to_string(dataVersion) + " Client 版號:" +
                                                std::to_string(BATTLE_PARPARE_DATA_VERSION) + " 對不起來");
        m_InVaild = true;
        return false;
    }
    const nlohmann::json* versions = PrePareJson::ArrayAt(root, 1);
    if (versions == nullptr || versions->size() != kTableVersionCount) {
        MarkInvalid("the battle preparation has no list of seven table versions");
        return false;
    }
    const std::array<int, kTableVersionCount> client = ClientTableVersions();
    bool same = true;
    // The loop goes on after a mismatch, so a later entry that is no integer is still reported as
    // malformed and not as data out of step.
    for (int k = 0; k < kTableVersionCount; ++k) {
        int server = 0;
        if (!PrePareJson::ReadInt((*versions)[static_cast<std::size_t>(k)], server)) {
            MarkInvalid("the battle preparation's table version " + std::to_string(k) + " is no integer");
            return false;
        }
        if (server != client[static_cast<std::size_t>(k)]) same = false;
    }
    if (!same) {
        Service<IBattleHint>::Get().CallHintUI(Util::GetTextIndex(eTI_3151_ClientServerDataNotSync));
        m_InVaild = true;
        return false;
    }
    // Clears a mark left by an earlier attempt; the wave reading below can set it again.
    m_InVaild = false;
    // The factories that parse a text pass true, so for them the wave entries are not applied by
    // this call.
    if (versionsOnly) return true;
    const nlohmann::json* waves = PrePareJson::ArrayAt(root, 2);
    if (waves == nullptr) {
        MarkInvalid("the battle preparation has no wave list");
        return false;
    }
    // Stops at the shorter list: with 3 entries for 2 waves the third entry is ignored, and waves
    // without an entry keep what they were built with.
    for (std::size_t k = 0; k < waves->size() && k < m_BattlePassDataList.size(); ++k) {
        // An empty wave slot is skipped without an error. Waves read before a malformed one keep
        // their new values, so the mark applies to the battle as a whole.
        if (m_BattlePassDataList[k] && !m_BattlePassDataList[k]->DeseriFromJson((*waves)[k])) {
            MarkInvalid("the battle preparation's wave " + std::to_string(k) + " is malformed");
            return false;
        }
    }
    return true;
}

}  // namespace TzTurnBattle
