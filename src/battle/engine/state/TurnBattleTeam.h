#pragma once
// One side of a turn battle: its combatants in joining order, the side's
// energy that unique skills spend, the energy reserved by queued unique
// skills, and the rotation of the automatic unique-skill user. Observers (the
// HUD) are notified when the energy or the previewed gain changes.
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "core/ISubject.h"
#include "data/tables/EBioJobType.h"
#include "engine/OrderedMap.h"

class IBattleAttrData;
class IDataObserver;

namespace TzTurnBattle {

class BattleAttrData;
class SBattlePrePareTeamData;

class TurnBattleTeam : public ISubject {
public:
    static constexpr float MAX_EP = 1400.0f;

    explicit TurnBattleTeam(EBattleTeamType teamType);

    float NowEp() const { return m_NowEp; }
    // Clamped to 0 .. MAX_EP and stored; a change raises "EVENT_NOVICE_EP_CHANGE" with the side;
    // notifies, then the unique-skill buttons re-read their energy lock.
    void SetNowEp(float value);
    float PreviewGainEp() const { return m_PreviewGainEp; }
    void SetPreviewGainEp(float value);

    const std::vector<BattleAttrData*>& TeamActor() const { return m_TeamActor; }
    // The same members as the battle rules read them.
    const std::vector<IBattleAttrData*>& TeamAttrList() const { return m_TeamAttrList; }
    // Sets the member's place, then appends it.
    void AddActor(BattleAttrData* attr);
    BattleAttrData* GetAttr(int uid) const;
    std::vector<int> GetIDList() const;
    int GetTeamSeq(const BattleAttrData* actor) const;
    std::vector<BattleAttrData*> GetAliveActorList() const;
    // The same into `out` (cleared first; its room is kept).
    void GetAliveActorList(std::vector<BattleAttrData*>& out) const;
    // No member alive (an empty side counts as all dead).
    bool AllDead() const;
    int GetDeadCount() const;
    // The first member whose hit points are 0 or more: the first member,
    // also when it is dead; none for an empty side.
    BattleAttrData* FirstAliveAttr() const;
    // From index on, one pass with wrap-around: the first living member, the
    // index left on it; none (index unchanged) when nobody lives.
    BattleAttrData* FindAliveActor(int& index) const;
    BattleAttrData* GetNowCanUseSpellHero();
    void ToNextAutoUseUniqueSpellHero();
    bool CheckExistJob(EBioJobType job) const;
    // The job itself when a living member has it, else the nearest job below,
    // then above; eBJT_None when nobody lives. A job outside 1 .. 4 is given
    // back unchanged.
    EBioJobType FindNeastJob(EBioJobType job) const;

    // Energy reserved by a queued unique skill of uid (a second reservation
    // replaces the first).
    void AddUnUseEp(int uid, int ep);
    // Drops the reservation without refund (the skill was spent).
    void ClearUnUseEp(int uid);
    // Refunds the reservation of uid through the energy setter.
    void RevertUnUseEP(int uid);
    // Refunds every reservation, in the order they were made.
    void RevertUnUseEP();
    int UnUseEp(int uid) const;

    // The side's energy from its preparation when a stage adapter exists,
    // else 0; reservations cleared; the observer added when given.
    void InitEP(const SBattlePrePareTeamData* teamData, IDataObserver* observer);
    // The members' battle buffs removed, the members dropped.
    void DestroyTeamActor();

    EBattleTeamType TeamType = eBBTT_None;
    int m_NowAutoUseUniqueSkillHeroIndex = 0;

private:
    std::vector<BattleAttrData*> m_TeamActor;
    std::vector<IBattleAttrData*> m_TeamAttrList;
    float m_NowEp = 0.0f;
    float m_PreviewGainEp = 0.0f;
    engine::OrderedMap<int, int> m_UseEpMapping;
};

}  // namespace TzTurnBattle
