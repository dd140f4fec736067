#pragma once
// OpMovie: the opening movie of the login scene, shown once per device (the
// preference "SkipPlayOPMovie" remembers it). Its one flag is set when the
// program starts and cleared for good when the movie ends or is skipped.
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

class OpMovie {
public:
    static constexpr const char* kSkipKey = "SkipPlayOPMovie";
    static constexpr const char* kVideoObject = "Video_Player";

    // The movie has been shown on this device.
    static bool SkipPlayOPMovie();
    // The movie routine: the scene object "Video_Player" (none: the movie
    // counts as over at once), its skip button, the preference stored before
    // it plays, then a frame at a time until the flag is cleared; the object
    // is hidden and the login music starts.
    static engine::Routine _PlayVideo(engine::SceneObject* go);
    // The skip button and the end of the video.
    static void StopVideoPlayer();
    static void EndReached();
    static void FinishVideoPlay();

    // True until the movie ended or was skipped in this run.
    static bool& ms_bPlayMovie();
};
