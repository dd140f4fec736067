#pragma once
// engine::Audio: the audio stage of the frame and the record of what sounded.
//
// The engine plays nothing; it keeps the state a real one would have. Every
// frame starts with the audio stage (unscaled time, as audio ignores the time
// scale): mixers move along their snapshot transitions, playing sources
// advance through their clips (a clip that is not looped ends after its
// length), delayed starts and one-shots run down.
//
// Every start, one-shot, stop and end is appended to Events(), with the frame,
// the time, the source's object, the clip, the source's volume and the volume
// heard (source volume x one-shot scale x mixer group x listener volume, 0
// when muted or the listener is paused). The record keeps the latest
// kMaxEvents events, so a long run does not grow it without end. Events and
// state reset with the world.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

struct AudioEvent {
    enum class Kind {
        Play,     // the clip started (after its delay, for PlayDelayed)
        OneShot,  // a one-shot sound started
        Stop,     // stopped by Stop (or by changing the clip, disabling the source)
        End,      // a clip that does not loop reached its end
    };
    Kind kind = Kind::Play;
    int frame = 0;
    float time = 0.0f;          // unscaled time of the frame
    int sourceId = 0;           // instance id of the source component
    std::string object;         // name of the source's object
    std::string clip;           // clip name
    float volume = 0.0f;        // the source's volume (times the scale of a one-shot)
    float heard = 0.0f;         // what the listener hears of it
    bool loop = false;
};

class Audio {
public:
    static constexpr std::size_t kMaxEvents = 4096;

    static const std::deque<AudioEvent>& Events();
    static void ClearEvents();
    // Events of one kind, or of one clip (any kind).
    static std::vector<AudioEvent> EventsOf(AudioEvent::Kind kind);
    static std::vector<AudioEvent> EventsOfClip(const std::string& clip);

    // The component types for object templates: engine.AudioSource, engine.AudioListener.
    static void RegisterComponents();

    // Engine-internal: the audio stage, and the event record.
    static void StepFrame(float unscaledSeconds);
    static void Record(AudioEvent::Kind kind, const AudioSource& source, const std::string& clip, float volume,
                       float heard, bool loop);
};

}  // namespace engine
