#pragma once
// What the headless client checks before its first frame and reports after
// its last one.
#include <string>

namespace tzclient {

// Readies `dir` as the persistent data folder: made when missing, then it
// must be a folder the client can create files in, and a preference file in
// it, if any, must be a file. False with `error` saying what is wrong.
bool PrepareDataDir(const std::string& dir, std::string& error);

// The closing line: the frames run, the scene reached and whether the client
// logged in (the world servers listed by the login server, or a world server
// entered). Read before the world is shut down.
std::string RunSummary();
// Until the login screen is built: once the scene "Login" is loaded and the
// scripts run, the client taps to start as that screen would (the scripts'
// "CloseAllConnect", the SDK's login, the tap event); the SDK answers with its
// account and the scripts log in to the login server. Installed as an input
// hook; it taps once per run.
void TapToStartWhenReady();

// Saves the preferences at exit; false (with one line saying so, after the
// preferences' own error) when they could not be written.
bool SaveAtExit();

}  // namespace tzclient
