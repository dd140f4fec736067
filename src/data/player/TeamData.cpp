/*
 * Stores a formation as six ids and turns them into creature records on demand, so no record is
 * cached here. GetBioData picks the store by the team's kind, while GetTeamStandLsit leaves the
 * choice to DB::GetBioData. The job rules build on the latter: records are counted per job, the
 * counts decide which jobs are open, and CanPushInTeam checks a hero against those.
 */
#include "data/player/TeamData.h"

#include <algorithm>

#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"

namespace {
constexpr int kMaxHealers = 3;
}

// Parentheses matter: they give six zeros, where braces would give the two elements 6 and 0.
TeamData::TeamData() : m_IDs(TEAM_MAX_COUNT, 0) {}

TeamData::TeamData(const MonsterTeamQueryRow* monsterTeamInfo)
    : m_BioType(EBioType::eBT_Monster), m_IDs(TEAM_MAX_COUNT, 0) {
    (void)monsterTeamInfo;
}

TeamData::TeamData(int id0, int id1, int id2, int id3)
    : m_BioType(EBioType::eBT_BioHero), m_IDs{id0, id1, id2, id3, 0, 0} {}

std::array<int, TeamData::TEAM_MAX_COUNT> TeamData::GetTeamInfo() const {
    std::array<int, TEAM_MAX_COUNT> ids{};
    // Relies on m_IDs holding at least six entries. GetTeamIDList hands out the vector itself, so
    // its callers must not shrink it.
    std::copy_n(m_IDs.begin(), TEAM_MAX_COUNT, ids.begin());
    return ids;
}

int TeamData::GetID(int row) const { return CheckInRange(row) ? m_IDs[static_cast<size_t>(row)] : -1; }

void TeamData::SetID(int index, int newID) {
    if (CheckInRange(index)) m_IDs[static_cast<size_t>(index)] = newID;
}

bool TeamData::SetTeamMember(int slotID, int heroID) {
    if (!CheckInRange(slotID)) return false;
    m_IDs[static_cast<size_t>(slotID)] = heroID;
    return true;
}

void TeamData::ClearTeamInfo() { std::fill(m_IDs.begin(), m_IDs.end(), 0); }

int TeamData::IsTeam(int id) const {
    // Ownership is tested before the search, so an id that sits in a slot but is no owned hero
    // still gives -1; GetTeamMemberPos skips that test.
    if (DB::instance()->HeroDB()->GetHeroDataByID(id) == nullptr) return -1;
    const auto it = std::find(m_IDs.begin(), m_IDs.end(), id);
    return it == m_IDs.end() ? -1 : static_cast<int>(it - m_IDs.begin());
}

int TeamData::GetTeamMemberPos(int heroID) const {
    if (heroID <= 0) return -1;
    const auto it = std::find(m_IDs.begin(), m_IDs.end(), heroID);
    return it == m_IDs.end() ? -1 : static_cast<int>(it - m_IDs.begin());
}

// All six slots count, so four ids in any of them make the team full.
bool TeamData::IsFull() const { return std::count_if(m_IDs.begin(), m_IDs.end(), [](int id) { return id > 0; }) > 3; }

bool TeamData::IsEmpty() const { return std::none_of(m_IDs.begin(), m_IDs.end(), [](int id) { return id > 0; }); }

std::shared_ptr<IBioData> TeamData::GetBioData(int row) const {
    const int id = GetID(row);
    if (id < 1) return nullptr;
    DB* db = DB::instance();
    switch (m_BioType) {
        case EBioType::eBT_Hero: return db->HeroDB()->GetHeroDataByID(id);
        case EBioType::eBT_BioHero: return db->BioHeroDB()->GetHeroDataByID(id);
        // Monster teams and any other kind are looked up in the general creature store.
        default: return db->BioDB()->GetBioDataByID(id);
    }
}

std::vector<std::shared_ptr<IBioData>> TeamData::GetTeamStandLsit() const {
    std::vector<std::shared_ptr<IBioData>> stand;
    stand.reserve(TEAM_MAX_COUNT);
    // Empty slots are pushed as well, so the list index equals the slot number.
    for (int id : m_IDs) stand.push_back(DB::GetBioData(id));
    return stand;
}

std::vector<std::shared_ptr<IBioData>> TeamData::GetTeamBioLsit() const {
    std::vector<std::shared_ptr<IBioData>> bios = GetTeamStandLsit();
    std::erase(bios, nullptr);
    return bios;
}

std::vector<std::shared_ptr<HeroData>> TeamData::GetTeamHeroList() const {
    std::vector<std::shared_ptr<HeroData>> heroes;
    // The cast drops null records and those of other classes, so the result can be shorter than
    // four and its index is not the slot.
    for (int row = 0; row < 4; ++row)
        if (auto hero = std::dynamic_pointer_cast<HeroData>(GetBioData(row))) heroes.push_back(std::move(hero));
    return heroes;
}

std::vector<std::shared_ptr<HeroData>> TeamData::GetTeamMemberDatas() const {
    std::vector<std::shared_ptr<HeroData>> heroes;
    const HeroDB* heroDB = DB::instance()->HeroDB();
    for (int id : m_IDs)
        if (auto hero = heroDB->GetHeroDataByID(id)) heroes.push_back(std::move(hero));
    return heroes;
}

int TeamData::GetTeamMemberNumber() const {
    const HeroDB* heroDB = DB::instance()->HeroDB();
    // Counts slots, not distinct heroes: an owned id held in two slots counts twice.
    return static_cast<int>(
        std::count_if(m_IDs.begin(), m_IDs.end(), [heroDB](int id) { return heroDB->GetHeroDataByID(id) != nullptr; }));
}

engine::OrderedMap<EBioJobType, int> TeamData::GetTeamJobCount() const {
    engine::OrderedMap<EBioJobType, int> jobs;
    for (const std::shared_ptr<IBioData>& bio : GetTeamBioLsit()) ++jobs[bio->JobType];
    return jobs;
}

std::vector<EBioJobType> TeamData::GetCanPushJob() const {
    const engine::OrderedMap<EBioJobType, int> jobs = GetTeamJobCount();
    std::vector<EBioJobType> canPush;
    for (EBioJobType job : {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal}) {
        // A job without a member has no entry and gives null, which leaves it open.
        const int* count = jobs.get(job);
        // With two healers all four jobs are returned; with three, only defense, melee and remote.
        if (job == eBJT_Heal && count != nullptr && *count >= kMaxHealers) continue;
        canPush.push_back(job);
    }
    return canPush;
}

bool TeamData::CanPushInTeam(int heroID) const {
    const std::shared_ptr<HeroData> hero = DB::instance()->HeroDB()->GetHeroDataByID(heroID);
    if (hero == nullptr) return false;
    // Only the job is judged here; IsFull and GetTeamMemberPos answer for room and for a hero
    // already placed.
    const std::vector<EBioJobType> canPush = GetCanPushJob();
    return std::find(canPush.begin(), canPush.end(), hero->JobType) != canPush.end();
}
