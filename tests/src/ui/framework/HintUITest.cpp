// The system hint: made once, the message forms of the scripts' hints, the
// refresh it broadcasts, and its OK button.
#include <gtest/gtest.h>

#include <filesystem>

#include "UIFixture.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "support/RequestRecorder.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/WaitScreen.h"

using namespace uitest;
using TzUI::HintUI;
using EUI = TzUI::UIName::EUI;

namespace {
// Keeps a recording screen open below the hint, so that a broadcast refresh shows up in the event
// list. The tests count code 7 there to tell how often the hint announced itself.
class SystemHint : public UIFramework {
protected:
    void SetUp() override {
        // Text 3009 is the question pattern and 996 the server name put into {0}; together they
        // give the "Enter Server Two?" expected below.
        m_Texts[3009] = "Enter {0}?";
        m_Texts[996] = "Server Two";
        UIFramework::SetUp();
        tztest::StartRequestRecorder();  // the world-server choice is a request (SendData::luaSelectServer)
        Open(EUI::ui_hero);  // sees the refresh codes
        HintUI::Init(m_Manager->transform());
        // Opening ui_hero leaves its own events behind; they are dropped so that the counts start
        // at zero.
        Events().clear();
    }
    static std::string Shown(const char* path) {
        return HintUI::main()->gameObject()->FindChild(path)->GetComponent<engine::Text>()->text();
    }
    size_t CreateNameRefreshes() { return EventsWith("ui_hero:Refresh:7").size(); }
    // A blocking wait overlay that only the hint ends.
    static TzUI::WaitScreen* Waiting() {
        // The 100 s limit is far longer than a test steps, so a wait that has gone was ended by
        // the hint and did not run out.
        TzUI::WaitScreen* wait = TzUI::WaitScreen::instance();
        wait->StartWait(true, 100.0f);
        return wait;
    }
};
}  // namespace

// A second Init must keep the first hint. The search includes inactive objects, since the hint is
// hidden at this point and would otherwise not be counted.
TEST_F(SystemHint, IsMadeOnceHidden) {
    HintUI* hint = HintUI::main();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->transform()->parent().get(), m_Manager->transform());
    EXPECT_FALSE(HintUI::IsVisible());
    HintUI::Init(m_Manager->transform());
    EXPECT_EQ(HintUI::main(), hint);
    EXPECT_EQ(m_Manager->gameObject()->GetComponentsInChildren<HintUI>(true).size(), 1u);
}

TEST_F(SystemHint, TheScriptsMessageFormsChooseTheText) {
    struct Case {
        std::string message;
        std::string content;
    };
    // A known name picks its text, and anything after a further colon is ignored. A server choice
    // needs a number in its second field, so "x" leaves the message as it came. Unknown messages
    // are shown unchanged, colons included, and an empty one still opens the hint.
    const Case cases[] = {
        {"SelectServer:2:77", "Enter Server Two?"},
        {"CharacterNameRepeat", "T3010"},
        {"CharacterNameLimit", "T3011"},
        {"InputNameTooShort", "T3012"},
        {"InputNameTooShort:extra", "T3012"},
        {"SelectServer:x:77", "SelectServer:x:77"},
        {"Server busy: try later", "Server busy: try later"},
        {"", ""},
    };
    // The events are not cleared between cases, so the expected number of refreshes grows by one
    // with each message.
    size_t calls = 0;
    for (const Case& c : cases) {
        TzUI::WaitScreen* wait = Waiting();
        HintUI::main()->CallHintUI(c.message);
        ++calls;
        EXPECT_TRUE(HintUI::IsVisible()) << c.message;
        EXPECT_EQ(Shown("window/txt_title"), "T3000") << c.message;
        EXPECT_EQ(Shown("window/txt_content"), c.content) << c.message;
        // Once per hint shown, whether it opened now or was open already.
        EXPECT_EQ(CreateNameRefreshes(), calls) << c.message;
        EXPECT_FALSE(wait->IsShown()) << c.message;  // the hint ends the wait
    }
}

// The last field, 77, is what the confirmation sends; the 2 serves the text. In the second half
// the later hint drops the pending choice, so OK adds no request and the list keeps its single
// entry.
TEST_F(SystemHint, OKClosesItAndAServerChoiceIsSent) {
    HintUI::main()->CallHintUI("SelectServer:2:77");
    Frame(0.5f);
    Tap(HintUI::main(), "window/btn_confirm");
    EXPECT_FALSE(HintUI::IsVisible());
    EXPECT_EQ(tztest::SentRequests(), (std::vector<std::string>{"UIConfirmEnterWorld(77)"}));

    HintUI::main()->CallHintUI("SelectServer:2:77");
    HintUI::main()->CallHintUI("CharacterNameRepeat");  // replaces the server choice
    Tap(HintUI::main(), "window/btn_confirm");
    EXPECT_EQ(tztest::SentRequests(), (std::vector<std::string>{"UIConfirmEnterWorld(77)"}));
}

// Unlike CallHintUI, which broadcasts even when the hint is already open, this call replaces the
// text of an open hint without a second refresh. The count therefore stays at one.
TEST_F(SystemHint, DisplaySystemHitUIBroadcastsOnlyWhenItOpens) {
    HintUI::main()->DisplaySystemHitUI("Error Message", "no network");
    EXPECT_TRUE(HintUI::IsVisible());
    EXPECT_EQ(CreateNameRefreshes(), 1u);
    EXPECT_TRUE(HintUI::main()->transform()->FindInDescendants("tweener_open")->gameObject()->GetComponent<engine::UITweener>()->enabled());
    HintUI::main()->DisplaySystemHitUI("Error Message", "still no network");
    EXPECT_EQ(Shown("window/txt_content"), "still no network");
    EXPECT_EQ(CreateNameRefreshes(), 1u);
}

TEST_F(SystemHint, NothingBeforeTheTablesAreLoaded) {
    // The immediate destroy makes the tables invalid before the next line. CallHintUI then leaves
    // everything alone: no hint, no refresh, and the wait is still up.
    engine::Object::DestroyImmediate(QueryDB::instance()->gameObject());  // the tables not loaded yet
    ASSERT_FALSE(QueryDB::IsValid());
    TzUI::WaitScreen* wait = Waiting();
    HintUI::main()->CallHintUI("CharacterNameRepeat");
    EXPECT_FALSE(HintUI::IsVisible());
    EXPECT_EQ(CreateNameRefreshes(), 0u);
    EXPECT_TRUE(wait->IsShown());
}

TEST_F(SystemHint, AMissingTemplateIsALoggedError) {
    // The existing hint must go first, because Init keeps one that is already there and would not
    // look for the template.
    engine::Object::DestroyImmediate(HintUI::main()->gameObject());
    ASSERT_EQ(HintUI::main(), nullptr);
    std::filesystem::remove(std::filesystem::path(engine::Resources::root()) / "UI/HintUI.json");
    HintUI::Init(m_Manager->transform());
    EXPECT_EQ(HintUI::main(), nullptr);
    EXPECT_FALSE(HintUI::IsVisible());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "UI/HintUI"));
}
