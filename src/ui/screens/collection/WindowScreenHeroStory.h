#pragma once
// TzUI::WindowScreenHeroStory: the pop-up "window_screen" with a hero's
// story: name, story text, and the hero's model (a touch plays a random
// pose, 801 to 806; a model arriving plays 805) or its stand picture. A hero
// with a second stage has an awake toggle that switches model and picture
// between the stages.
//
// The poses draw from the window's own random source: the process's shared
// one belongs to the battles, whose draws the server repeats.
#include <memory>
#include <random>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

class ModelHelper;

namespace engine {
class Image;
class Text;
class Toggle;
class UITweener;
}  // namespace engine

namespace TzUI {

class WindowScreenHeroStory : public WindowUI {
public:
    static constexpr int kArrivalPose = 805;
    static constexpr int kFirstPose = 801;
    static constexpr int kLastPose = 806;

    WindowScreenHeroStory();
    WindowScreenHeroStory(const WindowScreenHeroStory& other);

    int HeroTampleID = 0;
    int Star = 0;
    bool IsAwake = false;

    void GetChilds() override;
    void Init() override;
    void PopUpStory(bool value);
    void ChangeView(bool value);
    void ChangeAwake(bool value);
    void PlayHeroAction();
    void DisableTouchIcon();
    void AwakeIcon();
    void PlayHeroModel();
    void SetHeroIcon();

    // The last pose played (0 none).
    int LastPose() const { return m_LastPose; }
    ModelHelper* Model() const { return m_modelHelper.get(); }

protected:
    void OnDestroy() override;

private:
    void ShowView();
    void Play(int action);

    std::shared_ptr<ModelHelper> m_modelHelper;
    std::minstd_rand m_PoseRandom;
    int m_LastPose = 0;
    engine::Ref<engine::Text> m_Title, m_Content;
    engine::Ref<engine::SceneObject> m_AreaModel, m_CameraModel, m_TouchSurface, m_Touch, m_Awake, m_Stage01, m_Stage02;
    engine::Ref<engine::Image> m_HeroImage;
    engine::Ref<engine::UITweener> m_TweenTouch, m_TweenOpen;
    engine::Ref<engine::Toggle> m_Display, m_Switch, m_AwakeToggle;
};

}  // namespace TzUI
