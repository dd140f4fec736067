// The speech bubble of a bubble step (its lines, typing, placeholders) and the
// hint line's drawer.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialOverlayFixture.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/DialogQueryTable.h"
#include "engine/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestTables.h"
#include "tutorial/BubbleBox.h"
#include "tutorial/Draw2DLine.h"

namespace tztest {
namespace {

using ET = ENoviceTeachingEndType;

// The group is what a bubble step asks for, and the sequence orders the lines within it: group 30
// plays "one", "two", "three".
DialogQueryRow Line(int id, int group, int sequence, std::string name, std::string text) {
    DialogQueryRow row;
    row.m_ID = id;
    row.m_DialogGroupID = group;
    row.m_Sequence = sequence;
    row.m_CharName = std::move(name);
    row.m_Context = std::move(text);
    row.m_SubDialogData.resize(2);
    return row;
}

// Sets up what a bubble step reads: dialog rows, title texts, the player's character and a hidden
// bubble template on the manager. Bubble() then starts a step on one dialog group, and the tests
// drive it with taps and frames.
class BubbleBoxTest : public TutorialOverlay {
protected:
    void SetUp() override {
        TutorialOverlay::SetUp();
        // The rows and texts have to be added before Load. The builder is gone when SetUp returns,
        // while the directory it works in stays for the whole test.
        TestTables tables(m_Dir.Path());
        tables.Row<DialogQueryTable>(Line(1, 30, 1, "Guide", "one"));
        tables.Row<DialogQueryTable>(Line(2, 30, 2, "Guide", "two"));
        tables.Row<DialogQueryTable>(Line(3, 30, 3, "Guide", "three"));
        // Placeholders stand in the speaker's name as well as in the text, so both fields have to
        // be filled in.
        tables.Row<DialogQueryTable>(Line(4, 31, 1, "%n%", "Welcome, %s% %n%!"));
        tables.Row<DialogQueryTable>(Line(5, 32, 1, "Guide", "abcdefghijklmnopqrst"));
        tables.Text(733, "Prince");
        tables.Text(734, "Princess");
        tables.Load();
        auto me = std::make_shared<CharData>();
        me->SetName("Ayla");
        me->SetCharacterStyle("g|2|g2002s01|f|gf001s01|h|gh001s01");
        // The placeholders are filled from this character, so it has to be in place before a
        // bubble opens.
        DB::instance()->CharDB()->SetCharData(me);
        // The bubble template of the tutorial manager.
        engine::Ref<engine::SceneObject> bubble = Node("bubble", {0, 0, 1280, 720});
        engine::Ref<engine::SceneObject> panel = Node("element_learn", {0, 0, 1280, 720}, bubble.get());
        engine::Ref<engine::SceneObject> npc = Node("npc", {0, 0, 600, 200}, panel.get());
        Node("dialog_npc", {0, 0, 500, 150}, npc.get())->AddComponent<engine::Image>();
        Node("txt", {0, 0, 400, 100}, npc->transform()->Find("dialog_npc")->gameObject())->AddComponent<engine::Text>();
        Node("txt_id", {0, 0, 100, 30}, npc.get())->AddComponent<engine::Text>();
        Node("icon_npc", {0, 0, 100, 100}, npc.get())->AddComponent<engine::Image>();
        bubble->AddComponent<BubbleBox>();
        // The template stays hidden. Each step shows an object of its own below its end item.
        bubble->SetActive(false);
        m_Manager->bubble = bubble;
    }
    // Runs one frame after SetBubble, so the first line is ready when the test looks. By default
    // the text appears whole, and a typed line needs both gradually and an interval.
    engine::Ref<NoviceTeachingEndItem> Bubble(int group, bool gradually = false, float interval = 0.0f) {
        engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_BubbleBox);
        item->SetBubble(group, true, {100, 300, 0}, gradually, interval);
        Frame();
        return item;
    }
    // Needs an item whose bubble box exists. The test that removes the box from the template must
    // not call it.
    std::string Shown(const NoviceTeachingEndItem& item) { return item.m_bubbleBox->m_TextContent->text(); }
    TempDir m_Dir;
};

TEST_F(BubbleBoxTest, AThreeLineBubbleEndsTheStepOnTheThirdTap) {
    engine::Ref<NoviceTeachingEndItem> item = Bubble(30);
    ASSERT_TRUE(item->m_bubbleBox);
    EXPECT_EQ(item->m_bubbleObject->transform()->parent().get(), item->transform());
    EXPECT_EQ(Shown(*item), "one");
    EXPECT_EQ(item->m_bubbleBox->m_CharacterName->text(), "Guide");
    // Placed at the height given, its frame narrowed by the first value.
    EXPECT_FLOAT_EQ(item->m_bubbleObject->transform()->Find("element_learn/npc")->position().y, 300.0f);
    // The template's frame is 500 wide and the position's x is 100, which leaves 400.
    EXPECT_FLOAT_EQ(item->m_bubbleBox->m_ImageContent->rectTransform()->rect().width, 400.0f);
    // The third tap has no further line to show, so "three" stays on screen while the step ends.
    const std::vector<std::string> after = {"two", "three", "three"};
    for (std::size_t tap = 0; tap < after.size(); ++tap) {
        engine::InputSource::Tap({640, 360});
        Frame();
        EXPECT_EQ(Shown(*item), after[tap]);
        // The index counts from zero: taps 0 and 1 must leave the step open, and tap 2 ends it.
        EXPECT_EQ(item->m_bExecuteEnd, tap == 2) << "tap " << tap + 1;
    }
}

TEST_F(BubbleBoxTest, TheLineFillsInTheCharactersNameAndTitle) {
    engine::Ref<NoviceTeachingEndItem> item = Bubble(31);
    // The %s% becomes text 734, "Princess", and the %n% becomes "Ayla". The other title, 733, is
    // loaded too, so a wrong choice would show.
    EXPECT_EQ(Shown(*item), "Welcome, Princess Ayla!");
    EXPECT_EQ(item->m_bubbleBox->m_CharacterName->text(), "Ayla");
}

TEST_F(BubbleBoxTest, ATypedLineGrowsOneCharacterPerIntervalAndATapCompletesIt) {
    engine::Ref<NoviceTeachingEndItem> item = Bubble(32, true, 0.05f);
    BubbleBox& box = *item->m_bubbleBox;
    const float started = engine::Time::time();
    int steps = 0;
    // The cap of 200 steps ends the loop if typing stalls, and the check of the count below then
    // fails.
    while (box.m_NowCount < 20 && steps < 200) {
        // A step of 0.06 is just longer than the interval of 0.05, so each one is due a single
        // character. The spare 0.01 must not add up to an extra one: 20 letters take exactly 20
        // steps.
        engine::App::Step(0.06f);
        ++steps;
    }
    EXPECT_EQ(Shown(*item), "abcdefghijklmnopqrst");
    EXPECT_EQ(steps, 20);
    // Twenty intervals of 0.05 make 1.0, the least time the line may take. The steps above add up
    // to about 1.2.
    EXPECT_GE(engine::Time::time() - started, 1.0f);
    // Showing the last character does not finish the line yet; the end is noted one step later.
    EXPECT_FALSE(box.m_IsPlayEnd);
    engine::App::Step(0.06f);
    EXPECT_TRUE(box.m_IsPlayEnd);

    // With a long interval a tap completes the line, the next ends the step.
    engine::Ref<NoviceTeachingEndItem> slow = Bubble(32, true, 10.0f);
    engine::InputSource::Tap({640, 360});
    Frame();
    EXPECT_EQ(Shown(*slow), "abcdefghijklmnopqrst");
    // The tap that completes the text must not also count as the tap that moves on, although this
    // group has only one line.
    EXPECT_FALSE(slow->m_bExecuteEnd);
    engine::InputSource::Tap({640, 360});
    Frame();
    EXPECT_TRUE(slow->m_bExecuteEnd);
}

TEST_F(BubbleBoxTest, ABubbleTemplateWithoutItsBoxShowsButNeverEnds) {
    // Removed at once rather than at the end of a frame, because Bubble() takes the template right
    // after this.
    engine::Object::DestroyImmediate(m_Manager->bubble->GetComponent<BubbleBox>().get());
    engine::Ref<NoviceTeachingEndItem> item = Bubble(30);
    EXPECT_TRUE(item->m_bubbleObject);
    EXPECT_FALSE(item->m_bubbleBox);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "carries no BubbleBox"));
    engine::InputSource::Tap({640, 360});
    Frame();
    // Without a box nothing passes the tap on to the item, so the step stays open. The logged
    // error is the sign of the incomplete template.
    EXPECT_FALSE(item->m_bExecuteEnd);
}

// Uses only the base overlay: the drawer is set up by hand, without an end item or a template on
// the manager.
class HintLineTest : public TutorialOverlay {};

TEST_F(HintLineTest, EachLineRunsFromItsStartToItsEndWithADotAtBothEnds) {
    engine::Ref<engine::SceneObject> holder = Node("hint", {0, 0, 1280, 720});
    engine::Ref<engine::SceneObject> lineTemplate = Node("line", {0, 0, 8, 8}, holder.get());
    lineTemplate->AddComponent<engine::RawImage>();
    engine::Ref<engine::SceneObject> dotTemplate = Node("dot", {0, 0, 8, 8}, holder.get());
    dotTemplate->AddComponent<engine::Image>();
    // The holder is switched off before the drawer is added, so the drawer does not start until
    // its pictures and points are filled in. Switching the holder on then draws the lines.
    holder->SetActive(false);
    engine::Ref<Draw2DLine> drawer = holder->AddComponent<Draw2DLine>();
    drawer->LineImage = lineTemplate;
    drawer->PonintImage = dotTemplate;
    // Start and end points pair up by index. Both lines leave the origin, one upwards and one to
    // the right.
    drawer->StartLocation = {{0, 0, 0}, {0, 0, 0}};
    drawer->EndLocation = {{0, 100, 0}, {100, 0, 0}};
    holder->SetActive(true);
    Frame();
    // Passing false leaves out inactive objects. The hidden template has a RawImage too and would
    // otherwise make this three.
    std::vector<engine::Ref<engine::RawImage>> lines = holder->GetComponentsInChildren<engine::RawImage>(false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lineTemplate->activeSelf());
    EXPECT_FALSE(dotTemplate->activeSelf());
    // Straight up: 100 long, the picture repeated 12.5 times, no rotation.
    EXPECT_FLOAT_EQ(lines[0]->uvRect.height, 12.5f);
    // The picture is stretched along its height to the line's length, while its width stays the
    // template's 8.
    EXPECT_FLOAT_EQ(lines[0]->rectTransform()->rect().height, 100.0f);
    EXPECT_FLOAT_EQ(lines[0]->rectTransform()->rect().width, 8.0f);
    EXPECT_NEAR(lines[0]->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    // To the right: turned by -90 degrees.
    const float z = lines[1]->transform()->localEulerAngles().z;
    // Adding 360 before the remainder makes -90 and 270 the same answer, whichever way the angle
    // is reported.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 1e-3f);
    // Two dots per line, at its ends (the shared start shows two).
    std::vector<engine::Ref<engine::Image>> dots = holder->GetComponentsInChildren<engine::Image>(false);
    ASSERT_EQ(dots.size(), 4u);
    int atStart = 0;
    for (const auto& dot : dots) atStart += engine::Vector3::Distance(dot->transform()->position(), {0, 0, 0}) < 1e-3f;
    // The other two dots lie at (0, 100) and (100, 0), the separate ends of the lines.
    EXPECT_EQ(atStart, 2);
}

}  // namespace
}  // namespace tztest
