#pragma once
// TzUI::ElementStage: the view of one adventure node (SlotStage): name,
// button and type icons, panel, stars, lock cover, mission mark, the
// current-stage marker, the difficulty marks and the open effect. It decides
// from the player's missions and node states whether the node is complete,
// open or locked.
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/screens/adventure/SlotStage.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementStage : public SlotStage {
public:
    static constexpr std::array<const char*, 2> m_PanelMap = {"panel_map01", "panel_map02"};
    static constexpr std::array<const char*, 2> m_IconMap = {"icon_map01", "icon_map02"};
    static constexpr const char* m_StageOpenEffectName = "s70030";

    ElementStage() = default;
    ElementStage(const ElementStage& other) : SlotStage(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // SetData again: stars, locks and panels (icons are not reloaded).
    void ReSetData() { SetData(); }
    void SetAchieveStars();
    void SetMission();
    void SetLevelIcon();
    bool CheckMapState(int transportID);
    bool CheckStageState(int sceneID);
    void SetTarget(bool isShow);
    bool IsTarget() const;
    void PlayOpenStageEffect();

    engine::SceneObject* EffectNew() const { return m_EffectNew.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();
    void SetActivityLock();
    bool IsBossStage() const;
    void SetIcon(const engine::Ref<engine::Image>& image, const char* icon);
    engine::Routine OpenEffect();

    engine::Ref<engine::Image> m_IconPanel, m_IconStage01, m_IconStage02, m_AreaIcon, m_ImgLockBG, m_IconCarriage,
        m_IconRabbit;
    engine::Ref<engine::Text> m_TxtQuiz;
    engine::Ref<engine::SceneObject> m_IconTip, m_Achievement, m_IconSite, m_AreaLock, m_EffectNewPos, m_EffectNew;
    std::vector<engine::Ref<engine::Toggle>> m_StarToggle;
    bool m_found = false;
};

}  // namespace TzUI
