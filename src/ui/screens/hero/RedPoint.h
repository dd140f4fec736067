#pragma once
// TzUI::RedPoint: the red dots of the hero and gear screens. A screen owns
// one, registers the marker below each of its buttons by kind once, and
// every frame shows or hides all markers of a kind by whether the kind's
// rule holds for the hero shown (Show(type, CheckRedPoint(type, hero))).
//
// Rules (items counted with an amount of 1 or more):
// - HeroUpgrade: the hero's displayed level is below the character's and an
//   experience book is in the bag;
// - HeroEvolve: the hero has 4 stars or fewer, the evolve-point parameter of
//   its star count parses, and the character holds that many points;
// - HeroSkill / HeroAwakeSkill: a skill class 0..4 / class 5 is learnable
//   (its next learn step exists, with a spell, at the hero's level);
// - EquipLevelUp / EquipStrengthen: a strengthen scroll is in the bag (no
//   hero needed);
// - HeroAwake: the hero holds its awakening items.
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

class HeroData;

namespace TzUI {

class RedPoint {
public:
    enum class ERedPointType : int {
        HeroUpgrade = 0,
        HeroEvolve = 1,
        HeroSkill = 2,
        EquipLevelUp = 3,
        EquipStrengthen = 4,
        HeroAwakeSkill = 5,
        HeroAwake = 6,
    };

    RedPoint() = default;

    // Registers the marker below `parent`: "icon_arrow" for EquipLevelUp,
    // "icon_point" for the other kinds. False (nothing registered) for a kind
    // outside 0..6 or a missing marker.
    bool AddRedPoint(ERedPointType type, engine::SceneObject* parent);
    // Whether the kind's rule holds; the hero kinds are false without a hero.
    static bool CheckRedPoint(ERedPointType type, const HeroData* heroData);
    // Shows or hides every marker of the kind.
    void Show(ERedPointType type, bool isShow);

    const std::vector<engine::Ref<engine::SceneObject>>& Markers(ERedPointType type) const;

private:
    std::map<ERedPointType, std::vector<engine::Ref<engine::SceneObject>>> redPoint;
};

}  // namespace TzUI
