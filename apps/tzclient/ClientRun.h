#pragma once
// What the headless client checks before its first frame and reports after
// its last one.
#include <string>

namespace tzclient {

// Readies `dir` as the persistent data folder: made when missing, then it
// must be a folder the client can create files in, and a preference file in
// it, if any, must be a file. False with `error` saying what is wrong.
bool PrepareDataDir(const std::string& dir, std::string& error);

// Notes from now on which map stage a battle was fought on and how it ended
// (the last one counts), for the closing line.
void WatchStageBattles();
// The closing line: the frames run, the scene reached, on a first start
// whether the opening battle was played to its end, whether the client
// logged in (the world servers listed by the login server, or a world server
// entered), whether it made a character on the way, and in the main scene
// whether the hub is open; the map stage of the last battle and how it
// ended; then how many server events the event log wrote and how many asset
// loads failed; after a run that ended with its input's last line, that and
// how many screens opened on the way. Read before the world is shut down.
std::string RunSummary(bool inputEnded = false);
// Saves the preferences at exit; false (with one line saying so, after the
// preferences' own error) when they could not be written, with `error` the
// line for the client's output (the preferences' error in it).
bool SaveAtExit(std::string& error);

}  // namespace tzclient
