/*
 * Collects shared values as compile-time constants, so they need neither an instance nor a
 * start-up order. The exceptions are functions: the bundle address lives in run-time state, and
 * the animator ids are hashed from names. Several entries depend on each other, such as the bounds
 * of an id range and the test that reads them, or action ids repeated in a list. Change such
 * entries together.
 */
#pragma once
// Global constants shared by all subsystems: preference key names, team and
// battle-grid layout, id ranges, animation action ids, effect, icon and sound
// names, battle timing and colours, arena replay limits and the guild
// permission grid. All are fixed except the bundle server address, which the
// start-up sequence replaces.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/EParamIndex.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

// All members are static, so the class serves as a named scope. The std::string_view constants
// point to string literals, which live as long as the program, so copies of the views can be kept
// freely.
class VarDefine {
public:
    // ---- preference key names ----
    static constexpr std::string_view PlayerPrefsKey_FastIP = "FastIP";
    // Saved values are found by the exact key string, so changing one leaves whatever was stored
    // under the old key unread.
    static constexpr std::string_view PlayerPrefsKey_LoginPort = "LoginPort";
    static constexpr std::string_view PlayerPrefsKey_CGIPort = "CGIPort";
    // This key is written in lower case with an underscore, unlike its neighbours, so it cannot be
    // derived from the constant's name.
    static constexpr std::string_view PlayerPrefsKey_CharacterID = "char_id";
    static constexpr std::string_view PlayerPrefsKey_FirstFightTech = "FirstFightTech";
    static constexpr std::string_view PlayerPrefsKey_SkipPlayOPMovie = "SkipPlayOPMovie";
    static constexpr std::string_view PlayerPrefsKey_CleanBundleCache = "CleanBundleCache";
    static constexpr std::string_view PVP_REVIEW_FILES_HEADER = "ReviewFileList";

    // ---- display and loading ----
    static constexpr int TargetFPS = 30;
    static constexpr int x_RenderQuantityLow = 0;
    static constexpr int x_RenderQuantityDefault = 1;
    // Two thirds, rounded to seven places: 1920 by 1080 scaled by it comes to about 1280 by 720.
    // It is a double, so a product with a float or an int is a double too and needs rounding
    // before it serves as a pixel size.
    static constexpr double x_RenderQuantityDownScale = 0.6666667;
    static constexpr std::string_view DEFAULT_LAYER_NAME = "Default";
    static constexpr float CUTSCENE_CAMERA_FOV = 80.0f;
    // GameResourceLoader.EResourceLoaderMode value 2 (eRLS_AssetDatabase).
    static constexpr int RESOURCE_LOADER_DEFAULT = 2;
    // Base address of the bundle server; replaced during start-up with the
    // address of the redirect or setup file (ending in "/").
    static const std::string& ASSETBOUNDLE_DOWNLOADING_PATH();
    // Takes the string by value and moves it into the shared state, replacing the former address
    // at once. The text is stored as given: no ending slash is added, so the caller must supply
    // it.
    static void SetASSETBOUNDLE_DOWNLOADING_PATH(std::string path);
    // The development address the client starts with.
    static constexpr std::string_view DEFAULT_ASSETBOUNDLE_DOWNLOADING_PATH = "http://127.0.0.1/pub/Dev_HK/";
    static constexpr bool SCENE_OFFLINEHERO_DYNAMIC_LOADING = true;
    static constexpr bool SYSLOCKSTATE = true;

    // ---- team and battle grid ----
    static constexpr int TeamCount = 3;
    static constexpr int TeamMemberMax = 4;
    // Four rows by three columns make 12 cells, three times TeamMemberMax. A full team therefore
    // leaves cells empty, and a cell index must not be taken for a member index.
    static constexpr int TeamRowCount = 4;
    static constexpr int TeamColCount = 3;
    static constexpr int BOSS_STAND_ROW = 1;
    static constexpr int BOSS_STAND_COL = 1;
    // Eight rows are twice TeamRowCount, and the column count equals TeamColCount, so the scope
    // has the size of two team grids set end to end. The numbers are written out rather than
    // derived, so resizing the team grid does not resize the scope.
    static constexpr int SPELL_SCOPE_MAX_ROW = 8;
    static constexpr int SPELL_SCOPE_MAX_COL = 3;
    static constexpr int SWITCH_ATTACK_SEQ_LIST_COUNT = 7;
    static constexpr int Switch_ATTACK_SEQ_MIN = 1;

    // ---- id ranges and offsets ----
    static constexpr int BIO_ID_START_NUM = 10000;
    // The distance to PVP_HERO_ID_OFFSET is 30000. A number up to 29999 added to this offset stays
    // below the next one (70000 + 29999 = 99999), while 30000 would land on it and make the two
    // kinds of id overlap.
    static constexpr int BIO_HERO_ID_OFFSET = 70000;
    static constexpr int PVP_HERO_ID_OFFSET = 100000;
    // The range holds 1000 ids. IsEquipInstID reads both bounds, so moving either one changes
    // which ids it accepts.
    static constexpr int EQUIP_INST_ID_START = 5000;
    static constexpr int EQUIP_INST_ID_END = 5999;  // both ends belong to the range
    static constexpr int MODEL_MONSTER_START_INDEX = 200;
    static constexpr int ORIGIN_TRANSFER_LEVEL1 = 101;
    static constexpr int ORIGIN_TRANSFER_LEVEL2 = 201;
    static constexpr int ORIGIN_TRANSFER_LEVEL3 = 301;
    static constexpr int TREASURE_KEY = 18026;
    static constexpr int NOVICE_TEACH_STAGE = 1010;
    static constexpr int DUEL_SCENE = 21;
    // Lies below every valid array index, which leaves 0 free as a real index. Test for it before
    // indexing, and do so on a signed value: converted to an unsigned type it becomes that type's
    // largest number.
    static constexpr int INDEX_NONE = -1;
    static constexpr int BATTLE_WINNER_BUFFER = 56002;
    static constexpr int REMAIN_HEAL_HERO_USE_BUFF = 56022;

    // ---- time ----
    static constexpr int X_MINUTE_SECONDS = 60;
    static constexpr int X_HOUR_SECONDS = 3600;
    // 24 times X_HOUR_SECONDS. The constant is an int, so with a 32-bit int a day count above
    // 24855 multiplied by it overflows; widen one factor first for long spans.
    static constexpr int X_DAY_SECONDS = 86400;
    // Multiplied by X_HOUR_SECONDS it gives a shift of 28800 seconds. Apply the shift before
    // taking the date: 20:00 UTC is already 04:00 of the next day. The value is fixed and makes no
    // allowance for daylight saving.
    static constexpr int TIME_ZONE_TW = 8;  // hours ahead of UTC
    static constexpr float TWINKLE_COUNT_TIME = 30.0f;

    // ---- models and animation ----
    static constexpr std::string_view MODEL_FOLDER = "model";
    static constexpr std::string_view BIO_MODEL_FOLDER = "biology";
    static constexpr std::string_view HERO_MODEL_FOLDER = "hero";
    static constexpr std::string_view Animation_FOLDER = "animation";
    static constexpr std::string_view Animator_FOLDER = "animator";
    // The folder names above carry no slash of their own, so paths need this between the parts:
    // "model", "/" and "hero" give "model/hero". Two std::string_view values cannot be joined with
    // +, so start from a std::string.
    static constexpr std::string_view FOLDER_STR = "/";
    static constexpr std::string_view RIDER_MESH_PREFIX = "r";
    static constexpr int Model_Prefixe_Num = 4;
    static constexpr int MODEL_FOLDER_PREFIX_NUM = 2;
    static constexpr int ATTACK_KIND_COUNT = 2;
    // Smaller than the number of shoot action ids below, which are five: 701 to 704 and 751. It
    // cannot serve as the bound of a loop over all of them.
    static constexpr int SHOOT_KIND_COUNT = 2;
    // Likewise not the number of society action ids, of which there are sixteen, 801 to 816.
    static constexpr int SOCIETY_KIND_COUNT = 6;
    static constexpr int MOVE_KIND_COUNT = 2;
    // ---- animator parameters of the character animators (ids of their names) ----
    static int ANIM_ACTIONID();  // integer "ActionID"
    // These are functions because the ids come from a hash at run time, so they cannot be used as
    // case labels or in other constant expressions. The hashed string has to match the name in the
    // animator exactly, including case.
    static int ANIM_TRIGGER();   // trigger "Trigger"
    static int ANIM_BATTLE();    // float "Battle": 0 normal stance, 1 battle stance
    static int ANIM_INTTERRUPT();  // trigger "Interrupt"
    static int ANIM_LOOP();        // bool "Loop": the action plays again
    // Hashes "battle" in lower case, while ANIM_BATTLE hashes "Battle". One names a state tag and
    // the other a parameter, so the two ids must not be swapped.
    static int TAG_BATTLE();       // the state tag "battle"

    // In many groups the hundreds give the kind of action and the last two digits the variant: 202
    // is ATTACK02 and 751 is SHOOT51. The pattern has exceptions, such as 302 for MOVE and 1011
    // for HURT01, so use the constants instead of computing an id.
    static constexpr int ACTIONID_STAND = 1;
    static constexpr int ACTIONID_TRIGGER01 = 51;
    static constexpr int ACTIONID_BATTLE01 = 101;
    static constexpr int ACTIONID_ATTACK01 = 201;
    static constexpr int ACTIONID_ATTACK02 = 202;
    static constexpr int ACTIONID_MOVE = 302;
    static constexpr int ACTIONID_DEATH01 = 401;
    static constexpr int ACTIONID_CONDITION01 = 501;
    static constexpr int ACTIONID_CONDITION02 = 502;
    static constexpr int ACTIONID_MAGIC01 = 601;
    static constexpr int ACTIONID_SHOOT01 = 701;
    static constexpr int ACTIONID_SHOOT02 = 702;
    static constexpr int ACTIONID_SHOOT03 = 703;
    static constexpr int ACTIONID_SHOOT04 = 704;
    static constexpr int ACTIONID_SHOOT51 = 751;
    static constexpr int ACTIONID_SOCIETY01 = 801;
    static constexpr int ACTIONID_SOCIETY02 = 802;
    static constexpr int ACTIONID_SOCIETY03 = 803;
    static constexpr int ACTIONID_SOCIETY04 = 804;
    static constexpr int ACTIONID_SOCIETY05 = 805;
    static constexpr int ACTIONID_SOCIETY06 = 806;
    static constexpr int ACTIONID_SOCIETY07 = 807;
    static constexpr int ACTIONID_SOCIETY08 = 808;
    static constexpr int ACTIONID_SOCIETY09 = 809;
    // This id and the following ones up to 816 are repeated as plain numbers in
    // modelHideRiderActionID. Renumbering one of them means changing that list as well.
    static constexpr int ACTIONID_SOCIETY10 = 810;
    static constexpr int ACTIONID_SOCIETY11 = 811;
    static constexpr int ACTIONID_SOCIETY12 = 812;
    static constexpr int ACTIONID_SOCIETY13 = 813;
    static constexpr int ACTIONID_SOCIETY14 = 814;
    static constexpr int ACTIONID_SOCIETY15 = 815;
    static constexpr int ACTIONID_SOCIETY16 = 816;
    static constexpr int ACTIONID_HURT01 = 1011;
    // The actions during which a model hides its rider.
    static constexpr std::array<int, 7> modelHideRiderActionID = {810, 811, 812, 813, 814, 815, 816};

    // ---- battle timing and presentation ----
    static constexpr float BATTLE_TIME_SCALE = 1.0f;
    static constexpr int DEFAULT_BATTLE_TIME_STATUS = 1;
    // Used as a time scale, 0.5 makes one second of battle last two real seconds; the 0.15 of the
    // next constant stretches it to about 6.7.
    static constexpr float SPELL_SLOW_MOTION = 0.5f;
    static constexpr float BATTLE_SKILL_SLOW_SCALE = 0.15f;
    static constexpr float BUFFER_DEFAULT_EXIST_TIME = 1.5f;
    static constexpr float BATTLE_COMBINE_HUD_DELAY = 0.2f;
    static constexpr float HUD_TEXT_DELAY_TIME = 0.2f;
    static constexpr float NEED_MOVE_BACK_DISTANCE = 0.6f;
    static constexpr float DISTANCE_DELTA = 0.03f;
    static constexpr float NORMAL_EFFECT_EXIST_TIME = 2.0f;
    static constexpr float SHOOT_EFFECT_EXIST_TIME = 5.0f;
    // Being negative, it must be recognised before it is used as a duration: compared with elapsed
    // time, -2 would count as already over.
    static constexpr float ETERNAL_EFFECT_EXIST_TIME = -2.0f;  // an effect that does not expire
    // The next constant has nearly the same name with the words in another order, but a fifth of
    // the value, so check which of the two a caller needs.
    static constexpr float DEFAULT_MONSTER_FLY_EFFECT_SPEED = 10.0f;
    static constexpr float MONSTER_FLY_EFFECT_DEFAULT_SPEED = 2.0f;
    // Scales whole-number speeds down by a hundred: 250 becomes 2.5.
    static constexpr float FLY_EFFECT_SPEED_FACTOR = 0.01f;
    static constexpr int AUTO_USE_HEAL_SPELL_HP_PER = 50;
    static constexpr float CRITICAL_ADDITION_RATE = 1.5f;
    static constexpr int ONE_STAR_EP = 200;
    // A real position about 17319 units from the origin, not a flag. Distances measured to an
    // object placed here are finite but very large.
    static constexpr engine::Vector3 ACTOR_HIDE_POS = {9999.0f, 9999.0f, 9999.0f};
    static constexpr int BATTLE_HIT_FONT_SIZE = 32;
    static constexpr int BATTLE_CIRT_HIT_FONT_SIZE = 40;
    // The battle colours are constexpr, so Color::FromBytes must remain usable at compile time or
    // this header no longer builds.
    static constexpr engine::Color BATTLE_ATTACK_COLOR = engine::Color::FromBytes(255, 255, 255, 255);
    static constexpr engine::Color BATTLE_CIRT_COLOR = engine::Color::FromBytes(246, 142, 166, 255);
    static constexpr engine::Color BATTLE_SPELL_COLOR = engine::Color::FromBytes(250, 227, 157, 255);
    static constexpr engine::Color BATTLE_HEAL_COLOR = engine::Color::FromBytes(126, 246, 222, 255);
    static constexpr engine::Color BATTLE_SHIELD_COLOR = engine::Color::FromBytes(129, 217, 246, 255);
    static constexpr engine::Color BATTLE_DEAD_COLOR = engine::Color::FromBytes(128, 128, 128, 255);
    static constexpr std::string_view BATTLE_WIN_CUTSCENE = "battlewin";
    static constexpr std::string_view BATTLE_FAIL_CUTSCENE = "battlefail";
    static constexpr std::string_view BATTLE_EVEN_CUTSCENE = "battleeven";
    static constexpr std::string_view HERO_AWAKE_CUTSCENE = "heroawake";
    static constexpr std::string_view TURN_EGG_ANIM = "turnegganim";

    // ---- effect names ----
    static constexpr std::string_view SKILL_EFFECT = "s10001";
    // Holds the same name as SKILL_EFFECT but as a separate literal, so a change to one does not
    // reach the other.
    static constexpr std::string_view SPELL_COMMAND_EFFECT_NAME = "s10001";
    static constexpr std::string_view UNIQUE_SPELL_EFFECT_PRE = "s01231";
    static constexpr std::string_view DEAD_NORMAL_EFFECT_PRE = "s90501";
    static constexpr std::string_view DEAD_BOSS_EFFECT_PRE = "s90502";
    static constexpr std::string_view ACTIONBAR_SHINING_EFFECT = "s70062";
    static constexpr std::string_view SWITCH_BATTLE_EFFECT = "s90471";
    static constexpr std::string_view SCENE_TIP_EFFECT = "s70043";
    static constexpr std::string_view PRESTIGE_UP_EFFECT = "s01471";
    static constexpr std::string_view PRESTIGE_DOWN_EFFECT = "s01472";
    static constexpr std::string_view TREASURE_ARROW = "s70069";
    static constexpr std::string_view TREASURE_ARROW_ICON = "s70070";
    static constexpr std::string_view NewEffectName = "s70040";
    // The shield names run in the order get, keep, release, first for value and then for count.
    // The boss set repeats that order from s01441, so SHIELD_COUNT_KEEP, s01305, has its boss
    // counterpart in s01445.
    static constexpr std::string_view SHIELD_VALUE_GET = "s01301";
    static constexpr std::string_view SHIELD_VALUE_KEEP = "s01302";
    static constexpr std::string_view SHIELD_VALUE_RELEASE = "s01303";
    static constexpr std::string_view SHIELD_COUNT_GET = "s01304";
    static constexpr std::string_view SHIELD_COUNT_KEEP = "s01305";
    static constexpr std::string_view SHIELD_COUNT_RELEASE = "s01306";
    static constexpr std::string_view SHIELD_BOSS_VALUE_GET = "s01441";
    static constexpr std::string_view SHIELD_BOSS_VALUE_KEEP = "s01442";
    static constexpr std::string_view SHIELD_BOSS_VALUE_RELEASE = "s01443";
    static constexpr std::string_view SHIELD_BOSS_COUNT_GET = "s01444";
    static constexpr std::string_view SHIELD_BOSS_COUNT_KEEP = "s01445";
    static constexpr std::string_view SHIELD_BOSS_COUNT_RELEASE = "s01446";

    // ---- icons and sounds ----
    static constexpr std::string_view CARRIER_ICON = "m477";
    static constexpr std::string_view TREASURE_ICON = "m479";
    static constexpr std::string_view FUKUBUKURO_ICON = "m483";
    static constexpr std::string_view UI_EPGO_PREFIX = "pos_";
    static constexpr std::string_view CION_ICON = "icon_coin";
    static constexpr std::string_view DIAMAND_ICON = "icon_diamond";
    static constexpr std::string_view HERO_TURNEGG_ICON = "icon_token01";
    static constexpr std::string_view TROPHY_TURNEGG_ICON = "icon_token02";
    static constexpr std::string_view GEM_TURNEGG_ICON = "icon_token03";
    static constexpr std::string_view FAMILY_GOLD_ICON = "icon_guildcoin";
    // Red, green, blue, alpha bytes from the highest byte down: grey (90, 90, 90).
    static constexpr uint32_t ACCESSORY_ICON_COLOR = 0x5A5A5AFFu;
    static constexpr std::string_view BoyIcon = "char01";
    static constexpr std::string_view GirlIcon = "char02";
    // The number in a name is one more than its index: index 0 is "photo01" and index 13 is
    // "photo14". operator[] does not check the index, so an index from outside needs a range check
    // first.
    static constexpr std::array<std::string_view, 14> CharIcons = {
        "photo01", "photo02", "photo03", "photo04", "photo05", "photo06", "photo07",
        "photo08", "photo09", "photo10", "photo11", "photo12", "photo13", "photo14"};
    // Numbered from one as well, so index 9 is "m00010". The size is stated separately from the
    // names: too many names fail to compile, but too few leave empty views at the end without an
    // error.
    static constexpr std::array<std::string_view, 20> EMOJINAME = {
        "m00001", "m00002", "m00003", "m00004", "m00005", "m00006", "m00007", "m00008", "m00009", "m00010",
        "m00011", "m00012", "m00013", "m00014", "m00015", "m00016", "m00017", "m00018", "m00019", "m00020"};
    // The voice names are patterns whose {0} must be filled before use: with 12, this one becomes
    // "h12_1". The endings have gaps (1, 4, then 8 to 13), so they cannot be produced by counting.
    static constexpr std::string_view HERO_VOICE_1 = "h{0}_1";
    static constexpr std::string_view HERO_VOICE_4 = "h{0}_4";
    static constexpr std::string_view HERO_VOICE_8 = "h{0}_8";
    static constexpr std::string_view HERO_VOICE_9 = "h{0}_9";
    static constexpr std::string_view HERO_VOICE_10 = "h{0}_10";
    static constexpr std::string_view HERO_VOICE_11 = "h{0}_11";
    static constexpr std::string_view HERO_VOICE_12 = "h{0}_12";
    static constexpr std::string_view HERO_VOICE_13 = "h{0}_13";
    // A complete name with no slot to fill, unlike the voice patterns above.
    static constexpr std::string_view EMPTY_SOUND = "h000";
    static constexpr std::string_view GACHA_POP_SOUND = "uisound006";
    static constexpr std::string_view UI_VALUE_UP_SOUND = "uisound015";
    static constexpr int UI_VALUE_UP_SOUND_UPDATE = 2;
    static constexpr std::string_view UI_TEAM_HERO_ASSIGN_SOUND = "uisound009";
    static constexpr std::string_view UI_DIALOG_NEXT_SOUND = "uisound003";

    // ---- button reaction times (seconds) ----
    static constexpr float m_MainMenuBtnReactionTime = 1.5f;
    static constexpr float m_ElementChatBtnReactionTime = 2.0f;
    static constexpr float m_TriggerAvaterBtnReactionTime = 0.5f;
    static constexpr float m_RefineReactionTime = 0.8f;

    // ---- equipment ----
    static constexpr int EQUIP_GEM_MAX_BUFF = 4;
    static constexpr int EQUIP_TROPHY_MAX_BUFF = 1;
    static constexpr int EQUIP_SPIRIT_MAX_BUFF = 1;

    // ---- arena replays ----
    static constexpr int PVP_REVIEW_FILE_VERSION = 5;
    static constexpr int PVP_REVIEW_MAX_REPLAY = 3;
    static constexpr int PVP_REVIEW_SAVE_FILES = 10;
    // The plus sign is part of the pattern, so pass the bare amount: 12 shows as +12. The colour
    // tag is markup and only takes effect in a text widget that reads rich text.
    static constexpr std::string_view PVP_NUMBER_PLUS = "<color=#CF6D86FF>+{0}</color>";
    // Has no sign of its own, so the number must bring its minus: -12 shows as -12, but 12 shows
    // without any sign.
    static constexpr std::string_view PVP_NUMBER_DECREASE = "<color=#9BDBD7FF>{0}</color>";

    // ---- evolution points ----
    // By a hero's current star count: the parameter holding the evolution
    // points needed for the next star (none for star 0).
    static constexpr std::array<EParamIndex, 10> EvolveNeedNumber = {
        static_cast<EParamIndex>(0), e33_Star_1To2_Point,  e34_Star_2To3_Point,  e35_Star_3To4_Point,
        e36_Star_4To5_Point,         e461_Star_5To6_Point, e462_Star_6To7_Point, e463_Star_7To8_Point,
        e464_Star_8To9_Point,        e465_Star_9To10_Point};

    // ---- guild ----
    static constexpr std::string_view DELETE_GUILD_INPUT = "DELETE";
    // The guild permission grid: [function (EGuildPowerSet 0-11)][member rank
    // (EGuildMemberRank 0-5)]; true when the rank may use the function.
    static constexpr std::array<std::array<bool, 6>, 12> MemberFunction = {{
        {false, false, false, false, false, false},  // EGP_None
        {false, false, false, false, false, true},   // EGP_AsignWork
        {false, false, false, false, true, true},    // EGP_LevelSetting
        {false, false, false, false, true, true},    // EGP_KickMember
        {false, false, false, true, true, true},     // EGP_AcceptApply
        {false, false, false, true, true, true},     // EGP_ModifyRecruit
        {false, false, false, true, true, true},     // EGP_AdjustTechnology
        {false, false, false, true, true, true},     // EGP_EditRecruit
        {false, false, false, true, true, true},     // EGP_EditAnnounce
        {false, false, false, false, false, true},   // EGP_DeleteGuild
        {false, false, false, false, false, true},   // EGP_TransferOwner
        {false, false, false, false, false, true},   // EGP_SigninGuildwar
    }};

    // Whether a buff instruction id belongs to equipment.
    static constexpr bool IsEquipInstID(int instId) {
        // Both comparisons include the bound: 5000 and 5999 pass, while 4999, 6000, 0 and negative
        // ids do not.
        return instId >= EQUIP_INST_ID_START && instId <= EQUIP_INST_ID_END;
    }
};
