#include "apps/tzclient/ClientOptions.h"

#include "engine/text/Numbers.h"

namespace tzclient {

const char* ClientUsage() {
    return "usage: tzclient [--frames N] [--data-dir DIR] [--bundle-url URL] [--redirect-url URL]\n"
           "                [--resources DIR] [--deep-link LINK] [--input FILE] [--unpaced] [--engine-log]\n"
           "                [--help]\n"
           "  --frames N          stop after N frames (default: run until interrupted, or with --input\n"
           "                      until its last line has played)\n"
           "  --data-dir DIR      persistent data folder (default: ./tzdata)\n"
           "  --bundle-url URL    the bundle server's address before any redirect (http://, https:// or file://)\n"
           "  --redirect-url URL  the redirect file that names the bundle server\n"
           "  --resources DIR     the built-in resources (default: ./resources)\n"
           "  --deep-link LINK    the link the client is launched with (corvanetz://...)\n"
           "  --input FILE        play the timed taps, drags and keys of FILE (lines \"<seconds> tap <path>\",\n"
           "                      \"<seconds> drag <path> <dx> <dy>\", \"<seconds> hold <path> <dx> <dy> <held>\",\n"
           "                      \"<seconds> sweep <path> <dx> <dy> <held>\" (a hold whatever UI lies over the node),\n"
           "                      \"<seconds> gone <path>\", \"<seconds> type <path> <text>\", \"<seconds> key escape\";\n"
           "                      a path part \"name#2\" is the second child of that name)\n"
           "  --unpaced           run the frames as fast as they go, without waiting out a frame's time\n"
           "  --engine-log        keep the engine's log on and print its lines\n";
}

bool ParseClientOptions(int argc, const char* const* argv, ClientOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!hasValue || !engine::TryParseInt(argv[i + 1], n) || n < 0) {
                error = "--frames needs a whole number of frames";
                return false;
            }
            options.frames = n;
            ++i;
        } else if (a == "--data-dir") {
            if (!hasValue || std::string(argv[i + 1]).empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = argv[++i];
        } else if (a == "--bundle-url") {
            std::string url = hasValue ? argv[i + 1] : "";
            const bool known = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("file://", 0) == 0;
            if (!known) {
                error = "--bundle-url needs an http://, https:// or file:// address";
                return false;
            }
            if (url.back() != '/') url += '/';
            options.bundleUrl = url;
            ++i;
        } else if (a == "--redirect-url") {
            const std::string url = hasValue ? argv[i + 1] : "";
            const bool known = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("file://", 0) == 0;
            if (!known) {
                error = "--redirect-url needs an http://, https:// or file:// address";
                return false;
            }
            options.redirectUrl = url;
            ++i;
        } else if (a == "--resources") {
            if (!hasValue || std::string(argv[i + 1]).empty()) {
                error = "--resources needs a folder";
                return false;
            }
            options.resourcesDir = argv[++i];
        } else if (a == "--deep-link") {
            if (!hasValue) {
                error = "--deep-link needs a link";
                return false;
            }
            options.deepLink = argv[++i];
        } else if (a == "--input") {
            if (!hasValue || std::string(argv[i + 1]).empty()) {
                error = "--input needs a file";
                return false;
            }
            options.inputFile = argv[++i];
        } else if (a == "--unpaced") {
            options.unpaced = true;
        } else if (a == "--engine-log") {
            options.engineLog = true;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

}  // namespace tzclient
