/*
 * Shows the bonus and gold of a finished stage and plays a chest model with a delayed coin effect.
 * Awake finds the nodes and hides the effect; Init then fills the texts and starts LoadModel. The
 * model arrives through a callback, which starts its action and schedules ShowEffect by name.
 * OnClose clears the stage's leftover data and announces the end of the stage.
 */
#include "ui/screens/adventure/RewardSpecialUI.h"

#include "assets/ILoadAdapter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/UtilParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "world/MissionManager.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

constexpr int kNoBonus = 100;
constexpr int kChestAction = 401;

}  // namespace

RewardSpecialUI::RewardSpecialUI() : m_model(std::make_shared<ModelHelper>()) {
    // Invoke looks ShowEffect up by this name, so both constructors have to register it.
    RegisterMethod("ShowEffect", &RewardSpecialUI::ShowEffect);
}
RewardSpecialUI::RewardSpecialUI(const RewardSpecialUI& other)
    : MainMenu(other), m_model(std::make_shared<ModelHelper>()) {
    RegisterMethod("ShowEffect", &RewardSpecialUI::ShowEffect);
}

void RewardSpecialUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, false, false);
}

void RewardSpecialUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_EnemyModel = root->FindChild("event/area_model/camera_model");
    m_TextBonus = Find<engine::Text>(root, "event/area_info/num_bonus");
    m_TextMoney = Find<engine::Text>(root, "event/area_info/num_money");
    m_BtnClose = Find<engine::Button>(root, "event/btn_close");
    if (m_BtnClose)
        m_BtnClose->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &RewardSpecialUI::OnClose));
    m_MoneyEffect = root->FindChild("event/area_model/s70029");
    Show(m_MoneyEffect, false);
}

bool RewardSpecialUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

int RewardSpecialUI::Bonus(int buffIndex) const {
    // Keeps the index inside the array and off its unused element 0. SetData passes -1 when there
    // is no activity, which gives 100.
    if (buffIndex < 1 || buffIndex > 4) return kNoBonus;
    return Util::IntParameter(m_buffParameter[static_cast<std::size_t>(buffIndex)]);
}

void RewardSpecialUI::SetData() {
    std::shared_ptr<ActiviesData> activity = CharacterManager::GetActiviesData();
    Util::SetReadTextIndexWithFormatText(m_TextBonus.get(), Bonus(activity ? activity->ActiviesBuffIndex() : -1));
    Util::SetReadTextIndexWithFormatText(m_TextMoney.get(), CharacterManager::GetDropGold());
    StartRoutine(LoadModel());
}

engine::Routine RewardSpecialUI::LoadModel() {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) co_return;
    // The chest may arrive after the screen is gone, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<RewardSpecialUI> self(this);
    ILoadAdapter::SceneObjectCallback show = [self](engine::Ref<engine::SceneObject> chest) {
        RewardSpecialUI* screen = self.get();
        if (screen == nullptr || !chest) {
            // A chest that arrives too late has no screen to take it over and would stay in the
            // scene.
            if (chest) engine::Object::Destroy(chest.get());
            return;
        }
        // SetData can run again and request another chest, so the earlier model is removed before
        // the new one is attached.
        screen->m_model->Destroy();
        screen->m_model->Attach(chest.get());
        screen->m_model->SetAction(kChestAction);
        if (screen->m_EnemyModel) screen->m_model->AttachToCamera(screen->m_EnemyModel->transform(), true, 40.0f, -1.0f);
        chest->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 195.0f, 0.0f));
        // Half the action's length: an action of 3 s shows the coins after 1.5 s.
        screen->Invoke("ShowEffect", screen->m_model->GetActionTime() * 0.5f);
    };
    // The request is made before it is awaited: no temporary lives across the wait.
    engine::Routine request = loader->RequestBiology(kTreasureModel, true, std::move(show));
    co_await std::move(request);
}

void RewardSpecialUI::ShowEffect() { Show(m_MoneyEffect, true); }

void RewardSpecialUI::OnClose() {
    // Drops and mission info are cleared before STAGE_END is raised, so its listeners no longer
    // find the finished stage's data.
    CharacterManager::ClearNodeDrop();
    CharacterManager* manager = CharacterManager::instance();
    if (manager != nullptr && manager->MissionManager()) manager->MissionManager()->ClearCurrentMissionInfo();
    EventNote::Invoke(EventKeys::STAGE_END, 0.0f);
    MainUI::OnDestroyTopUI(true, true);
}

void RewardSpecialUI::OnDestroy() {
    if (m_model) m_model->Destroy();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
