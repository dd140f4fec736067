/*
 * Holds what the battle modes share: the scene values copied at construction, the start of a
 * battle, and the closing steps the guild modes use. The rest collects the spells a guild lends to
 * a scene into one shared list that is rebuilt on each call.
 */
#include "stage/modes/IBattleSceneStrategy.h"

#include "stage/BattleStageSubject.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "core/Resettable.h"
#include "data/player/CharData.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "data/player/GuildDB.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "net/bridge/SendData.h"
#include "engine/Log.h"
#include "world/scene/SceneCommonTool.h"

IBattleSceneStrategy::IBattleSceneStrategy(const SceneQueryRow* sceneRow) {
    if (sceneRow == nullptr) {
        engine::Log::Error("SceneRow Null");
        // The members set below keep their initial values, m_Scene among them, and the derived
        // constructor still runs. Code that uses m_Scene must test it, as BGM does.
        return;
    }
    m_Scene = sceneRow;
    m_SceneType = sceneRow->m_sceneType;
    m_PlayerTeam = eBBTT_HomeTeam;
    m_ExtraBuffs = std::make_shared<std::vector<int>>();
}

bool IBattleSceneStrategy::StartBattle(TzTurnBattle::BattleStageSubject& stageSubject) {
    return stageSubject.StartBattle(*this);
}

std::string IBattleSceneStrategy::BGM() const { return m_Scene != nullptr ? std::string(m_Scene->m_sceneBGM) : std::string(); }

EMapType IBattleSceneStrategy::MapType() const { return SceneCommonTool::GetMapType(m_SceneType); }

void IBattleSceneStrategy::EndStageAtOnce() { EventNote::Invoke(EventKeys::STAGE_END, 0.0f); }

void IBattleSceneStrategy::AskGuildWarData() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    // A war id of 0 counts as no war, and then no request is sent.
    if (guilds != nullptr && guilds->GuildData() && guilds->GuildData()->WarID() != 0) SendData::luaGetFamilyWarData();
}

// ---------------------------------------------------------------- guild skills

namespace {
struct GuildSpells {
    std::vector<const SpellQueryRow*> list;
};
}  // namespace

std::vector<const SpellQueryRow*>& IBattleSceneStrategy::m_GuildSpellList() { return Resettable<GuildSpells>::Get().list; }

const std::vector<const SpellQueryRow*>& IBattleSceneStrategy::GetFamilySkillList(const GuildData* guild,
                                                                                 const SceneQueryRow* scene) {
    // The returned reference is to this one shared list, which the next call clears, so a caller
    // that needs the result for longer must copy it. The pointers in it belong to the spell table.
    std::vector<const SpellQueryRow*>& spells = m_GuildSpellList();
    spells.clear();
    if (guild == nullptr || guild->ID() == 0) return spells;
    if (scene == nullptr) {
        engine::Log::Error("No Scene Data");
        return spells;
    }
    const GuildSkillQueryTable* skills = QueryDB::GuildSkill();
    const SpellQueryTable* spellTable = QueryDB::Spell();
    // Group and level give a skill id, its row gives the spell id, and that gives the spell row. A
    // miss at any step adds nothing. With technologyOnly set, skills of a type other than 2 are
    // left out.
    const auto add = [&](int group, int level, bool technologyOnly) {
        const GuildSkillQueryRow* skill =
            skills != nullptr ? skills->GetDataByID(skills->GetGuildSkillIDByIDLevel(group, level)) : nullptr;
        if (skill == nullptr || (technologyOnly && static_cast<int>(skill->m_SkillType) != 2)) return;
        if (const SpellQueryRow* spell = spellTable != nullptr ? spellTable->GetDataByID(skill->m_SkillID) : nullptr)
            spells.push_back(spell);
    };
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // The end time itself is excluded: with UseSkillTime at 1000, a server time of 999 adds the
    // decree's spell and 1000 does not. Without character data there is no clock to compare, so
    // the decree is skipped while technologies are still added.
    if (scene->IsFamilyDecree() && me && me->CurrentServerTime() < guild->UseSkillTime())
        add(guild->UseSkillGroup(), guild->UseSkillLevel(), false);
    if (scene->IsFamilyTech())
        for (const auto& [group, technology] : guild->Technology())
            if (technology) add(technology->GroupID(), technology->Lv(), true);
    return spells;
}
