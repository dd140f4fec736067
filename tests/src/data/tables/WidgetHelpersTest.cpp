// Util helpers that write text widgets, the colour helpers, the stage timer
// and the ReadTextIndex label component.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/UtilText.h"
#include "core/UtilTime.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/FolderLoadAdapter.h"
#include "ui/framework/ReadTextIndex.h"

namespace {
// The loading routine needs frames to run, and the log is cleared so that later checks see only
// messages from the test itself. Tests that need the state without tables must do that part before
// calling this.
void LoadSampleTables() {
    FolderLoadAdapter loader(std::string(TZ_BINARY_DIR) + "/content/sample/db");
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    engine::Log::ClearCaptured();
}

// Each label sits on its own scene object. The object's name matters because SetTextIndex quotes
// it in its error message.
engine::Ref<engine::Text> Label(const char* name, const char* text = "") {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create(name);
    engine::Ref<engine::Text> label = obj->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}
}  // namespace

TEST(WidgetHelpers, SetTextIndex) {
    engine::Ref<engine::Text> label = Label("txt_title", "old");
    // A failed lookup returns null, logs the object's name and the index by its enum name, and
    // leaves the old text in place.
    EXPECT_EQ(Util::SetTextIndex(label->transform(), eTI_3_PerCent), nullptr);  // no tables
    EXPECT_EQ(engine::Log::Captured().back().text, "Set txt_title TextIndex ID:eTI_3_PerCent Error!");
    EXPECT_EQ(label->text(), "old");
    // Without a transform there is no object name to quote, so the message leaves it out.
    EXPECT_EQ(Util::SetTextIndex(nullptr, eTI_3_PerCent), nullptr);
    EXPECT_EQ(engine::Log::Captured().back().text, "Set TextIndex ID:eTI_3_PerCent Error!");
    LoadSampleTables();
    EXPECT_EQ(Util::SetTextIndex(label->transform(), eTI_3_PerCent), label.get());
    EXPECT_EQ(label->text(), "{0}%");
}

TEST(WidgetHelpers, FormatThroughReadTextIndex) {
    LoadSampleTables();
    engine::Ref<engine::Text> plain = Label("num_plain", "keep");
    // A label without ReadTextIndex has no format. With no arguments its text is kept; with
    // arguments the first is shown as it is and the others are ignored, so 42 and "x" give "42".
    Util::SetReadTextIndexWithFormatText(plain.get());
    EXPECT_EQ(plain->text(), "keep");
    Util::SetReadTextIndexWithFormatText(plain.get(), 42, "x");
    EXPECT_EQ(plain->text(), "42");

    engine::Ref<engine::Text> formatted = Label("num_percent");
    // The component supplies the format: its index stands for "{0}%", which 75 turns into "75%".
    formatted->gameObject()->AddComponent<TzUI::ReadTextIndex>()->id = eTI_3_PerCent;
    Util::SetReadTextIndexWithFormatText(formatted.get(), 75);
    EXPECT_EQ(formatted->text(), "75%");
}

TEST(WidgetHelpers, ReadTextIndexFromATemplateShowsItsText) {
    LoadSampleTables();
    // Both component types have to be registered before Instantiate, which finds them by the type
    // names in the template.
    engine::ComponentRegistry::Register<TzUI::ReadTextIndex>();
    const nlohmann::json tpl = {
        {"name", "txt_ago"},
        {"components",
         {{{"type", "engine.Text"}, {"text", "template"}}, {{"type", "TzUI.ReadTextIndex"}, {"id", 1385}}}}};
    engine::ComponentRegistry::Register<engine::Text>("engine.Text");
    engine::Ref<engine::SceneObject> obj = engine::Object::Instantiate(tpl);
    ASSERT_TRUE(obj);
    engine::Ref<TzUI::ReadTextIndex> index = obj->GetComponent<TzUI::ReadTextIndex>();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->id, 1385);
    EXPECT_EQ(index->GetTextIndex(), "小時前");
    // No frame is stepped after Instantiate, so the table text must already have replaced
    // "template" at this point. The result also shows that the id came from the template.
    EXPECT_EQ(obj->GetComponent<engine::Text>()->text(), "小時前");
}

TEST(WidgetHelpers, Colours) {
    // The leading # is optional, and two more digits give the alpha: hex 80 is 128, hence 128/255.
    // Six digits alone mean fully opaque.
    const engine::Color red = Util::HexColorToColor("#FF000080");
    EXPECT_EQ(red.r, 1.0f);
    EXPECT_EQ(red.g, 0.0f);
    EXPECT_EQ(red.a, 128.0f / 255.0f);
    const engine::Color green = Util::HexColorToColor("00FF00");
    EXPECT_EQ(green.g, 1.0f);
    EXPECT_EQ(green.a, 1.0f);
    // Taken before the malformed text below, to show that both accepted forms log nothing.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
    Util::HexColorToColor("#12");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "HexColorToColor: #12"), 1);

    const engine::Color origin = engine::Color::white();
    const engine::Color target = engine::Color::red();
    // The samples at 0.2, 0.7 and 1.2 show the colour going from target to origin and back. A
    // negative time gives the target.
    EXPECT_EQ(Util::TwinkleColor(0.2f, origin, target), target);
    EXPECT_EQ(Util::TwinkleColor(0.7f, origin, target), origin);
    EXPECT_EQ(Util::TwinkleColor(1.2f, origin, target), target);
    EXPECT_EQ(Util::TwinkleColor(-3.0f, origin, target), target);
}

TEST(WidgetHelpers, StageTimer) {
    engine::Ref<engine::Text> label = Label("txt_timer", "before");
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("timer");
    struct Case {
        ETimerCountType type;
        float now, max;
        const char* text;
        float remaining;
    };
    // The positive count shows the elapsed time, held at the maximum: 120 of 90 seconds reads
    // 01:30. The negative count shows what is left, never below 00:00. Both return the remaining
    // seconds, so 30 of 90 gives 60 either way. Minutes have no upper limit: 6000 seconds read
    // 100:00.
    const Case cases[] = {
        {eTCT_PosCount, 30, 90, "00:30", 60},  {eTCT_PosCount, 120, 90, "01:30", 0},
        {eTCT_NegCount, 30, 90, "01:00", 60},  {eTCT_NegCount, 100, 90, "00:00", 0},
        {eTCT_NegCount, 0, 75, "01:15", 75},   {eTCT_PosCount, 6000, 6000, "100:00", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::UpdateSceneTimerUI(c.type, c.now, c.max, root.get(), label.get()), c.remaining) << c.text;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(root->activeSelf());
    }
    // A known text is set first to show that the call below does not write to the label.
    label->SetText("kept");
    // With no count type the timer object is hidden. The result -1 cannot be confused with a timer
    // that has run out, which returns 0.
    EXPECT_EQ(Util::UpdateSceneTimerUI(eTCT_None, 10, 90, root.get(), label.get()), -1.0f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(label->text(), "kept");
}

TEST(WidgetHelpers, TextMeasurement) {
    // A missing transform measures as zero instead of failing.
    EXPECT_EQ(Util::GetWidthOfWord(nullptr), 0.0f);
    EXPECT_EQ(Util::GetHeightOfWord(nullptr), 0.0f);
    engine::Ref<engine::Text> label = Label("txt_name", "ab英");
    label->fontSize = 20;
    // The width must follow the label's own font size, so it is compared with a direct measurement
    // at 20.
    EXPECT_EQ(Util::GetWidthOfWord(label->transform()), engine::Text::MeasureWidth("ab英", 20));
    EXPECT_GT(Util::GetWidthOfWord(label->transform()), 0.0f);
    EXPECT_GT(Util::GetHeightOfWord(label->transform()), 0.0f);
}
