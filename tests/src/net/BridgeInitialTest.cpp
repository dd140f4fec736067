#include <gtest/gtest.h>

#include <fstream>

#include "BridgeTestSupport.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/ReceiveData.h"
#include "support/PackedLoader.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"

using engine::LogType;
using tztest::LuaGlobal;

namespace bridge_initial_test {

// Stands in for the start-up component that hosts the loading routine.
class StartUpHost : public engine::Component {};

class BridgeInitial : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(data.Path());
        Write("first.lua", "order = (order or '') .. 'first,' require('Shared') order = order .. 'back,'");
        // This is the file that require('Shared') in first.lua finds, with a lower-case name and a
        // doubled extension.
        Write("shared.lua.lua", "order = (order or '') .. 'shared,'");
        // InitialNetwork is only defined here. Its text appears in order once the bridge calls it
        // after loading.
        Write("third.lua", "order = order .. 'third,' function InitialNetwork() order = order .. 'initial' end");
        auto& startUp = tztest::WireStandIn<tztest::StartUpStandIn>();
        startUp.startUpComponent = [](engine::SceneObject& o) -> engine::Component* {
            return o.GetComponent<StartUpHost>().get();
        };
        startUp.initNetworkComplete = [this] { ++handedOver; };
        // Must come before NativeBridge::initial, as the full callback table includes what the
        // receivers hand over.
        receivers.Init();  // the receivers hand the bridge their script functions
    }
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is packed.
    void Write(const std::string& name, const std::string& code) { std::ofstream(scripts.File(name)) << code; }
    // Packs the scripts written so far and starts the resource loader on them.
    void PackScripts() {
        tztest::PackSpec spec;
        spec.scripts = scripts.Path();
        loader = std::make_unique<tztest::LoaderRun>(tztest::PackPatch(spec, data.Path() + "/patch"));
    }
    void StepUntilHandedOver() {
        // The limit of 100 steps, 2 seconds of frame time, ends the wait in tests where the
        // hand-over never comes.
        for (int k = 0; k < 100 && handedOver == 0; ++k) engine::App::Step(0.02f);
    }

    tztest::TempDir data;
    tztest::TempDir scripts;
    // Declared after both directories, so it is destroyed before them. As a member it also stays
    // alive while frames are stepped.
    std::unique_ptr<tztest::LoaderRun> loader;
    ReceiveData receivers;
    int handedOver = 0;
};

}  // namespace bridge_initial_test
using namespace bridge_initial_test;

TEST_F(BridgeInitial, TheScriptsComeThroughTheResourceLoader) {
    auto main = engine::SceneObject::Create("MainObj");
    main->AddComponent<StartUpHost>();
    PackScripts();
    NativeBridge::initial();
    StepUntilHandedOver();
    ASSERT_EQ(handedOver, 1);
    // The text "shared," stands between "first," and "back,", so require ran it inside first.lua.
    // It appears only once although the file is also one of the three packed scripts.
    EXPECT_EQ(LuaGlobal("order"), "first,shared,back,third,initial");
    EXPECT_EQ(NativeBridge::datapath(), data.Path() + "/game/");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "data path = " + data.Path() + "/game/"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "Load <color=magenta> Lua From Bundle! </color>"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "<color=red>luaFiles DicLua.Count:  3</color>"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "Load Lua succeeded!"));
    // Both native callbacks and the 28 script functions are held.
    EXPECT_EQ(NativeBridge::LuaCallbackTable().size(), 30u);
}

TEST_F(BridgeInitial, WithoutTheStartUpObjectNothingLoads) {
    // Everything else is ready, so the missing MainObj is the only reason that no Lua state is
    // created.
    PackScripts();
    NativeBridge::initial();
    StepUntilHandedOver();
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(NativeBridge::luaState(), nullptr);
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "execute object not find"));
}

TEST_F(BridgeInitial, AScriptErrorEndsTheLoadingRoutine) {
    // This script runs after first.lua and before third.lua. The error therefore leaves out
    // "third," and the InitialNetwork call, and nothing is handed over.
    Write("second.lua", "error('broken on purpose')");
    auto main = engine::SceneObject::Create("MainObj");
    main->AddComponent<StartUpHost>();
    PackScripts();
    NativeBridge::initial();
    StepUntilHandedOver();
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(LuaGlobal("order"), "first,shared,back,");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Exception, "broken on purpose"));
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Log, "Load Lua succeeded!"));
}
