/*
 * Builds one wave of a battle and hands work on its creatures to the two sides. The constructors
 * take the sides from creature lists, or from the player's selected team and a monster group; one
 * that returns early leaves the remaining members at their defaults, so a side can be null and is
 * tested before use. From wave to wave only the home side takes over state, and the preparation
 * JSON is split here into two halves, each read by its own side.
 */
#include "battle/engine/record/SBattlePreParePassData.h"

#include <utility>

#include "battle/engine/record/PrePareJson.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/player/UtilMonsterTeam.h"
#include "data/tables/HeroTeamQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

namespace TzTurnBattle {

SBattlePreParePassData::SBattlePreParePassData(const SceneQueryRow* sceneRow, std::string cutsceneName,
                                               std::string bgm, const BioList& home, const BioList& away) {
    // Without a scene row both sides stay null, and GetTeamList then gives none for either type.
    if (sceneRow == nullptr) return;
    m_BGM = std::move(bgm);
    m_CutSceneName = std::move(cutsceneName);
    m_SceneID = sceneRow->m_ID;
    m_SceneType = sceneRow->m_sceneType;
    m_HomeTeam = std::make_shared<SBattlePrePareTeamData>(home);
    m_AwayTeam = std::make_shared<SBattlePrePareTeamData>(away);
    m_BattleEndType = eBET_Normal;
}

SBattlePreParePassData::SBattlePreParePassData(SceneTransferData& transfer, std::shared_ptr<BattleGroupData> group) {
    m_CutSceneName.clear();
    const TeamDB* teams = DB::instance()->TeamDB();
    std::shared_ptr<TeamData> lineUp = teams != nullptr ? teams->NowSelectTeamData() : nullptr;
    if (!lineUp || lineUp->IsEmpty() || group == nullptr) return;
    m_HomeTeam = std::make_shared<SBattlePrePareTeamData>(lineUp->GetTeamStandLsit(), &transfer);
    // m_battleGroup is a row id in one of two tables, and the group type decides which: hero teams
    // for eMTT_BioHero, monster teams for everything else.
    if (group->m_battleGroupType == eMTT_BioHero) {
        const HeroTeamQueryTable* heroTeams = QueryDB::HeroTeam();
        const HeroTeamQueryRow* heroTeam = heroTeams != nullptr ? heroTeams->GetDataByID(group->m_battleGroup) : nullptr;
        if (heroTeam == nullptr) return;
        std::shared_ptr<BioHeroPlayerData> mapPlayer;
        // The hero team row supplies only the music; the opponents are the map player's record,
        // looked up by generator id, in its main line-up.
        if (DB::instance()->CharDB()->GetMapBioHeroData(group->m_generateID, mapPlayer) && mapPlayer) {
            m_AwayTeam = std::make_shared<SBattlePrePareTeamData>(*mapPlayer, false);
            m_BGM = heroTeam->m_Bgm;
        }
    } else {
        const MonsterTeamQueryTable* monsterTeams = QueryDB::MonsterTeam();
        const MonsterTeamQueryRow* monsterTeam =
            monsterTeams != nullptr ? monsterTeams->GetDataByID(group->m_battleGroup) : nullptr;
        if (monsterTeam == nullptr) return;
        std::string bgm;
        std::shared_ptr<TeamData> away =
            Util::ProceMonsterTeamData(*monsterTeam, m_CutSceneName, bgm, group->m_isBornElite, 0);
        if (!away || away->IsEmpty()) return;
        // The transfer goes along because in a friend battle a boss in this list starts with the
        // raid's remaining hit points.
        m_AwayTeam = std::make_shared<SBattlePrePareTeamData>(away->GetTeamStandLsit(), &transfer);
        m_BGM = std::move(bgm);
    }
    m_SceneID = transfer.m_NodeID;
    m_SceneType = transfer.m_SceneType;
    // The group is moved last, since the branches above still read its ids through the pointer.
    m_BattleGroupData = std::move(group);
    m_BattleEndType = eBET_Normal;
}

SBattlePrePareTeamData* SBattlePreParePassData::GetTeamList(EBattleTeamType teamType) const {
    if (teamType == eBBTT_HomeTeam) return m_HomeTeam.get();
    if (teamType == eBBTT_AwayTeam) return m_AwayTeam.get();
    engine::Log::Error("No Team List By Team Type:" + engine::EnumName(teamType));
    return nullptr;
}

bool SBattlePreParePassData::HasBoss(EBattleTeamType teamType) const {
    const SBattlePrePareTeamData* team = GetTeamList(teamType);
    return team != nullptr && team->HasBoss();
}

bool SBattlePreParePassData::HasElite(EBattleTeamType teamType) const {
    const SBattlePrePareTeamData* team = GetTeamList(teamType);
    return team != nullptr && team->HasElite();
}

void SBattlePreParePassData::AddExtBuffToPlayerTeam(const std::vector<int>& buffIDs) {
    // Appends, so earlier buffs stay and an id given twice is listed twice; SetExtBuff replaces
    // the whole list instead.
    if (m_HomeTeam) m_HomeTeam->m_ExtBuff.insert(m_HomeTeam->m_ExtBuff.end(), buffIDs.begin(), buffIDs.end());
}

void SBattlePreParePassData::SetExtBuff(EBattleTeamType teamType, const std::vector<int>& buffIDs) {
    SBattlePrePareTeamData* team = teamType == eBBTT_HomeTeam ? m_HomeTeam.get() : m_AwayTeam.get();
    if (team != nullptr) team->m_ExtBuff = buffIDs;
}

void SBattlePreParePassData::InherPassResult(const SBattlePreParePassData& previous) {
    if (m_HomeTeam && previous.m_HomeTeam) m_HomeTeam->InherBattleResult(*previous.m_HomeTeam);
}

bool SBattlePreParePassData::DeseriFromJson(const nlohmann::json& node) {
    const nlohmann::json* home = PrePareJson::ArrayAt(node, 0);
    const nlohmann::json* away = PrePareJson::ArrayAt(node, 1);
    if (home == nullptr || away == nullptr) return false;
    // A side this wave lacks is skipped, but its array must still be present in the node. The home
    // side has already taken its values when the away side fails, so after false the wave may be
    // partly read.
    if (m_HomeTeam && !m_HomeTeam->DeseriFromJson(*home)) return false;
    if (m_AwayTeam && !m_AwayTeam->DeseriFromJson(*away)) return false;
    return true;
}

}  // namespace TzTurnBattle
