/*
 * Builds a hero record from table rows alone, checking the hero row and the star row before it
 * hands their values to the record's constructor.
 */
#include "data/player/BioHeroCreator.h"

#include <string>
#include <vector>

#include "data/player/BioHeroData.h"
#include "data/player/SBioHeroEquip.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

std::shared_ptr<BioHeroData> BioHeroCreator::CreateFakeHeroByQueryID(int heroId, int lv) {
    constexpr int kStar = 5;
    const HeroQueryTable* heroes = QueryDB::Hero();
    if (heroes == nullptr || !heroes->m_DictTable.contains(heroId)) {
        engine::Log::Error(engine::Format("HeroData Error by id[{0}]", heroId));
        return nullptr;
    }
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    const HeroStarLvQueryRow* starRow = stars != nullptr ? stars->GetDataByIndexAndStar(heroId, kStar) : nullptr;
    if (starRow == nullptr) {
        engine::Log::Error("C_HeroStar don't find ID , Star data: " + std::to_string(heroId) + " , " +
                           std::to_string(kStar));
        return nullptr;
    }
    // There are four entries, one for each base gear slot; when the star row lists fewer pieces,
    // the remaining slots get id 0.
    std::vector<SBioHeroEquip> equipment;
    for (size_t slot = 0; slot < 4; ++slot)
        equipment.emplace_back(slot < starRow->m_Equip.size() ? starRow->m_Equip[slot] : 0, 1);
    // The level is checked only inside the constructor: without a growth row it warns and stops
    // early, so a non-null result does not prove that gear and attributes were filled in.
    return std::make_shared<BioHeroData>(0, 0, heroId, lv, kStar, 0u, equipment, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 0,
                                         0, 0, 0u, 0);
}
