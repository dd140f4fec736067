#pragma once
// The hero collection screens on the sample character, signed in to the
// sample server (its hero comments and ratings come with the world's entry):
// a collection table of five groups, the first of seven heroes 9001 to 9007
// of which the player owns 9002 (gained now) and 9005, the others one
// sample hero each (1001 to 1004); hero 1001's skills (the unique one costs
// 450 energy, the first elite skill is missing) and its relationship stories
// at intimacy levels 3 (twice in the table) and 5.
#include <string>

#include "../social/SocialFixture.h"

namespace TzUI {
class CollectUI;
class CollectionUI;
}  // namespace TzUI

namespace collectiontest {

class CollectionFixture : public socialtest::SocialFixture {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    // The collection screen opened by the hub's collection button.
    TzUI::CollectUI* OpenCollect();
    // The encyclopedia page of a hero as the gacha result opens it.
    TzUI::CollectionUI* OpenPage(int heroID);
    static bool Usable(engine::Component* root, const std::string& path);
};

}  // namespace collectiontest
