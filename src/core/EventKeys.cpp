/*
 * Holds the table that states what each event key carries, and answers lookups in it. The table is
 * constant and built with the program, so the lookups share no changing state and need no set-up
 * or order of calls. ValueRow and HasNoValueRow each look at one side of the contract, rows with a
 * value and rows without, and a key can have both. To learn everything about a key, ask both.
 */
#include "core/EventKeys.h"

namespace {

using K = EventKeys;

// A row pairs a key with a kind, and the key's EventKey constant is stored as a view of its text,
// without its hash. EVENT_ZOOM_OUT has two rows, None and Float, because it can be raised either
// way. The kind alone does not settle the value's type: BATTLE_RESULT and CHANGE_STATE are both
// Enum, but one carries EBattleResult and the other EStageState. The type name is plain text that
// the compiler does not compare with any real type, so a change of a key's value type has to be
// repeated here by hand.
constexpr EventKeyRow kRows[] = {
    // Global handler, battle speed and feature locks
    {K::ACHIEVEMENT_DIALOG, EEventValueKind::Int, "int"},
    {K::ADD_LOCK, EEventValueKind::Record, "CheckData"},
    {K::BATTLE_PAUSE, EEventValueKind::Bool, "bool"},
    {K::BATTLE_SPEEDUP, EEventValueKind::Enum, "ESpeedUpState"},
    {K::CHECK_CONTINUE_BATTLE, EEventValueKind::None, ""},
    {K::CHECK_LOCK, EEventValueKind::Record, "CheckData"},
    {K::CHECK_LOGIN_REWARD, EEventValueKind::None, ""},
    {K::CHECK_NOVICE_UNLOCK, EEventValueKind::None, ""},
    {K::DYNAMIC_LOCK, EEventValueKind::Record, "DynamicLockData"},
    {K::MESSAGE_SHOW, EEventValueKind::String, "string"},
    {K::NEW_SYSLOCK, EEventValueKind::Transform, "Transform"},
    {K::POWER_SET, EEventValueKind::Object, "PowerHintData"},
    {K::POWER_SHOW, EEventValueKind::None, ""},
    {K::TEMPCANCEL_SPEEDUP, EEventValueKind::Bool, "bool"},
    {K::TIME_TO_DISABLE_TIP, EEventValueKind::Object, "DisableQuery"},
    {K::TREASURE_SHOW, EEventValueKind::Vector3, "Vector3"},
    {K::UPDATE_SYSLOCK, EEventValueKind::Transform, "Transform"},

    // Tutorial
    {K::BATTLE_JUDGE, EEventValueKind::Object, "NoviceBattleData"},
    {K::CHECKUINOIVCE, EEventValueKind::String, "string"},
    {K::EVENT_NOVICE_BATTLE_END, EEventValueKind::None, ""},
    {K::EVENT_NOVICE_EP_CHANGE, EEventValueKind::Enum, "EBattleTeamType"},
    {K::EVENT_NOVICE_SPELL_READY, EEventValueKind::Object, "BattleSpell"},
    {K::NEXT_STEP, EEventValueKind::None, ""},

    // Scene flow, field world and character creation
    {K::ACTIVE_CURRENT_CAMERA, EEventValueKind::Bool, "bool"},
    {K::ADD_CUTSCENE_ACTOR, EEventValueKind::String, "string"},
    {K::ADD_DIALOG_ACTOR, EEventValueKind::String, "string"},
    {K::ADD_TREASURE_INDICATOR, EEventValueKind::Transform, "Transform"},
    {K::BACK_TO_HOME, EEventValueKind::None, ""},
    {K::CHANGE_HOME, EEventValueKind::Int, "int"},
    {K::CHANGE_PATH, EEventValueKind::Int, "int"},
    {K::ENTER_MAIN_SCENE, EEventValueKind::SceneObject, "SceneObject"},
    {K::EVENT_ADD_ACTIVE_TIME, EEventValueKind::Int, "int"},
    {K::EVENT_ADD_EXTRA_SCORE, EEventValueKind::Int, "int"},
    {K::EVENT_BUFFER_REMOVE, EEventValueKind::Record, "BufferEventData"},
    {K::EVENT_CREATE_PLAYER, EEventValueKind::Object, "PlayerModelData"},
    {K::EVENT_CUTSCENE_CREATE, EEventValueKind::None, ""},
    {K::EVENT_RESET_TIME, EEventValueKind::None, ""},
    {K::EVENT_SELECT, EEventValueKind::Int, "int"},
    {K::EVENT_TRIGGER, EEventValueKind::Object, "EventRequirement"},
    {K::EVENT_TRIGGER_EXPLORE, EEventValueKind::None, ""},
    {K::EVENT_UPDATE_PRESTIGE, EEventValueKind::None, ""},
    {K::GOTO_BORN_POINT, EEventValueKind::Int, "int"},
    {K::LOAD_SCENE, EEventValueKind::Object, "ISceneMode"},
    {K::LOCK_BUTTON, EEventValueKind::Bool, "bool"},
    {K::REMOVE_TREASURE_INDICATOR, EEventValueKind::Transform, "Transform"},
    {K::SAVE_SCENE_STATUS, EEventValueKind::Record, "SceneStatusData"},
    {K::TIMER_ACTIVE, EEventValueKind::Bool, "bool"},
    {K::TIP_BATTLE_ENTER, EEventValueKind::Enum, "EBattleType"},
    {K::TIP_CONTINUE_BATTLE, EEventValueKind::None, ""},
    {K::TIP_OFFLINE_BATTLE_ENTER, EEventValueKind::None, ""},
    {K::TIP_STAGE_START, EEventValueKind::None, ""},
    {K::TIP_TIME_UP, EEventValueKind::None, ""},
    {K::USE_ACTOR, EEventValueKind::Int, "int"},

    // Battle flow
    {K::BATTLE_RESULT, EEventValueKind::Enum, "EBattleResult"},
    {K::CHANGE_STATE, EEventValueKind::Enum, "EStageState"},
    {K::DO_AUTO_PATH_MOVE, EEventValueKind::None, ""},
    {K::EVENT_BATTLE_DEAD, EEventValueKind::Object, "TrunBattleActor"},
    {K::EVENT_BATTLE_HIT, EEventValueKind::Object, "AttackDamgeData"},
    {K::EVENT_BATTLE_SF, EEventValueKind::Transform, "Transform"},
    {K::EVENT_BATTLE_SS, EEventValueKind::None, ""},
    {K::EVENT_CUT_SCENE_END, EEventValueKind::None, ""},
    {K::EVENT_CUT_SCENE_START, EEventValueKind::None, ""},
    {K::EVENT_LEAVE_BATTLE, EEventValueKind::None, ""},
    {K::EVENT_RESULT, EEventValueKind::Int, "int"},
    {K::EVENT_UI_EFFECT_END, EEventValueKind::Object, "IActor"},
    {K::EVENT_UI_EFFECT_START, EEventValueKind::Object, "IActor"},
    {K::EVENT_UI_HIDE_SKILL_SCOPE, EEventValueKind::Object, "TurnHeroIconControler"},
    {K::EVENT_UI_SHOW_HUD, EEventValueKind::Object, "SHUDTextData"},
    {K::EVENT_UI_SHOW_SKILL_SCOPE, EEventValueKind::Object, "TurnHeroIconControler"},
    {K::EVENT_UI_USE_SKILL, EEventValueKind::Object, "TurnHeroIconControler"},
    {K::EVENT_WIN_BATTLE, EEventValueKind::None, ""},
    {K::PREVIOUS_STATE, EEventValueKind::None, ""},
    {K::RESTART_TO_BATTLE, EEventValueKind::Bool, "bool"},
    {K::SAVE_BATTLE_DATA, EEventValueKind::Object, "BattleGroupData"},
    {K::STAGE_END, EEventValueKind::Float, "float"},
    {K::STOP_AUTO_PATH_MOVE, EEventValueKind::None, ""},
    {K::SWITCH_AUTO_PATH_MOVE, EEventValueKind::None, ""},
    {K::TRANSFER_TO_BATTLE, EEventValueKind::Int, "int"},

    // Cameras, effects and cutscenes
    {K::ACTIVE_CAMERA, EEventValueKind::String, "string"},
    {K::ADD_CAMERA_INFO, EEventValueKind::Object, "CameraInfo"},
    {K::CUTSCENE_WORLD_EVENT, EEventValueKind::Object, "EventRequirement"},
    {K::EFFECT_DESTROY, EEventValueKind::Object, "ActorEffectControler"},
    {K::EVENT_ACTIVE_CONTROL_CAMERA, EEventValueKind::Bool, "bool"},
    {K::EVENT_CAMERA_SHAKE, EEventValueKind::Int, "int"},
    {K::EVENT_DISABLE_FOLLOW_TARGET, EEventValueKind::None, ""},
    {K::EVENT_FOLLOW_TARGET, EEventValueKind::Object, "TrunBattleActor"},
    {K::EVENT_FOLLOW_TARGET_TRANS, EEventValueKind::Transform, "Transform"},
    {K::EVENT_FREECAM_WALK, EEventValueKind::Float, "float"},
    {K::EVENT_OFF_CAM, EEventValueKind::None, ""},
    {K::EVENT_PATH_MOVE, EEventValueKind::Bool, "bool"},
    {K::EVENT_RESUME_SPELL_CAMERA, EEventValueKind::None, ""},
    {K::EVENT_SET_FREECAM, EEventValueKind::Float, "float"},
    {K::EVENT_SET_FREECAM_PATH, EEventValueKind::Object, "Points"},
    {K::EVENT_SET_SOURCE_POS, EEventValueKind::Vector3, "Vector3"},
    {K::EVENT_SET_SOURCE_ROT, EEventValueKind::Quaternion, "Quaternion"},
    {K::EVENT_SIGNAL_SCENECAMERA, EEventValueKind::Vector3, "Vector3"},
    {K::EVENT_SPELL_CAMERA, EEventValueKind::Record, "SpellCamInfo"},
    {K::EVENT_ZOOM_IN, EEventValueKind::Record, "SZoomINData"},
    {K::EVENT_ZOOM_OUT, EEventValueKind::None, ""},
    {K::EVENT_ZOOM_OUT, EEventValueKind::Float, "float"},
    {K::IMAGE_EFFECT, EEventValueKind::Record, "ImageEffectQuery"},
    {K::INACTIVE_CAMERA, EEventValueKind::String, "string"},
    {K::PLAY_CUTSCENE, EEventValueKind::Object, "CutsceneNameData"},
    {K::PLAY_CUTSCENE_DELAY, EEventValueKind::Object, "CutsceneNameData"},
    {K::REGISTER_SCENE_CAMERA, EEventValueKind::Record, "SceneCamRegisterQuery"},
    {K::REMOVE_EFFECT_BY_ID, EEventValueKind::Int, "int"},
    {K::RESUME_FROM_PAUSE, EEventValueKind::None, ""},
    {K::SHOW_DIALOG, EEventValueKind::Bool, "bool"},
    {K::STOP_CUTSCENE, EEventValueKind::None, ""},
    {K::USE_BATTLECAMCTRL, EEventValueKind::Bool, "bool"},
    {K::USE_FREECAM, EEventValueKind::Bool, "bool"},
    {K::CHAT_HINT, EEventValueKind::Bool, "bool"},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and the caller frees
// nothing. Its size counts rows, not keys, as EVENT_ZOOM_OUT appears twice.
std::span<const EventKeyRow> EventKeys::Rows() { return kRows; }

// Compares the text itself, not a hash or an address, so a key put together at run time finds its
// row too. The match is exact, including case. The first row with a value wins, so a second one
// for the same key would not be reached.
const EventKeyRow* EventKeys::ValueRow(std::string_view key) {
    // Iterates by reference because the row's address is returned; the address of a loop copy
    // would dangle. Key and kind are tested together so that the search goes on past a None row:
    // for EVENT_ZOOM_OUT it skips the first row and returns the Float one.
    for (const EventKeyRow& row : kRows)
        if (row.key == key && row.kind != EEventValueKind::None) return &row;
    // Reached both by a key raised only without a value, such as NEXT_STEP, and by a text that is
    // not in the table. HasNoValueRow tells them apart: true for NEXT_STEP, false for the unknown
    // text.
    return nullptr;
}

// True does not mean that the key never carries a value: EVENT_ZOOM_OUT gives true here and also
// has a row in ValueRow.
bool EventKeys::HasNoValueRow(std::string_view key) {
    for (const EventKeyRow& row : kRows)
        if (row.key == key && row.kind == EEventValueKind::None) return true;
    // Covers keys that only carry a value, such as BATTLE_PAUSE, as well as unknown texts, so
    // false alone does not prove that the key exists.
    return false;
}
