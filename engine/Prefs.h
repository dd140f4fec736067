#pragma once
// Player preferences: int, float and string values by key, kept in one JSON
// file ("prefs.json") in the persistent data folder.
//
// The file is read on first use. Changes stay in memory until Save(), which
// writes a temporary file (created exclusively, engine::AtomicFile), flushes
// it to the disk and renames it over the old one, so a crash leaves either
// the old or the new file, never a broken one.
// Callers do not save per change: App saves the preferences at the end of
// every frame in which they changed (SaveIfChanged), and when the application
// pauses or quits, so at most one frame of changes can be lost.
// A missing file gives empty preferences. A file that cannot be read (not
// JSON, not UTF-8, cut short, not an object, not a regular file, unreadable)
// is never written over: it is renamed "prefs.json.corrupt-<unix seconds>"
// (the newest kCorruptCopiesKept such copies are kept), one error says where,
// and the preferences start empty; when it cannot even be renamed, nothing is
// saved over it. A file that nests arrays or objects deeper than kMaxNesting
// levels is one that cannot be read. Temporary files that a save cut short
// left beside the file are removed when it is read. Entries that do not read as a value (an unknown kind, an int
// or float out of range) are logged, kept as they were and written back
// unchanged until their key is set or deleted; they do not show as keys. A
// float that is not finite is written as "Infinity", "-Infinity" or "NaN"
// and reads back as itself. A key holds one kind of value:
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
    // How many copies of unreadable files are kept aside at most.
    static constexpr int kCorruptCopiesKept = 3;
    // The deepest nesting of arrays and objects a readable file has (the top
    // level counts one, each entry two).
    static constexpr int kMaxNesting = 64;

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every preference to the file. False (and one logged error, also
    // given in `error`) when it could not be written; the old file is then
    // left as it was.
    static bool Save(std::string* error = nullptr);
    // Whether a change (set, delete) has not been written yet.
    static bool HasUnsavedChanges();
    // Saves when there are unsaved changes; true when nothing had to be
    // written or it was. After a failed save the end of a frame tries again
    // only once something changed again (so a broken disk logs one error per
    // change, not per frame); `always` retries it at once (pause and quit).
    static bool SaveIfChanged(bool always = false);

    // A writer that would set a value made from a whole list on every change
    // of the list (a text of many entries) can queue the write instead:
    // Later(write, owner) queues write(owner) once. The queued writes run, in
    // the order queued, before the next read, change, save or check for
    // unsaved changes, so whatever reads the preferences finds them as if
    // each change had been set at once, and the end of the frame, which
    // saves, runs them; ResetWorld drops them with the rest of the
    // in-memory state. An owner that goes away settles its writes first.
    using Writer = void (*)(void* owner);
    static void Later(Writer write, void* owner);
    static bool IsQueued(Writer write, void* owner);
    // Runs the queued write now, when it is queued.
    static void Settle(Writer write, void* owner);

    // The file the preferences are kept in.
    static std::string FilePath();
};

}  // namespace engine
