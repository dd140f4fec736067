/*
 * Answers queries on the guild store: listed guilds, rank permissions, and the guild war's logs,
 * targets, teams and scores. War data is kept per side, and the page type given by the caller
 * picks the player's guild or the enemy's. Most lookups report a missing entry as null or an empty
 * list, so callers must be ready for both. SortPersonalScore reorders the score table in place,
 * and ClearGWarDatas drops the war data while leaving the player's own guild and the guild list
 * alone.
 */
#include "data/player/GuildDB.h"

#include <algorithm>

#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"

// Guild and score holders start as empty objects, not null, so they can be read before any data
// has arrived.
GuildDB::GuildDB()
    : m_GuildData(std::make_shared<::GuildData>()),
      m_SearchGuildData(std::make_shared<GuildBaseData>()),
      m_GWarEnemyData(std::make_shared<::GuildData>()),
      m_ArmyScore(std::make_shared<GWarFamilyScore>()),
      m_EnemyScore(std::make_shared<GWarFamilyScore>()) {}

GuildDB::~GuildDB() = default;

std::shared_ptr<GuildBaseData> GuildDB::GetGuildByID(int ID) const {
    const auto* guild = m_GuildList.get(ID);
    return guild != nullptr ? *guild : nullptr;
}

bool GuildDB::CheckPrivilige(EGuildMemberRank Rank, EGuildPowerSet functionType) {
    // Both range checks must come before the table access, because the two values are used
    // directly as indexes: function first, then rank.
    if (Rank < EGM_WaitToJoin || Rank > EGM_Owner) return false;
    if (functionType < EGP_Start || functionType > EGP_End) return false;
    return VarDefine::MemberFunction[static_cast<std::size_t>(functionType)][static_cast<std::size_t>(Rank)];
}

std::shared_ptr<GuildDB::LogList> GuildDB::GetGWarLogDataByType(EGWarLogPageType Type) const {
    switch (Type) {
        // The player's own page is not stored but filtered from the army page on each call. The
        // list is new while its entries are shared, so marking one as read here also marks it in
        // the army page.
        case eGLP_Self: {
            auto own = std::make_shared<LogList>();
            const std::shared_ptr<LogList>* army = m_GWarGameLog.get(eGLP_Army);
            const std::shared_ptr<CharData>& charData = DB::instance()->CharDB()->CharData();
            if (army == nullptr || *army == nullptr || charData == nullptr) return own;
            for (const std::shared_ptr<GWarLogData>& entry : **army)
                if (entry->PlayerID() == charData->ID()) own->push_back(entry);
            return own;
        }
        case eGLP_Army:
        case eGLP_Enemy: {
            const std::shared_ptr<LogList>* page = m_GWarGameLog.get(Type);
            // Hands out the stored list itself, so a change made by the caller changes the store.
            // The empty list returned otherwise is not kept.
            if (page != nullptr && *page != nullptr) return *page;
            return std::make_shared<LogList>();
        }
        case eGLP_All: {
            auto all = std::make_shared<LogList>();
            // Pages are joined one after another in the map's order, without merging the entries
            // by time.
            for (const auto& [type, page] : m_GWarGameLog)
                if (page != nullptr) all->insert(all->end(), page->begin(), page->end());
            return all;
        }
    }
    return std::make_shared<LogList>();
}

std::vector<std::shared_ptr<GWarTargetData>> GuildDB::GetWarTargetDataList(EGWarPageType pageType,
                                                                           EGWarStageType stageType) const {
    std::vector<std::shared_ptr<GWarTargetData>> targets;
    const TargetMap& side = pageType == eGPT_Army ? m_GWarArmyStageData : m_GWarEnemyStageData;
    const auto* byID = side.get(stageType);
    // A stage type with no data for that side is logged as an error and gives an empty list;
    // GetGWarTargetDataByTypeID returns null for it without logging.
    if (byID == nullptr) {
        engine::Log::Error("Get Guild War Target List Faild:" + engine::EnumName(pageType) +
                           " StageType:" + engine::EnumName(stageType));
        return targets;
    }
    for (const auto& [id, target] : *byID) targets.push_back(target);
    return targets;
}

std::shared_ptr<GWarTargetData> GuildDB::GetGWarTargetDataByTypeID(EGWarPageType PageType, EGWarStageType StageType,
                                                                   int ID) const {
    const TargetMap* side = PageType == eGPT_Army    ? &m_GWarArmyStageData
                            : PageType == eGPT_Enemy ? &m_GWarEnemyStageData
                                                     : nullptr;
    // A page type that is neither army nor enemy ends here with null.
    if (side == nullptr) return nullptr;
    const auto* byID = side->get(StageType);
    const std::shared_ptr<GWarTargetData>* target = byID != nullptr ? byID->get(ID) : nullptr;
    return target != nullptr ? *target : nullptr;
}

std::shared_ptr<BioHeroPlayerData> GuildDB::GetGWarTeam(EGWarPageType PageType, EGWarTeamType TeamType,
                                                        int MemberID) const {
    // The team type is only checked here. Attack and defence share one team object per member, and
    // GetGWarTeamHeros chooses the hero list inside it.
    if (TeamType != EGWarTeamType::eGTT_Attack && TeamType != EGWarTeamType::eGTT_Defence) return nullptr;
    const ::GuildData* guild = PageType == eGPT_Army    ? m_GuildData.get()
                               : PageType == eGPT_Enemy ? m_GWarEnemyData.get()
                                                        : nullptr;
    if (guild == nullptr) return nullptr;
    const std::shared_ptr<GuildMemberData> member = guild->GetMemberData(MemberID);
    return member != nullptr ? member->GWarTeamData() : nullptr;
}

const std::vector<std::shared_ptr<IBioData>>* GuildDB::GetGWarTeamHeros(EGWarPageType PageType,
                                                                       EGWarTeamType TeamType, int MemberID) const {
    const std::shared_ptr<BioHeroPlayerData> team = GetGWarTeam(PageType, TeamType, MemberID);
    if (team == nullptr) return nullptr;
    // The pointer leads into the team object and does not keep it alive, so it must not be held
    // after the member's team is replaced or the war data cleared.
    return TeamType == EGWarTeamType::eGTT_Attack ? &team->m_BioHeroData : &team->m_ExBioHeroData;
}

void GuildDB::SortPersonalScore() {
    std::vector<std::pair<int, std::shared_ptr<GWarPersonalScore>>> scores(m_PersonalScore.begin(),
                                                                           m_PersonalScore.end());
    // A stable sort keeps full ties in their previous order. With equal kills, ids 5, 9 and 7
    // scoring 80, 120 and 80 become 9, 5, 7. Every entry must be non-null, as the comparison
    // dereferences both.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return a.second->CompareTo(*b.second) < 0; });
    // The map has to be emptied before refilling, since the new order comes from inserting the
    // entries in sorted sequence.
    m_PersonalScore.clear();
    for (auto& [id, score] : scores) m_PersonalScore.insert_or_assign(id, std::move(score));
}

void GuildDB::ClearGWarDatas() {
    GWarTime = 0;
    GWarArmyValue = 0;
    GWarEnemyValue = 0;
    // A new object replaces the old one instead of being reset, so code still holding the former
    // enemy guild keeps its data unchanged. The two scores below are handled the same way.
    m_GWarEnemyData = std::make_shared<::GuildData>();
    m_GWarGameLog.clear();
    m_GWarArmyStageData.clear();
    m_GWarEnemyStageData.clear();
    m_PersonalScore.clear();
    m_ArmyScore = std::make_shared<GWarFamilyScore>();
    m_EnemyScore = std::make_shared<GWarFamilyScore>();
    // Raised last, when all the war data above has already been emptied.
    m_ClearGWarDataDirty = true;
}
