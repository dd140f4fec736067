#pragma once
// What the lists below the screens ask of the team screen, the roster and
// the hero avatars: the page the team pager shows, the roster's job filter,
// and the avatar view on an element of a grid's hero list.
#include <vector>

#include "data/tables/EBioJobType.h"
#include "ui/lists/ItemListContent.h"

namespace engine {
class SceneObject;
}

namespace TzUI {

struct HeroListLinks {
    // The team screen "ui_team" shows team page `page`.
    static void SetTeamIndex(int page);
    // The roster's job filter (all jobs without a roster).
    static EBioJobType ArmyClassSort();
    // The element of a grid's hero list becomes an avatar of the hero (the
    // newer avatar for the second style): the roster's list taps open the
    // hero screen, the choice lists pick, with the picks marked.
    static void HeroListElement(engine::SceneObject& element, EItemListType type, int heroTampleID, bool isAvatarV2,
                                const std::vector<engine::SceneObject*>& all);
};

}  // namespace TzUI
