// sampleserver: the sample game's loopback login and world server.
//
//   sampleserver [--login-port N] [--world-port N] [--port-file FILE]
//                [--ticket-file FILE] [--character-file FILE] [--control-stdin] [--verbose]
//                [--tagged-names] [--chat-commands] [--tables DIR] [--fight-seed N]
//                [--patch-dir DIR [--http-port N]]
//
// Prints "login <port>" and "world <port>" on standard output once it
// listens (and writes the same two lines to FILE, atomically, when asked).
// With --patch-dir it also serves that packed patch folder over HTTP, with the
// redirect file "/patch/zn_hk.txt" and the setup file "/Android/setup.txt"
// that name these servers, and prints "http <port>" as a third line.
// With --control-stdin it reads the commands "kick login", "kick world",
// "war next" (every guild war one phase on) and
// "quit" from standard input and stops when standard input ends. With
// --chat-commands a player's chat line "/war next" is taken as that command
// of the world (and not said on a channel). With
// --ticket-file it keeps the world tickets it gives in FILE and takes those
// already there, so a server started again lets its clients back in. With
// --character-file it keeps the characters made on it in FILE, so a server
// started again knows them (a second run of the client logs straight in).
// With --tagged-names the other players' names and guild names it gives
// carry rich-text tags and format items (SampleWords).
// The arena's fights are computed with the battle rules on the sample's
// tables (--tables: their folder, by default the build's), each from its own
// seed: the first from N (--fight-seed, 1 by default), the next from N + 1,
// and so on (SampleFight).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PatchHttpServer.h"
#include "SampleFight.h"
#include "SampleServer.h"
#include "SampleWords.h"
#include "engine/AtomicFile.h"

namespace {

bool ParsePort(const char* text, int& port) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
    port = static_cast<int>(v);
    return true;
}

bool ParseSeed(const char* text) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
    sampleserver::SampleFight::SetSeed(static_cast<int>(v));
    return true;
}

bool WritePortFile(const std::string& path, const std::string& text) { return engine::AtomicFile::Write(path, text); }

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    sampleserver::SampleServer::Options options;
    std::string portFile;
    std::string patchDir;
    int httpPort = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--login-port" && hasValue && ParsePort(argv[i + 1], options.loginPort)) { ++i; continue; }
        if (a == "--world-port" && hasValue && ParsePort(argv[i + 1], options.worldPort)) { ++i; continue; }
        if (a == "--port-file" && hasValue) { portFile = argv[++i]; continue; }
        if (a == "--ticket-file" && hasValue) { options.ticketFile = argv[++i]; continue; }
        if (a == "--character-file" && hasValue) { options.characterFile = argv[++i]; continue; }
        if (a == "--control-stdin") { options.controlStdin = true; continue; }
        if (a == "--verbose") { options.verbose = true; continue; }
        if (a == "--chat-commands") { options.chatCommands = true; continue; }
        if (a == "--tagged-names") { sampleserver::SampleWords::SetTagged(true); continue; }
        if (a == "--patch-dir" && hasValue) { patchDir = argv[++i]; continue; }
        if (a == "--tables" && hasValue) { sampleserver::SampleFight::SetTableFolder(argv[++i]); continue; }
        if (a == "--fight-seed" && hasValue && ParseSeed(argv[i + 1])) { ++i; continue; }
        if (a == "--http-port" && hasValue && ParsePort(argv[i + 1], httpPort)) { ++i; continue; }
        std::fprintf(stderr, "sampleserver: bad argument %s\n", a.c_str());
        return 2;
    }
    sampleserver::SampleServer server;
    std::string error;
    if (!server.Start(options, error)) {
        std::fprintf(stderr, "sampleserver: %s\n", error.c_str());
        return 1;
    }
    std::string ports = "login " + std::to_string(server.LoginPort()) + "\nworld " +
                        std::to_string(server.WorldPort()) + "\n";
    sampleserver::PatchHttpServer http;
    if (!patchDir.empty()) {
        if (!http.Start(patchDir, httpPort, server.LoginPort(), options.verbose, error)) {
            std::fprintf(stderr, "sampleserver: %s\n", error.c_str());
            return 1;
        }
        ports += "http " + std::to_string(http.Port()) + "\n";
    }
    if (!portFile.empty() && !WritePortFile(portFile, ports)) {
        std::fprintf(stderr, "sampleserver: cannot write %s\n", portFile.c_str());
        return 1;
    }
    std::fputs(ports.c_str(), stdout);
    std::fflush(stdout);
    return server.Run();
}
