/*
 * Runs a small battle of two against two for the rule tests, with chance replaced by a scripted
 * list of rolls. The battle owns the combatants and their actors, and a combatant reaches its
 * totals, shield included, through the battle's controller by uid. Attack sends hits through the
 * shield, then the buff checks, then hp, while EndTurnAll ticks buffs and fires the end-of-turn
 * trigger. Draws are recorded as they are made, and a battle built by Replay answers from those
 * records in the same order. View calls leave lines of text in one log shared by the actors.
 */
#include "StandInBattle.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace tztest {

// Starts at full hp. The buff controller receives `this` before the body has run, so its
// constructor must not rely on the kind and job in m_Bio, which are set afterwards.
StandInCombatant::StandInCombatant(StandInBattle& battle, int uid, int teamType, EBioJobType job, EBioType bioType,
                                   int maxHp, int atk)
    : m_Battle(battle),
      m_Uid(uid),
      m_TeamType(teamType),
      m_Job(job),
      m_MaxHp(maxHp),
      m_Hp(maxHp),
      m_BaseAtk(atk),
      m_Buffs(this) {
    m_Bio.BioType = bioType;
    m_Bio.JobType = job;
}

IBattleCommandProcess* StandInCombatant::GetBattleProcess() { return &m_Battle; }

BattleInstTriggerResult& StandInCombatant::Totals() { return *m_Battle.GetInstControler()->GenBattleInstTriggerResult(m_Uid); }

// The new hp is stored before the trigger, so whatever reads it from there sees the clamped value.
// The trigger also runs when the hp did not change.
void StandInCombatant::SetHp(int hp) {
    m_Hp = std::clamp(hp, 0, m_MaxHp);
    Totals().HpChangeTrigger(this);
}

int StandInCombatant::GetAtk() {
    const BattleInstTriggerResult& totals = Totals();
    // The percentage applies to the base alone, not to AtkAdd, and rounds up: base 55 with 10
    // percent gives 5.5, so 6, and with -10 percent gives -5.5, so -5.
    const int bonus = static_cast<int>(std::ceil(m_BaseAtk * totals.AtkAddPer / 100.0));
    return std::max(0, m_BaseAtk + totals.AtkAdd + bonus);
}

// Keeps a single icon, the one of the highest group. The row is held by pointer, so it must
// outlive its time on display.
void StandInCombatant::SetBuffIcon(const BuffQueryRow* row, float buffTime, bool isTransBuff) {
    if (row == nullptr) {
        engine::Log::Error("BuffQuery is null!!");
        return;
    }
    const std::string& icon = isTransBuff ? row->m_TransHeroEffectIcon : row->m_HeroEffectIcon;
    if (icon.empty()) return;
    const int newGroup = isTransBuff ? row->m_TransHigh : row->m_HighQuaity;
    // The shown row is ranked by the mode it was set in, not by that of the new one. On a tie the
    // icon already shown stays, as the test below is strict.
    const int shownGroup =
        BuffIconQuery == nullptr ? 0 : (IsTransBuff ? BuffIconQuery->m_TransHigh : BuffIconQuery->m_HighQuaity);
    if (BuffIconQuery == nullptr || shownGroup < newGroup) {
        BuffIconQuery = row;
        BuffTime = static_cast<int>(buffTime);
        IsTransBuff = isTransBuff;
    }
}

void StandInCombatant::ClearBuffIcon(int buffId) {
    // Removing a buff whose icon is not on display changes nothing. After a match the slot stays
    // empty until the next SetBuffIcon; no lower-ranked icon is brought back.
    if (BuffIconQuery == nullptr || BuffIconQuery->m_BuffID != buffId) return;
    BuffIconQuery = nullptr;
    BuffTime = 0;
    IsTransBuff = false;
}

void StandInCombatant::UpdateBuffIcon(int buffId, float remainingTime) {
    if (BuffIconQuery != nullptr && BuffIconQuery->m_BuffID == buffId) BuffTime = static_cast<int>(remainingTime);
}

void StandInSpell::SetLimitSkillCDTurn(int turns) {
    m_Limit = turns;
    // A lowered limit pulls a running countdown down with it: 5 turns left under a new limit of 3
    // become 3. A raised limit leaves the countdown alone.
    if (m_CountDown >= m_Limit) m_CountDown = m_Limit;
}

// The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its
// bounds are reversed.
void StandInSpell::SetNowCountDownTurn(int turns) { m_CountDown = std::clamp(turns, 0, std::max(0, m_Limit)); }

std::vector<IBattleSpell*> StandInCombatant::GetBattleSpellList() { return {&m_Normal, &m_Unique}; }

IBattleSpell* StandInCombatant::GetSameSkillGroupSpell(const std::vector<int>& groups, ESpellClass spellClass) {
    for (StandInSpell* spell : {&m_Normal, &m_Unique}) {
        if (spell->SpellClass != spellClass) continue;
        for (int group : groups)
            if (group != 0 && std::find(spell->Groups.begin(), spell->Groups.end(), group) != spell->Groups.end())
                return spell;
        // The first spell of the wanted class decides: if it shares no group, the search ends
        // without trying the other spell. Group 0 never matches.
        return nullptr;
    }
    return nullptr;
}

namespace {
// Erases one occurrence, so an id that was added twice needs two removals. Returns false when the
// id is not in the list.
bool RemoveFirst(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

bool StandInCombatant::RemoveBuffIconID(int buffId) { return RemoveFirst(m_BuffIconIDList, buffId); }
bool StandInCombatant::RemoveBuffActionID(int buffId) { return RemoveFirst(m_BuffActionIDList, buffId); }

void StandInActor::AddBuffInfoText(const BuffQueryRow* row, bool isTransferred) {
    // The uid in front tells the actors apart, since they write to the same ViewLog and tests can
    // compare the order of calls across them.
    m_Log.push_back(engine::Format("{0}:InfoText {1} {2}", m_Uid, row->m_BuffID, isTransferred));
}

void StandInActor::RefreshBuffEffect(int buffID, bool isTransferred, std::string_view effectName,
                                     std::string_view locationName) {
    m_Log.push_back(engine::Format("{0}:Effect {1} {2} {3}@{4}", m_Uid, buffID, isTransferred, std::string(effectName),
                                   std::string(locationName)));
}

void StandInActor::RemoveBuffEffect(const BuffQueryRow* row, bool isTransferred) {
    m_Log.push_back(engine::Format("{0}:RemoveEffect {1} {2}", m_Uid, row->m_BuffID, isTransferred));
}

void StandInActor::SetBuffAction(std::string_view action) {
    m_Log.push_back(engine::Format("{0}:Action {1}", m_Uid, std::string(action)));
}

void StandInActor::RefreshBuffAction() { m_Log.push_back(engine::Format("{0}:RefreshAction", m_Uid)); }

StandInBattle::StandInBattle(std::vector<int> rolls, bool awayBoss) : m_Rolls(rolls.begin(), rolls.end()) {
    auto add = [&](int uid, int team, EBioJobType job, EBioType bio) {
        // Combatants and actors are added in step, so the same index means the same uid in both
        // lists; GetActor depends on this. The team lists hold raw pointers, which stay valid as
        // the vector grows because the objects themselves do not move.
        m_Combatants.push_back(std::make_unique<StandInCombatant>(*this, uid, team, job, bio, 1000, 100));
        (team == 1 ? m_Home : m_Away).push_back(m_Combatants.back().get());
        m_Actors.push_back(std::make_unique<StandInActor>(ViewLog, uid));
    };
    add(1, 1, eBJT_Melee, EBioType::eBT_Hero);
    add(2, 1, eBJT_Heal, EBioType::eBT_Hero);
    add(11, 2, eBJT_Melee, EBioType::eBT_Monster);
    add(12, 2, eBJT_Defense, awayBoss ? EBioType::eBT_Boss : EBioType::eBT_Monster);
}

StandInBattle::~StandInBattle() {
    // The combatants' controllers go first, while the battle they refer to is whole.
    m_Combatants.clear();
}

std::unique_ptr<StandInBattle> StandInBattle::Replay(const StandInBattle& recorded, bool awayBoss) {
    // Gets no rolls, as replayed draws never take any. The tables are copied, so the recorded
    // battle may be gone by the time this one runs.
    auto battle = std::make_unique<StandInBattle>(std::vector<int>{}, awayBoss);
    battle->m_Replay = true;
    battle->m_ProbTable = recorded.m_ProbTable;
    battle->m_RangeTable = recorded.m_RangeTable;
    return battle;
}

bool StandInBattle::Lottery(int prob, bool needRecord) {
    if (m_Replay) {
        if (m_ProbIndex >= m_ProbTable.size()) {
            ADD_FAILURE() << "the replay asked for more chance outcomes than were recorded";
            return false;
        }
        // The recorded outcome is returned whatever `prob` is now, so a replay must ask in the
        // same order as the recording did.
        return m_ProbTable[m_ProbIndex++];
    }
    if (m_Rolls.empty()) {
        ADD_FAILURE() << "a chance was drawn with no roll left (chance " << prob << ")";
        return false;
    }
    const int roll = m_Rolls.front();
    m_Rolls.pop_front();
    // A roll succeeds when it is below the chance: with 50, a roll of 20 wins and 90 loses. A roll
    // of 0 still loses against a chance of 0.
    const bool outcome = roll < prob;
    if (needRecord) m_ProbTable.push_back(outcome);
    return outcome;
}

int StandInBattle::RandomRange(int low, int high, bool isInstRand) {
    if (m_Replay) {
        if (m_RangeIndex >= m_RangeTable.size()) {
            ADD_FAILURE() << "the replay asked for more range values than were recorded";
            return 0;
        }
        return m_RangeTable[m_RangeIndex++];
    }
    if (low >= high) {
        // An empty range uses no roll but is still recorded, because a replay takes an entry from
        // the table before it looks at the bounds. Without this entry later values would shift by
        // one.
        if (isInstRand) m_RangeTable.push_back(low);
        return low;
    }
    if (m_Rolls.empty()) {
        ADD_FAILURE() << "a range was drawn with no roll left";
        return low;
    }
    const int value = m_Rolls.front();
    m_Rolls.pop_front();
    // `high` is exclusive. A roll outside the range fails the test but is still recorded and
    // returned, so the run goes on.
    EXPECT_TRUE(value >= low && value < high) << "roll " << value << " outside [" << low << ", " << high << ")";
    if (isInstRand) m_RangeTable.push_back(value);
    return value;
}

const std::vector<IBattleAttrData*>& StandInBattle::GetMyTeamAttrList(IBaseAttr* attr) {
    auto* combatant = dynamic_cast<StandInCombatant*>(attr);
    // A null argument ends here as well, since dynamic_cast passes null through.
    if (combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return m_None;
    }
    return combatant->TeamType() == 2 ? m_Away : m_Home;
}

const std::vector<IBattleAttrData*>& StandInBattle::GetEnemyTeamAttrList(IBaseAttr* attr) {
    auto* combatant = dynamic_cast<StandInCombatant*>(attr);
    if (combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return m_None;
    }
    return combatant->TeamType() == 2 ? m_Home : m_Away;
}

IBattleAttrData* StandInBattle::GetBattleActor(int uid) {
    for (const auto& combatant : m_Combatants)
        if (combatant->GetId() == uid && combatant->GetHp() > 0) return combatant.get();
    return nullptr;
}

ITrunBattleActor* StandInBattle::GetActor(int uid) {
    for (std::size_t i = 0; i < m_Combatants.size(); ++i)
        if (m_Combatants[i]->GetId() == uid) return m_Actors[i].get();
    return nullptr;
}

StandInCombatant& StandInBattle::Combatant(int uid) {
    for (const auto& combatant : m_Combatants)
        if (combatant->GetId() == uid) return *combatant;
    ADD_FAILURE() << "no combatant " << uid;
    // A reference has to be returned, so after the failure is noted the first combatant takes the
    // place of the unknown one.
    return *m_Combatants.front();
}

int StandInBattle::Attack(StandInCombatant& attacker, StandInCombatant& defender, int damagePerHit, int hits,
                          const SpellQueryRow* spell, bool critical) {
    ++EnterAttackCount;
    ShiledData& shield = *defender.Totals().Shiled;
    int passed = 0;
    // The hits share one shield state until DoComputerHarm settles it below. With a shield of 30
    // and two hits of 20, the first passes 0 and the second 10, so `passed` is 10.
    for (int i = 0; i < hits; ++i) passed += shield.ComputerDamge(attacker.GetId(), damagePerHit);

    STurnDamageData hit;
    hit.m_InAttacker = &attacker;
    hit.m_InDefer = &defender;
    hit.m_InSpellData = spell;
    hit.m_OutCirt = critical;
    hit.m_OutTotalDamge = passed;
    defender.PendingDamage += passed;
    BuffProcessStrategy::SubDamageCheck(hit);
    BuffProcessStrategy::AttackCheck(hit);

    // PendingDamage must still be set while GetRealHp is read and is cleared right after. The
    // death check comes last, when the final hp is stored and the shield is settled.
    defender.SetHp(defender.GetRealHp());
    defender.PendingDamage = 0;
    shield.DoComputerHarm();
    if (defender.GetHp() < 1) BuffProcessStrategy::DieCheck(&defender);
    return passed;
}

void StandInBattle::EndTurnAll() {
    for (const auto& combatant : m_Combatants) {
        // Each combatant ticks its buffs and then fires its trigger before the next one starts, so
        // uid 1 is finished before uid 2 ticks. Combatants without hp are not skipped.
        combatant->Buffs().BuffNextTurn();
        BattleInstResultData record;
        Fire(*combatant, eBIT_T47_EndTurn, record);
    }
}

void StandInBattle::Fire(StandInCombatant& combatant, EBattleInstTrigger trigger, BattleInstResultData& record) {
    m_Controler.TriggerBattleInst(combatant.GetId(), trigger, record);
}

void StandInBattle::ReceiveAddEp(IBattleAttrData* target, float addEp) {
    int& ep = target->IsAwayTeam() ? AwayEp : HomeEp;
    // The side has one pool, held between 0 and 1400, and fractions are dropped: 1390 plus 25.9 is
    // 1415, which becomes 1400.
    ep = std::clamp(ep + static_cast<int>(addEp), 0, 1400);
}

void StandInBattle::ReceiveAddEpPer(IBattleAttrData* target, float addEpPer) {
    // The percentage is taken of 1000, not of the 1400 cap, so 50 adds 500.
    ReceiveAddEp(target, addEpPer / 100.0f * 1000.0f);
}

InstVariables Inst(int id, std::vector<float> vars) {
    InstVariables inst;
    inst.m_InstID = id;
    inst.m_InstVar = std::move(vars);
    return inst;
}

BuffQueryRow MakeBuff(int id, EBuffType type, std::vector<InstVariables> insts) {
    BuffQueryRow row;
    row.m_BuffID = id;
    row.m_BuffType = type;
    // Using one type for both fields keeps the buff's kind the same when it is transferred. Icon
    // and effect names carry the id, so a test can tell which buff a log line came from.
    row.m_BuffTransType = type;
    row.m_InstList = std::move(insts);
    row.m_HeroEffectIcon = "icon_" + std::to_string(id);
    row.m_BuffEffect = "fx_" + std::to_string(id);
    row.m_BuffLoc = "dummy_head";
    return row;
}

}  // namespace tztest
