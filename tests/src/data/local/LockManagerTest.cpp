// The feature locks on a small screen tree: the controls a fresh character
// may use, the locked message on a touch, one touch check per control, and
// the guild banners and daily activity guides.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/LockManager.h"
#include "data/player/SystemLockData.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

class ScreenLocks : public localtest::LocalServices {
protected:
    // Each parameter holds the id of the story scene that opens a feature, and the scene's name
    // fills the {0} in text 3014. Parameter 118, for example, leads to scene 1018 and the message
    // "Clear Sky Tower first".
    void SetUp() override {
        LocalServices::SetUp();
        Scene(1002, "Harbour");
        Scene(1016, "Old Mine");
        Scene(1018, "Sky Tower");
        Scene(1020, "Gold Vault");
        Parameter(104, "1002");
        Parameter(116, "1016");
        Parameter(118, "1018");
        Parameter(120, "1020");
        Text(3014, "Clear {0} first");
        DailyActivityQueryRow guide;
        guide.m_ID = 50;
        guide.m_guideType = eDAG_GachaUI;
        guide.m_guideTypeValue = 5;
        Row<DailyActivityQueryTable>(guide);
        // The row can be changed and used again because Row takes it by value. The two guides
        // differ in their value: 5 names no feature, while 4 stands for the gem gacha.
        guide.m_ID = 51;
        guide.m_guideTypeValue = 4;
        Row<DailyActivityQueryTable>(guide);
        LoadTables();
        SignIn(12345);
        SceneObject::Create("MainObj")->AddComponent<LockManager>();
        EventNote::Add(EventKeys::MESSAGE_SHOW, engine::Delegate<void(std::string)>::FromCallable(
                                                    [this](std::string text) { messages.push_back(text); }));
        engine::App::Step(0.02f);  // the lock manager starts and subscribes

        menu = SceneObject::Create("ui_menu")->transform();
        guild = Control<engine::Button>("btn_guild", menu);
        event = Control<engine::Button>("btn_event", menu);
        tower = Control<engine::Button>("btn_tower", SceneObject::Create("enter_tower", menu.get())->transform());
        accessory = Control<engine::Toggle>("btn_accessory", menu);
        lockMark = SceneObject::Create("img_lock", accessory.get())->transform();
        // This control has neither button nor toggle, so its state can only show in the
        // CanvasGroup added next.
        gem = Control<engine::Image>("btn_gem", menu);
        gem->gameObject()->AddComponent<engine::CanvasGroup>();
        plain = SceneObject::Create("btn_raid", menu.get())->transform();
    }
    void Scene(int id, const char* name) {
        SceneQueryRow row;
        row.m_ID = id;
        row.m_sceneName = name;
        Row<SceneQueryTable>(row);
    }
    template <class C>
    static Ref<Transform> Control(const char* name, const Ref<Transform>& parent) {
        Ref<SceneObject> object = SceneObject::Create(name, parent.get());
        object->AddComponent<C>();
        return object->transform();
    }
    // Looks for a button, then a toggle, and takes the CanvasGroup last without checking that
    // there is one. Call it only for controls that have one of the three, so not for plain.
    static bool Enabled(const Ref<Transform>& control) {
        if (auto b = control->GetComponent<engine::Button>()) return b->interactable();
        if (auto t = control->GetComponent<engine::Toggle>()) return t->interactable();
        return control->GetComponent<engine::CanvasGroup>()->interactable;
    }
    // Runs the click handlers on the object itself, so the test needs no camera or pointer
    // position.
    static void Touch(const Ref<Transform>& control) {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute(control->gameObject(), data, engine::ExecuteEvents::pointerClickHandler);
    }
    // Adds up the listeners of every click entry, so a doubled check is found whether it sits in
    // one entry or in two. A control without a trigger counts as 0.
    static int ClickListeners(const Ref<Transform>& control) {
        auto trigger = control->GetComponent<engine::EventTrigger>();
        if (!trigger) return 0;
        int n = 0;
        for (auto& entry : trigger->triggers)
            if (entry.eventID == engine::EventTriggerType::PointerClick) n += entry.callback.GetListenerCount();
        return n;
    }
    // Changes the lock data alone. The controls keep their old state until the next NewLock or
    // UpdateLock.
    static void Unlock(ESystemType type) {
        for (auto& state : CharacterManager::GetSystemLockData()->LockList())
            if (state->m_systemType == type) state->m_isLock = false;
    }
    // Opening a screen sets the states of its controls and attaches the touch checks. UpdateLock
    // below sets the states but attaches nothing.
    static void NewLock(const Ref<Transform>& screen) { EventNote::Invoke(EventKeys::NEW_SYSLOCK, screen); }
    static void UpdateLock(const Ref<Transform>& screen) { EventNote::Invoke(EventKeys::UPDATE_SYSLOCK, screen); }

    std::vector<std::string> messages;
    Ref<Transform> menu, guild, event, tower, accessory, lockMark, gem, plain;
};

}  // namespace

TEST_F(ScreenLocks, AFreshCharacterSeesTheMenuFeaturesLocked) {
    NewLock(menu);
    EXPECT_FALSE(Enabled(guild));
    EXPECT_FALSE(Enabled(event));
    EXPECT_FALSE(Enabled(tower)) << "found by its path below enter_tower";
    EXPECT_FALSE(Enabled(accessory));
    EXPECT_TRUE(lockMark->gameObject()->activeSelf());
    EXPECT_FALSE(Enabled(gem));
    EXPECT_EQ(ClickListeners(plain), 0) << "a control without button, toggle or image group is left alone";

    // The controls are looked up by the name of their screen, so a second screen has its own set.
    // Not everything on it is locked: the upgrade button is open for a fresh character, but the
    // accessory slot is not.
    Ref<Transform> equip = SceneObject::Create("ui_hero_equip")->transform();
    Ref<Transform> upgrade = Control<engine::Button>("btn_upgrade", equip);
    Ref<Transform> slot = Control<engine::Button>("equip_accessory01", equip);
    NewLock(equip);
    EXPECT_TRUE(Enabled(upgrade)) << "equipment strengthening is open from the start";
    EXPECT_FALSE(Enabled(slot));
}

TEST_F(ScreenLocks, TouchingALockedControlShowsItsStoryScene) {
    NewLock(menu);
    Touch(tower);
    Touch(guild);
    EXPECT_EQ(messages, (std::vector<std::string>{"Clear Sky Tower first", "Clear Harbour first"}));

    // The guild button still has the touch check from the opening. Once its feature is unlocked,
    // the click must no longer add a message.
    Unlock(ESystemType::eST_Family);
    UpdateLock(menu);
    EXPECT_TRUE(Enabled(guild));
    Touch(guild);
    EXPECT_EQ(messages.size(), 2u) << "an open control shows nothing";
}

// Two features share btn_event. The first is unlocked here, yet the later one is still locked and
// has the last word, so the button stays disabled. The message still comes from the first row,
// with scene 1016, Old Mine.
TEST_F(ScreenLocks, TheLaterRowDecidesASharedControlAndTheFirstRowNamesIt) {
    Unlock(ESystemType::eST_EventActivity);
    NewLock(menu);
    EXPECT_FALSE(Enabled(event)) << "the money stage is still locked";
    Touch(event);
    EXPECT_EQ(messages, (std::vector<std::string>{"Clear Old Mine first"}));
}

// The event button is reached by two rows and the menu is opened twice, so attaching without a
// check for an existing one would give four listeners.
TEST_F(ScreenLocks, EachControlGetsOneTouchCheck) {
    NewLock(menu);
    NewLock(menu);
    UpdateLock(menu);
    EXPECT_EQ(ClickListeners(event), 1) << "two rows and two openings, one check";
    EXPECT_EQ(ClickListeners(tower), 1);
    // Each listener would show its own message, so a single message confirms the count from the
    // player's side.
    Touch(tower);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ScreenLocks, RefreshesChangeStatesOnly) {
    // No NewLock comes before this, so the guild button is disabled but has no touch check. The
    // lock mark below the accessory toggle follows the same state and is hidden once the feature
    // opens.
    UpdateLock(menu);
    EXPECT_FALSE(Enabled(guild));
    EXPECT_EQ(ClickListeners(guild), 0);
    Unlock(ESystemType::eST_Accessory);
    UpdateLock(menu);
    EXPECT_TRUE(Enabled(accessory));
    EXPECT_FALSE(lockMark->gameObject()->activeSelf());
}

// Opening the guild screen leaves its banners alone. A banner is locked when a DYNAMIC_LOCK event
// brings the screen, the feature and the button together, and that event also attaches the touch
// check.
TEST_F(ScreenLocks, GuildBannersGoThroughTheDynamicLock) {
    Ref<Transform> guildMain = SceneObject::Create("ui_guild_main")->transform();
    Ref<Transform> banner = Control<engine::Button>("banner_raid", guildMain);
    NewLock(guildMain);
    EXPECT_EQ(ClickListeners(banner), 0);

    // The same banner is sent with the menu as its screen. The feature is locked, but the screen
    // does not match, so neither the state nor the listeners change.
    EventNote::Invoke(EventKeys::DYNAMIC_LOCK,
                      DynamicLockData(menu, ESystemType::eST_FamilyRaid, banner->GetComponent<engine::Button>()));
    EXPECT_TRUE(Enabled(banner)) << "another screen's name does nothing";
    EventNote::Invoke(EventKeys::DYNAMIC_LOCK,
                      DynamicLockData(guildMain, ESystemType::eST_FamilyRaid, banner->GetComponent<engine::Button>()));
    EXPECT_FALSE(Enabled(banner));
    EXPECT_EQ(ClickListeners(banner), 1);
}

// A result of true means that the guide's feature is locked, and only then is a touch check
// attached. A guide whose value names no feature and an id without a row (99) both give false and
// leave the button untouched.
TEST_F(ScreenLocks, DailyActivityGuidesCheckTheirFeature) {
    Ref<Transform> window = SceneObject::Create("window_daily")->transform();
    Ref<Transform> button = Control<engine::Button>("btn_guide", window);
    auto guide = button->GetComponent<engine::Button>();
    EXPECT_FALSE(LockManager::CheckDailyActiveLock(50, window, guide)) << "gacha guide 5 names no feature";
    EXPECT_EQ(ClickListeners(button), 0);
    EXPECT_FALSE(LockManager::CheckDailyActiveLock(99, window, guide));
    EXPECT_TRUE(LockManager::CheckDailyActiveLock(51, window, guide)) << "the gem gacha is locked";
    EXPECT_EQ(ClickListeners(button), 1);
}
