#pragma once
// Command line of the headless client.
#include <string>

namespace tzclient {

struct ClientOptions {
    bool help = false;
    int frames = -1;  // negative: run until a termination signal
    std::string dataDir = "tzdata";
    // The bundle server's base address (http://, https:// or file://, ending
    // in "/"); empty: the built-in default.
    std::string bundleUrl;
    // The redirect file's address (the setup's default redirect); empty: the
    // built-in default.
    std::string redirectUrl;
    // The built-in resources folder (templates, texts, scenes shipped with
    // the client); empty: the engine's default.
    std::string resourcesDir;
    // The deep link the client is launched with (scheme "corvanetz").
    std::string deepLink;
    // The input file played into the client (empty: no input). Without
    // --frames the run ends once its last line has played.
    std::string inputFile;
    // Frames run as fast as they go, each by the real time since the one
    // before, instead of waiting out a frame's time (for tests; the default
    // paces them at 30 a second).
    bool unpaced = false;
    // The engine's log kept on (the start-up turns it off), its lines
    // printed on the client's output.
    bool engineLog = false;
};

const char* ClientUsage();
// Fills `options` from the arguments; false with `error` set on a bad one.
bool ParseClientOptions(int argc, const char* const* argv, ClientOptions& options, std::string& error);

}  // namespace tzclient
