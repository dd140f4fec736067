#pragma once
// GachaController: the 3D show after a gacha draw, in the home scene's gacha
// stage (the object "GachaController", one per show): the door opens (the
// camera clip "dooropen"), the player turns the gem plate by dragging around
// the screen centre (GachaController_Drag.cpp), on release the plate spins
// and the egg clip "turnEgg01" plays while the rarity effects flare at 4.5,
// 5.1 and 5.7 s; then the result screen shows the draw and the stage is put
// back. Every effect, template, screen and icon is requested in one batch
// before the show starts.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace engine {
class Animation;
class Image;
class SceneObject;
class Transform;
class UITweener;
}  // namespace engine

enum EGachaType { eGT_None = 0, eGT_Hero = 1, eGT_Item = 2 };

class GachaController : public engine::Component {
public:
    enum EGachaState { eGS_None = 0, eGS_DoorOpen = 1, eGS_DragPlate = 2, eGS_TurnEggShow = 3 };

    static constexpr const char* kObjectName = "GachaController";
    static constexpr const char* DOOR_OPEN_ANIM = "dooropen";
    static constexpr const char* TURNEGG_ANIM = "turnEgg01";
    static constexpr const char* EFFECT_NORMAL = "s90522";
    static constexpr const char* EFFECT_RARE = "s90523";
    static constexpr const char* EFFECT_SUPERRARE = "s90524";
    static constexpr const char* EFFECT_ONE = "s90561";
    static constexpr const char* EFFECT_TEN = "s90562";
    static constexpr const char* EFFECT_STAR = "s90563";
    static constexpr const char* EFFECT_GEM = "s90521";
    static constexpr const char* ROTATE_SOUND = "uisound052";
    static constexpr float RARITY1ST_EFFECT_TIME = 4.5f;
    static constexpr float RARITY2ND_EFFECT_TIME = 5.1f;
    static constexpr float RARITY3RD_EFFECT_TIME = 5.7f;
    static constexpr int GEMS_AMOUNT = 8;

    static GachaController* Controller();
    static bool IsValid();
    static void CreateGachaController(int heroID, int heroStar, bool gachaAgain);
    static void CreateGachaController(std::vector<int> heroIDs, std::vector<int> heroStars, bool gachaAgain);
    static void CreateGachaItemController(std::vector<int> itemList, std::vector<int> itemStarList, bool gachaAgain);
    static void DestroyController();

    EGachaType NowGachaType() const { return m_NowGachaType; }
    const std::vector<int>& GachaItemIDs() const { return m_GachaItemIDs; }
    const std::vector<int>& GachaItemStars() const { return m_GachaItemStars; }
    bool GachaAgain = false;
    bool DragLock = false;
    int Rarity() const { return m_rarity; }
    EGachaState State() const { return m_gachaState; }
    bool IsDragPlate() const { return m_gachaState == eGS_DragPlate; }
    bool IsTurnEggShow() const { return m_gachaState == eGS_TurnEggShow; }
    const std::vector<int>& GemsEffectIDs() const { return m_gemsEffectID; }
    int TurnRound() const { return m_turnRound; }
    float RotateSpeed() const { return m_rotateSpeed; }
    int ClockwiseCount() const { return m_clockwise; }
    int CounterClockwiseCount() const { return m_counterClockwise; }

    void WaitAndStartGacha();
    void LoadingInit();
    void ButtonSkip();

    // ---- the plate drag (GachaController_Drag.cpp) ----
    void DragHandle();
    int GetTargetRound();
    void ShowRotateEffect();
    std::vector<int> ClockCounter(int index);
    std::vector<int> CounterClockwise(int start, int target);
    std::vector<int> Clockwise(int start, int target);
    static int GetDummyIndex(int clockIndex);
    static int GetClockIndex(int dummyIndex);
    engine::Vector2 GetDir() const;
    // The gem of a plate turn of y degrees (-1 on a sector boundary).
    static int GemOfAngle(float y);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Preload();
    void InitGachaSkip();
    void InitShiftUI();
    void StartGacha();
    void EndGacha();
    void StateCheck();
    void PlayFade();
    void ShowRarityEffect();
    void RunGachaPlate();
    void ActiveDoor(bool active);
    void ActiveGachaPlate(bool active);
    void ActivePlateEffect(bool active);
    void LightGem(std::size_t gem, bool withSound);
    int SpawnAt(const char* effect, float up, float forward);
    engine::Routine LaunchRoutine();
    engine::Routine CloseRoutine();
    engine::Routine SkipDoorRoutine();
    static float GetFadeAlpha(float t);
    static GachaController* Make();
    void SetRarityFromStars();

    EGachaType m_NowGachaType = eGT_Hero;
    std::vector<int> m_GachaItemIDs;
    std::vector<int> m_GachaItemStars;
    int m_rarity = 0;
    float m_rareStartTime = 0.0f;

    engine::Ref<engine::SceneObject> m_sceneCamRoot, m_gachaCamRoot, m_gachaCamTs;
    engine::Ref<engine::Animation> m_gachaAnim;
    engine::Ref<engine::SceneObject> m_objRoot, m_doorTs, m_doorEffectSoundRoot;
    engine::Ref<engine::Animation> m_doorAnim;
    engine::Ref<engine::SceneObject> m_gachaPlateTs;
    engine::Ref<engine::Animation> m_plateAnim;
    engine::Ref<engine::SceneObject> m_plateEffect, m_plateEffectSoundRoot, m_plateEyeEffect, m_gemsEffectRoot;
    engine::Ref<engine::SceneObject> m_turnObjTs, m_rarityEffectDummy, m_TurnEggAnimGO;
    std::vector<engine::Ref<engine::SceneObject>> m_GemsEffectTs;
    std::vector<int> m_gemsEffectID;

    EGachaState m_gachaState = eGS_None;
    bool m_isMouseDrag = false;
    bool m_isEndDrag = false;
    float m_baseAngle = 0.0f;
    int m_lastClockIndex = -1;
    int m_clockwise = 0;
    int m_counterClockwise = 0;
    int m_turnRound = 0;
    float m_rotateAngle = 0.0f;
    float m_lerpControlValue = 0.0f;
    float m_rotateSpeed = 2.0f;

    engine::Ref<engine::SceneObject> m_gachaSkip;
    engine::Ref<engine::Image> m_fadeImg;
    float m_fadeTimer = 0.0f;
    engine::Ref<engine::SceneObject> m_skipElement, m_gachaElement;
    engine::Ref<engine::UITweener> m_alphaTweener;
};
