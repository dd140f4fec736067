/*
 * Builds the player-data stores and routes a creature id to the store that owns its range.
 * OnInitialize fills the shared pointers that the accessors hand out as raw pointers, so the
 * stores belong to this object and callers must not delete them. GetBioData and
 * GetBattleAbleBioType split the id space at the same two limits, so a change to one needs the
 * same change in the other.
 */
#include "data/player/DB.h"

#include "data/player/AchievementDB.h"
#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharDB.h"
#include "data/player/CollectionDB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/FriendDB.h"
#include "data/player/GuildDB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemmallData.h"
#include "data/player/MessageDB.h"
#include "data/player/MissionDB.h"
#include "data/player/PvpDB.h"
#include "data/player/TeamDB.h"
#include "data/tables/VarDefine.h"

DB::DB() = default;

DB::~DB() = default;

void DB::Awake() { SetEnabled(false); }

void DB::OnInitialize() {
    // The leading :: names the global class; inside DB the plain name means the accessor method.
    m_TeamDB = std::make_shared<::TeamDB>();
    m_HeroDB = std::make_shared<::HeroDB>();
    m_BioDB = std::make_shared<::BioDB>();
    m_ItemDB = std::make_shared<::ItemDB>();
    m_AchievementDB = std::make_shared<::AchievementDB>();
    m_DailyActivityDB = std::make_shared<::DailyActivityDB>();
    m_CharDB = std::make_shared<::CharDB>();
    m_MissionDB = std::make_shared<::MissionDB>();
    m_GuildDB = std::make_shared<::GuildDB>();
    m_FriendDB = std::make_shared<::FriendDB>();
    m_MessageDB = std::make_shared<::MessageDB>();
    m_ItemmellDB = std::make_shared<::ItemmallData>();
    m_CollectionDB = std::make_shared<::CollectionDB>();
    m_PvpDB = std::make_shared<::PvpDB>();
    m_BioHeroDB = std::make_shared<::BioHeroDB>();
    m_ExpeditionDB = std::make_shared<::ExpeditionDB>();
}

std::shared_ptr<IBioData> DB::GetBioData(int id) {
    DB* db = instance();
    // Testing from the top range down lets the next line check only a lower bound: 70000 stops
    // here, 69999 falls through to BioDB, and 9999 reaches HeroDB.
    if (id > VarDefine::BIO_HERO_ID_OFFSET - 1) return db->BioHeroDB()->GetHeroDataByID(id);
    if (id >= VarDefine::BIO_ID_START_NUM) return db->BioDB()->GetBioDataByID(id);
    return db->HeroDB()->GetHeroDataByID(id);
}

EBattleAbleBioType DB::GetBattleAbleBioType(int id) {
    if (id > VarDefine::BIO_HERO_ID_OFFSET - 1) return EBattleAbleBioType::eBAT_BioHero;
    if (id < VarDefine::BIO_ID_START_NUM) return EBattleAbleBioType::eBAT_Hero;
    return EBattleAbleBioType::eBAT_Bio;
}
