/*
 * Counts how many placed heroes of other players' teams use each model, so that a model can be
 * released after its last user. The constructor adds one list entry per count, and
 * CurrentUsedActor takes back exactly the entries of one generator. Models that reach zero wait in
 * m_Unused until ClearUnusedActor.
 */
#include "world/scene/ActorUsingData.h"

#include <algorithm>

#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"

namespace {
// The highest star on the low side: 5 is still low, 6 is high.
constexpr int kModelChangeStar = 5;

std::shared_ptr<TeamData> OwnTeam() {
    DB* db = DB::instance();
    return db != nullptr && db->TeamDB() != nullptr ? db->TeamDB()->NowSelectTeamData() : nullptr;
}
}  // namespace

std::vector<int> ActorUsingData::ChosenHeroIds(const BioHeroPlayerData& player) {
    std::vector<int> chosen;
    std::shared_ptr<TeamData> own = OwnTeam();
    DB* db = DB::instance();
    for (int id : player.GetHeroIds()) {
        if (id <= 0) continue;
        auto hero = std::dynamic_pointer_cast<BioHeroData>(DB::GetBioData(id));
        if (!hero) continue;
        const int heroId = hero->GetHeroID();
        if (!own || own->IsTeam(heroId) == -1) {
            chosen.push_back(id);
            continue;
        }
        std::shared_ptr<HeroData> mine = db != nullptr && db->HeroDB() != nullptr ? db->HeroDB()->GetHeroDataByID(heroId) : nullptr;
        // A hero missing from the own data counts as low. Own 5 against their 6 needs the other
        // model; 6 against 7 does not.
        const bool mineHigh = mine && mine->Star() > kModelChangeStar;
        const bool theirsHigh = hero->Star() > kModelChangeStar;
        if (mineHigh != theirsHigh) chosen.push_back(id);
    }
    return chosen;
}

ActorUsingData::ActorUsingData(const ISceneMode& strategy, EMonsterTeamType teamType) {
    (void)strategy;
    if (teamType != eMTT_BioHero) return;
    DB* db = DB::instance();
    if (db == nullptr || db->CharDB() == nullptr) return;
    for (const std::shared_ptr<BioHeroPlayerData>& player : db->CharDB()->GetMapBioHeroData()) {
        if (!player) continue;
        std::vector<std::string>& models = m_ByGenerator[player->m_GenIndex];
        for (int id : ChosenHeroIds(*player)) {
            std::shared_ptr<IBioData> hero = DB::GetBioData(id);
            if (!hero || hero->ModelIcon.empty()) continue;
            models.push_back(hero->ModelIcon);
            ++m_Counts[hero->ModelIcon];
        }
    }
}

void ActorUsingData::CurrentUsedActor(int generatorNo) {
    const std::vector<std::string>* models = m_ByGenerator.get(generatorNo);
    if (models == nullptr) return;
    for (const std::string& model : *models) {
        int* count = m_Counts.get(model);
        if (count == nullptr) continue;
        // A model used by two generators goes from 2 to 1 with the first and becomes unused only
        // with the second.
        if (--*count <= 0) {
            m_Counts.erase(model);
            if (std::find(m_Unused.begin(), m_Unused.end(), model) == m_Unused.end()) m_Unused.push_back(model);
        }
    }
    // Must follow the loop, since models points into this map. With the entry gone, a repeated
    // call returns early and lowers no count twice.
    m_ByGenerator.erase(generatorNo);
}

int ActorUsingData::Count(const std::string& model) const {
    const int* count = m_Counts.get(model);
    return count != nullptr ? *count : 0;
}
