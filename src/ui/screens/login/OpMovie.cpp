/*
 * Plays the opening movie as a coroutine that waits on one shared flag. The skip button and the
 * end of the video both clear that flag, and the routine then hides the player and starts the
 * login music.
 */
#include "ui/screens/login/OpMovie.h"

#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "presentation/staging/audio/UtilSound.h"

namespace {
struct MovieState {
    bool playMovie = true;
};
}  // namespace

bool& OpMovie::ms_bPlayMovie() { return Resettable<MovieState>::Get().playMovie; }

bool OpMovie::SkipPlayOPMovie() { return engine::Prefs::HasKey(kSkipKey); }

void OpMovie::StopVideoPlayer() { FinishVideoPlay(); }
void OpMovie::EndReached() { FinishVideoPlay(); }
void OpMovie::FinishVideoPlay() { ms_bPlayMovie() = false; }

engine::Routine OpMovie::_PlayVideo(engine::SceneObject*) {
    engine::Ref<engine::SceneObject> video = engine::SceneObject::FindByName(kVideoObject);
    if (!video) {
        // The stand-in engine plays no video: a scene without the player
        // shows no movie.
        FinishVideoPlay();
    } else {
        if (engine::Ref<engine::SceneObject> skip = video->FindChild("skip/btn_skip"))
            if (engine::Button* button = skip->GetComponent<engine::Button>().get())
                button->onClick.AddListener(&OpMovie::StopVideoPlayer);
        // Saved before the waiting starts, so a program closed halfway through the movie does not
        // show it again.
        engine::Prefs::SetInt(kSkipKey, 1);
        engine::Prefs::Save();
        engine::Log::Info("OpMovie: the opening movie plays");
    }
    while (ms_bPlayMovie()) co_await engine::NextFrame{};
    if (video) video->SetActive(false);
    co_await engine::EndOfFrame{};
    Util::PlayLoginBgm();
}
