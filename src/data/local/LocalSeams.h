#pragma once
// Where the player-local services reach parts of the client that are built
// elsewhere and not wired in yet: the player's own card, the guided
// tutorial, the field mission manager, the main menu, the scene loader, the
// start-up configuration and the open stage. Each seam is one callback,
// empty until the part that provides it sets it (at start-up, or a test);
// an empty seam does nothing or gives the stated neutral value. All are
// reset with the world.
#include <cstdint>
#include <functional>
#include <memory>

enum class ENoviceType : std::int32_t;
class FriendData;
class MissionManager;

class LocalSeams {
public:
    // ---- the open stage ----
    // The stage controller's tick by elapsed seconds (BattleStageSubject),
    // set while a stage adapter exists; empty: no stage is open.
    static std::function<void(float seconds)>& StageTick();

    // ---- the field world ----
    // A new field mission manager (MissionManager); empty: none.
    static std::function<std::shared_ptr<MissionManager>()>& NewMissionManager();
    // Whether a scene is loading (SceneController.sceneLoadingState is not
    // 0); empty: no.
    static std::function<bool()>& SceneLoading();

    // ---- the guided tutorial (NoviceTeachingManager) ----
    // Whether a tutorial's preconditions hold now (CheckNoviceItem); empty: yes.
    static std::function<bool(ENoviceType)>& CheckNoviceItem();
    // Whether the tutorial manager exists and runs its teaching map; empty: no.
    static std::function<bool()>& TutorialInTeachingMap();

    // ---- the main menu ----
    // Restarts the key-gain effect of the main menu (MainMenu.ShowGainKeyEffect).
    static std::function<void()>& ShowGainKeyEffect();

    // ---- the start-up configuration ----
    // Whether the build runs in store review mode (SetupText.review); empty: no.
    static std::function<bool()>& ReviewMode();

    // ---- the player stores ----
    // The player's own card (CharData.GetSelfFriendData: power = the summed
    // power of all heroes, AllRank = the current tower level with rank 0);
    // empty: none.
    static std::function<std::shared_ptr<FriendData>()>& SelfFriendData();
};
