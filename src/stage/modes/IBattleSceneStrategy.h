#pragma once
// A battle mode: what one stage is (its scene row, the node record for node
// and expedition stages, the buffs added besides the scene buff), as the
// scene flow loads it (ISceneMode, world/scene) and as the stage flow runs
// it. One is made for each stage and sent on the event bus with
// "LOAD_SCENE"; the scene flow loads the stage with it.
//
// The preload steps are run by the scene controller (world/scene), which
// hands them the stage's scene loader; the steps queue their requests and
// record some of them in the preload list. The stage controller
// (stage/BattleStageSubject) calls the switch between map and battle, the
// start of each battle and the result of each battle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "data/tables/EBattleTeamType.h"
#include "world/scene/ISceneMode.h"
#include "world/scene/SceneCommonTool.h"

class GuildData;
class SceneQueryRow;
class SpellQueryRow;

namespace TzTurnBattle {
class BattleStageSubject;
class SBattleStagePrePareData;
}

enum EBattleSceneStrategyType : std::int32_t {
    eBSST_Normal = 0,
    eBSST_PVP = 1,
    eBSST_GuildFight = 2,
    eBSST_ExpeditionScene = 3,
};

class IBattleSceneStrategy : public ISceneMode {
public:
    virtual ~IBattleSceneStrategy() = default;

    virtual EBattleSceneStrategyType GetStrategyType() const = 0;

    EBattleTeamType PlayerTeam() const { return m_PlayerTeam; }
    // The stage's prepared battles, made by the modes of server-computed
    // battles when they are built; null for the other modes until the stage
    // flow makes theirs.
    const std::shared_ptr<TzTurnBattle::SBattleStagePrePareData>& BattleStagePrePareData() const {
        return m_BattleStagePrePareData;
    }

    // ---- the stage flow ----
    // Shows the battle side (true) or leaves it (false).
    virtual void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) = 0;
    // What the mode does with the result of a battle.
    virtual void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject,
                              TzTurnBattle::EBattleResult battleResult) = 0;
    // Starts the current round of the current battle (the stage controller's
    // start); false when there is none or the preparation is invalid.
    virtual bool StartBattle(TzTurnBattle::BattleStageSubject& stageSubject);
    // The scene row's music; empty without a row.
    virtual std::string BGM() const;

    // The map type of the mode's scene type (the opening battle's while it
    // is registered).
    EMapType MapType() const;

    // The spells the player's guild lends in a scene: the decree's skill
    // while the decree lasts (scenes that allow decrees), and every
    // technology of skill type 2 (scenes that allow technology). Kept as
    // the last result in m_GuildSpellList; none without a guild, and none,
    // logged, without a scene row.
    static const std::vector<const SpellQueryRow*>& GetFamilySkillList(const GuildData* guild, const SceneQueryRow* scene);
    static std::vector<const SpellQueryRow*>& m_GuildSpellList();

protected:
    explicit IBattleSceneStrategy(const SceneQueryRow* sceneRow);

    // ---- what several modes share ----
    // The end of a server-computed stage: "STAGE_END" with no delay.
    static void EndStageAtOnce();
    // The guild war data, asked for while the player's guild is at war.
    static void AskGuildWarData();

    EBattleTeamType m_PlayerTeam = eBBTT_None;
    std::shared_ptr<TzTurnBattle::SBattleStagePrePareData> m_BattleStagePrePareData;
};
