#pragma once
// The hero models of other players' teams placed on a field map, per
// generator, with a count per model: a model that no generator uses any
// more goes to the unused list, from which the dynamic loader frees it.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/EMonsterTeamType.h"
#include "engine/OrderedMap.h"

class ISceneMode;
class BioHeroPlayerData;

class ActorUsingData {
public:
    // From the player's map hero data: every other player's team under its
    // generator, the model of each hero the player's own team does not
    // already show (see ChosenHeroIds).
    ActorUsingData(const ISceneMode& strategy, EMonsterTeamType teamType);

    // The other player's heroes whose models must be loaded: a hero the own
    // team does not hold, or holds on the other side of the 5-star model change.
    static std::vector<int> ChosenHeroIds(const BioHeroPlayerData& player);

    // The generator's models lose one count each; those at 0 go to the
    // unused list; the generator is forgotten.
    void CurrentUsedActor(int generatorNo);
    const std::vector<std::string>& GetUnusedActor() const { return m_Unused; }
    void ClearUnusedActor() { m_Unused.clear(); }
    // The count of a model (0 when none).
    int Count(const std::string& model) const;

private:
    engine::OrderedMap<int, std::vector<std::string>> m_ByGenerator;
    engine::OrderedMap<std::string, int> m_Counts;
    std::vector<std::string> m_Unused;
};
