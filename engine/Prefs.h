#pragma once
// Player preferences: int, float and string values by key, kept in one JSON
// file ("prefs.json") in the persistent data folder.
//
// The file is read on first use. Changes stay in memory until Save(), which
// writes a temporary file, flushes it to the disk and renames it over the old
// one, so a crash leaves either the old or the new file, never a broken one.
// Callers do not save per change: App saves the preferences at the end of
// every frame in which they changed (SaveIfChanged), and when the application
// pauses or quits, so at most one frame of changes can be lost.
// A missing file gives empty preferences; an unreadable or corrupt one gives
// empty preferences and one logged error. A key holds one kind of value:
// setting a string over an int replaces it, and reading a key as another kind
// gives the default. App::ResetWorld forgets the in-memory state (the next use
// reads the file again).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every preference to the file. False (and one logged error) when
    // it could not be written; the old file is then left as it was.
    static bool Save();
    // Whether a change (set, delete) has not been written yet.
    static bool HasUnsavedChanges();
    // Saves when there are unsaved changes; true when nothing had to be
    // written or it was. After a failed save the end of a frame tries again
    // only once something changed again (so a broken disk logs one error per
    // change, not per frame); `always` retries it at once (pause and quit).
    static bool SaveIfChanged(bool always = false);

    // The file the preferences are kept in.
    static std::string FilePath();
};

}  // namespace engine
