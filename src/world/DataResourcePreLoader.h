#pragma once
// DataResourcePreLoader: puts into the resource loader's batches every asset
// that a battle, a team, a creature, a field scene with explorations or the
// character's abilities will need (hero and monster models, effects, icons,
// sounds, UI templates, object templates). It only queues names; the loader
// loads them in the background and the scene loader waits for all queued
// loading before it shows the scene. The fixed lists, creature resources and
// actor models go into the loader's default batch; the creature lists of
// battle rounds and the team model lists into new batches. Names are queued as
// read, empty ones included (the batch decides what they do). Attached buffs
// are followed once per buff, so buffs attached to each other in a ring end.
// Without a resource loader nothing is queued. Main thread only; no state.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class AIQueryRow;
class IAsyncRequestLoad;
class BioData;
class BioHeroData;
class BuffQueryRow;
class CharData;
class IBioData;
class SpellQueryRow;
class TeamData;

class DataResourcePreLoader {
public:
    static constexpr const char* BATTLE_SKILL_PREFAB_NAME = "element_skill";

    // The fixed battle list, then (with character data) the three ability spells.
    static void LoadBattleResource();
    // For each creature: its resources, then its model (a new batch).
    static void PreLoadBioList(const std::vector<std::shared_ptr<IBioData>>& bioList);
    // For each id: the creature's resources and model (the default batch);
    // an unknown id logs "Load Bio Faild:" and the id.
    static void PreLoadActorModel(const std::vector<int>& ids);
    // The heroes of the selected team: resources and hero model (a new batch).
    static void PreLoadTeam();
    // The ids above 0 of the team's creatures, to PreLoadActorModel.
    static void PreLoadTeam(const TeamData& team);
    // The heroes of the arena's own and enemy teams (a new batch).
    static void PreloadPVPTeam();

    // A hero or a monster record's resources; anything else does nothing.
    static void LoadResource(const IBioData* bio);
    static void LoadResource(const BioHeroData* hero);
    static bool LoadResource(const BioData* monster);
    static bool LoadResource(const SpellQueryRow* spell);
    static bool LoadResource(const BuffQueryRow* buff);
    // The buffs attached to the buff's instructions, with their resources.
    static void LoadInst(const BuffQueryRow* buff);
    static bool LoadSpellResource(const AIQueryRow* ai);

    // The animation sounds of one model, each through its own default-batch request.
    static void PreLoadSound(std::string_view name);
    // "m{0:000}" of the hero id.
    static void PreLoadHeroSound(int heroId);
    // The first four characters of the model name.
    static void PreLoadBiologySound(std::string_view modelName);

    static void LoadCharResource(const CharData* charData);
    // The dialogs and result buffs of the exploration events; a null list
    // logs "SceneTransferData is null" and gives false.
    static bool LoadExploreResource(const std::vector<int>* exploreEvents);
    // Puts the scene's four displacement heroes in place of the selected team.
    static bool CheckSwitchTeam(int sceneId);

private:
    using SeenBuffs = std::unordered_set<int>;
    static bool LoadBuff(const BuffQueryRow* buff, SeenBuffs& seen);
    static void LoadAttached(const BuffQueryRow* buff, SeenBuffs& seen);
    static void LoadBuffById(int buffId, SeenBuffs& seen);
    // Queues the creature's model: a hero's with AddHero, any other with AddBiology.
    static void LoadModel(const IBioData& bio, IAsyncRequestLoad& batch);
};
