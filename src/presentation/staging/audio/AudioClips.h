#pragma once
// Two ways the staged presentation gets a clip heard outside the audio
// manager's groups:
// - LoadAudioClip loads one clip through the loader in a batch of its own and
//   hands it on once the batch has completed; a clip the loader cannot give
//   is logged ("<who>: audio "<name>" could not be loaded") and nothing is
//   handed on.
// - PlayOnOwnObject plays a clip on a new object of that name with an audio
//   source of its own (after `delay` seconds), which is destroyed once the
//   clip has played.
#include <functional>
#include <memory>
#include <string_view>

class ILoadAdapter;
namespace engine {
class AudioClip;
}

void LoadAudioClip(ILoadAdapter& loader, std::string_view name, std::string_view who,
                   std::function<void(const std::shared_ptr<engine::AudioClip>&)> then);

void PlayOnOwnObject(std::string_view objectName, const std::shared_ptr<engine::AudioClip>& clip, float delay = 0.0f);
