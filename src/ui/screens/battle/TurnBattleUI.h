#pragma once
// TzTurnBattle::TurnBattleUI: the battle HUD root, the component on the
// battle UI root object ("ui_game"). It binds the HUD's nodes once (Init),
// makes its pieces (the four hero icons, the reward panel, ...) and is the
// one entry through which the battle engine and the view show, hide and fill
// the HUD: per battle Reset, InitRewardData, InitActorData, InitSpeedUp and
// the mode's set-up. Its own controls are the auto-battle toggle (the
// setting "SETTING_AUTO_BATTLE"), the speed-up button (cycling the speed-up
// state, "BATTLE_SPEEDUP" and "SETTING_BATTLE_STATUS"), the free-camera
// button ("EVENT_SET_FREECAM"), the pause button (the leave window), the skip
// overlay of unique-skill cutscenes, the skill windows and the skill-name
// banners.
#include <map>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/IBattleUI.h"
#include "core/EventKey.h"
#include "core/IMonoObserver.h"
#include "data/local/ESpeedUpState.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/IUI.h"
#include "ui/screens/battle/IBattleUIPiece.h"
#include "ui/screens/battle/RewardUI.h"
#include "ui/screens/battle/TrunBattleAbilityUI.h"
#include "ui/screens/battle/TrunBattleBossHID.h"
#include "ui/screens/battle/TrunBattleStageCoinHID.h"
#include "ui/screens/battle/TurnBattleHID.h"
#include "ui/screens/battle/TurnBattleUIActionBar.h"
#include "ui/screens/battle/TurnHeroIconControler.h"
#include "ui/screens/profile/ElementUser.h"

class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;
class BattleGroupData;
class IBattleActor;
class IBattleViewer;
class TurnBattleManager;

TZ_ENUM(ETurnBattleUITweener, std::int32_t,
        (eTBUIT_Skill, 0),
        (eTBUIT_Rotate, 1),
        (eTBUIT_Bottom, 2),
        (eTBUIT_LightSkill, 3),
        (eTBUIT_LightSkill_Enermy, 4))

TZ_ENUM(EWindowSkillShowState, std::int32_t,
        (eWSSS_All, 0),
        (eWSSS_TwoBot, 1))

TZ_ENUM(EWindowSkillSelectState, std::int32_t,
        (eWSSS_None, 0),
        (eWSSS_Bot, 1),
        (eWSSS_Mid, 2),
        (eWSSS_Top, 3))

class TurnBattleUI : public IMonoObserver, public IBattleUI, public IBattleUIPiece, public TzUI::IUI {
public:
    static constexpr EventKey EVENT_OFF_CAM = "EVENT_OFF_CAM";
    static constexpr int HERO_ICON_COUNT = 4;
    static constexpr float TIME_TWINKLE_FROM = 30.0f;  // seconds left from which the time blinks

    TurnBattleUI() = default;
    TurnBattleUI(const TurnBattleUI&) = delete;

    // The view the HUD serves (set before Init by the view's set-up).
    void SetViewer(IBattleViewer* viewer);
    TurnBattleManager* Manager() const;

    // ---- IBattleUIPiece ----
    void Init(engine::Transform* root) override;
    void OnEnter(engine::SceneObject* go) override;

    // ---- IDataObserver ----
    // The stage timer's notification: the time display (minutes and seconds,
    // hidden for a timer of no kind) and, from 30 s left, its blinking.
    void Notify(ISubject* subject) override;
    // The time display's blinking, in real time while battle time runs.
    void Update() override;
    void ReleaseResource() override {}
    void OnDestroyTemplateMethod() override;

    // ---- IUI ----
    engine::Transform* GetTransform() override { return transform(); }

    // ---- IBattleUI ----
    void Reset() override;
    void InitRewardData(const SBattlePrePareTeamData* homeTeam, BattleRewardData* rewardData,
                        EBattleTeamType playerTeam) override;
    void InitActorData(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam) override;
    void InitSpeedUp() override;
    void InitBattleCharacter(TrunBattleCharacter* leader) override;
    void HideTime() override;
    void PVPMode() override;
    void SetRoundActive(bool active, EBattleEndType endType) override;
    void InitCameraButton(bool awayHasBoss) override;
    IBattleActionBar* ActionBar() override { return m_ActionBar.get(); }
    void SetCutsceneUI(bool visible, bool useSkipIcon) override;
    void SetAllHIDVisible(bool visible) override;
    void ClearSkillDamage() override;
    void AreaFrameSwitch(bool on) override;
    void CloseSkillWindows() override { SetSkillWindows(false, eWSSS_All, eWSSS_None, nullptr, nullptr, nullptr); }

    // ---- during the battle ----
    // The skip request of the running unique-skill cutscene.
    bool SkipCutScene() override { return m_SkipCutScene; }
    void SetSkipCutScene(bool skip) override { m_SkipCutScene = skip; }
    void SetSkipCutscene() override { m_SkipCutScene = true; }
    void SetVisible(bool visible);
    void UseSkip(bool isActive);
    void SetSkillDamageText(int damage) override;
    void SetRoundText(int add);
    // Shows or hides the overhead bars of that combatant.
    void SetHIDVisible(int uid, bool visible) override;
    // The combatant's overhead bar (the boss's bar or coin bar instead for a
    // boss); nothing without an actor.
    void AddActor(BattleAttrData* record, IBattleActor* actor);
    // Fills and shows the panel of the other player's team of the battle
    // group; none without the group or the panel.
    engine::SceneObject* ShowOfflineHeroInfo(const BattleGroupData* group) override;

    // ---- skill windows and banners ----
    void SetSkillWindows(bool visible, EWindowSkillShowState showState, EWindowSkillSelectState selectState,
                         const SpellQueryRow* normal, const SpellQueryRow* unique, const SpellQueryRow* extra);
    void SetSkillWindows();
    void SkillUIhow(const SpellQueryRow* skill, bool isEnemy) override;
    void SkillUIHide() override;
    void AbilitySkillUIhow(const SpellQueryRow* skill) override;
    void SetAbilitySkillUIHide() override;

    // ---- controls ----
    void OnAutoBtnClick(bool isOn);
    void OpenBackCheck();
    void UIEventSpeedUp(engine::SceneObject* go);
    void UIEventCamera(engine::SceneObject* go);
    void OffCam();

    // ---- read by the pieces and tests ----
    const std::vector<engine::Ref<TurnHeroIconControler>>& HeroIcons() const { return m_HeroIconControlerList; }
    RewardUI* Reward() const { return m_RewardUI.get(); }
    TrunBattleAbilityUI* BattleAbilityUI() const { return m_BattleAbilityUI.get(); }
    TrunBattleBossHID* BossHID() const { return m_TurnBattleBossHID.get(); }
    TrunBattleStageCoinHID* StageCoinHID() const { return m_TrunBattleStageCoinHID.get(); }
    TurnBattleUIActionBar* ActionOrderBar() const { return m_ActionBar.get(); }
    const std::vector<engine::Ref<TurnBattleHID>>& HIDList() const { return m_TurnBattleHIDList; }
    TurnBattleHID* BaseHID() const { return m_BaseTurnBattleHid.get(); }
    engine::SceneObject* OfflineHeroUI() const { return m_OfflineHeroUI.get(); }
    TzUI::ElementUser* OfflineElementUser() const { return m_OfflineElementUser.get(); }
    engine::SceneObject* AreaFrame() const { return m_AreaFrame.get(); }
    engine::Toggle* AutoBtn() const { return m_AutoBtn.get(); }
    engine::SceneObject* SpeedButton() const { return m_BtnSpeedUp.get(); }
    engine::SceneObject* CameraButton() const { return m_BtnCamera.get(); }
    engine::SceneObject* PauseButton() const { return m_BtnPause.get(); }
    engine::SceneObject* UIRoot() const { return m_UIROOT.get(); }
    engine::SceneObject* SkipUI() const { return m_SkipUI.get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& SpeedUpIcons() const { return m_speedUpIcon; }
    bool CamOnOff() const { return m_camOnOff; }
    int RoundTotalNum() const { return m_RoundTotalNum; }
    int RoundNowNum() const { return m_RoundNowNum; }
    int TotalDamage() const { return totalDamage; }
    engine::SceneObject* TimeRoot() const { return m_TimeRoot.get(); }
    engine::Text* TimeText() const { return m_TimeText.get(); }
    float TwinkleTimer() const { return m_twinkleTimer; }

    struct SkillWindow {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::Text> title, text;
        engine::Ref<engine::SceneObject> effect;
        engine::Ref<engine::Image> frame, icon;
    };
    const SkillWindow& WindowBot() const { return m_Bot; }
    const SkillWindow& WindowMid() const { return m_Mid; }
    const SkillWindow& WindowTop() const { return m_Top; }
    engine::SceneObject* SkillShowRoot(bool enemy) const {
        return enemy ? m_SkillShowRootEnermy.get() : m_SkillShowRoot.get();
    }
    engine::Text* SkillShowName(bool enemy) const {
        return enemy ? m_SkillShowNameEnermy.get() : m_SkillShowName.get();
    }
    engine::SceneObject* AbilityShowEffect() const { return m_AbilityShowEffect.get(); }

private:
    void BindSkillWindows(engine::Transform* root);
    void ShowSpeedIcon(ESpeedUpState state);
    bool IsNoviceTechBattle() const;

    engine::Component* ViewerComponent() const { return m_ViewerComponent.get(); }
    engine::Ref<engine::Component> m_ViewerComponent;
    std::map<ETurnBattleUITweener, engine::Ref<engine::UITweener>> m_UITweener;
    engine::Ref<engine::UITweener> m_SkillShowTweener, m_SkillShowTweenerEnermy;
    engine::Ref<engine::SceneObject> m_HIDRoot;
    engine::Ref<TurnBattleHID> m_BaseTurnBattleHid;
    std::vector<engine::Ref<TurnBattleHID>> m_TurnBattleHIDList;
    engine::Ref<engine::SceneObject> m_UIROOT;
    engine::Ref<TrunBattleBossHID> m_TurnBattleBossHID;
    engine::Ref<TrunBattleStageCoinHID> m_TrunBattleStageCoinHID;
    engine::Ref<RewardUI> m_RewardUI;
    engine::Ref<TrunBattleAbilityUI> m_BattleAbilityUI;
    engine::Ref<TurnBattleUIActionBar> m_ActionBar;
    engine::Ref<engine::Toggle> m_AutoBtn;
    engine::Ref<engine::SceneObject> m_HeroIconRoot;
    std::vector<engine::Ref<TurnHeroIconControler>> m_HeroIconControlerList;
    engine::Ref<engine::SceneObject> m_AreaFrame;
    engine::Ref<engine::SceneObject> m_BtnPause;
    engine::Ref<engine::SceneObject> m_BtnSpeedUp;
    std::vector<engine::Ref<engine::SceneObject>> m_speedUpIcon;
    engine::Ref<engine::SceneObject> m_BtnCamera;
    engine::Ref<engine::Toggle> m_camToggle;
    // The toggle's check mark (its child "checkmark").
    engine::Ref<engine::Image> m_camCheck;
    engine::Ref<engine::SceneObject> m_TimeRoot;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::SceneObject> m_RoundRoot;
    engine::Ref<engine::Text> m_RoundText;
    engine::Ref<engine::SceneObject> m_BlockPlay;
    SkillWindow m_Bot, m_Mid, m_Top;
    engine::Ref<engine::SceneObject> m_SkillShowRoot, m_SkillShowRootEnermy;
    engine::Ref<engine::Image> m_SkillShowImage, m_SkillShowImageEnermy;
    engine::Ref<engine::Text> m_SkillShowName, m_SkillShowNameEnermy;
    engine::Ref<engine::SceneObject> m_AbilityEffect, m_AbilityShowEffect;
    engine::Ref<engine::SceneObject> m_SkipUI;
    engine::Ref<engine::Text> m_Damage;
    engine::Ref<engine::SceneObject> m_OfflineHeroUI;
    engine::Ref<engine::Text> m_OfflineHeroName, m_OfflineHeroForce;
    engine::Ref<TzUI::ElementUser> m_OfflineElementUser;
    float m_twinkleTimer = 0.0f;
    bool m_SkipCutScene = false;
    bool m_camOnOff = false;
    int m_RoundTotalNum = 0;
    int m_RoundNowNum = 0;
    int totalDamage = 0;
    bool m_Subscribed = false;
};

}  // namespace TzTurnBattle
