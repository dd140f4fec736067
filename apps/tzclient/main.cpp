// tzclient: the headless client. Creates the first scene and steps frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace {
void Usage() {
    std::puts("usage: tzclient [--frames N] [--data-dir DIR] [--help]\n"
              "  --frames N      stop after N frames (default: run until interrupted)\n"
              "  --data-dir DIR  persistent data folder (default: ./tzdata)");
}
}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    std::string dataDir = "tzdata";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") { Usage(); return 0; }
        if (a == "--frames" && i + 1 < argc) { frames = std::strtol(argv[++i], nullptr, 10); continue; }
        if (a == "--data-dir" && i + 1 < argc) { dataDir = argv[++i]; continue; }
        std::fprintf(stderr, "tzclient: unknown argument %s\n", a.c_str());
        Usage();
        return 2;
    }
    engine::Log::Info("tzclient starting");
    (void)frames;
    return 0;
}
