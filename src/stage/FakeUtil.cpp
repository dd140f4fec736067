/*
 * Turns configured members into creature data along two paths. GetBioData builds an object that
 * belongs to no store, and CretateBioDataList gathers one per member. AddBioToDB writes the member
 * into a player store instead, and CreateTeamData then reads it back by id to request its
 * resources. Both paths branch on the kind that DB::GetBattleAbleBioType gives for the id.
 */
#include "stage/FakeUtil.h"

#include <vector>

#include "stage/FakeTeamData.h"
#include "data/player/BioData.h"
#include "data/player/BioDB.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/TeamData.h"
#include "world/DataResourcePreLoader.h"

namespace TzTurnBattle {

namespace {

// The trophy level fills two neighbouring constructor arguments. GetBioData passes 1 and
// AddBioToDB passes 0, so the same member differs between a battle list and the store. The
// equipment is four default entries.
std::shared_ptr<BioHeroData> LineUpHero(const FakeTeamMemberData& member, int trophyLevel) {
    const std::vector<SBioHeroEquip> equipment(4);
    return std::make_shared<BioHeroData>(0, 0, member.m_ID, member.m_Lv, member.m_Star, 0u, equipment, 0, 0,
                                         trophyLevel, trophyLevel, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
}

std::shared_ptr<HeroData> Hero(const FakeTeamMemberData& member) {
    return std::make_shared<HeroData>(0, 0, member.m_ID, member.m_Lv, member.m_Star, 0u);
}

}  // namespace

std::shared_ptr<IBioData> FakeUtil::GetBioData(const FakeTeamMemberData& member) {
    switch (DB::GetBattleAbleBioType(member.m_ID)) {
        case EBattleAbleBioType::eBAT_BioHero: return LineUpHero(member, 1);
        case EBattleAbleBioType::eBAT_Hero: return Hero(member);
        default: return std::make_shared<BioData>(member.m_ID);
    }
}

void FakeUtil::AddBioToDB(const FakeTeamMemberData& member) {
    DB* db = DB::instance();
    if (db == nullptr) return;
    switch (DB::GetBattleAbleBioType(member.m_ID)) {
        case EBattleAbleBioType::eBAT_BioHero:
            if (db->BioHeroDB() != nullptr) db->BioHeroDB()->SetHeroData(LineUpHero(member, 0));
            break;
        case EBattleAbleBioType::eBAT_Hero:
            if (db->HeroDB() != nullptr) {
                // The entry under this id is taken out first, so the configured level and star
                // replace what the store held without relying on AddHeroData to overwrite.
                db->HeroDB()->RemoveHeroData(member.m_ID);
                db->HeroDB()->AddHeroData(Hero(member));
            }
            break;
        default:
            // Only the id reaches a monster's data; m_Lv and m_Star have no effect here, nor in
            // the default case of GetBioData.
            if (db->BioDB() != nullptr) {
                db->BioDB()->RemoveBio(member.m_ID);
                db->BioDB()->AddUniqueBio(member.m_ID);
            }
            break;
    }
}

std::vector<std::shared_ptr<IBioData>> FakeTeamData::CretateBioDataList() const {
    std::vector<std::shared_ptr<IBioData>> list;
    list.reserve(m_TeamData.size());
    for (const FakeTeamMemberData& member : m_TeamData) list.push_back(FakeUtil::GetBioData(member));
    return list;
}

std::shared_ptr<TeamData> FakeTeamData::CreateTeamData() const {
    auto team = std::make_shared<TeamData>();
    DB* db = DB::instance();
    for (const FakeTeamMemberData& member : m_TeamData) {
        // Must come before the lookups below, which find the member by id in the stores this call
        // fills.
        FakeUtil::AddBioToDB(member);
        team->SetID(member.m_Row, member.m_ID);
        // Without a player database the line-up still gets its seats and ids, but no resources are
        // requested.
        if (db == nullptr) continue;
        if (std::shared_ptr<IBioData> bio = DB::GetBioData(member.m_ID))
            DataResourcePreLoader::LoadResource(static_cast<const IBioData*>(bio.get()));
        // The team's configured type, not the member's id, picks the store for this second
        // request. It comes on top of the general request above, and a lookup that finds nothing
        // is passed over.
        switch (m_FakeTeamType) {
            case eBioHero:
                if (db->BioHeroDB() != nullptr)
                    if (auto hero = db->BioHeroDB()->GetHeroDataByID(member.m_ID))
                        DataResourcePreLoader::LoadResource(static_cast<const BioHeroData*>(hero.get()));
                break;
            case eMonster:
                if (db->BioDB() != nullptr)
                    if (auto bio = db->BioDB()->GetBioDataByID(member.m_ID))
                        DataResourcePreLoader::LoadResource(static_cast<const BioData*>(bio.get()));
                break;
            case eHero:
                if (db->HeroDB() != nullptr)
                    if (auto hero = db->HeroDB()->GetHeroDataByID(member.m_ID))
                        DataResourcePreLoader::LoadResource(static_cast<const IBioData*>(hero.get()));
                break;
        }
    }
    return team;
}

}  // namespace TzTurnBattle
