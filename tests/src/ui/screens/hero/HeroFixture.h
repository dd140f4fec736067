#pragma once
// The hub of the sample character with the sample's team, roster and hero
// templates ("ui_team", "ui_army", "dragslot_hero", "ui_hero",
// "window_hero_upgrade"), the hero components
// registered, and a hero table of the heroes a test adds: AddHero gives the
// player a hero of a job with a level and stars.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "data/tables/EBioJobType.h"

class HeroData;

namespace herotest {

// Has the hub fixture pack these sample templates in place of its fixture
// screens of the same names (call before its SetUp).
void UseSampleTemplates(std::vector<std::pair<std::string, std::string>>& fixturesAs,
                        std::initializer_list<const char*> names);

class HeroFixture : public hubtest::HubFixture {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    static std::shared_ptr<HeroData> AddHero(int id, EBioJobType job, int level = 10, int star = 1);
};

}  // namespace herotest
