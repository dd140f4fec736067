#pragma once
// The value of "SAVE_SCENE_STATUS" (as std::shared_ptr<SceneStatusData>):
// the stage's cumulative score after a battle, or the number of a world
// event that has run.
class SceneStatusData {
public:
    int m_CumulativeScore = 0;
    int m_EventID = 0;
};
