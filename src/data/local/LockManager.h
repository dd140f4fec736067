#pragma once
// LockManager: applies the feature locks to the screens and answers touches
// on locked controls. When a screen comes on top ("NEW_SYSLOCK") every
// control of the lock table's rows for that screen is enabled or disabled by
// its feature's lock and gets a touch check; a refresh ("UPDATE_SYSLOCK")
// only re-applies the states. Touching a locked control shows the locked
// message of its row ("MESSAGE_SHOW" with text 3014 and the story scene's
// name). The guild main screen's banners are handled by "DYNAMIC_LOCK"; the
// guide buttons of the daily activity window by CheckDailyActiveLock.
//
// A control gets one touch check however often its screen comes on top; a
// later registration only replaces what the check looks at.
//
// A component on the start-up object: it subscribes its five bus keys when
// it starts and removes them when it is destroyed.
#include <memory>

#include "data/tables/ESystemType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class Button;
}
class SystemLockRow;

// The value of "ADD_LOCK" and "CHECK_LOCK": the screen's root, the control
// and, when known, the control's lock row.
struct CheckData {
    CheckData() = default;
    CheckData(engine::Ref<engine::Transform> parent, engine::Ref<engine::Transform> target,
              std::shared_ptr<SystemLockRow> sysLockRow)
        : m_parent(std::move(parent)), m_target(std::move(target)), m_sysLockRow(std::move(sysLockRow)) {}

    engine::Ref<engine::Transform> m_parent;
    engine::Ref<engine::Transform> m_target;
    std::shared_ptr<SystemLockRow> m_sysLockRow;
};

// The value of "DYNAMIC_LOCK": the screen's root, the feature and, when the
// sender has it, the button.
struct DynamicLockData {
    DynamicLockData() = default;
    DynamicLockData(engine::Ref<engine::Transform> parent, ESystemType type, engine::Ref<engine::Button> btn)
        : m_parent(std::move(parent)), m_type(type), m_btn(std::move(btn)) {}

    engine::Ref<engine::Transform> m_parent;
    ESystemType m_type{};
    engine::Ref<engine::Button> m_btn;
};

// The touch check of one control: the pointer-click listener that
// AddLock puts on the control, with what it checks.
class LockTouchCheck : public engine::Component {
public:
    CheckData m_lockData;
};

class LockManager : public engine::Component {
public:
    static constexpr const char* NEW_SYSLOCK = "NEW_SYSLOCK";
    static constexpr const char* UPDATE_SYSLOCK = "UPDATE_SYSLOCK";
    static constexpr const char* ADD_LOCK = "ADD_LOCK";
    static constexpr const char* CHECK_LOCK = "CHECK_LOCK";
    static constexpr const char* DYNAMIC_LOCK = "DYNAMIC_LOCK";

    void NewSysLock(engine::Ref<engine::Transform> baseUITs);
    void UpdateSysLock(engine::Ref<engine::Transform> baseUITs);
    void AddLock(CheckData lockData);
    void CheckLock(CheckData checkData);
    void DynamicLock(DynamicLockData data);

    // Raises "MESSAGE_SHOW" with the locked message naming the row's story
    // scene; nothing without a row or a scene row.
    static void ShowSystemLockHint(const std::shared_ptr<SystemLockRow>& row);
    // Maps a daily activity's guide to the feature its guide button leads
    // to; with a guide button raises "ADD_LOCK" for it with the feature's
    // first row and answers the feature's lock; false otherwise.
    static bool CheckDailyActiveLock(int dailyActivityID, engine::Ref<engine::Transform> windowTS,
                                     engine::Ref<engine::Button> btnGuide);

    void Start() override;
    void OnDestroy() override;

private:
    void _UpdateSysLock(engine::Ref<engine::Transform> baseUITs, bool addEvent);
    bool m_Subscribed = false;
};
