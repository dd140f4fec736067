/*
 * Keeps the battle state of one combatant, hero or monster. The constructor takes a working copy
 * of the prepared record, notes the base values and builds a hero's spells; the attribute reads
 * then compute from that record together with the instruction controller and UId. Damage gathers
 * in the turn counters until DoComputerTurnDamge books it through SetHp and SetNowHP, where death
 * is decided and the manager told. ClearDamge must empty the counters before the next booking.
 * Spells are reserved by a wait flag, which CancelSpellReserve takes back.
 */
#include "battle/engine/state/BattleAttrData.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>

#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/CombatantRecords.h"
#include "battle/engine/state/MonsterBattleSpellControler.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/RulePool.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/BioData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/IBioData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/text/Numbers.h"

namespace TzTurnBattle {

namespace {

BioHeroData* HeroOf(const std::shared_ptr<IBioData>& bio) { return bio != nullptr ? bio->AsHero() : nullptr; }

// A multiplier from a percent: 1.0 below 1, else percent / 100.
float PercentMultiplier(int percent) { return percent < 1 ? 1.0f : static_cast<float>(percent) / 100.0f; }

// SetBuffIcon compares these numbers to decide which buff's mark is shown; the higher one wins.
// The two kinds of buff read different columns of the row.
int IconPriority(const BuffQueryRow* row, bool isTransBuff) {
    return isTransBuff ? row->m_TransHigh : row->m_HighQuaity;
}

// A missing character store or character counts as the mode being off.
bool SlayerMode() {
    const CharDB* chars = DB::instance()->CharDB();
    const std::shared_ptr<CharData> me = chars != nullptr ? chars->CharData() : nullptr;
    return me && me->SlayerMode();
}

}  // namespace

BattleAttrData::BattleAttrData(TurnBattleManager* manager, EBattleTeamType teamType, int uid,
                               const SBattlePrePareBioData& bio) {
    SetNowTurnViewDamge(0);
    if (!bio.GetBioData()) {
        UDebug::LogError("Init Battle AttrData BioData Is NULL");
        // Without a record the combatant stays unfilled: no manager, buff controller or spells.
        // Several methods test those members for null for this reason.
        return;
    }
    // The manager has to be set before InstControler is called below, because that call reads it;
    // the base values would otherwise be computed without the controller.
    m_Manager = manager;
    // The combatant changes hit points and rage on this record during battle. It comes from
    // CombatantRecords and is handed back there by the destructor.
    BioData = CombatantRecords::Copy(*bio.GetBioData());
    BioID = bio.GetBioData()->ID();
    UId = uid;
    Lv = BioData->Lv();
    BattleInstControler* controller = InstControler();
    // The base values are taken once, on entry. GetAtk, GetDef and the other live reads compute
    // again on each call, so later changes show there and not in these fields.
    BaseHp = BioDataComputer::GetBioMaxHP(BioData.get(), controller, UId);
    BaseAtk = BioDataComputer::GetBioATK(BioData.get(), controller, UId);
    BaseDef = BioDataComputer::GetBioDEF(BioData.get(), controller, UId);
    BaseCirt = BioDataComputer::GetBioCrit(BioData.get(), controller, UId);
    BaseEp = BioDataComputer::GetBioEP(BioData.get(), eGET_Normal, nullptr, controller, UId);
    TeamType = teamType;
    bool found = false;
    ActionValueLimit = FloatParam(e307_BattleActionPointLimit, &found);
    // A missing parameter is reported, but construction goes on with the value FloatParam
    // returned.
    if (!found) Util::ErrorProcess("UnProcess Error");
    BuffIntegrate = MakePooled<BuffController>(this);
    if (BioHeroData* hero = HeroOf(BioData)) {
        BattleBioType = eBBT_Hero;
        BioQueryID = hero->GetHeroID();
        // Hit points, rage and its use count carry over from the prepared data, so a hero does not
        // start afresh.
        BioDataComputer::SetBioNowHP(BioData.get(), bio.NowHp(), controller, UId);
        BioData->SetNowAngry(bio.m_Angry);
        BioData->AngryTimes = bio.m_AngryTimes;
    } else {
        BioQueryID = BioData->ID();
        BattleBioType = eBBT_Monster;
        m_MonsterBattleControler = std::make_unique<MonsterBattleSpellControler>(this, BioData->AIQueryRow());
        BioData->NakedHp = bio.MaxHp();
        BioDataComputer::SetBioNowHP(BioData.get(), bio.NowHp(), controller, UId);
    }
    ShootRange = BioData->ShootRange;
    m_NowAIInstSeq = 0;
    NowActionValue = 0.0f;
    // A hero gets its spells here, one for each class that has a row; the loop relies on the class
    // values from eSC_NormalSkill1 to eSC_AwakeSkill being consecutive. A monster starts with an
    // empty list, which GetMonsterSpell fills on first use.
    if (HeroOf(BioData) != nullptr) {
        TurnBattleDataBase* database = m_Manager ? m_Manager->DataBase() : nullptr;
        const int countDown = bio.NormalSpellCD();
        BattleSpellList.reserve(eSC_AwakeSkill - eSC_NormalSkill1 + 1);
        for (int k = eSC_NormalSkill1; k <= eSC_AwakeSkill; ++k) {
            const ESpellClass spellClass = static_cast<ESpellClass>(k);
            if (const SpellQueryRow* row = BioData->GetSpellInfo(spellClass)) {
                auto spell = MakePooled<BattleSpell>();
                BattleSpellList.push_back(spell);
                spell->SetData(database, this, spellClass, row, countDown);
            }
        }
    } else if (const IBioData& record = *BioData; typeid(record) != typeid(::BioData)) {
        // A record that is not a hero's must be exactly a BioData; another derived type is
        // reported, and the combatant is kept.
        Util::ErrorProcess("UnProcess Error");
    }
}

BattleAttrData::~BattleAttrData() {
    // The members after the record go first, as they would, then the record
    // goes back to be kept for the next combatant.
    m_MonsterBattleControler.reset();
    BuffIntegrate.reset();
    BattleSpellList.clear();
    CombatantRecords::Release(BioData);
}

TurnBattleManager* BattleAttrData::Manager() const { return m_Manager.get(); }

BioHeroData* BattleAttrData::HeroBio() const {
    // The cast result is cached together with the record pointer it was made for, and is made
    // again when BioData points to another record.
    if (BioData.get() != m_HeroBioOf) {
        m_HeroBioOf = BioData.get();
        m_HeroBio = HeroOf(BioData);
    }
    return m_HeroBio;
}

// ---- turns ----

void BattleAttrData::StartTurn() {
    if (m_MonsterBattleControler) m_MonsterBattleControler->NextTurn();
}

void BattleAttrData::EndTurn() {
    TurnBattleManager* manager = m_Manager.get();
    // The counter rises once per combatant's turn, not once per round of all combatants.
    if (manager != nullptr)
        if (BattleCommandProcess* process = manager->GerProcess()) ++process->m_TotalTurn;
    if (BuffIntegrate) BuffIntegrate->BuffNextTurn();
    for (const std::shared_ptr<BattleSpell>& spell : BattleSpellList) spell->EndTurn();
    // The team's leader has no turn end of its own here: it moves on whenever a combatant of its
    // side ends a turn.
    if (manager != nullptr)
        if (TurnBattleDataBase* database = manager->DataBase())
            if (TrunBattleCharacter* leader = database->BattleCharacter())
                if (leader->GetBattleTeam() == TeamType) leader->EndTurn();
    // A combatant without an attack sequence stops here, before the end-of-turn trigger and the
    // sequence step.
    if (!BioData || BioData->SwitchAttackSeqCountList.empty() || BioData->NormalAttackSeq.empty()) return;
    if (BattleInstControler* controller = InstControler()) {
        BattleInstResultData result{};
        controller->TriggerBattleInst(UId, eBIT_T47_EndTurn, result);
    }
    // Steps through the attack kinds. With switch counts {2, 1} and two kinds, turns 1 and 2 use
    // kind 0; the second turn end reaches 2 and moves to kind 1; the third reaches 1, moves to
    // index 2 and wraps to 0.
    ++m_NowAIInstAttackCount;
    const std::span<const int> switches = BioData->SwitchAttackSeqCountList;
    if (m_NowAIInstSeq >= 0 && m_NowAIInstSeq < static_cast<int>(switches.size()) &&
        m_NowAIInstAttackCount >= switches[static_cast<std::size_t>(m_NowAIInstSeq)]) {
        m_NowAIInstAttackCount = 0;
        ++m_NowAIInstSeq;
    }
    // The two lists may differ in length, so the index wraps at the shorter one; AIAttackType
    // would otherwise find no kind for it.
    if (m_NowAIInstSeq >= static_cast<int>(switches.size()) ||
        m_NowAIInstSeq >= static_cast<int>(BioData->NormalAttackSeq.size()))
        m_NowAIInstSeq = 0;
}

// ---- attribute reads ----

BattleInstControler* BattleAttrData::InstControler() {
    TurnBattleManager* manager = m_Manager.get();
    return manager != nullptr ? manager->GetInstControler() : nullptr;
}

BattleCommandProcess* BattleAttrData::GetBattleProcess() {
    TurnBattleManager* manager = m_Manager.get();
    return manager != nullptr ? manager->GerProcess() : nullptr;
}

EBioJobType BattleAttrData::GetJobType() { return BioData ? BioData->JobType : eBJT_None; }

EBioType BattleAttrData::GetBioType() { return BioData ? BioData->BioType : EBioType::eBT_None; }

bool BattleAttrData::TryGetBuffIntegration(BuffController*& controller) {
    controller = BuffIntegrate.get();
    return true;
}

bool BattleAttrData::TryGetBioData(IBioData*& bioData) {
    bioData = BioData.get();
    return bioData != nullptr;
}

int BattleAttrData::CurrentHp() const {
    // InstControler is not const, so this const read reaches the controller through the manager
    // itself.
    TurnBattleManager* manager = m_Manager.get();
    return BioDataComputer::GetBioNowHP(BioData.get(), manager != nullptr ? manager->GetInstControler() : nullptr,
                                        UId);
}

int BattleAttrData::GetHp() { return CurrentHp(); }

int BattleAttrData::GetRealHp() {
    // The hit points left once this turn's counters are booked: 1000 + 50 absorbed - 300 direct -
    // 20 rebound - 30 double gives 700. The result can be negative; SetNowHP treats anything up to
    // 0 as death.
    return GetHp() + NowTurnAbsorbDamage - NowTurnDirectDamge - NowTurnReboundDamage - NowTurnDoubleDamage;
}

float BattleAttrData::ExtendedMax(float multiplier) {
    return static_cast<float>(BioDataComputer::GetBioMaxHP(BioData.get(), InstControler(), UId)) * multiplier;
}

bool BattleAttrData::TryGetMaxHp(int& maxHp) {
    maxHp = engine::SaturateToInt(ExtendedMax(m_ExtendHpPer));
    return true;
}

int BattleAttrData::GetAtk() {
    // The multiplier is applied after the instruction results: a computed attack of 200 with
    // SetExtendAtk(150) gives 300.
    return engine::SaturateToInt(static_cast<float>(BioDataComputer::GetBioATK(BioData.get(), InstControler(), UId)) *
                                 m_ExtendAtkPer);
}

int BattleAttrData::GetDef() {
    return engine::SaturateToInt(static_cast<float>(BioDataComputer::GetBioDEF(BioData.get(), InstControler(), UId)) *
                                 m_ExtendDefPer);
}

int BattleAttrData::GetCirt() { return BioDataComputer::GetBioCrit(BioData.get(), InstControler(), UId); }

bool BattleAttrData::TryGetEp(int& ep) {
    ep = BioDataComputer::GetBioEP(BioData.get(), eGET_Normal, nullptr, InstControler(), UId);
    return true;
}

float BattleAttrData::GetHpPer() { return RealNowHpPercent(); }

bool BattleAttrData::TryGetBaseEp(int& ep) {
    ep = BaseEp;
    return true;
}

bool BattleAttrData::TryGetBaseMaxHp(int& maxHp) {
    maxHp = BaseHp;
    return true;
}

// Rage belongs to heroes: a monster reads 0, and SetAngry does nothing for it.
int BattleAttrData::GetAngry() { return HeroBio() != nullptr ? BioData->NowAngry() : 0; }

void BattleAttrData::SetAngry(int angry) {
    if (HeroBio() == nullptr) return;
    BioData->SetNowAngry(angry);
    NotifyAll();
}

bool BattleAttrData::TryGetMaxAngry(int& maxAngry) {
    maxAngry = IntParam(e466_MaxAngry);
    return true;
}

ShowBuffData* BattleAttrData::GetShowBuffData() {
    // No such data is kept on a combatant, so callers get null and a log entry.
    UDebug::LogError("No Show Buff Data On Attr Data");
    return nullptr;
}

// A combatant without maximum hit points reads 0 (never a division by 0).
float BattleAttrData::RealNowHpPercent() {
    int maxHp = 0;
    TryGetMaxHp(maxHp);
    return maxHp > 0 ? static_cast<float>(GetHp()) / static_cast<float>(maxHp) : 0.0f;
}

// The share as the player sees it, after the damage shown so far; RealNowHpPercent is the one the
// rules sort and decide by.
float BattleAttrData::NowHPPercent() {
    int maxHp = 0;
    TryGetMaxHp(maxHp);
    return maxHp > 0 ? static_cast<float>(ViewerHp()) / static_cast<float>(maxHp) : 0.0f;
}

int BattleAttrData::ViewerHp() {
    int maxHp = 0;
    TryGetMaxHp(maxHp);
    // With 1000 hit points and 300 shown as damage this gives 700; 1200 shown gives 0. Once the
    // damage is booked, the shown amount must return to 0, or it is taken off twice. The inner max
    // keeps the upper bound from falling below the lower one, which clamp requires.
    return std::clamp(GetHp() - m_NowTurnViewDamge, 0, std::max(0, maxHp));
}

float BattleAttrData::ActionStep() {
    // Read afresh for each UpdateAction, so a change of speed counts from the next step. At speed
    // 120, half of ACTION_STEP_SEC adds 60 to the action value.
    return static_cast<float>(BioDataComputer::GetBioAttackSpeed(BioData.get(), InstControler(), UId));
}

EAINormalAttackType BattleAttrData::AIAttackType() const {
    // An index outside the sequence, or an empty sequence, means no attack kind.
    if (!BioData || m_NowAIInstSeq < 0 || m_NowAIInstSeq >= static_cast<int>(BioData->NormalAttackSeq.size()))
        return eANAT_None;
    return BioData->NormalAttackSeq[static_cast<std::size_t>(m_NowAIInstSeq)];
}

bool BattleAttrData::CanUseSpell() {
    BattleInstControler* controller = InstControler();
    // Locks are counted, so with two in force both must end before spells are free again. Without
    // a controller nothing is locked; LockAttack follows the same rule.
    return controller == nullptr || controller->GenBattleInstTriggerResult(UId)->LockSpellCount < 1;
}

bool BattleAttrData::LockAttack() {
    BattleInstControler* controller = InstControler();
    return controller != nullptr && controller->GenBattleInstTriggerResult(UId)->LockAttackCount > 0;
}

std::string_view BattleAttrData::GetImgPersonName() const {
    // Any Seq below 1 takes the first image and any above 2 the last, so a Seq of 5 still gets a
    // name.
    if (Seq < 1) return "img_1p";
    if (Seq == 1) return "img_2p";
    if (Seq == 2) return "img_3p";
    return "img_4p";
}

void BattleAttrData::SetNowTurnViewDamge(int value) {
    m_NowTurnViewDamge = value;
    NotifyAll();
}

// ---- rage ----

bool BattleAttrData::CheckAngry() { return HeroBio() != nullptr && BioData->NowAngry() >= IntParam(e466_MaxAngry); }

int BattleAttrData::GetAngryTimes() { return HeroBio() != nullptr ? BioData->AngryTimes : 0; }

bool BattleAttrData::CheckAngryTimes() {
    // Reaching the limit already fails: with a limit of 2, counts 0 and 1 pass and 2 does not.
    return HeroBio() != nullptr && BioData->AngryTimes < IntParam(e467_AwakeSkillTimes);
}

// ---- action value ----

void BattleAttrData::UpdateAction(float deltaTime) { NowActionValue += deltaTime / ACTION_STEP_SEC * ActionStep(); }

// ---- hit points ----

void BattleAttrData::SetNowHP(int value) {
    // Taken before anything changes, as the rescue from death below is a share of this maximum.
    int maxHp = 0;
    TryGetMaxHp(maxHp);
    TurnBattleManager* manager = m_Manager.get();
    // In this mode a boss's hit points are never written here, so it cannot die by this path; its
    // damage is still recorded by DoComputerTurnDamge.
    if (manager != nullptr && manager->TotalDamgeMode && GetBioType() == EBioType::eBT_Boss) return;
    UDebug::LogFormat("[HP TAG] UID:{0} Set HP:{1}", UId, value);
    BattleInstControler* controller = InstControler();
    BioDataComputer::SetBioNowHP(BioData.get(), value, controller, UId);
    if (value > 0) {
        NotifyAll();
        return;
    }
    UDebug::LogFormat("[HP TAG] UID:{0} Dead", UId);
    // The death trigger runs before the manager hears of the death, so that an instruction can
    // still prevent it.
    if (controller != nullptr) {
        BattleInstResultData result{};
        controller->TriggerBattleInst(UId, eBIT_T37_Dead, result);
        if (result.AvoidDead) {
            // With a maximum of 2000 and AvoidDeadHpPer 30 the combatant stays alive with 600.
            value = engine::SaturateToInt(static_cast<float>(maxHp) *
                                          (static_cast<float>(result.AvoidDeadHpPer) / 100.0f));
            UDebug::LogFormat("[HP TAG] UID:{0}Avoid Dead Hp :{1}", UId, value);
            BioDataComputer::SetBioNowHP(BioData.get(), value, controller, UId);
        }
    }
    // The value is tested again after the rescue: a rescue share that comes to 0 still ends in
    // death.
    if (value <= 0 && manager != nullptr) manager->ReceiveAttrDead(this);
    NotifyAll();
}

void BattleAttrData::SetHp(int hp) {
    // The change trigger follows the write, so it sees the new hit points. Calling SetNowHP
    // directly leaves this trigger out.
    SetNowHP(hp);
    if (BattleInstControler* controller = InstControler())
        controller->GenBattleInstTriggerResult(UId)->HpChangeTrigger(this);
}

void BattleAttrData::ClearDamge() {
    // DoComputerTurnDamge leaves the counters as they are; without this reset the next booking
    // would take the same damage again.
    NowTurnDirectDamge = 0;
    SetNowTurnViewDamge(0);
    AttackDamgeType = eADT_None;
    NowTurnAbsorbDamage = 0;
    NowTurnAbsorbEpDamge = 0;
    NowTurnDoubleDamage = 0;
    NowTurnReboundDamage = 0;
}

void BattleAttrData::DoComputerTurnDamge() {
    // Absorbed hit points are not part of the total, though GetRealHp adds them to the new value.
    int total = NowTurnDirectDamge + NowTurnReboundDamage + NowTurnDoubleDamage;
    int newHp = GetRealHp();
    UDebug::LogFormat("[HP TAG] UID:{0} Turn Damage:{1} New HP:{2}", UId, total, newHp);
    // In this mode the away side falls at its first booking, even without damage. The total
    // becomes all its present hit points, so it has to be read before SetHp writes 0.
    if (TeamType == eBBTT_AwayTeam && SlayerMode()) {
        total = GetHp();
        newHp = 0;
    }
    SetHp(newHp);
    // Has to follow SetHp, since the spell scope goes by the new share in percent: half the hit
    // points gives 50.
    if (m_MonsterBattleControler)
        m_MonsterBattleControler->UpdateSpellScope(this, engine::SaturateToInt(RealNowHpPercent() * 100.0f));
    // The total is damage dealt, not hit points lost: a hit beyond what was left counts in full. A
    // hero on either side also gains rage for being hit, before the hurt trigger runs.
    if (total > 0) {
        if (TeamType == eBBTT_AwayTeam)
            if (SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle()) battle->RecordDamge(total);
        if (BioHeroData* hero = HeroBio()) {
            hero->AddAngry(IntParam(e469_BeAtkAddAngry));
            if (BattleInstControler* controller = InstControler()) {
                BattleInstResultData result{};
                controller->TriggerBattleInst(UId, eBIT_T10_BeHurt, result);
            }
        }
    }
    // The shield is settled last and also on turns without damage; Shiled is null when there is
    // none.
    if (BattleInstControler* controller = InstControler())
        if (const std::shared_ptr<ShiledData>& shield = controller->GenBattleInstTriggerResult(UId)->Shiled)
            shield->DoComputerHarm();
    NotifyAll();
}

// ---- multipliers ----

void BattleAttrData::SetExtendHp(int percent) {
    // The multiplier comes first, because the refill below uses the maximum it produces: 1000 at
    // 250 percent gives 2500, and current hit points are set to that. The record is written
    // directly, so neither the death check nor a notification runs.
    m_ExtendHpPer = PercentMultiplier(percent);
    int maxHp = 0;
    TryGetMaxHp(maxHp);
    BioDataComputer::SetBioNowHP(BioData.get(), maxHp, InstControler(), UId);
}

// A new percent replaces the earlier one and does not stack: 120 followed by 150 leaves 1.5.
void BattleAttrData::SetExtendAtk(int percent) { m_ExtendAtkPer = PercentMultiplier(percent); }

void BattleAttrData::SetExtendDef(int percent) { m_ExtendDefPer = PercentMultiplier(percent); }

// ---- spells ----

BattleSpell* BattleAttrData::GetBattleSpellByClass(ESpellClass spellClass) {
    for (const std::shared_ptr<BattleSpell>& spell : BattleSpellList) {
        if (spell->SpellClass() != spellClass) continue;
        // A spell without its table row counts as missing, so callers may read the row of a
        // returned spell without testing it.
        if (spell->SPellQueryData() == nullptr) {
            UDebug::LogErrorFormat("Battle Spell Is null: ID:{0} Spell Class :{1}", UId, engine::EnumName(spellClass));
            return nullptr;
        }
        return spell.get();
    }
    return nullptr;
}

BattleSpell* BattleAttrData::GetUseBattleSpell(const SpellQueryRow* spellRow) {
    if (spellRow == nullptr) return nullptr;
    for (const std::shared_ptr<BattleSpell>& spell : BattleSpellList)
        if (spell->SPellQueryData() == spellRow) return spell.get();
    return nullptr;
}

// Reserves a spell rather than casting it: success means the wait flag is set and the spell's
// listeners are told. A refusal returns before the flag, the energy or the listeners are touched.
bool BattleAttrData::UseSpell(ESpellClass spellClass) {
    BattleSpell* spell = GetBattleSpellByClass(spellClass);
    if (spell == nullptr || spell->LockUseByEP()) return false;
    switch (spellClass) {
        case eSC_NormalSkill1:
            if (spell->NowCountDownTurn() > 0) return false;
            spell->SetWaitUse(true);
            break;
        case eSC_UniqueSkill: {
            TurnBattleManager* manager = m_Manager.get();
            // A second press on the same spell is refused, and so is a press while the manager
            // already holds a unique command; the energy would otherwise be charged again.
            if (spell->WaitUse() || (manager != nullptr && manager->HasUniqueSpellCommand())) return false;
            spell->SetWaitUse(true);
            // The team pays when the spell is reserved, not when it is cast, so a cancelled
            // reservation has to give the energy back.
            ProcessUniqueSpellUse(spell);
            if (manager != nullptr)
                if (IBattleViewer* viewer = manager->Viewer()) viewer->AddUniqueEffect(this);
            break;
        }
        case eSC_AwakeSkill:
            if (spell->WaitUse()) return false;
            spell->SetWaitUse(true);
            break;
        default:
            spell->SetWaitUse(true);
            break;
    }
    spell->NotifyAll();
    return true;
}

void BattleAttrData::ProcessUniqueSpellUse(BattleSpell* spell) {
    TurnBattleManager* manager = m_Manager.get();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (spell == nullptr || spell->SPellQueryData() == nullptr || database == nullptr) return;
    const int cost = spell->SPellQueryData()->m_UseAp;
    TurnBattleTeam& team = database->AttrTeam(this);
    // The cost comes out of the team's shared energy and is also noted under UId for a later
    // refund: a cost of 3 from 5 leaves 2, with 3 noted.
    team.SetNowEp(std::clamp(team.NowEp() - static_cast<float>(cost), 0.0f, TurnBattleTeam::MAX_EP));
    team.AddUnUseEp(UId, cost);
}

void BattleAttrData::CancelSpellReserve() {
    TurnBattleManager* manager = m_Manager.get();
    // The queued command goes along with the flags; clearing the flags alone would leave it to be
    // carried out.
    if (manager != nullptr) manager->RemoveHeroUseSpell(UId);
    if (BattleSpell* normal = GetBattleSpellByClass(eSC_NormalSkill1)) {
        normal->SetWaitUse(false);
        normal->NotifyAll();
    }
    if (BattleSpell* unique = GetBattleSpellByClass(eSC_UniqueSkill)) {
        // The refund goes by what is noted under UId, not by the wait flag, and is made before the
        // listeners are told, so they see the restored energy.
        if (manager != nullptr)
            if (TurnBattleDataBase* database = manager->DataBase()) database->AttrTeam(this).RevertUnUseEP(UId);
        unique->SetWaitUse(false);
        unique->NotifyAll();
    }
    if (BattleSpell* awake = GetBattleSpellByClass(eSC_AwakeSkill)) {
        awake->SetWaitUse(false);
        awake->NotifyAll();
    }
}

void BattleAttrData::NotifyUniqueSkillSpell() {
    for (const std::shared_ptr<BattleSpell>& spell : BattleSpellList)
        if (spell->SpellClass() == eSC_UniqueSkill) {
            spell->NotifyAll();
            return;
        }
}

std::vector<IBattleSpell*> BattleAttrData::GetBattleSpellList() {
    std::vector<IBattleSpell*> spells;
    // The pointers are borrowed: BattleSpellList keeps ownership, so they must not outlive the
    // combatant.
    for (const auto& spell : BattleSpellList) spells.push_back(spell.get());
    return spells;
}

BattleSpell* BattleAttrData::GetSameSkillGroupSpell(const std::vector<int>& groupIds, ESpellClass spellClass) {
    BattleSpell* spell = GetBattleSpellByClass(spellClass);
    if (spell == nullptr) return nullptr;
    const SpellQueryRow* row = spell->SPellQueryData();
    // Id 0 stands for no group. Without that test a 0 in the list would match any spell with an
    // unused group column.
    for (int id : groupIds)
        if (id != 0 && (id == row->m_SkillGroup1 || id == row->m_SkillGroup2 || id == row->m_SkillGroup3)) return spell;
    return nullptr;
}

BattleSpell* BattleAttrData::AddSpell(ESpellClass spellClass, const SpellQueryRow* row, int countDown) {
    auto spell = MakePooled<BattleSpell>();
    // The list holds shared pointers, so the returned raw pointer stays valid when later spells
    // make the list grow.
    BattleSpellList.push_back(spell);
    TurnBattleManager* manager = m_Manager.get();
    spell->SetData(manager != nullptr ? manager->DataBase() : nullptr, this, spellClass, row, countDown);
    return spell.get();
}

BattleSpell* BattleAttrData::GetMonsterSpell(const SpellQueryRow* preComputeredSpell) {
    if (BattleBioType == eBBT_Hero) return nullptr;
    const SpellQueryRow* row = preComputeredSpell;
    if (row == nullptr && m_MonsterBattleControler) {
        // A row given by the caller wins; next comes a spell due by the fixed timer, and last the
        // controller's own choice.
        row = m_MonsterBattleControler->FetchFixedTimerSpell();
        if (row == nullptr) row = m_MonsterBattleControler->GetBattleSpell(GetBattleProcess(), BattleSpellList);
    }
    if (row == nullptr) return nullptr;
    BattleSpell* spell = GetUseBattleSpell(row);
    // The first use adds the spell, and later uses find it again by its row. All are added under
    // eSC_NormalSkill1, so a monster may hold several of that class and GetBattleSpellByClass
    // returns the first.
    if (spell == nullptr) spell = AddSpell(eSC_NormalSkill1, row, IntParam(e400_MonsterSpellCD));
    spell->SetWaitUse(true);
    return spell;
}

// ---- buff marks ----

void BattleAttrData::SetBuffIcon(const BuffQueryRow* row, float buffTime, bool isTransBuff) {
    if (row == nullptr) {
        UDebug::LogError("BuffQuery is null!!");
        return;
    }
    const std::string& icon = isTransBuff ? row->m_TransHeroEffectIcon : row->m_HeroEffectIcon;
    if (!icon.empty()) {
        // There is room for one mark. An equal priority keeps the present one: with 3 shown, a new
        // 3 is ignored and a 4 takes over. A buff without an icon never takes the place.
        if (BuffIconQuery == nullptr || IconPriority(BuffIconQuery, IsTransBuff) < IconPriority(row, isTransBuff)) {
            BuffIconQuery = row;
            BuffTime = engine::SaturateToInt(buffTime);
            IsTransBuff = isTransBuff;
        }
    }
    NotifyAll();
}

void BattleAttrData::ClearBuffIcon(int buffId) {
    // A buff that lost the place to a stronger one must not clear that one's mark. After clearing,
    // the place stays empty until the next SetBuffIcon; an earlier loser does not come back.
    if (BuffIconQuery == nullptr || BuffIconQuery->m_BuffID != buffId) return;
    BuffIconQuery = nullptr;
    BuffTime = 0;
    IsTransBuff = false;
    NotifyAll();
}

void BattleAttrData::UpdateBuffIcon(int buffId, float remainingTime) {
    if (BuffIconQuery == nullptr || BuffIconQuery->m_BuffID != buffId) return;
    // Refreshes the time left for the buff now shown; SetBuffIcon does not do so when the same
    // buff is applied again.
    BuffTime = engine::SaturateToInt(remainingTime);
    NotifyAll();
}

bool BattleAttrData::RemoveBuffIconID(int buffId) {
    auto it = std::find(m_BuffIconIDList.begin(), m_BuffIconIDList.end(), buffId);
    if (it == m_BuffIconIDList.end()) return false;
    // One entry goes per call, so an id added twice must be removed twice: {7, 7, 9} without 7
    // becomes {7, 9}.
    m_BuffIconIDList.erase(it);
    return true;
}

bool BattleAttrData::RemoveBuffActionID(int buffId) {
    auto it = std::find(m_BuffActionIDList.begin(), m_BuffActionIDList.end(), buffId);
    // False tells the caller that the id was not listed and nothing changed. As with the icons, a
    // repeated id loses one entry per call.
    if (it == m_BuffActionIDList.end()) return false;
    m_BuffActionIDList.erase(it);
    return true;
}

}  // namespace TzTurnBattle
