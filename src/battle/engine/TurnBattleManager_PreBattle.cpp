// The buffs laid before the first turn of a wave. A played wave lays the
// heroes' feature and elite spells and their equipment buffs and records
// them in the queue's pre-battle list (part of the battle record), then the
// PvE extras (friend support spells, scene buffs, the team's extra buffs,
// the enemy heroes' adjustments). A replayed wave lays the recorded list.
#include <iterator>
#include <string>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/rules/RuleTargets.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/SpareList.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"

namespace TzTurnBattle {

namespace {

// Room for a wave's pre-battle entries (a few per hero), so laying them
// grows no list.
constexpr std::size_t kPreBattleEntriesReserve = 32;

// Null for a combatant without bio data or whose bio data is not a hero's, so callers use it as
// the filter for heroes. attr itself is dereferenced and must not be null.
BioHeroData* HeroOf(BattleAttrData* attr) { return attr->BioData != nullptr ? attr->BioData->AsHero() : nullptr; }

}  // namespace

// Needs both the battle data and the wave's queue; without either it logs and lays nothing. The
// queue's pre-battle list is the output of a played wave and the input of a replayed one, so the
// flag must match how that list was filled.
void TurnBattleManager::AddPreBattleBuff(bool isResumeFromData) {
    TurnBattleDataBase* database = DataBase();
    BattleCommandProcess* process = GerProcess();
    if (database == nullptr || process == nullptr) {
        UDebug::LogError("Null PreBattleBuff Data");
        return;
    }
    if (!isResumeFromData) {
        std::vector<PreBattleBuffData> laid;
        laid.reserve(kPreBattleEntriesReserve);
        // The order of laying is also the order of the record, and so of a later replay: home
        // spells, away spells, home equipment buffs, away equipment buffs. Each team is passed as
        // its own target team.
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()})
            AddHeroSpecielSpellBuff(team->TeamActor(), *team, laid);
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()}) AddEquipBattleBuff(*team, laid);
        // The new list replaces whatever the queue held, and does so only after both passes are
        // done.
        process->m_PreBattleBuffData = std::move(laid);
        return;
    }
    // A replay lays the recorded entries in order. An entry none of whose
    // targets is in the battle stops the laying: the entries after it are not
    // laid (the battle goes on with what was laid).
    const std::vector<PreBattleBuffData>& recorded = process->m_PreBattleBuffData;
    for (std::size_t index = 0; index < recorded.size(); ++index) {
        const PreBattleBuffData& entry = recorded[index];
        // The giver may be null here. That matters only to spell entries, which need a caster;
        // buff entries are laid on their targets alone.
        BattleAttrData* giver = database->GetBattleBioAttr(entry.m_GiverUID);
        std::vector<BattleAttrData*> targets;
        // A target that is not in the battle is logged and left out, and the rest still count: for
        // UIDs 3, 7 and 9 with 7 absent, the entry goes on with 3 and 9.
        for (int uid : entry.m_TargetUIDist) {
            if (BattleAttrData* target = database->GetBattleBioAttr(uid)) targets.push_back(target);
            else UDebug::LogError("Pre Buff Faild ");
        }
        // An entry recorded with no targets ends up here too. With five entries and no target for
        // index 2, entries 0 and 1 stay laid and 2 to 4 are dropped.
        if (targets.empty()) {
            UDebug::LogError("Pre Buff Faild ");
            engine::Log::Error("[TurnBattleManager], AddPreBattleBuff: pre-battle entry " + std::to_string(index) +
                               " has no target in the battle; the entries from it on are not laid");
            return;
        }
        if (entry.m_Mode == PreBattleBuffData::kSpellMode) {
            const SpellQueryTable* spells = QueryDB::Spell();
            const SpellQueryRow* row = spells != nullptr ? spells->GetDataByID(entry.m_SpellOrBuffID) : nullptr;
            // Unlike an entry without targets, a missing giver or spell row costs just this entry,
            // and the loop goes on with the next.
            if (giver == nullptr || row == nullptr) {
                UDebug::LogError("Pre Buff Faild ");
                continue;
            }
            RuleTargets list(targets);
            BuffProcessStrategy::AddSpellBuff(giver, row, list.list.get(), false);
        } else if (entry.m_Mode == PreBattleBuffData::kBuffMode) {
            // The returned entry is ignored, because the list being replayed is already the
            // record. An entry with neither mode lays nothing.
            for (BattleAttrData* target : targets) BuffProcessStrategy::AddEquipBattleBuff(target, entry.m_SpellOrBuffID);
        }
    }
}

// Targets are picked afresh for each spell and the spell is laid at once, so a later spell's
// targets are chosen with the earlier buffs already in place. Null actors and non-heroes are
// passed over.
void TurnBattleManager::AddHeroSpecielSpellBuff(const std::vector<BattleAttrData*>& teamActor,
                                                TurnBattleTeam& targetTeam, std::vector<PreBattleBuffData>& laid) {
    BattleInstControler* controller = GetInstControler();
    for (BattleAttrData* attr : teamActor) {
        if (attr == nullptr || HeroOf(attr) == nullptr) continue;
        // This order, feature skill first, carries over into the record. A class for which the
        // hero has no spell row is skipped.
        for (ESpellClass spellClass : {eSC_FeatureSkill, eSC_EliteSkill1, eSC_EliteSkill2}) {
            const SpellQueryRow* row = attr->BioData->GetSpellInfo(spellClass);
            if (row == nullptr) continue;
            SpareList<BattleAttrData*> targets;
            TurnBattleTarget::GetSpellTarget(targetTeam, controller, attr, row).GetAttackTargetList(*targets);
            RuleTargets ruleTargets(*targets);
            if (std::optional<PreBattleBuffData> entry =
                    BuffProcessStrategy::AddHeroSpecialSpellBuff(*ruleTargets.list, attr, row))
                laid.push_back(std::move(*entry));
        }
    }
}

// Every buff gets its own call and its own entry, which is added only when the call returns one.
// IDs of zero or below are skipped: a list of 12, 0, 15 leads to two calls.
void TurnBattleManager::AddEquipBattleBuff(TurnBattleTeam& team, std::vector<PreBattleBuffData>& laid) {
    SpareList<int> buffIDs;
    for (BattleAttrData* attr : team.TeamActor()) {
        BioHeroData* hero = attr != nullptr ? HeroOf(attr) : nullptr;
        if (hero == nullptr) continue;
        hero->GetNonEquipBuffIDList(*buffIDs);
        for (int buffID : *buffIDs) {
            if (buffID <= 0) continue;
            if (std::optional<PreBattleBuffData> entry = BuffProcessStrategy::AddEquipBattleBuff(attr, buffID))
                laid.push_back(std::move(*entry));
        }
    }
}

// Two independent parts: buffs for the player's living actors, which need the scene transfer data,
// and adjustments for the opposing living heroes, which need the round's away team. Nothing laid
// here is added to the queue's pre-battle list.
void TurnBattleManager::AddPVEBuff() {
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return;
    ITurnBattleStage& stage = Service<ITurnBattleStage>::Get();
    SBattleStagePrePareData* stageData = stage.BattleStagePrePareData();
    const SBattlePrePareTeamData* playerTeam = stageData != nullptr ? stageData->GetCurrentBattlePlayerTeam() : nullptr;
    const std::shared_ptr<::SceneTransferData> transfer = CharacterManager::SceneTransferData();
    if (transfer) {
        // Stays empty when there is no friend data, so the scene and team buffs below are still
        // laid.
        std::vector<int> friendSpells;
        if (const ::FriendDB* friends = DB::instance()->FriendDB())
            friendSpells = friends->GetFriendHeroSpell(transfer->m_FriendID);
        const std::vector<int>* sceneBuffs = CharacterManager::GetSceneBuffs();
        const SpellQueryTable* spells = QueryDB::Spell();
        // Each actor is both giver and target of its buffs. Friend spells last for their row's
        // time, the others are eternal. Two friend spells with rows, one scene buff and three team
        // buffs on four living actors make 24 calls.
        for (BattleAttrData* attr : database->GetPlayerTeam().GetAliveActorList()) {
            for (int spellID : friendSpells)
                if (const SpellQueryRow* row = spells != nullptr ? spells->GetDataByID(spellID) : nullptr)
                    BuffProcessStrategy::AddBuff(attr, attr, row->m_BuffAddID, row->m_BuffExistTime, false, false);
            if (sceneBuffs != nullptr)
                for (int buffID : *sceneBuffs)
                    BuffProcessStrategy::AddBuff(attr, attr, buffID, BuffQuery::ETERNAL_TIME, false, false);
            if (playerTeam != nullptr)
                for (int buffID : playerTeam->m_ExtBuff)
                    BuffProcessStrategy::AddBuff(attr, attr, buffID, BuffQuery::ETERNAL_TIME, false, false);
        }
    }
    SBattlePrePareData* battle = stage.CurrentBattle();
    const SBattlePreParePassData* round = battle != nullptr ? battle->GetCurrentRound() : nullptr;
    const SBattlePrePareTeamData* away = round != nullptr ? round->m_AwayTeam.get() : nullptr;
    // Leaving here affects just the enemy adjustments; the player's buffs are already laid.
    if (away == nullptr || stage.IsExpeditionMode()) return;
    // Every living hero of the side gets the same three values from the team's record; non-heroes
    // keep theirs.
    for (BattleAttrData* attr : database->GetNonPlayerTeam().GetAliveActorList()) {
        if (HeroOf(attr) == nullptr) continue;
        attr->SetExtendHp(away->m_HpAdjust);
        attr->SetExtendAtk(away->m_DamgeAdjust);
        attr->SetExtendDef(away->m_DefenseAdjust);
    }
}

}  // namespace TzTurnBattle
