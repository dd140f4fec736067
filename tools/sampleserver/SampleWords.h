#pragma once
// The words the sample world gives as other players' own: their names and
// their guilds' names. With the tagged switch on ("--tagged-names"), each
// carries rich-text tags and a format item, as a hostile player might type
// them ("<color=red>{0}Rival1</color>", a guild without a name
// "<b>{1}Guild</b>"), so that a client can be checked for showing them as
// typed. Off (the default), the words are given unchanged.
#include <string>

namespace sampleserver {

struct SampleWords {
    static void SetTagged(bool on);
    static bool Tagged();
    // Another player's name.
    static std::string Name(std::string name);
    // A guild's name (also one the sample leaves empty, while tagged).
    static std::string Guild(std::string name);
};

}  // namespace sampleserver
