#pragma once
// TzTurnBattle::TurnBattleUIActionBar: the vertical action-order bar of the
// battle HUD: one icon per living combatant (heroes on the own side, monsters
// and the boss slot on the other), each placed every frame by how far its
// action value has climbed towards its limit (the lowest acts next, drawn
// over the others). Combatants whose skills are queued or running wear a
// looping highlight ("s70062"); the acting side and the skill user are drawn
// on top. It observes the command queue. On the arena layout (replayed
// battles) it lists instead the next seven attacks waiting in the command
// queue in fixed slots, sliding them down whenever the head attack changes.
#include <map>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleActionBar.h"
#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/screens/battle/IBattleUIPiece.h"

namespace TzTurnBattle {

class BattleCommandProcess;
class IBattleCommand;
class TrunBattleActor;
class TurnBattleUI;

// One icon's place on the bar: its index in its team's actor list, its
// height (and, on the arena layout, the end height of its slide), its side.
struct ActionPosData {
    ActionPosData(int index, float pos, bool isBoss) : m_index(index), m_pos(pos), m_isBoss(isBoss) {}
    ActionPosData(int index, float start, float end, bool isBoss, EBattleTeamType team, bool isSkill)
        : m_index(index), m_pos(start), m_pos2(end), m_isBoss(isBoss), m_teamType(team), m_isSkill(isSkill) {}
    int m_index = 0;
    float m_pos = 0.0f;
    float m_pos2 = 0.0f;
    bool m_isBoss = false;
    EBattleTeamType m_teamType = eBBTT_None;
    bool m_isSkill = false;
};

class TurnBattleUIActionBar : public IMonoObserver, public IBattleUIPiece, public IBattleActionBar {
public:
    static constexpr int HERO_AMOUNT = 7;
    static constexpr int MONSTER_AMOUNT = 8;
    static constexpr int BOSS_INDEX = 7;
    static constexpr int TOTAL_AMOUT = 8;
    static constexpr float BAR_TOP = 370.0f;
    static constexpr float BAR_DOWN = -310.0f;
    static constexpr float SCALE_FACTOR = 10.0f;
    static constexpr const char* SKILL_EFFECT = "s70062";

    TurnBattleUIActionBar() = default;
    TurnBattleUIActionBar(const TurnBattleUIActionBar&) = delete;

    void Awake() override;
    void Update() override;

    // ---- IBattleUIPiece ----
    void Init(engine::Transform* root) override;

    // ---- IDataObserver ----
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}

    // ---- IBattleActionBar ----
    void SetBarType(EBattleActionBarType type) override { m_barType = type; }
    void SetActionBarInfo(IBattleViewer* viewer) override;
    void ShowSkillEffect(const std::vector<SpellUseInfo>& uses) override;
    void SkillEnd(BattleAttrData* attr) override;
    IDataObserver* QueueObserver() override { return this; }

    // The HUD root whose round counter the arena layout counts (set before Init).
    void SetBattleUI(TurnBattleUI* ui);

    void RemoveShowTop() { m_showTop = {}; }
    void AddSkillEffect(BattleAttrData* record);
    void AddSkillEffect(engine::Transform* slot, int uid);
    void RemoveEffect(int uid);
    void RemoveAllEffect();
    bool ConstainsEffect(int uid) const { return m_effectInstanceID.count(uid) != 0; }
    engine::Transform* GetTransform(BattleAttrData* record);
    void GroupHierarchy(EBattleTeamType team);
    void SkillShowTop();
    void DisableAll();
    static float GetActionPosProportion(BattleAttrData* record);
    static bool CheckAlive(BattleAttrData* record);

    EBattleActionBarType BarType() const { return m_barType; }
    const std::vector<engine::Ref<engine::SceneObject>>& PlayerSlots() const { return m_PlayerTsList; }
    const std::vector<engine::Ref<engine::SceneObject>>& MonsterSlots() const { return m_MonsterTsList; }
    engine::SceneObject* BossSlot() const { return m_BossTs.get(); }
    engine::SceneObject* ShowTop() const { return m_showTop.get(); }
    const std::map<int, int>& EffectInstanceID() const { return m_effectInstanceID; }
    const std::vector<ActionPosData>& PvpPosDataList() const { return m_PvpposDataList; }
    bool PvpMoving() const { return m_PvpMoveEnd; }

    // ---- arena layout ----
    static constexpr float PVP_MOVE_TIME = 1.0f;  // seconds of a slide
    static constexpr float PVP_MOVE_LERP = 0.1f;  // part of the way a frame
    // The entries of the next attacks waiting, head first (at most seven).
    void PvpPosCompute();
    // The entries on their slots at their start heights; the slide starts.
    void SetPvpPos();
    // One frame of the slide.
    void SetPvpMove();

private:
    void UpdatePvp();
    BattleCommandProcess* Process() const;
    // The slot an entry of the arena layout takes, by the running counter of
    // its side; none past the side's slots.
    engine::SceneObject* PvpSlot(const ActionPosData& entry, std::size_t& home, std::size_t& away) const;
    BattleAttrData* EntryActor(const ActionPosData& entry) const;
    void UpdateTeam(const std::vector<engine::Ref<TrunBattleActor>>& actors,
                    const std::vector<engine::Ref<engine::SceneObject>>& slots, bool awaySide);

    engine::Ref<engine::Transform> m_Ts;
    engine::Ref<engine::SceneObject> m_playerGroupTs, m_monsterGroupTs;
    std::vector<engine::Ref<engine::SceneObject>> m_PlayerTsList;
    std::vector<engine::Ref<engine::SceneObject>> m_MonsterTsList;
    engine::Ref<engine::SceneObject> m_BossTs;
    std::vector<engine::Ref<engine::Image>> m_IconPlayerList;
    std::vector<engine::Ref<engine::Image>> m_IconMonsterList;
    engine::Ref<engine::Image> m_IconBoss;
    float m_BarTotalHeight = 0.0f;
    std::vector<engine::Ref<TrunBattleActor>> m_homeTeamActors, m_awayTeamActors;
    std::map<int, int> m_effectInstanceID;
    engine::Ref<engine::SceneObject> m_showTop;
    EBattleActionBarType m_barType = eBAB_Normal;
    std::vector<ActionPosData> m_PosDataList;
    engine::Ref<TurnBattleUI> m_BattleUI;
    std::vector<ActionPosData> m_PvpposDataList;
    bool m_PvpMoveEnd = false;
    bool m_PvpNewCommand = true;
    float m_PvpTimer = 0.0f;
    int m_PvpCommandCount = 0;
    // The head attack at the last rebuild, compared by identity only.
    const IBattleCommand* m_PvpFirstCommand = nullptr;
};

}  // namespace TzTurnBattle
