/*
 * Gives the clips their named choices as fixed numbers. Several clips read these as plain integers
 * from JSON and cast them without a range check, so renumbering an entry changes what existing
 * data means.
 */
#pragma once
// The enumerations the game's own cutscene clips are authored with.
enum EActorVoiceType {
    eAVT_Random = 0,
    eAVT_Motto = 1,
    eAVT_Greet = 2,
    eAVT_UniqueSkill = 3,
    eAVT_Death = 4,
    eAVT_NormalAttack = 5,
    eAVT_Skill = 6,
    eAVT_Hurt = 7,
    eAVT_Gacha = 8,
    eAVT_Feed = 9,
    eAVT_EquipStrength = 10,
    eAVT_Evolve = 11,
    eAVT_JoinBattle = 12,
    eAVT_Victory = 13,
};

// KyAudioClip tests only for eKyST_SoundEffect; another value takes the cutscene audio path.
enum EKySoundType { eKyST_SoundEffect = 0, eKyST_BGM = 1 };

// KyEffectClip turns the number into a dummy point name, 4 into "L04", so value and name must
// agree.
enum EActorPart { eAP_None = 0, eAP_L01 = 1, eAP_L04 = 4, eAP_L11 = 11, eAP_L12 = 12 };

enum ETextMode { eTM_Normal = 0, eTM_Verbatim = 1 };

// KyAnimatorClip::Convert casts 0 to 13 straight to IActorAnimState and shifts 21 to 40 as one
// block, so new entries belong at the end, with a case of their own there.
enum class EKyAnimatorState {
    Stand = 0, Idle = 1, Attack1 = 2, Attack2 = 3, Walk = 4, Move = 5, Hurt01 = 6, Dead = 7,
    Society01 = 8, Society02 = 9, Society03 = 10, Society04 = 11, Society05 = 12, Society06 = 13,
    Condition = 14, Trigger = 15, Shoot1 = 16, Shoot2 = 17, Shoot51 = 18, Magic01 = 19, None = 20,
    Society07 = 21, Society08 = 22, Society09 = 23, Society10 = 24, Society11 = 25, Society12 = 26,
    Society13 = 27, Society14 = 28, Society15 = 29, Society16 = 30, Society17 = 31, Society18 = 32,
    Society19 = 33, Society20 = 34, Society21 = 35, Society22 = 36, Society23 = 37, Society24 = 38,
    Society25 = 39, Society26 = 40, Shoot3 = 41, Shoot4 = 42, Condition02 = 43,
};
