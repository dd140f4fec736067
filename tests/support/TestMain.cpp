// Test main: every test starts from a fresh world (all process-wide state reset)
// with the engine log captured and its console output switched off.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Log.h"

namespace {
class FreshWorld : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
    }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::App::ResetWorld(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
