#pragma once
// Hero copies made up from the tables for scripted battles.
#include <memory>

class BioHeroData;

class BioHeroCreator {
public:
    // A copy of a table hero at 5 stars and the given level, wearing its
    // star-5 equipment at level 1, spell classes 0..4 at rank 10 and the
    // awake skill at 0, without trophies, spirit or astrolabe, owner 0.
    // Null, with a logged error, without the hero row or its star-5 row.
    static std::shared_ptr<BioHeroData> CreateFakeHeroByQueryID(int heroId, int lv);
};
