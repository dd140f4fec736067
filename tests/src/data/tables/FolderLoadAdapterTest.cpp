// The folder loader that tests load through: batch rules, UI templates and
// scripts (tables are covered by the holder's tests).
#include <gtest/gtest.h>

#include <fstream>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"
#include "support/TempDir.h"

namespace {
// Drives FolderLoadAdapter against a temporary folder and checks that requests complete later, not
// at the call. Batches and UI requests finish when Pump runs; the script request is a routine that
// advances with the frames, and Holder is the empty component it is started on.
class Holder : public engine::Component {};
}  // namespace

TEST(FolderLoader, BatchesShareItemsByNameAndKind) {
    tztest::TempDir dir;
    FolderLoadAdapter loader(dir.Path());
    auto batch = loader.AsyncRequestLoad(true);
    auto a = batch->Add("x", LoadingType::Table);
    // Asking again for the same name and kind hands back the existing item, so with "x" as Table
    // and as UI, and the empty name refused, the batch ends with 2 items.
    EXPECT_EQ(batch->Add("x", LoadingType::Table), a);
    auto b = batch->Add("x", LoadingType::UI);
    EXPECT_NE(b, a);
    EXPECT_EQ(batch->Add("", LoadingType::UI), nullptr);
    auto asset = std::dynamic_pointer_cast<IRequestAsset>(batch);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->RequestList().size(), 2u);
    // A lookup by name alone finds the first item added under it, the Table one.
    EXPECT_EQ(asset->Item(std::string_view("x")), a);
    EXPECT_EQ(asset->Item(2), nullptr);
    EXPECT_EQ(asset->Item(-1), nullptr);
    EXPECT_FALSE(batch->IsReady());  // queued when handed out
    loader.Pump();
    EXPECT_TRUE(batch->IsReady());
    EXPECT_TRUE(loader.IsReady());
}

TEST(FolderLoader, TemplatesAndScripts) {
    tztest::TempDir dir;
    std::ofstream(dir.File("ui_menu.json")) << R"({"name": "ui_menu", "children": [{"name": "btn_ok"}]})";
    // Written before a.lua, so the a, b order expected below is not the order of creation.
    std::ofstream(dir.File("b.lua")) << "return 2";
    std::ofstream(dir.File("a.lua")) << "return 1";
    FolderLoadAdapter loader(dir.Path());

    ObjectTemplatePtr got;
    loader.RequestUI(std::string_view("ui_menu"), [&](ObjectTemplatePtr t) { got = t; });
    // The callback has not run yet; the template arrives with Pump.
    EXPECT_EQ(got, nullptr);
    loader.Pump();
    ASSERT_NE(got, nullptr);
    engine::Ref<engine::SceneObject> ui = loader.FetchUI("ui_menu");
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->FindChild("btn_ok"));
    EXPECT_FALSE(loader.FetchUI("ui_none"));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "FetchUI: ui_none no find."), 1);

    std::vector<std::string> names;
    engine::Ref<Holder> holder = engine::SceneObject::Create("holder")->AddComponent<Holder>();
    holder->StartRoutine(loader.RequestLua([&](const LuaScriptTable& scripts, const LuaScriptTable& second) {
        for (const auto& [name, bytes] : scripts) names.push_back(name + "=" + std::string(bytes.begin(), bytes.end()));
        EXPECT_TRUE(second.empty());
    }));
    // The callback runs inside these frames; without them `names` would stay empty.
    engine::App::StepFrames(2, 1.0f / 30.0f);
    EXPECT_EQ(names, (std::vector<std::string>{"a=return 1", "b=return 2"}));
}
