#pragma once
// A two-against-two stand-in for the battle engine, implementing what the
// battle rules need of it: the combatants, their sides, the battle's recorded
// random source and a view that writes down what it was asked to show.
//
// The random source takes its draws from a fixed list of rolls (a Lottery
// takes one roll 0..99 and succeeds when it is below the chance; a
// RandomRange takes one roll as the value) and records every outcome; a
// second battle made with Replay() reads the recorded outcomes back instead.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IBattleSpell.h"
#include "battle/rules/ITurnBattleDataBase.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/ITurnBattleViewer.h"
#include "battle/rules/STurnDamageData.h"
#include "data/player/IBioData.h"
#include "data/tables/BuffQueryTable.h"

namespace tztest {

class StandInBattle;

// A creature record that only carries what the rules read (its kind).
class StandInBio : public IBioData {
public:
    void SetIDTemplateMethod(int id) override { m_ID = id; }
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_Bio; }
    int GetNowHp() const override { return 0; }
    int GetMaxHp() const override { return 0; }
    int GetAtk() const override { return 0; }
    int GetDef() const override { return 0; }
    int GetCri() const override { return 0; }
    int GetAttackSpeed() const override { return 0; }
    int GetEp(const SpellQueryRow*) const override { return 0; }
    void SetNowHp(int) override {}
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<StandInBio>(*this); }
};

// A spell with its class, three skill groups and cooldown, as the engine's
// spell keeps them.
class StandInSpell : public IBattleSpell {
public:
    StandInSpell(ESpellClass spellClass, std::vector<int> groups, int limit, int countDown)
        : SpellClass(spellClass), Groups(std::move(groups)), m_Limit(limit), m_CountDown(countDown) {}
    int LimitSkillCDTurn() const override { return m_Limit; }
    void SetLimitSkillCDTurn(int turns) override;
    int NowCountDownTurn() const override { return m_CountDown; }
    void SetNowCountDownTurn(int turns) override;

    ESpellClass SpellClass;
    std::vector<int> Groups;

private:
    int m_Limit;
    int m_CountDown;
};

class StandInCombatant : public IBattleAttrData {
public:
    StandInCombatant(StandInBattle& battle, int uid, int teamType, EBioJobType job, EBioType bioType, int maxHp,
                     int atk);

    // IBaseAttr
    int GetId() override { return m_Uid; }
    IBattleCommandProcess* GetBattleProcess() override;
    EBioJobType GetJobType() override { return m_Job; }
    EBioType GetBioType() override { return m_Bio.BioType; }
    bool TryGetBuffIntegration(BuffController*& controller) override {
        controller = &m_Buffs;
        return true;
    }
    bool TryGetBioData(IBioData*& bioData) override {
        bioData = &m_Bio;
        return true;
    }
    int GetRealHp() override { return m_Hp - PendingDamage; }
    int GetHp() override { return m_Hp; }
    void SetHp(int hp) override;
    bool TryGetMaxHp(int& maxHp) override {
        maxHp = m_MaxHp;
        return true;
    }
    int GetAngry() override { return m_Angry; }
    void SetAngry(int angry) override { m_Angry = angry; }
    bool TryGetMaxAngry(int& maxAngry) override {
        maxAngry = 100;
        return true;
    }
    // Base attack plus the flat bonus and the percent bonus rounded up.
    int GetAtk() override;
    IInstAble* GetInstAble() override { return this; }

    // IInstAble
    int GetInstAbleID() override { return m_Uid; }
    bool IsBattleInster() override { return true; }
    IBaseAttr* GetAttrData() override { return this; }
    ShowBuffData* GetShowBuffData() override { return nullptr; }

    // IBattleAttrData
    float RealNowHpPercent() override { return static_cast<float>(m_Hp) / static_cast<float>(m_MaxHp); }
    void SetBuffIcon(const BuffQueryRow* row, float buffTime, bool isTransBuff) override;
    void ClearBuffIcon(int buffId) override;
    void UpdateBuffIcon(int buffId, float remainingTime) override;
    const std::vector<int>& BuffIconIDList() override { return m_BuffIconIDList; }
    void AddBuffIconID(int buffId) override { m_BuffIconIDList.push_back(buffId); }
    bool RemoveBuffIconID(int buffId) override;
    const std::vector<int>& BuffActionIDList() override { return m_BuffActionIDList; }
    void SetBuffActionId(int buffId) override { m_BuffActionIDList.push_back(buffId); }
    bool RemoveBuffActionID(int buffId) override;
    void CancelSpellReserve() override { ++CancelledReserves; }
    std::vector<IBattleSpell*> GetBattleSpellList() override;
    IBattleSpell* GetSameSkillGroupSpell(const std::vector<int>& groups, ESpellClass spellClass) override;
    bool IsAwayTeam() override { return m_TeamType == 2; }

    BuffController& Buffs() { return m_Buffs; }
    BattleInstTriggerResult& Totals();
    int TeamType() const { return m_TeamType; }
    StandInBio& Bio() { return m_Bio; }
    // A normal skill (groups 101, 102, 103; cooldown 3, waiting 2) and a
    // unique skill (groups 201, 0, 0; cooldown 5, waiting 4).
    StandInSpell& Normal() { return m_Normal; }
    StandInSpell& Unique() { return m_Unique; }

    // The shown buff.
    const BuffQueryRow* BuffIconQuery = nullptr;
    int BuffTime = 0;
    bool IsTransBuff = false;
    int CancelledReserves = 0;
    int PendingDamage = 0;  // the settlement's damage not yet applied

private:
    StandInBattle& m_Battle;
    int m_Uid;
    int m_TeamType;
    EBioJobType m_Job;
    int m_MaxHp;
    int m_Hp;
    int m_BaseAtk;
    int m_Angry = 0;
    StandInBio m_Bio;
    std::vector<int> m_BuffIconIDList;
    std::vector<int> m_BuffActionIDList;
    StandInSpell m_Normal{eSC_NormalSkill1, {101, 102, 103}, 3, 2};
    StandInSpell m_Unique{eSC_UniqueSkill, {201, 0, 0}, 5, 4};
    BuffController m_Buffs;
};

// An actor that writes down the presentation calls it gets.
class StandInActor : public ITrunBattleActor {
public:
    explicit StandInActor(std::vector<std::string>& log, int uid) : m_Log(log), m_Uid(uid) {}
    void AddBuffInfoText(const BuffQueryRow* row, bool isTransferred) override;
    void RefreshBuffEffect(int buffID, bool isTransferred, std::string_view effectName,
                           std::string_view locationName) override;
    void RemoveBuffEffect(const BuffQueryRow* row, bool isTransferred) override;
    void SetBuffAction(std::string_view action) override;
    void RefreshBuffAction() override;

private:
    std::vector<std::string>& m_Log;
    int m_Uid;
};

class StandInBattle : public IBattleCommandProcess,
                      public ITurnBattleManager,
                      public ITurnBattleDataBase,
                      public ITurnBattleViewer {
public:
    // Home side: uid 1 (melee) and 2 (healer); away side: uid 11 (melee) and
    // 12 (defence, a boss when `awayBoss`). Every combatant: 1000 HP, 100 attack.
    explicit StandInBattle(std::vector<int> rolls = {}, bool awayBoss = false);
    // A battle like `recorded` that reads `recorded`'s outcomes back.
    static std::unique_ptr<StandInBattle> Replay(const StandInBattle& recorded, bool awayBoss = false);
    ~StandInBattle() override;

    // IBattleCommandProcess
    bool Lottery(int prob, bool needRecord) override;
    int RandomRange(int low, int high, bool isInstRand) override;
    BattleInstControler* GetInstControler() override { return &m_Controler; }
    int GetEnterAttackCount() override { return EnterAttackCount; }
    ITurnBattleManager* Manger() override { return this; }
    // ITurnBattleManager
    ITurnBattleDataBase* DataBase() override { return this; }
    ITurnBattleViewer* Viewer() override { return WithViewer ? this : nullptr; }
    void ReceiveAddEp(IBattleAttrData* target, float addEp) override;
    void ReceiveAddEpPer(IBattleAttrData* target, float addEpPer) override;
    void RecordDamge(int amount) override { StageDamage += amount; }
    // ITurnBattleDataBase
    const std::vector<IBattleAttrData*>& GetMyTeamAttrList(IBaseAttr* attr) override;
    const std::vector<IBattleAttrData*>& GetEnemyTeamAttrList(IBaseAttr* attr) override;
    IBattleAttrData* GetBattleActor(int uid) override;
    // ITurnBattleViewer
    ITrunBattleActor* GetActor(int uid) override;

    StandInCombatant& Combatant(int uid);
    StandInCombatant& Home1() { return Combatant(1); }
    StandInCombatant& Home2() { return Combatant(2); }
    StandInCombatant& Away1() { return Combatant(11); }
    StandInCombatant& Away2() { return Combatant(12); }

    // One attack with `hits` equal hits of `damagePerHit` through the
    // defender's shield, then the settlement the engine makes: the shield's
    // harm, the hit points, the buff checks (defender first), the death check.
    // Gives the damage that passed.
    int Attack(StandInCombatant& attacker, StandInCombatant& defender, int damagePerHit, int hits = 1,
               const SpellQueryRow* spell = nullptr, bool critical = false);
    // Every combatant's end of turn, home side first: its buffs count down,
    // then its end-of-turn trigger fires (every stand-in has AI sequences).
    void EndTurnAll();
    // Fires the trigger for the combatant with the record.
    void Fire(StandInCombatant& combatant, EBattleInstTrigger trigger, BattleInstResultData& record);

    bool RollsUsed() const { return m_Rolls.empty(); }
    std::size_t RollsLeft() const { return m_Rolls.size(); }
    bool RecordUsed() const { return m_ProbIndex == m_ProbTable.size() && m_RangeIndex == m_RangeTable.size(); }
    const std::vector<bool>& ProbTable() const { return m_ProbTable; }
    const std::vector<int>& RangeTable() const { return m_RangeTable; }

    int EnterAttackCount = 0;
    int HomeEp = 0;       // each side's energy, 0 .. 1400
    int AwayEp = 0;
    int StageDamage = 0;  // what RecordDamge was given
    bool WithViewer = true;
    std::vector<std::string> ViewLog;  // presentation calls, "uid:Call args"

private:
    BattleInstControler m_Controler{this};
    std::vector<std::unique_ptr<StandInCombatant>> m_Combatants;
    std::vector<IBattleAttrData*> m_Home;
    std::vector<IBattleAttrData*> m_Away;
    std::vector<IBattleAttrData*> m_None;
    std::vector<std::unique_ptr<StandInActor>> m_Actors;
    std::deque<int> m_Rolls;
    bool m_Replay = false;
    std::vector<bool> m_ProbTable;
    std::vector<int> m_RangeTable;
    std::size_t m_ProbIndex = 0;
    std::size_t m_RangeIndex = 0;
};

// A buff row with the given instruction ids, each with the given variables.
BuffQueryRow MakeBuff(int id, EBuffType type, std::vector<InstVariables> insts = {});
InstVariables Inst(int id, std::vector<float> vars = {});

}  // namespace tztest
