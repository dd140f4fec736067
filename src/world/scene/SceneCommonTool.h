#pragma once
// Helpers of the stage flow shared by the scene flow and the stages.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/ESceneType.h"
#include "engine/EnumNames.h"

class SceneQueryRow;
class SceneTransferDataDetail;

TZ_ENUM(EMapType, std::int32_t, (eEMT_Scene, 0), (eEMT_Battle, 1), (eEMT_PVP, 2), (eEMT_FakeBattle, 3), (eEMT_None, 4))

class SceneCommonTool {
public:
    // The opening battle while the repository holds its entry; else by the
    // scene type: field maps, battles, the arena; eEMT_None (logged) otherwise.
    static EMapType GetMapType(ESceneType sceneType);
    // The creatures of the field monster teams (eMTT_Biology) among a
    // generator's waves, in order: each team's monsters above 0, then its
    // elite and its boss when set. Unknown teams are skipped.
    static std::vector<int> GetBiologyMonsterIds(const std::vector<SceneTransferDataDetail>& details);
    // A story dialog of the stage: false when the group does not exist;
    // else the stage shows ("CHANGE_STATE" eSS_InShow) and the dialog opens,
    // `onEnd` called when it ends.
    static bool ShowDialogUI(int dialogNo, std::function<void()> onEnd);
    // The stage reward screen of the running stage (nothing without a stage
    // or its scene row): the special one on coin scenes, the raid end screen
    // after guild and friend raids; elsewhere the UI music "bgm_011" with the
    // audio moved to its UI state in 0.3 s, then a pending friend raid notice
    // on the open hub, or else the map reward screen of the stage's map type.
    static void ShowRewardUI();
    static constexpr float kRewardAudioSeconds = 0.3f;
    // The battle end window on its failed-fight page (a lost abyss or
    // expedition fight) and on its defeat page.
    static void ShowAbyssFaildWindow();
    static void ShowExpedtitionFaildWindow();
    static void ShowDeadWindow();
    // The explore result level of a scene: its first second-variable entry
    // minus 1 (0 for an empty entry), at most count - 1. False, logged, without
    // a row or with no trigger values; false when the entry is no integer.
    static bool GetExploreResultLevel(const SceneQueryRow* scene, int count, int& level);
};
