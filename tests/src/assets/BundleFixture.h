#pragma once
// Fixture of the bundle loading tests: a temporary data folder (the bundle
// cache), a copy of the packed sample patch folder served by a loopback HTTP
// server, the bundle manager's component on a kept object and its base
// address set to the server. Tests step frames with StepUntil and run
// generator routines with Run.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetHandle.h"
#include "assets/IAssetNotice.h"
#include "assets/RequestItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "support/PatchServer.h"
#include "support/TempDir.h"

class BaseGenerator;

// The hint pop-up as a test sees it.
class RecordingNotice : public IAssetNotice {
public:
    void DisplaySystemHint(const std::string& title, const std::string& content) override {
        hints.push_back(title + "|" + content);
    }
    std::vector<std::string> hints;
};

// A component to run routines on.
class BundleTestHost : public engine::Component {};

class BundleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The served copy of the packed sample (tests may change it).
    std::filesystem::path Served(const std::string& relative) const;
    // Steps frames (a thirtieth of a second each) until the predicate holds,
    // at most maxFrames; waits for network activity between frames. True when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Steps exactly n frames.
    void StepFrames(int n);
    // Runs a routine to its end (stepping frames) and gives its last value.
    std::any Run(engine::Routine routine, int maxFrames = 3000);
    // The generator's load of one item, to its end; the item gets the result
    // as the resource loader gives it (OnComplete with the asset).
    AssetHandle Load(const std::shared_ptr<BaseGenerator>& generator, const std::shared_ptr<RequestItem>& item);
    // Makes a generator registered as the resource loader does.
    template <class G>
    std::shared_ptr<G> Make(const std::string& folder, const std::string& infoBundle) {
        auto g = std::make_shared<G>();
        g->SetFolderWithBundleName(folder, infoBundle);
        return g;
    }

    tztest::TempDir m_Data;
    tztest::TempDir m_Patch;
    PatchServer m_Server;
    engine::Ref<BundleTestHost> m_Host;
    std::shared_ptr<RecordingNotice> m_Notice;
};
