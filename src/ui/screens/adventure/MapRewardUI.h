#pragma once
// TzUI::MapRewardUI: the stage result "ui_reward": the cleared-stage banner
// and stars, the team with the experience each hero gained, the character's
// level and an experience bar that climbs to the new value (with its
// level-ups), the gold and items won, the first-clear chest show and one
// notice per feature the stage unlocked. Close ends the stage (home follows);
// again and next play on; in automatic play the stage is replayed after a
// countdown.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "world/scene/SceneCommonTool.h"

class ItemData;
class ModelHelper;

namespace engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class ListItemTableViewController;

class MapRewardUI : public MainMenu {
public:
    static constexpr float TUEASURE_SHOW_TIME = 0.6f;
    static constexpr const char* kTreasureModel = "m479";

    MapRewardUI();
    MapRewardUI(const MapRewardUI& other);

    EMapType MapType = EMapType::eEMT_None;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override {}
    bool Init(IRequestAsset& request) override;

    void SetReward();
    void SetBtnState();
    void SetPrevBtnState();
    void SetNextBtnState();
    void SetAutoText();
    bool CheckNoviceTable(bool OpenWindow);
    void ExpChange();
    void ShowStar();
    void UnlockShow();
    void ShowUnlockInfo();
    void CloseUnlockInfo();
    engine::Routine FirstRewardShow();
    bool LoadTreasureModel();
    engine::Routine ShowTreasureModelAnimation(std::shared_ptr<ItemData> firstItem);
    void OnClose();
    void EndAutoPlay();
    void PlayAgain();
    void NextPlay();
    void BackHome();
    void AutoUpdate();
    static void Exit();
    static void OpenNovice(std::any carrier);

    int OldCharLv() const { return m_oldCharLv; }
    float AutoTime() const { return m_autoTime; }
    bool ExpBarUpdating() const { return m_expBarUpdate; }
    bool ShowingUnlock() const { return m_showUnlock; }
    engine::Slider* ExpBar() const { return m_ProgressExp.get(); }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void SetButtonsEnabled(bool on);

    std::vector<engine::Ref<engine::UITweener>> m_StarTweeners;
    std::vector<engine::Ref<engine::CanvasGroup>> m_Stars;
    engine::Ref<engine::SceneObject> m_SceneClearEffect, m_BattleClearEffect, m_Result, m_ExpBarEffect, m_Unlock,
        m_BtnCloseObj, m_BtnAutoObj, m_BtnPrevObj, m_BtnNextObj, m_EmptyArea, m_FirstReward, m_FirstRewardPos,
        m_EffectText, m_EffectOpen, m_EffectItem, m_Point, m_ElementCrewPos, m_CrewTemplate, m_AvatarTemplate,
        m_ElementItem;
    engine::Ref<engine::Text> m_Level, m_GetExp, m_TotalExp, m_UnlockTarget, m_UnlockHint, m_AutoText, m_Money;
    engine::Ref<engine::Slider> m_ProgressExp;
    engine::Ref<engine::UITweener> m_UnlockTweener;
    engine::Ref<engine::Button> m_btnClose, m_btnPrev, m_btnNext;
    engine::Ref<ListItemTableViewController> m_ListItemTableViewController;
    bool m_expBarUpdate = false;
    int m_oldCharLv = 0;
    float m_autoTime = 0.0f;
    float SHOW_UNLOCK_TIME = 2.0f;
    bool m_showUnlock = false;
    float m_unlockShowTimer = 0.0f;
    int m_unlockIndex = 0;
    std::shared_ptr<ModelHelper> m_model;
};

}  // namespace TzUI
