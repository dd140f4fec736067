#pragma once
// The keys of the event bus and the value each one carries.
//
// Every raiser and subscriber names its key through these constants, so a key
// raised in one subsystem reaches the handler written in another. Rows() is the
// contract: one row per key and kind (a key may have a no-value row and a
// one-value row, which live in separate maps of the bus and never meet).
//
// The value a one-value key carries is fixed per key. "EVENT_ZOOM_IN" carries
// `SZoomINData` for every subscriber, the follow camera included: the bus holds
// one value type per key, and every raiser passes `SZoomINData`.
#include <span>
#include <string_view>

#include "core/EventKey.h"

// How a key's value travels.
enum class EEventValueKind {
    None,         // raised without a value
    Int,          // int (32-bit)
    Bool,         // bool
    Float,        // float (32-bit)
    String,       // std::string
    Vector3,      // engine 3D vector, by value
    Quaternion,   // engine rotation, by value
    Transform,    // the placement node of a scene object (engine reference)
    SceneObject,  // a scene object (engine reference)
    Enum,         // one of the system's enumerations, by value
    Record,       // one of the system's records, copied into each handler call
    Object,       // one of the system's objects, shared: std::shared_ptr<T> or engine::Ref<T>
};

struct EventKeyRow {
    std::string_view key;
    EEventValueKind kind;
    std::string_view typeName;  // the value's type: "int", "CheckData", ...; empty for None
};

struct EventKeys {
    // Global handler, battle speed and feature locks
    static constexpr EventKey ACHIEVEMENT_DIALOG = "ACHIEVEMENT_DIALOG";
    static constexpr EventKey ADD_LOCK = "ADD_LOCK";
    static constexpr EventKey BATTLE_PAUSE = "BATTLE_PAUSE";
    static constexpr EventKey BATTLE_SPEEDUP = "BATTLE_SPEEDUP";
    static constexpr EventKey CHECK_CONTINUE_BATTLE = "CHECK_CONTINUE_BATTLE";
    static constexpr EventKey CHECK_LOCK = "CHECK_LOCK";
    static constexpr EventKey CHECK_LOGIN_REWARD = "CHECK_LOGIN_REWARD";
    static constexpr EventKey CHECK_NOVICE_UNLOCK = "CHECK_NOVICE_UNLOCK";
    static constexpr EventKey DYNAMIC_LOCK = "DYNAMIC_LOCK";
    static constexpr EventKey MESSAGE_SHOW = "MESSAGE_SHOW";
    static constexpr EventKey NEW_SYSLOCK = "NEW_SYSLOCK";
    static constexpr EventKey POWER_SET = "POWER_SET";
    static constexpr EventKey POWER_SHOW = "POWER_SHOW";
    static constexpr EventKey TEMPCANCEL_SPEEDUP = "TEMPCANCEL_SPEEDUP";
    static constexpr EventKey TIME_TO_DISABLE_TIP = "TIME_TO_DISABLE_TIP";
    static constexpr EventKey TREASURE_SHOW = "TREASURE_SHOW";
    static constexpr EventKey UPDATE_SYSLOCK = "UPDATE_SYSLOCK";

    // Tutorial
    static constexpr EventKey BATTLE_JUDGE = "BATTLE_JUDGE";
    static constexpr EventKey CHECKUINOIVCE = "CHECKUINOIVCE";
    static constexpr EventKey EVENT_NOVICE_BATTLE_END = "EVENT_NOVICE_BATTLE_END";
    static constexpr EventKey EVENT_NOVICE_EP_CHANGE = "EVENT_NOVICE_EP_CHANGE";
    static constexpr EventKey EVENT_NOVICE_SPELL_READY = "EVENT_NOVICE_SPELL_READY";
    static constexpr EventKey NEXT_STEP = "NEXT_STEP";

    // Scene flow, field world and character creation
    static constexpr EventKey ACTIVE_CURRENT_CAMERA = "ACTIVE_CURRENT_CAMERA";
    static constexpr EventKey ADD_CUTSCENE_ACTOR = "ADD_CUTSCENE_ACTOR";
    static constexpr EventKey ADD_DIALOG_ACTOR = "ADD_DIALOG_ACTOR";
    static constexpr EventKey ADD_TREASURE_INDICATOR = "ADD_TREASURE_INDICATOR";
    static constexpr EventKey BACK_TO_HOME = "BACK_TO_HOME";
    static constexpr EventKey CHANGE_HOME = "CHANGE_HOME";
    static constexpr EventKey CHANGE_PATH = "CHANGE_PATH";
    static constexpr EventKey ENTER_MAIN_SCENE = "ENTER_MAIN_SCENE";
    static constexpr EventKey EVENT_ADD_ACTIVE_TIME = "EVENT_ADD_ACTIVE_TIME";
    static constexpr EventKey EVENT_ADD_EXTRA_SCORE = "EVENT_ADD_EXTRA_SCORE";
    static constexpr EventKey EVENT_BUFFER_REMOVE = "EVENT_BUFFER_REMOVE";
    static constexpr EventKey EVENT_CREATE_PLAYER = "EVENT_CREATE_PLAYER";
    static constexpr EventKey EVENT_CUTSCENE_CREATE = "EVENT_CUTSCENE_CREATE";
    static constexpr EventKey EVENT_RESET_TIME = "EVENT_RESET_TIME";
    static constexpr EventKey EVENT_SELECT = "EVENT_SELECT";
    static constexpr EventKey EVENT_TRIGGER = "EVENT_TRIGGER";
    static constexpr EventKey EVENT_TRIGGER_EXPLORE = "EVENT_TRIGGER_EXPLORE";
    static constexpr EventKey EVENT_UPDATE_PRESTIGE = "EVENT_UPDATE_PRESTIGE";
    static constexpr EventKey GOTO_BORN_POINT = "GOTO_BORN_POINT";
    static constexpr EventKey LOAD_SCENE = "LOAD_SCENE";
    static constexpr EventKey LOCK_BUTTON = "LOCK_BUTTON";
    static constexpr EventKey REMOVE_TREASURE_INDICATOR = "REMOVE_TREASURE_INDICATOR";
    static constexpr EventKey SAVE_SCENE_STATUS = "SAVE_SCENE_STATUS";
    static constexpr EventKey TIMER_ACTIVE = "TIMER_ACTIVE";
    static constexpr EventKey TIP_BATTLE_ENTER = "TIP_BATTLE_ENTER";
    static constexpr EventKey TIP_CONTINUE_BATTLE = "TIP_CONTINUE_BATTLE";
    static constexpr EventKey TIP_OFFLINE_BATTLE_ENTER = "TIP_OFFLINE_BATTLE_ENTER";
    static constexpr EventKey TIP_STAGE_START = "TIP_STAGE_START";
    static constexpr EventKey TIP_TIME_UP = "TIP_TIME_UP";
    static constexpr EventKey USE_ACTOR = "USE_ACTOR";

    // Battle flow
    static constexpr EventKey BATTLE_RESULT = "BATTLE_RESULT";
    static constexpr EventKey CHANGE_STATE = "CHANGE_STATE";
    static constexpr EventKey DO_AUTO_PATH_MOVE = "DO_AUTO_PATH_MOVE";
    static constexpr EventKey EVENT_BATTLE_DEAD = "EVENT_BATTLE_DEAD";
    static constexpr EventKey EVENT_BATTLE_HIT = "EVENT_BATTLE_HIT";
    static constexpr EventKey EVENT_BATTLE_SF = "EVENT_BATTLE_SF";
    static constexpr EventKey EVENT_BATTLE_SS = "EVENT_BATTLE_SS";
    static constexpr EventKey EVENT_CUT_SCENE_END = "EVENT_CUT_SCENE_END";
    static constexpr EventKey EVENT_CUT_SCENE_START = "EVENT_CUT_SCENE_START";
    static constexpr EventKey EVENT_LEAVE_BATTLE = "EVENT_LEAVE_BATTLE";
    static constexpr EventKey EVENT_RESULT = "EVENT_RESULT";
    static constexpr EventKey EVENT_UI_EFFECT_END = "EVENT_UI_EFFECT_END";
    static constexpr EventKey EVENT_UI_EFFECT_START = "EVENT_UI_EFFECT_START";
    static constexpr EventKey EVENT_UI_HIDE_SKILL_SCOPE = "EVENT_UI_HIDE_SKILL_SCOPE";
    static constexpr EventKey EVENT_UI_SHOW_HUD = "EVENT_UI_SHOW_HUD";
    static constexpr EventKey EVENT_UI_SHOW_SKILL_SCOPE = "EVENT_UI_SHOW_SKILL_SCOPE";
    static constexpr EventKey EVENT_UI_USE_SKILL = "EVENT_UI_USE_SKILL";
    static constexpr EventKey EVENT_WIN_BATTLE = "EVENT_WIN_BATTLE";
    static constexpr EventKey PREVIOUS_STATE = "PREVIOUS_STATE";
    static constexpr EventKey RESTART_TO_BATTLE = "RESTART_TO_BATTLE";
    static constexpr EventKey SAVE_BATTLE_DATA = "SAVE_BATTLE_DATA";
    static constexpr EventKey STAGE_END = "STAGE_END";
    static constexpr EventKey STOP_AUTO_PATH_MOVE = "STOP_AUTO_PATH_MOVE";
    static constexpr EventKey SWITCH_AUTO_PATH_MOVE = "SWITCH_AUTO_PATH_MOVE";
    static constexpr EventKey TRANSFER_TO_BATTLE = "TRANSFER_TO_BATTLE";

    // The client's own: the chat unread marks of the hub and the chat window
    // (raised by the character record, which knows no screen).
    static constexpr EventKey CHAT_HINT = "CHAT_HINT";

    // Cameras, effects and cutscenes
    static constexpr EventKey ACTIVE_CAMERA = "ACTIVE_CAMERA";
    static constexpr EventKey ADD_CAMERA_INFO = "ADD_CAMERA_INFO";
    static constexpr EventKey CUTSCENE_WORLD_EVENT = "CUTSCENE_WORLD_EVENT";
    static constexpr EventKey EFFECT_DESTROY = "EFFECT_DESTROY";
    static constexpr EventKey EVENT_ACTIVE_CONTROL_CAMERA = "EVENT_ACTIVE_CONTROL_CAMERA";
    static constexpr EventKey EVENT_CAMERA_SHAKE = "EVENT_CAMERA_SHAKE";
    static constexpr EventKey EVENT_DISABLE_FOLLOW_TARGET = "EVENT_DISABLE_FOLLOW_TARGET";
    static constexpr EventKey EVENT_FOLLOW_TARGET = "EVENT_FOLLOW_TARGET";
    static constexpr EventKey EVENT_FOLLOW_TARGET_TRANS = "EVENT_FOLLOW_TARGET_TRANS";
    static constexpr EventKey EVENT_FREECAM_WALK = "EVENT_FREECAM_WALK";
    static constexpr EventKey EVENT_OFF_CAM = "EVENT_OFF_CAM";
    static constexpr EventKey EVENT_PATH_MOVE = "EVENT_PATH_MOVE";
    static constexpr EventKey EVENT_RESUME_SPELL_CAMERA = "EVENT_RESUME_SPELL_CAMERA";
    static constexpr EventKey EVENT_SET_FREECAM = "EVENT_SET_FREECAM";
    static constexpr EventKey EVENT_SET_FREECAM_PATH = "EVENT_SET_FREECAM_PATH";
    static constexpr EventKey EVENT_SET_SOURCE_POS = "EVENT_SET_SOURCE_POS";
    static constexpr EventKey EVENT_SET_SOURCE_ROT = "EVENT_SET_SOURCE_ROT";
    static constexpr EventKey EVENT_SIGNAL_SCENECAMERA = "EVENT_SIGNAL_SCENECAMERA";
    static constexpr EventKey EVENT_SPELL_CAMERA = "EVENT_SPELL_CAMERA";
    static constexpr EventKey EVENT_ZOOM_IN = "EVENT_ZOOM_IN";
    static constexpr EventKey EVENT_ZOOM_OUT = "EVENT_ZOOM_OUT";
    static constexpr EventKey IMAGE_EFFECT = "IMAGE_EFFECT";
    static constexpr EventKey INACTIVE_CAMERA = "INACTIVE_CAMERA";
    static constexpr EventKey PLAY_CUTSCENE = "PLAY_CUTSCENE";
    static constexpr EventKey PLAY_CUTSCENE_DELAY = "PLAY_CUTSCENE_DELAY";
    static constexpr EventKey REGISTER_SCENE_CAMERA = "REGISTER_SCENE_CAMERA";
    static constexpr EventKey REMOVE_EFFECT_BY_ID = "REMOVE_EFFECT_BY_ID";
    static constexpr EventKey RESUME_FROM_PAUSE = "RESUME_FROM_PAUSE";
    static constexpr EventKey SHOW_DIALOG = "SHOW_DIALOG";
    static constexpr EventKey STOP_CUTSCENE = "STOP_CUTSCENE";
    static constexpr EventKey USE_BATTLECAMCTRL = "USE_BATTLECAMCTRL";
    static constexpr EventKey USE_FREECAM = "USE_FREECAM";

    // Every key row, grouped as above.
    static std::span<const EventKeyRow> Rows();
    // The one-value row of a key, or null when the key carries no value.
    static const EventKeyRow* ValueRow(std::string_view key);
    // Whether the key is raised without a value.
    static bool HasNoValueRow(std::string_view key);
};
