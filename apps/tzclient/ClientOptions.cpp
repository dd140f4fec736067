#include "apps/tzclient/ClientOptions.h"

#include "engine/text/Numbers.h"

namespace tzclient {

const char* ClientUsage() {
    return "usage: tzclient [--frames N] [--data-dir DIR] [--help]\n"
           "  --frames N      stop after N frames (default: run until interrupted)\n"
           "  --data-dir DIR  persistent data folder (default: ./tzdata)\n";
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
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

}  // namespace tzclient
