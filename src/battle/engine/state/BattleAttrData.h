#pragma once
// One combatant of a turn battle: a hero of either side or a monster. It
// holds its own copy of its creature record, its battle uid, the base values
// of the start, the action value that decides when it acts, its spells, its
// buff controller, the shown buff icon, the damage counters of the turn in
// progress and its place in its AI attack sequence.
//
// Current attributes are never stored: each read recomputes them from the
// copied record, the wave's instruction controller and the uid, so every
// buff in force counts. Every change the HUD shows ends with a notification.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/IBattleTargetAble.h"
#include "battle/engine/state/ITurnBattleAble.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/STurnDamageData.h"
#include "core/ISubject.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/ESpellClass.h"
#include "engine/Ref.h"

class BattleInstControler;
class BioHeroData;
class BuffController;
class BuffQueryRow;
class IBioData;
class SpellQueryRow;

namespace TzTurnBattle {

class BattleSpell;
class MonsterBattleSpellControler;
class SBattlePrePareBioData;
class TurnBattleManager;

class BattleAttrData : public ISubject,
                       public ITurnBattleAble,
                       public IBattleAttrData,
                       public IBattleTargetAble {
public:
    static constexpr float ACTION_STEP_SEC = 0.1f;

    // From a preparation record; without a creature record the combatant
    // keeps only its empty values ("Init Battle AttrData BioData Is NULL").
    BattleAttrData(TurnBattleManager* manager, EBattleTeamType teamType, int uid, const SBattlePrePareBioData& bio);
    ~BattleAttrData() override;
    BattleAttrData(const BattleAttrData&) = delete;
    BattleAttrData& operator=(const BattleAttrData&) = delete;

    // ---- turns ----
    // A monster's spell chooser counts a turn.
    void StartTurn() override;
    // The wave's turn count, the buffs, the spells, the leader's abilities
    // and the AI attack sequence move on by one turn.
    void EndTurn() override;

    // ---- IBaseAttr / IInstAble / IBattleAttrData ----
    int GetId() override { return UId; }
    BattleAttrData* AsCombatant() final { return this; }
    BattleCommandProcess* GetBattleProcess() override;
    EBioJobType GetJobType() override;
    EBioType GetBioType() override;
    bool TryGetBuffIntegration(BuffController*& controller) override;
    bool TryGetBioData(IBioData*& bioData) override;
    // Current hit points + drained - pending direct, rebound and combo damage.
    int GetRealHp() override;
    int GetHp() override;
    // Sets the hit points (the death rules included), then the hit-point
    // threshold check of the instruction totals.
    void SetHp(int hp) override;
    bool TryGetMaxHp(int& maxHp) override;
    int GetAngry() override;
    void SetAngry(int angry) override;
    bool TryGetMaxAngry(int& maxAngry) override;
    int GetAtk() override;
    IInstAble* GetInstAble() override { return this; }
    int GetInstAbleID() override { return UId; }
    bool IsBattleInster() override { return true; }
    IBaseAttr* GetAttrData() override { return this; }
    // None: "No Show Buff Data On Attr Data".
    ShowBuffData* GetShowBuffData() override;
    float RealNowHpPercent() override;
    void SetBuffIcon(const BuffQueryRow* row, float buffTime, bool isTransBuff) override;
    void ClearBuffIcon(int buffId) override;
    void UpdateBuffIcon(int buffId, float remainingTime) override;
    const std::vector<int>& BuffIconIDList() override { return m_BuffIconIDList; }
    void AddBuffIconID(int buffId) override { m_BuffIconIDList.push_back(buffId); }
    bool RemoveBuffIconID(int buffId) override;
    const std::vector<int>& BuffActionIDList() override { return m_BuffActionIDList; }
    void SetBuffActionId(int buffId) override { m_BuffActionIDList.push_back(buffId); }
    bool RemoveBuffActionID(int buffId) override;
    void CancelSpellReserve() override;

    // ---- IBattleTargetAble ----
    EBattleTeamType GetBattleTeam() override { return TeamType; }
    int GetUID() override { return UId; }
    BattleAttrData* GetAttr() override { return this; }

    // ---- further attribute reads ----
    int GetBaseHp() const { return BaseHp; }
    int GetBaseAtk() const { return BaseAtk; }
    int GetBaseDef() const { return BaseDef; }
    int GetBaseCirt() const { return BaseCirt; }
    float GetHpPer();
    bool TryGetBaseEp(int& ep);
    bool TryGetBaseMaxHp(int& maxHp);
    int GetDef();
    int GetCirt();
    bool TryGetEp(int& ep);
    int GetLv() const { return Lv; }
    // Current hit points from the formulas (the same as GetHp).
    int CurrentHp() const;

    // ---- derived values ----
    BattleInstControler* InstControler();
    float ActionStep();
    int NowTurnTotalDamge() const { return NowTurnDirectDamge + NowTurnReboundDamage + NowTurnDoubleDamage; }
    float NowHPPercent();
    // Hit points minus the shown damage, within 0 .. the reported maximum.
    int ViewerHp();
    EAINormalAttackType AIAttackType() const;
    bool CanAction() const { return ActionValueLimit <= NowActionValue; }
    bool CanUseSpell();
    bool LockAttack();
    bool LockByBuffAction() const { return !m_BuffActionIDList.empty(); }
    // "img_1p" .. "img_4p" by the place in the side.
    std::string_view GetImgPersonName() const;
    int NowTurnViewDamge() const { return m_NowTurnViewDamge; }
    void SetNowTurnViewDamge(int value);

    // ---- rage ----
    bool CheckAngry();
    int GetAngryTimes();
    bool CheckAngryTimes();

    // ---- action value ----
    void UpdateAction(float deltaTime);
    void ResetAction() { NowActionValue = 0.0f; }

    // ---- multipliers on the reported maximum, attack and defence ----
    void SetExtendHp(int percent);
    void SetExtendAtk(int percent);
    void SetExtendDef(int percent);

    // ---- the turn's damage ----
    void ClearDamge();
    // Applies the turn's pending damage (slayer mode, rage, score, triggers,
    // the shield's harm).
    void DoComputerTurnDamge();

    // ---- spells ----
    // Reserves the spell of the class for use; whether it was accepted.
    bool UseSpell(ESpellClass spellClass);
    // The side pays the unique skill's cost at once and keeps it reserved.
    void ProcessUniqueSpellUse(BattleSpell* spell);
    // The first spell of the class; none when it has no row ("Battle Spell
    // Is null: ID:").
    BattleSpell* GetBattleSpellByClass(ESpellClass spellClass);
    BattleSpell* GetUseBattleSpell(const SpellQueryRow* spellRow);
    // A monster's spell for this turn (or the recorded row), queued.
    BattleSpell* GetMonsterSpell(const SpellQueryRow* preComputeredSpell);
    BattleSpell* GetSameSkillGroupSpell(const std::vector<int>& groupIds, ESpellClass spellClass) override;
    // Its spells in list order, as the battle rules see them.
    std::vector<IBattleSpell*> GetBattleSpellList() override;
    bool IsAwayTeam() override { return TeamType == eBBTT_AwayTeam; }
    void NotifyUniqueSkillSpell();
    MonsterBattleSpellControler* MonsterBattleControler() { return m_MonsterBattleControler.get(); }

    TurnBattleManager* Manager() const;
    // The combatant's record as a hero's, null for a monster (or no record):
    // found once per record and kept, as every frame's decisions ask it.
    BioHeroData* HeroBio() const;

    // ---- properties (store without notifying) ----
    int BioQueryID = 0;
    int BioID = 0;
    std::shared_ptr<IBioData> BioData;  // the combatant's own copy
    int UId = 0;
    int BaseHp = 0;
    int BaseAtk = 0;
    int BaseDef = 0;
    int BaseCirt = 0;
    int BaseEp = 0;
    float ActionValueLimit = 0.0f;
    float NowActionValue = 0.0f;
    int Lv = 0;
    int NowTurnDirectDamge = 0;
    int Seq = 0;
    const BuffQueryRow* BuffIconQuery = nullptr;
    int BuffTime = 0;
    bool IsTransBuff = false;
    int ShootRange = 0;
    EBattleBioType BattleBioType = eBBT_Hero;
    EBattleTeamType TeamType = eBBTT_None;
    std::vector<std::shared_ptr<BattleSpell>> BattleSpellList;
    EAttackDamageType AttackDamgeType = eADT_None;
    int NowTurnAbsorbDamage = 0;
    int NowTurnAbsorbEpDamge = 0;
    int NowTurnDoubleDamage = 0;
    int NowTurnReboundDamage = 0;
    std::shared_ptr<BuffController> BuffIntegrate;
    int m_StandLoc = 0;

private:
    mutable const IBioData* m_HeroBioOf = nullptr;
    mutable BioHeroData* m_HeroBio = nullptr;
    // The hit-point setter: the boss rule of score battles, the death
    // trigger and its avoidance, the death report.
    void SetNowHP(int value);
    float ExtendedMax(float multiplier);
    BattleSpell* AddSpell(ESpellClass spellClass, const SpellQueryRow* row, int countDown);

    engine::Ref<TurnBattleManager> m_Manager;
    int m_NowTurnViewDamge = 0;
    int m_NowAIInstSeq = 0;
    int m_NowAIInstAttackCount = 0;
    std::unique_ptr<MonsterBattleSpellControler> m_MonsterBattleControler;
    std::vector<int> m_BuffActionIDList;
    float m_ExtendHpPer = 1.0f;
    float m_ExtendAtkPer = 1.0f;
    float m_ExtendDefPer = 1.0f;
    std::vector<int> m_BuffIconIDList;
};

// The attributes as the battle engine's combatant; null for none and for any
// other kind.
inline BattleAttrData* AsCombatant(IBaseAttr* attr) { return attr != nullptr ? attr->AsCombatant() : nullptr; }

}  // namespace TzTurnBattle
