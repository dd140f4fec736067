#pragma once
// TzUI::MapSceneUI: the overlay "ui_map_scene" laid over a field stage: the
// scene's name, the current mission's target and its count, the stage timer
// or the score bar of a time-score stage, the exploration's prestige marks,
// and the auto path, battle info, leave and exploration help buttons. It
// observes the stage, its adventure and its timer. Over the field it plays the
// opening of a treasure chest, and the first-clear show in which a chest
// opens and the won item flies out of it.
#include <memory>
#include <string>
#include <vector>

#include "core/IDataObserver.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class ItemData;

namespace TzUI {

class ElementItem;

class MapSceneUI : public MainMenu, public IDataObserver {
public:
    static constexpr const char* LOCK_BUTTON = "LOCK_BUTTON";
    static constexpr float TUEASURE_SHOW_TIME = 0.6f;
    static constexpr const char* kTreasureModel = "m479";

    MapSceneUI();
    MapSceneUI(const MapSceneUI& other);

    bool Init(IRequestAsset& request) override;
    void Notify(ISubject* data) override;
    void ReleaseResource() override;

    void SetContent(const std::string& sceneName, bool isExplore);
    void SetMissionTargetText();
    void SetMissionTargetAmount();
    void UpdateMissionNum();
    float GetScorePercentage(float score) const;
    void LockButton(bool isLock);
    void ClickAutoPathMove();
    void OpenBattleInfo();
    // The exploration help button ("area_level02/btn_info"): the paged picture guide.
    void OpenWindowNovice();
    void OpenBackCheck();
    // The chest opening in the field; the caller waits for its end.
    engine::Routine ShowTreasure();
    // The first-clear chest with the won item flying out of it.
    engine::Routine FirstRewardShow(std::shared_ptr<ItemData> firstDropItems);

    // The score bands (test set-up and the score bar).
    std::vector<int>& ScoreLevel() { return m_scoreLevel; }
    int MaxMissionAmount() const { return m_maxMissionAmount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GetChilds();
    // A copy of the loaded chest under `holder`, placed and lit for the
    // overlay; none without the chest model or the holder.
    engine::Ref<engine::SceneObject> PlaceChest(engine::SceneObject* holder);

    engine::Ref<engine::Text> m_Title, m_MissionName, m_MissionNumber, m_TextTimeTitle, m_TextTime;
    engine::Ref<engine::SceneObject> m_Time, m_SceneBuff, m_ExploreRoot, m_ImgAutoOn, m_ImgAutoLock, m_Mission;
    engine::Ref<engine::Image> m_ImgTimePanel;
    engine::Ref<engine::Slider> m_SliderScore;
    std::vector<engine::Ref<engine::Text>> m_SliderText;
    engine::Ref<engine::Button> m_BtnAuto, m_BtnInfo, m_BtnBack;
    engine::Ref<engine::Button> m_BtnExploreInfo;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePrestigeList;
    int m_maxMissionAmount = 0;
    bool m_useTimer = false;
    bool m_useScoreSlider = false;
    std::vector<int> m_scoreLevel;
    float m_twinkleTimer = 0.0f;
    engine::Ref<engine::SceneObject> m_areaTreasureTs, m_treasureCameraModel, m_treasureEffectTs;
    engine::Ref<engine::SceneObject> m_FirstReward, m_FirstRewardPos, m_EffectText, m_EffectOpen, m_EffectItem,
        m_ElementItem, m_ItemGo;
    engine::Ref<ElementItem> m_Element;
    bool m_subscribed = false;
};

}  // namespace TzUI
