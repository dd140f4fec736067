#pragma once
// CutsceneHelper: the small toolbox the cutscene player and the clips share:
// team slots to hero ids, the cutscene canvas and its UI actor objects, the
// loaded audio clips.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

class CutsceneHelper {
public:
    static constexpr float REF_TEXT_WIDTH = 1080.0f;

    // The hero id of a team slot text ("0" a random one of the first four,
    // "1" to "4" that slot); -1 when there is none.
    static int GetTeamHeroID(std::string_view teamLoc);

    static engine::Ref<engine::SceneObject> GetCutsceneCanvas();
    static engine::Ref<engine::SceneObject> CreateUIText();
    static engine::Ref<engine::SceneObject> CreateUIEffect();
    static engine::Ref<engine::SceneObject> CreateUIImg();
    static void GetScreenXY(int& width, int& height);
    // Places a UI actor by viewport fractions of its parent's anchored position.
    static void SetUIComponentPos(engine::SceneObject* actor, float h, float v, float unused);
    // The loaded audio clip of that name; null for an empty name or without loader.
    static std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view audioName);
};
