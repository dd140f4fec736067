#pragma once
// The root component of the turn battle, on the battle scene root's object.
// It holds for the battle: the battle data and the battle view (components of
// the same object), the command queue of the current wave (made anew for
// every wave), the queue of chosen skill uses and the damage-score grading.
//
// The stage controller starts each wave with InitBattleGame; from then on the
// manager advances the wave's command queue once per frame with the scaled
// frame time. The commands move the battle from the entry walk through the
// turns to the wave's end and call back here to save the result and clear.
#include <memory>
#include <vector>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/record/BattleGroupData.h"
#include "battle/engine/state/SpellUseInfo.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/ITurnBattleManager.h"
#include "data/tables/ESceneType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class IAsyncRequestLoad;
class SHUDTextData;

namespace engine {
class SceneObject;
}

namespace TzTurnBattle {

class BattleAttrData;
class BattleSpell;
class SBattlePreParePassData;
class TurnBattleTeam;

class TurnBattleManager : public engine::Component, public ITurnBattleManager {
public:
    // The buff the last living healers of a side get.
    static constexpr int kLastHealersBuff = 56022;

    TurnBattleManager();
    ~TurnBattleManager() override;

    // Subscribes the battle events.
    void Awake() override;
    // Advances the wave's command queue with the scaled frame time.
    void Update() override;
    // Unsubscribes, drops the view, disposes.
    void OnDestroy() override;

    // ---- set-up and visibility ----
    // Attaches the battle scene root, finds its two cameras ("Missing
    // Camera" and false without them) and the fly point, adds the view
    // (when the presentation is wired) and the battle data, and sets both up.
    bool SetStageGameObject(engine::SceneObject* battleSceneRoot, engine::SceneObject* battleUIGo);
    void SetVisible(bool visible);
    // A new loader batch holding the battle scene root's template
    // ("BattleSceneRoot"); none without a resource loader.
    std::shared_ptr<IAsyncRequestLoad> GetBattleAsyncRequestLoad() const;

    // ---- waves ----
    void InitBattleGame(SBattlePreParePassData& battleData);

    // ---- chosen skill uses ----
    void UseSkill(BattleAttrData* attrData, ESpellClass spellClass);
    // The player's tap on a skill button (the button's component).
    void UIUseSkill(engine::Ref<engine::Component> heroIconControler);
    bool HeroUseSpellExist(int uid, ESpellClass spellClass) const;
    bool HeroUseSpellExist(const SpellUseInfo& spellUseInfo) const;
    void AddToHeroUseSpellList(const SpellUseInfo& spellUseInfo);
    void RefreshHeroUseSpell();
    void RemoveHeroUseSpell(int uid);
    void RemoveHeroUseSpell(const SpellUseInfo& spellUseInfo);
    // The first queued use that can be carried out now; none.
    const SpellUseInfo* GetHeroUseSpell();
    // The 1-based place of the first use of that spell (by id); 0 for none.
    int GetSpellReserveNum(const BattleSpell* battleSpell) const;
    const std::vector<SpellUseInfo>& HeroUseSpellList() const { return m_HeroUseSpellList; }
    void ReciveSpellReady(std::shared_ptr<BattleSpell> battleSpell);
    void ReciveEPChange(EBattleTeamType teamType);

    // ---- buffs before the first turn ----
    // Played waves (false) record what they lay; replayed waves (true) lay
    // the record's list.
    void AddPreBattleBuff(bool isResumeFromData);
    // The feature and elite spells of the heroes among teamActor, aimed at
    // targetTeam; the entries of the spells that found targets go at the end
    // of `laid`.
    void AddHeroSpecielSpellBuff(const std::vector<BattleAttrData*>& teamActor, TurnBattleTeam& targetTeam,
                                 std::vector<PreBattleBuffData>& laid);
    // The heroes' battle buffs (equipment, accessories, spirits, talents),
    // each laid on its hero, eternal; the entries of those laid go at the end
    // of `laid`.
    void AddEquipBattleBuff(TurnBattleTeam& team, std::vector<PreBattleBuffData>& laid);
    void AddPVEBuff();

    // ---- combatant events ----
    void ActorRecyle(int uid);
    void ReceiveAttrDead(BattleAttrData* attr);
    void ReceiveAddEp(IBattleAttrData* target, float addEp) override;
    void ReceiveAddEpPer(IBattleAttrData* target, float addEpPer) override;
    // Adds to the damage total of the current stage battle, if any.
    void RecordDamge(int amount) override;

    // ---- result and end ----
    void SetBattleWinner(EBattleTeamType winner) { WinnerTeam = winner; }
    bool PlayerIsWinner() const;
    // The home side wins: a next-battle command at the head, the stage timer
    // stopped. The running command hands over at its next step.
    void WinBattle();
    void LeaveBattle();
    void Clear();
    void SaveBattleResult();
    void Dispose();

    // ---- damage-score grading ----
    int DamgeEvaluateIndex() const;
    float NowDamgePer() const;
    float NowTotalDamgePer() const;
    bool CheckTotalDamgeModeEnd() const;
    const std::vector<int>& DamgeEvaluateValue() const { return m_DamgeEvaluateValue; }

    // ---- accessors ----
    BattleCommandProcess* GerProcess() const { return m_BattleCommandProcess.get(); }
    BattleInstControler* GetInstControler() const;
    TurnBattleDataBase* DataBase() override;
    // The battle view; none when the battle runs without one.
    IBattleViewer* Viewer() override;
    const std::shared_ptr<BattleGroupData>& GroupData() const { return m_GroupData; }
    EBattleEndType BattleEndType() const { return m_BattleEndType; }
    ESceneType BattleSceneType() const { return m_BattleSceneType; }
    bool HasUniqueSpellCommand() const;

    int m_TotalDamge = 0;
    EBattleTeamType WinnerTeam = eBBTT_None;
    bool TotalDamgeMode = false;
    bool TotalDamgeEndMode = false;
    bool TotalDamgeEndModeDone = false;

private:
    void InitBattleAttr(EBattleTeamType teamType, BattleAttrData* attr);
    void InitBattleUI(SBattlePreParePassData& battleData);
    void FindViewer();
    int ScoreTotal() const;

    // Battle events.
    void UIShowSkillScope(engine::Ref<engine::Component> heroIconControler);
    void UIHideSkillScope(engine::Ref<engine::Component> heroIconControler);
    void UIShowHUDText(std::shared_ptr<SHUDTextData> data);
    void OnLeaveBattle() { LeaveBattle(); }
    void OnWinBattle() { WinBattle(); }
    void Subscribe(bool subscribe);

    engine::Ref<TurnBattleDataBase> m_DataBase;
    std::unique_ptr<BattleCommandProcess> m_BattleCommandProcess;
    // Queues replaced by a later wave's, kept until the next frame (a wave can
    // start from inside a command of the queue it replaces).
    std::vector<std::unique_ptr<BattleCommandProcess>> m_RetiredProcesses;
    std::vector<SpellUseInfo> m_HeroUseSpellList;
    std::vector<int> m_DamgeEvaluateValue;
    EBattleEndType m_BattleEndType = eBET_Normal;
    ESceneType m_BattleSceneType = ESceneType::eST_None;
    engine::Ref<engine::Component> m_ViewerComponent;
    IBattleViewer* m_Viewer = nullptr;  // the interface of m_ViewerComponent, read only while it lives
    std::shared_ptr<BattleGroupData> m_GroupData;
    bool m_Subscribed = false;
};

}  // namespace TzTurnBattle
