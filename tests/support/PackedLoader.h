#pragma once
// The resource loader as tests use it: over a patch folder read through
// file://, on a kept host object with the bundle manager, its asset maps
// loaded, every frame's downloads finished within the frame.
//
//   tztest::LoaderRun loader;                  // the packed sample
//   tztest::LoaderRun::LoadTables();           // QueryDB through the loader
//
//   tztest::PackSpec spec;                      // content of the test's own
//   spec.tables = dir / "tables";
//   tztest::LoaderRun loader(tztest::PackPatch(spec, dir / "patch"));
//
// A test that has not set a persistent data folder gets a temporary one (the
// bundle cache goes there). The world reset at the end of the test drops the
// loader and its host.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "support/TempDir.h"

namespace tztest {

// The packed sample patch folder of the build.
std::filesystem::path SamplePatch();

// What a test packs: the sample's pack description with, when given, the
// test's tables in place of the sample's ("<folder>/C_<table>.table"), the
// test's UI templates in place of the sample's ("<folder>/<name>.json", each
// in a bundle of its own named after it in lower case) and the test's scripts
// in place of the sample's ("<folder>/*.lua", in the bundle "luasrc"), and
// the test's client version text in place of the sample's (the bundle
// "clientversion" of "db"), and the test's tutorial lessons in place of the
// sample's of the same name or beside them ("<folder>/<name>.json", stored as
// they are in the bundle "novice_teaching_data", whatever they hold).
struct PackSpec {
    std::filesystem::path tables;
    std::filesystem::path uiTemplates;
    std::filesystem::path scripts;
    std::filesystem::path clientVersion;
    std::filesystem::path lessons;
};
// Packs into `out` and gives it back; a packing error fails the test.
std::filesystem::path PackPatch(const PackSpec& spec, const std::filesystem::path& out);

// The component the loader's routines run on.
class LoaderHost : public engine::Component {};

class LoaderRun {
public:
    // Frames are frameSeconds long (a test on a clock of its own keeps its step).
    explicit LoaderRun(const std::filesystem::path& patchFolder = SamplePatch(), float frameSeconds = 1.0f / 30.0f);
    LoaderRun(const LoaderRun&) = delete;
    LoaderRun& operator=(const LoaderRun&) = delete;

    LoaderHost* Host() const { return m_Host.get(); }

    // Steps frames (of the last loader's length) until the predicate holds,
    // at most maxFrames; true when it held.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Steps frames until the loader is idle.
    static bool Settle(int maxFrames = 3000);
    // Runs a routine on the host to its end and gives its last value.
    std::any Run(engine::Routine routine, int maxFrames = 3000);
    // Loads the tables into the table holder the way start-up does (QueryDB::InitDB).
    void LoadTables();

private:
    std::unique_ptr<TempDir> m_Cache;
    engine::Ref<LoaderHost> m_Host;
};

}  // namespace tztest
