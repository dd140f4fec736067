/*
 * Prepares a hub test with sample hero templates, lookup tables and heroes that a test adds
 * itself. Parameters, texts and template names are queued before the base set-up runs, and the
 * component registrations follow it. AddHero then puts heroes into the shared DB instance, with
 * ids meant to match the table rows 1001 to 1020.
 */
#include "HeroFixture.h"

#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "support/TestTables.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/login/LoginComponents.h"

namespace herotest {

void UseSampleTemplates(std::vector<std::pair<std::string, std::string>>& fixturesAs,
                        std::initializer_list<const char*> names) {
    // Named from the fixtures' folder (tests/fixtures/ui).
    for (const char* name : names) fixturesAs.emplace_back(std::string("../../../content/sample/bundles/ui/") + name, name);
}

void HeroFixture::SetUp() {
    m_Parameters.emplace_back(67, "80");   // the hero level cap
    m_Parameters.emplace_back(332, "6");   // awakened from six stars
    m_Parameters.emplace_back(68, "200");  // the roster limit
    m_Texts[1] = "Lv{0}";
    UseSampleTemplates(m_FixturesAs, {"ui_team", "ui_army", "dragslot_hero", "ui_hero", "window_hero_upgrade"});
    hubtest::HubFixture::SetUp();
    TzUI::RegisterHeroComponents();
    RegisterLoginComponents();
}

void HeroFixture::AddTables(tztest::TestTables& tables) {
    hubtest::HubFixture::AddTables(tables);
    for (int id = 1001; id <= 1020; ++id) {
        HeroQueryRow row;
        row.m_Id = id;
        row.m_HeroIcon = "hero_" + std::to_string(id);
        row.m_HeroTwoIcon = "hero_" + std::to_string(id) + "_v2";
        // Jobs cycle through 1 to 4: hero 1001 gets 1, 1004 gets 4, and 1005 gets 1 again.
        row.m_JobType = static_cast<EBioJobType>(1 + (id - 1001) % 4);
        row.m_MaxLv = 80;
        tables.Row<HeroQueryTable>(std::move(row));
    }
    for (int level = 1; level <= 20; ++level) {
        LevelQueryRow row;
        row.m_Level = level;
        // Level 1 gets 0 and level 20 gets 19000; this loop adds no row above 20, although m_MaxLv
        // is 80.
        row.m_HeroExp = static_cast<uint32_t>(1000 * (level - 1));
        tables.Row<LevelQueryTable>(std::move(row));
    }
}

std::shared_ptr<HeroData> HeroFixture::AddHero(int id, EBioJobType job, int level, int star) {
    // The second argument is the id less 1000, so 1001 gives 1.
    auto hero = std::make_shared<HeroData>(1, id - 1000, id, level, star, 0u);
    // The caller's job may differ from m_JobType in the id's table row.
    hero->JobType = job;
    hero->OldLv = level;
    DB::instance()->HeroDB()->AddHeroData(hero);
    return hero;
}

}  // namespace herotest
