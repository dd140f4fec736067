/*
 * Shows one hero's story beside either a loaded model or a still picture. Init needs HeroTampleID
 * set; it fills the texts, resets the stage and then loads model and picture. The toggles change
 * the view or the stage later. IsAwake is the state they share: AwakeIcon, PlayHeroModel and
 * SetHeroIcon all read it, so it has to change before they are called. Models arrive
 * asynchronously, and a load that has been replaced is thrown away on arrival.
 */
#include "ui/screens/collection/WindowScreenHeroStory.h"

#include "assets/ILoadAdapter.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/player/UtilParameter.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweener.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

WindowScreenHeroStory::WindowScreenHeroStory()
    : m_modelHelper(std::make_shared<ModelHelper>()), m_PoseRandom(std::random_device{}()) {}
// A copy gets its own helper and its own random seed. Sharing the helper would let one window
// destroy the model the other is showing.
WindowScreenHeroStory::WindowScreenHeroStory(const WindowScreenHeroStory& other)
    : WindowUI(other), m_modelHelper(std::make_shared<ModelHelper>()), m_PoseRandom(std::random_device{}()) {}

void WindowScreenHeroStory::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_Title = Find<engine::Text>(root, "area_hero/area_story/txt_title");
    m_Content = Find<engine::Text>(root, "area_hero/area_story/txt_content");
    m_AreaModel = root->FindChild("area_hero/area_model");
    m_CameraModel = root->FindChild("area_hero/area_model/camera_model");
    m_TouchSurface = root->FindChild("area_hero/area_model/img_model");
    if (m_TouchSurface) {
        engine::Ref<WindowScreenHeroStory> self(this);
        EventTriggerListener::Get(m_TouchSurface.get())->onDown.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (WindowScreenHeroStory* window = self.get()) window->PlayHeroAction();
            }));
    }
    m_HeroImage = Find<engine::Image>(root, "area_hero/img_hero");
    m_Touch = root->FindChild("area_hero/touch");
    m_TweenTouch = Find<engine::UITweener>(root, "tweener_touch");
    if (m_TweenTouch) {
        // Held off until PlayHeroAction enables it; when it finishes, DisableTouchIcon hides the
        // touch icon.
        m_TweenTouch->SetEnabled(false);
        m_TweenTouch->onFinished.AddListener(engine::UIEvent<void()>::Listener(this, &WindowScreenHeroStory::DisableTouchIcon));
    }
    m_TweenOpen = Find<engine::UITweener>(root, "tweener_open");
    using B = engine::UIEvent<void(bool)>::Listener;
    m_Display = Find<engine::Toggle>(root, "area_hero/btn_display");
    if (m_Display) m_Display->onValueChanged.AddListener(B(this, &WindowScreenHeroStory::PopUpStory));
    m_Switch = Find<engine::Toggle>(root, "area_hero/btn_switch");
    if (m_Switch) m_Switch->onValueChanged.AddListener(B(this, &WindowScreenHeroStory::ChangeView));
    // The same node is kept twice: as an object, to hide the whole button, and as a toggle, to
    // hear its changes.
    m_Awake = root->FindChild("area_hero/btn_awake");
    m_AwakeToggle = Find<engine::Toggle>(root, "area_hero/btn_awake");
    if (m_AwakeToggle) m_AwakeToggle->onValueChanged.AddListener(B(this, &WindowScreenHeroStory::ChangeAwake));
    m_Stage01 = root->FindChild("area_hero/btn_awake/stage01");
    m_Stage02 = root->FindChild("area_hero/btn_awake/stage02");
    if (engine::Ref<engine::SceneObject> close = root->FindChild("btn_close")) {
        engine::Ref<WindowScreenHeroStory> self(this);
        EventTriggerListener::Get(close.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (WindowScreenHeroStory* window = self.get()) window->CloseBtnClick();
            }));
    }
}

void WindowScreenHeroStory::Init() {
    // An id below 1 closes the window at once, whereas a positive id without a table row only
    // leaves it unfilled.
    if (HeroTampleID < 1) {
        engine::Log::Warning("WindowScreenHeroStory HeroTampleID <= 0");
        MainUI::OnDestroyWindowUI(gameObject());
        return;
    }
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(HeroTampleID) : nullptr;
    if (hero == nullptr) return;
    if (m_Awake) {
        const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
        // The awake button appears once the hero's star count reaches the parameter: if that were
        // 10, a result of 10 shows it and 9 hides it. A missing star table counts as 0.
        const int rows = stars != nullptr ? stars->GetMaxStarNumberByHeroID(HeroTampleID) : 0;
        Show(m_Awake, rows >= Util::IntParameter(EParamIndex::e332_HeroV2));
    }
    collection::SetText(m_Title.get(), hero->m_HeroName);
    collection::SetText(m_Content.get(), hero->m_HeroRivew);
    // Opening starts at the first stage; the reset must precede the calls below, which choose
    // their assets by IsAwake.
    IsAwake = false;
    AwakeIcon();
    PlayHeroModel();
    SetHeroIcon();
    ShowView();
}

void WindowScreenHeroStory::ShowView() {
    // Without a switch toggle the model view is used. Unlike ChangeView, this sets the visibility
    // without playing a pose.
    const bool picture = m_Switch && m_Switch->isOn();
    Show(m_AreaModel, !picture);
    if (m_HeroImage) Show(m_HeroImage->gameObject(), picture);
}

void WindowScreenHeroStory::AwakeIcon() {
    // Exactly one of the two stage images is enabled at a time: stage01 while awake, stage02
    // otherwise.
    if (m_Stage01)
        if (engine::Ref<engine::Image> image = m_Stage01->GetComponent<engine::Image>()) image->SetEnabled(IsAwake);
    if (m_Stage02)
        if (engine::Ref<engine::Image> image = m_Stage02->GetComponent<engine::Image>()) image->SetEnabled(!IsAwake);
}

void WindowScreenHeroStory::PlayHeroModel() {
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(HeroTampleID) : nullptr;
    if (hero == nullptr) return;
    // Each load gets a fresh helper, and the old one is destroyed with its model. The helper's
    // identity is what lets the callback below recognise an outdated load.
    if (m_modelHelper) m_modelHelper->Destroy();
    m_modelHelper = std::make_shared<ModelHelper>();
    std::shared_ptr<ModelHelper> holder = m_modelHelper;
    // The callback holds the helper weakly, so a pending load does not keep a replaced helper
    // alive.
    std::weak_ptr<ModelHelper> weak = holder;
    engine::Ref<WindowScreenHeroStory> self(this);
    holder->LoadHero(IsAwake ? hero->m_RankTwoHeroIcon.str() : hero->m_RankOneHeroIcon.str(),
                     [self, weak](engine::Ref<engine::SceneObject> model) {
                         std::shared_ptr<ModelHelper> from = weak.lock();
                         WindowScreenHeroStory* window = self.get();
                         // If the stage is switched while the first model is still loading, that
                         // model arrives with a helper that is gone or no longer the current one.
                         // It is then destroyed, through its helper if that still exists and
                         // directly otherwise, so that two models never end up in the view. The
                         // same happens when the window itself has gone.
                         if (window == nullptr || !from || from != window->m_modelHelper) {
                             if (from) from->Destroy();
                             else if (model) engine::Object::Destroy(model.get());
                             return;
                         }
                         window->Play(kArrivalPose);
                         if (window->m_CameraModel) from->AttachToCamera(window->m_CameraModel->transform(), true, 40, -1);
                     },
                     this);
}

void WindowScreenHeroStory::SetHeroIcon() {
    const HeroQueryTable* heroes = QueryDB::Hero();
    const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(HeroTampleID) : nullptr;
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (hero == nullptr || loader == nullptr || !m_HeroImage) return;
    loader->RequestIcon(IsAwake ? hero->m_HeroStandPicTwo.view() : hero->m_HeroStandPic.view(), m_HeroImage);
}

void WindowScreenHeroStory::ChangeView(bool value) {
    Show(m_AreaModel, !value);
    // Tested after Show, so a pose plays on switching back to the model but not while the model
    // area or a parent of it is inactive.
    if (m_AreaModel && m_AreaModel->activeInHierarchy()) PlayHeroAction();
    if (m_HeroImage) Show(m_HeroImage->gameObject(), value);
}

void WindowScreenHeroStory::PlayHeroAction() {
    // The tween is enabled while the touch icon is still up; once the icon is hidden, a tween that
    // is off stays off.
    if (m_TweenTouch && (m_TweenTouch->enabled() || (m_Touch && m_Touch->activeSelf()))) m_TweenTouch->SetEnabled(true);
    // Both bounds are included, so each of the six ids from 801 to 806 can be drawn, the arrival
    // pose among them.
    std::uniform_int_distribution<int> pose(kFirstPose, kLastPose);
    const int id = pose(m_PoseRandom);
    if (m_modelHelper) m_modelHelper->SetNormalAction();
    Play(id);
}

void WindowScreenHeroStory::Play(int action) {
    // The id is recorded even while no model has loaded; only SetAction needs the model's object.
    m_LastPose = action;
    if (m_modelHelper && m_modelHelper->GetGameObj() != nullptr) m_modelHelper->SetAction(action);
}

void WindowScreenHeroStory::ChangeAwake(bool value) {
    (void)value;
    // The stage flips on each change event whatever value the toggle reports, so two changes lead
    // back to the first stage.
    IsAwake = !IsAwake;
    AwakeIcon();
    PlayHeroModel();
    SetHeroIcon();
}

void WindowScreenHeroStory::PopUpStory(bool value) {
    (void)value;
    if (m_TweenOpen) m_TweenOpen->SetEnabled(true);
}

void WindowScreenHeroStory::DisableTouchIcon() { Show(m_Touch, false); }

void WindowScreenHeroStory::OnDestroy() {
    // The helper's model is released before the base class tears the window down.
    if (m_modelHelper) m_modelHelper->Destroy();
    WindowUI::OnDestroy();
}

}  // namespace TzUI
