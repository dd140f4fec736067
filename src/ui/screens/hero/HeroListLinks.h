#pragma once
// What the lists below the screens ask of the team screen, the roster and
// the hero avatars, answered here: the page the team pager shows, the
// roster's job filter, and the avatar view on an element of a grid's hero
// list. The shell wires them (Service<ITeamScreen>, Service<IArmyScreen>,
// Service<IHeroAvatarView>).
#include <vector>

#include "ui/lists/IArmyScreen.h"
#include "ui/lists/IHeroAvatarView.h"
#include "ui/lists/ITeamScreen.h"

namespace TzUI {

class TeamScreenLink : public ITeamScreen {
public:
    // The team screen "ui_team", when open, shows team page `page`.
    void SetTeamIndex(int page) override;
};

class ArmyScreenLink : public IArmyScreen {
public:
    // The roster's job filter (all jobs without a roster).
    EBioJobType ClassSort() override;
};

class HeroAvatarViewLink : public IHeroAvatarView {
public:
    // The element becomes an avatar of the hero (the newer avatar for the
    // second style): the roster's list taps open the hero screen, the choice
    // lists pick, with the picks marked.
    void HeroListElement(engine::SceneObject& element, EItemListType type, int heroTampleID, bool isAvatarV2,
                         const std::vector<engine::SceneObject*>& all) override;
};

}  // namespace TzUI
