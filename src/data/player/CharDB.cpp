/*
 * Creates the records of the signed-in character and finds hero teams among them. The constructor
 * fills each record pointer, so a getter gives an object until a setter stores something else.
 * Duel teams live in three fixed records chosen by usage, while map teams collect in a list that
 * is searched by generate index.
 */
#include "data/player/CharDB.h"

#include "data/player/ActiviesData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/CostumeData.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/NoviceTeachingUITable.h"
#include "data/tables/SystemLockTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

// The leading :: is needed where an accessor of CharDB has the same name as the class it returns.
CharDB::CharDB()
    : m_CharData(std::make_shared<::CharData>()),
      m_ActiviesData(std::make_shared<::ActiviesData>()),
      m_HeroAssignedData(std::make_shared<::HeroAssignedData>()),
      m_lockTable(std::make_shared<SystemLockTable>()),
      m_sysLockData(std::make_shared<::SystemLockData>()),
      m_noviceTable(std::make_shared<NoviceTeachingTable>()),
      m_noviceStateData(std::make_shared<NoviceTeachingStateData>()),
      m_uinoviceTable(std::make_shared<NoviceTeachingUITable>()),
      m_CostumeData(std::make_shared<::CostumeData>()),
      m_PvpBioHeroPlayerData(std::make_shared<BioHeroPlayerData>()),
      m_PvpSelfBioHeroPlayerData(std::make_shared<BioHeroPlayerData>()),
      m_FriendPvpBioHeroPlayerData(std::make_shared<BioHeroPlayerData>()) {}

CharDB::~CharDB() = default;

// The map usage gives null as well, because map teams are kept in the list.
std::shared_ptr<BioHeroPlayerData> CharDB::GetBioHeroData(EHeroTeamUsage usage) const {
    switch (usage) {
        case eHTU_Pvp: return m_PvpBioHeroPlayerData;
        case eHTU_FriendPvp: return m_FriendPvpBioHeroPlayerData;
        case eHTU_SlefPvp: return m_PvpSelfBioHeroPlayerData;
        default: return nullptr;
    }
}

// Null teams and repeated indexes are accepted; the search skips the former and stops at the first
// of the latter.
void CharDB::AddMapBioHeroData(std::shared_ptr<BioHeroPlayerData> playerData) {
    m_BioHeroPlayerDataList.push_back(std::move(playerData));
}

bool CharDB::GetMapBioHeroData(int GenerateID, std::shared_ptr<BioHeroPlayerData>& playData) const {
    // Emptied first, so a pointer the caller passed in cannot be taken for a match.
    playData = nullptr;
    for (const std::shared_ptr<BioHeroPlayerData>& team : m_BioHeroPlayerDataList) {
        if (team != nullptr && team->m_GenIndex == GenerateID) {
            playData = team;
            break;
        }
    }
    if (playData == nullptr) {
        engine::Log::Warning(engine::Format("GetMapBioHeroData  GenerateID {0} not find !!", GenerateID));
        return false;
    }
    engine::Log::Warning(engine::Format("GetMapBioHeroData Name {0} index {1} Power {2}", playData->m_Name,
                                        playData->m_GenIndex, playData->m_Power));
    return true;
}
