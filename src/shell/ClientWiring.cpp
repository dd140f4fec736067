#include "data/player/SceneTransferData.h"
#include "shell/ClientWiring.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/IAssetNotice.h"
#include "assets/IWaitIndicator.h"
#include "battle/engine/IBattleHint.h"
#include "battle/engine/IBattleSettings.h"
#include "stage/BattleStageLink.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "world/field/IFieldScreens.h"
#include "world/field/IFieldStage.h"
#include "ui/screens/stage/StageScreens.h"
#include "stage/StageComponents.h"
#include "battle/view/TurnBattlePresentation.h"
#include "core/DataRepository.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IFieldWorld.h"
#include "data/local/IScreenManager.h"
#include "engine/FramePacing.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/IEventDispatcher.h"
#include "net/bridge/IGameAudio.h"
#include "net/bridge/IHintPopup.h"
#include "net/bridge/INodeEntryRecord.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/IGuildScreens.h"
#include "net/bridge/ISceneFlow.h"
#include "net/receive/ReceiveData.h"
#include "platform/sdk/ISdkCallbackLinks.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/IActor.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "shell/ClientEventLog.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/BattleTutorialLink.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialLinks.h"
#include "ui/framework/HintUI.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/LoadingUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowGet.h"
#include "ui/lists/WindowInput.h"
#include "ui/framework/WaitScreen.h"
#include "ui/framework/WindowUI.h"
#include "world/MissionManager.h"
#include "world/field/FieldComponents.h"
#include "world/field/PlayerActor.h"
#include "engine/ComponentRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/UIComponents.h"
#include "net/bridge/IStartUp.h"
#include "platform/sdk/CvBatteryLevelPlugin.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/cutscenes/ICutsceneScreens.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "shell/StartGame.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/screens/login/LoginComponents.h"
#include "ui/screens/login/LoginUI.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/battle/BattleEndWindowLink.h"
#include "ui/screens/battle/BattleUIProvider.h"
#include "ui/screens/profile/ProfileScreensLink.h"
#include "ui/screens/dialog/DialogLinks.h"
#include "ui/screens/dialog/DialogUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/MainMenuComponents.h"
#include "ui/screens/hero/AwakeUI.h"
#include "ui/screens/hero/GearComponents.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/hero/HeroListLinks.h"
#include "ui/screens/hero/HeroScreensLink.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/mainmenu/MainMenuLinks.h"
// The item mall's screens.
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/AdventureScreensLink.h"
#include "ui/screens/adventure/ExploreWindowsLink.h"
#include "ui/screens/adventure/MazeScreenLink.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/collection/CollectionScreensLink.h"
#include "ui/screens/mall/MallScreensLink.h"
#include "ui/screens/mall/ShiftUI.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldData.h"
// The mail and chat screens.
#include "net/receive/ISocialScreens.h"
#include "ui/screens/social/SocialComponents.h"
#include "ui/screens/social/SocialScreensLink.h"
#include "ui/lists/IFriendListScreens.h"
#include "ui/screens/social/BeFallUI.h"
#include "ui/screens/social/FriendListScreensLink.h"
#include "ui/lists/IGuildListScreens.h"
#include "ui/screens/guild/GuildComponents.h"
#include "ui/screens/guild/GuildListScreensLink.h"
#include "ui/screens/guild/GuildScreensLink.h"

namespace {

using TzUI::MainUI;

// The scripts' hints go to the screen manager's system hint.
class HintPopupLink : public IHintPopup {
public:
    void CallHintUI(const std::string& message) override {
        if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->CallHintUI(message);
    }
};

// Asset loading's failures go to the system hint with their own title, and
// each is one line of the client's output naming the asset.
class AssetNoticeLink : public IAssetNotice {
public:
    void DisplaySystemHint(const std::string& title, const std::string& content) override {
        ClientEventLog::Tell("asset load failed: " + content);
        if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->DisplaySystemHitUI(title, content);
    }
};

// The battle preparation's hints go to the same system hint.
class BattleHintLink : public TzTurnBattle::IBattleHint {
public:
    void CallHintUI(const std::string& message) override {
        if (TzUI::HintUI* hint = TzUI::HintUI::main()) hint->CallHintUI(message);
    }
};

// The battle reads the player's automatic battle and battle speed settings.
class BattleSettingsLink : public TzTurnBattle::IBattleSettings {
public:
    bool AutoBattle() override {
        return GlobalPlayerSetting::IsValid() && GlobalPlayerSetting::instance()->AutoBattle();
    }
    float BattleSpeed() override { return GlobalPlayerSetting::BattleSpeed(); }
};

// The message box (WindowCheck under "window_default"): the window type, the
// title, the text in the middle layout, no cost, one yes button or yes and
// no, the answers bound when given.
void OpenMessageBox(int windowType, const std::string& title, const std::string& text, bool yesOrNo,
                    std::function<void()> yes, std::function<void()> no) {
    using TzUI::WindowCheck;
    MainUI::LoadWindowUI<WindowCheck>(
        TzUI::UIName::EUI::window_default,
        [windowType, title, text, yesOrNo, yes = std::move(yes), no = std::move(no)](WindowCheck* box) {
            if (box == nullptr) return;
            box->WindowType = static_cast<WindowCheck::EWindowType>(windowType);
            box->InitWindow(title, WindowCheck::ETextType::eTT_MidText, text, WindowCheck::ECostType::eCT_None,
                            std::string(), yesOrNo ? WindowCheck::EBtnType::eBT_YesOrNo : WindowCheck::EBtnType::eBT_Yes);
            if (yes) box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([yes](std::any) { yes(); });
            if (no) box->m_EventCheckNo = WindowCheck::EventTriggerCheck::FromCallable([no](std::any) { no(); });
        });
}

// The player-local services see and open screens through the screen manager.
class ScreenManagerLink : public IScreenManager {
public:
    bool IsExistUI(EUI ui) override { return MainUI::IsExistUI(ui); }
    bool IsExistWindowUI(EUI ui) override { return MainUI::IsExistWindowUI(ui); }
    bool IsTopUI(EUI ui) override { return MainUI::IsTopUI(ui); }
    void OpenWindow(EUI ui, std::function<void(engine::Ref<engine::Component>)> opened) override {
        MainUI::LoadWindowUI<TzUI::WindowUI>(ui, [opened = std::move(opened)](TzUI::WindowUI* window) {
            if (window == nullptr) return;
            if (opened) opened(engine::Ref<engine::Component>(window));
            window->Init();
        });
    }
    void CloseWindow(EUI ui) override {
        if (TzUI::WindowUI* window = MainUI::GetWindowUI(TzUI::UIName::GetUIName(ui)))
            MainUI::OnDestroyWindowUI(window->gameObject());
    }
    bool Exists() override { return MainUI::main() != nullptr; }
    void RefreshUI(EUI ui, TzUI::ERefresh code) override {
        if (TzUI::UI* screen = MainUI::GetUI(TzUI::UIName::GetUIName(ui))) screen->DelegateRefresh(code);
        else if (TzUI::WindowUI* window = MainUI::GetWindowUI(TzUI::UIName::GetUIName(ui))) window->Refresh(code);
    }
    void DestroyUI(EUI ui) override { MainUI::DestroyUI(ui); }
    void DestroyAllUI(bool keepMenu) override { MainUI::OnAllDestroyUI(keepMenu); }
    void DestroyTopUI(bool excludeMainMenu, bool skipCheck) override {
        MainUI::OnDestroyTopUI(excludeMainMenu, skipCheck);
    }
    void DestroyUIs(const std::vector<EUI>& uis) override {
        for (EUI ui : uis)
            if (MainUI::IsExistUI(ui)) MainUI::SetUIPreDeleteUI(ui);
        MainUI::ExecutePreDeleteUI();
        MainUI::ReSetNowUI();
    }
    void ShowMessageBox(int windowType, const std::string& title, const std::string& text) override {
        OpenMessageBox(windowType, title, text, false, {}, {});
    }
    void ShowRewardWindow(int pageType, int showType, std::vector<SGetRewardData> rewards,
                          bool closeWaitFirst) override {
        using TzUI::WindowGet;
        MainUI::LoadWindowUI<WindowGet>(
            EUI::window_get, [pageType, showType, rewards = std::move(rewards), closeWaitFirst](WindowGet* window) {
                if (closeWaitFirst) Service<IWaitIndicator>::Get().CloseWaitLoading();
                if (window == nullptr) return;
                if (pageType >= 0) window->m_NowPageType = static_cast<WindowGet::EWindowGetPageType>(pageType);
                window->m_ShowType = static_cast<WindowGet::EWindowGetShowType>(showType);
                window->m_GetItemDataList = rewards;
                window->Init();
            });
    }
    void UpdateSearchFriendData(std::shared_ptr<FriendData> card) override {
        if (auto* window = MainUI::GetWindowUI<TzUI::WindowInput>(EUI::window_input)) window->UpdateSearchFriendData(card);
    }
};

// The field world: a mission manager for the character manager, whether the
// scene controller loads, the game-master rate for the field avatar.
class FieldWorldLink : public IFieldWorld {
public:
    std::shared_ptr<MissionManager> NewMissionManager() override { return std::make_shared<MissionManager>(); }
    bool SceneLoading() override { return SceneController::sceneLoadingState() != SceneController::Finish; }
    void GMChangeSpeed(float rate) override {
        if (auto* avatar = DataRepository::GetFirstData<PlayerActor>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene))
            avatar->GMChangeSpeed(rate);
    }
};

// The return to login destroys the scene controller's object.
class SceneFlowLink : public ISceneFlow {
public:
    void DestroySceneController() override {
        if (engine::Ref<engine::SceneObject> o = engine::SceneObject::FindByName(SceneController::kObjectName))
            engine::Object::Destroy(o.get());
    }
};

// The scene flow's loading pages, the screen manager's side of a scene
// switch and the hub's home view. The map overlay comes with its screen.
// The cutscene player hides and shows the open screens by their objects and
// has the dialog screen place its speaker models again.
class CutsceneScreensLink : public ICutsceneScreens {
public:
    bool SetScreenActive(TzUI::UIName::EUI ui, bool active) override {
        TzUI::UI* screen = MainUI::GetUI(TzUI::UIName::GetUIName(ui));
        if (screen == nullptr) return false;
        screen->gameObject()->SetActive(active);
        return true;
    }
    void RefreshDialogModel() override {
        if (auto* dialog = MainUI::GetUI<TzUI::DialogUI>(TzUI::UIName::EUI::ui_dialog)) dialog->RefreshModel();
    }
};

// The staged shows reach the screen manager, the awakening and gacha result
// screens and the running tutorial (the first roll waits for its part).
class ShowScreensLink : public IShowScreens {
public:
    void HideTopUI() override { MainUI::HideTopUI(); }
    void ShowTopUI() override { MainUI::ShowTopUI(); }
    void ReSetNowUI() override { MainUI::ReSetNowUI(); }
    void RenderTerrainResume() override { MainUI::RenderTerrainResume(); }
    void DestroyScreen(TzUI::UIName::EUI ui) override { MainUI::DestroyUI(ui); }
    // The awakening screen.
    void OpenAwakeScreen() override { MainUI::LoadUI<TzUI::AwakeUI>(TzUI::UIName::EUI::ui_awake, true); }
    // The gacha result screen.
    void PrepareGachaResult(const GachaResult& result, std::function<bool()> stillWanted) override {
        TzUI::ShiftUI::PrepareGachaResult(result, std::move(stillWanted));
    }
    void ShowGachaResult(const GachaResult& result) override { TzUI::ShiftUI::ShowGachaResult(result); }
    bool IsFirstRollTutorial() override {
        NoviceTeachingManager* tutorial = NoviceTeachingManager::Find();
        return tutorial != nullptr && tutorial->m_nowType == ENoviceType::eNT_FirstRoll;
    }
};

class SceneScreensLink : public ISceneScreens {
public:
    void ShowLoading(bool show) override { TzUI::LoadingUI::Show(show); }
    void ShowDownload(bool show, bool bundle) override { TzUI::LoadingUI::ShowDownload(show, bundle); }
    engine::Routine InitScreens() override { co_await MainUI::Init(); }
    void DestroyAllWindows() override { MainUI::OnAllDestroyWindow(); }
    void HideTopUI() override { MainUI::HideTopUI(); }
    void ShowTopUI() override { MainUI::ShowTopUI(); }
    void ReSetNowUI() override { MainUI::ReSetNowUI(); }
    void ResetCullingSetting() override { MainUI::ResetCullingSetting(); }
    void ResumeCullingSetting(engine::Transform* camera) override { MainUI::ResumeCullingSetting(camera); }
    void ChangeCullingSetting(engine::Transform* camera) override { MainUI::ChangeCullingSetting(camera); }
    engine::Transform* EffectLayer() override {
        MainUI* ui = MainUI::main();
        return ui != nullptr && ui->m_effectLayer ? ui->m_effectLayer->transform() : nullptr;
    }
    bool MainMenuOpen() override { return TzUI::MainMenu::Hub() != nullptr; }
    void RefreshHitArea(int index) override {
        if (TzUI::MainMenu* hub = TzUI::MainMenu::Hub()) hub->RefreshHitArea(index);
    }
    void MainMenuChangeScene(int index, bool force) override {
        if (TzUI::MainMenu* hub = TzUI::MainMenu::Hub()) hub->ChangeScene(index, force);
    }
    bool TriggerFriendBattle() override {
        TzUI::MainMenu* hub = TzUI::MainMenu::Hub();
        return hub != nullptr && hub->TriggerFriendBattle();
    }
    // The field overlay and the stage result screen.
    bool UpdateMissionNum(int count) override {
        (void)count;  // the overlay reads the mission manager's count
        return TzUI::AdventureScreensLink::UpdateMissionNum();
    }
    void ShowMapSceneUI(const std::string& sceneName, bool isExplore, std::function<bool()> stillWanted) override {
        TzUI::AdventureScreensLink::ShowMapSceneUI(sceneName, isExplore, std::move(stillWanted));
    }
    engine::SceneObject* MapSceneObject() override { return TzUI::AdventureScreensLink::MapSceneObject(); }
    IDataObserver* MapSceneObserver() override { return TzUI::AdventureScreensLink::MapSceneObserver(); }
    void ShowMapReward(EMapType mapType) override { TzUI::AdventureScreensLink::ShowMapReward(mapType); }
    // The raid end page of the raid pop-up.
    void ShowRaidEnd(bool familyBattle) override { TzUI::BeFallUI::ShowRaidEnd(familyBattle); }
    void ShowRewardSpecial() override { TzUI::AdventureScreensLink::ShowRewardSpecial(); }
    engine::Routine ShowTreasure() override { return TzUI::AdventureScreensLink::ShowTreasure(); }
};

// The boxes of the connection control and the control events, the reward
// window's free-stamina page, and the close of every screen on a return to
// login.
class ControlScreensLink : public IControlScreens {
public:
    void ShowMessageBox(int windowType, const std::string& title, const std::string& text, bool yesOrNo, Answer yes,
                        Answer no) override {
        OpenMessageBox(windowType, title, text, yesOrNo, std::move(yes), std::move(no));
    }
    void DestroyAllUI() override {
        // The manager on "UIManager" is the one MainUI::main() answers.
        MainUI::OnAllDestroyUI(false);
        MainUI::OnAllDestroyWindow();
    }
    void ShowFreeAPWindow(std::uint16_t timeFrame) override {
        using TzUI::WindowGet;
        MainUI::LoadWindowUI<WindowGet>(TzUI::UIName::EUI::window_get, [timeFrame](WindowGet* window) {
            if (window == nullptr) return;
            window->m_NowPageType = WindowGet::EWindowGetPageType::eWGPT_FreeAP;
            window->m_ShowType = WindowGet::EWindowGetShowType::eWGST_ShowTreasure;
            window->GetFreeAPTimeFrame = timeFrame;
            window->Init();
        });
    }
};

// The return to login's music (Util.PlayLoginBgm), when the audio manager exists.
class GameAudioLink : public IGameAudio {
public:
    void PlayLoginBgm() override {
        if (engine::SceneObject::FindByName("AudioMgr")) AudioMgr::PlayUIAudio("bgm_001", true);
    }
};

// The return to login tells the server event dispatcher.
class EventDispatcherLink : public IEventDispatcher {
public:
    void BeginReturnToLogin() override {
        ReceiveData::ms_NeedCreateNewCharacter() = false;
        ReceiveData::ms_MigrationEnd() = false;
        ReceiveData::ms_SelectServer() = false;
        ReceiveData::ms_ReconnectLogin() = true;
    }
};

// The request facade's re-entries read the node entry record the character
// manager holds.
class NodeEntryRecordLink : public INodeEntryRecord {
public:
    std::optional<Entry> CurrentNodeEntry() override {
        std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
        if (!record) return std::nullopt;
        return Entry{record->m_NodeID, record->m_FriendID, record->m_BonusIndex, record->m_Var1};
    }
};

// The wait indicators of the parts below the user interface: the spinner,
// the connecting spinner and the blocking wait overlay.
class WaitIndicatorLink : public IWaitIndicator {
public:
    void ShowWaitLoading(bool show) override { TzUI::LoadingRoll::ShowWaitLoading(show); }
    void CloseWaitLoading() override { TzUI::LoadingRoll::CloseWaitLoading(); }
    void TempCloseWaitLoading(bool needTempClose) override { TzUI::LoadingRoll::TempClose(needTempClose); }
    void StartWaitScreen(bool blackScreen, float waitSec) override {
        TzUI::WaitScreen::instance()->StartWait(blackScreen, waitSec);
    }
    void StopWaitScreen() override { TzUI::WaitScreen::instance()->StopWait(); }
    void ShowConnecting(bool show) override { TzUI::ConnectingRoll::ShowWaitLoading(show); }
};

// What the SDK's callbacks ask of the screens, the settings and the login.
class SdkCallbackLinks : public ISdkCallbackLinks {
public:
    void CloseAllWindows() override { MainUI::OnAllDestroyWindow(); }
    void FloatingHelperHidden() override {
        if (GlobalPlayerSetting::IsValid()) GlobalPlayerSetting::instance()->SetHelper(0);
    }
    // The SDK's logout deletes the account only once the player says yes
    // (the login screen's DeleteAccountSaveData steps).
    void AccountLoggedOut() override {
        OpenMessageBox(0, "Notify", "The account has logged out. Delete its login data on this device?", true,
                       [] { LoginUI::DeleteAccountSaveData(); }, {});
    }
};

// The script bridge runs its loading routine on the start-up component and
// hands over to it once the scripts run (nothing without a start-up).
class StartUpLink : public IStartUp {
public:
    engine::Component* StartUpComponent(engine::SceneObject& mainObj) override {
        return mainObj.GetComponent<StartGame>().get();
    }
    void InitNetworkComplete() override {
        engine::Ref<engine::SceneObject> main = engine::SceneObject::FindByName(StartGame::kObjectName);
        if (main && main->GetComponent<StartGame>()) StartGame::InitNetworkComplete();
    }
};

}  // namespace

void ClientWiring::RegisterComponents() {
    engine::RegisterUIComponents();
    engine::Camera::RegisterComponents();
    engine::Audio::RegisterComponents();
    engine::RegisterRenderComponents();
    TzUI::RegisterFrameworkComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterMainMenuComponents();
    RegisterStagingComponents();
    // The models' own parts, which a screen's model may name before any actor or effect is made.
    RegisterActorComponents();
    RegisterFieldComponents();
    TzTurnBattle::RegisterBattleViewComponents();
    RegisterStageComponents();
    KyImageEffectControler::RegisterShaders();
    engine::ComponentRegistry::Register<StartGame>();
    engine::ComponentRegistry::Register<CvBatteryLevelPlugin>();
    RegisterLoginComponents();
    // The hero avatars, team formation and the roster.
    TzUI::RegisterHeroComponents();
    // The hero gear screens.
    TzUI::RegisterGearComponents();
    // The item mall's screens.
    TzUI::RegisterMallComponents();
    // The mail and chat screens.
    TzUI::RegisterSocialComponents();
    // The guild screens.
    TzUI::RegisterGuildComponents();
    // The adventure map screens.
    TzUI::RegisterAdventureComponents();
    // The hero collection screens.
    TzUI::RegisterCollectionComponents();
    // The guided tutorial.
    RegisterTutorialComponents();
}

void ClientWiring::WireProviders() {
    // A paced frame's idle wait ends when the game sockets have something for
    // the next pump (a server's reply), not only when a transfer ends.
    engine::FramePacing::SetWaitSource("network core", &NativeBridge::CsIdleWatches);
    Service<IHintPopup>::Wire(std::make_shared<HintPopupLink>());
    IAssetNotice::Provider() = std::make_shared<AssetNoticeLink>();
    Service<IScreenManager>::Wire(std::make_shared<ScreenManagerLink>());
    Service<IControlScreens>::Wire(std::make_shared<ControlScreensLink>());
    Service<IGameAudio>::Wire(std::make_shared<GameAudioLink>());
    Service<IEventDispatcher>::Wire(std::make_shared<EventDispatcherLink>());
    Service<TzTurnBattle::IBattleHint>::Wire(std::make_shared<BattleHintLink>());
    Service<TzTurnBattle::IBattleSettings>::Wire(std::make_shared<BattleSettingsLink>());
    Service<IFieldWorld>::Wire(std::make_shared<FieldWorldLink>());
    Service<IFieldScreens>::Wire(std::make_shared<TzUI::StageScreens>());
    Service<INodeEntryRecord>::Wire(std::make_shared<NodeEntryRecordLink>());
    Service<IWaitIndicator>::Wire(std::make_shared<WaitIndicatorLink>());
    Service<ISdkCallbackLinks>::Wire(std::make_shared<SdkCallbackLinks>());
    Service<IStartUp>::Wire(std::make_shared<StartUpLink>());
    Service<ISceneFlow>::Wire(std::make_shared<SceneFlowLink>());
    Service<ISceneScreens>::Wire(std::make_shared<SceneScreensLink>());
    Service<IMainMenuEffects>::Wire(std::make_shared<TzUI::MainMenuEffectsLink>());
    Service<IDialogPreload>::Wire(std::make_shared<TzUI::DialogPreloadLink>());
    Service<IProfileScreens>::Wire(std::make_shared<TzUI::ProfileScreensLink>());
    Service<ICutsceneScreens>::Wire(std::make_shared<CutsceneScreensLink>());
    CutsceneController::KeepEarlyRequests();
    Service<IShowScreens>::Wire(std::make_shared<ShowScreensLink>());
    Service<TzTurnBattle::IBattlePresentation>::Wire(std::make_shared<TzTurnBattle::TurnBattlePresentation>());
    Service<TzTurnBattle::IBattleUIProvider>::Wire(std::make_shared<TzTurnBattle::BattleUIProvider>());
    Service<IBattleEndWindow>::Wire(std::make_shared<TzUI::BattleEndWindowLink>());
    // The team screen, the roster and the hero avatars answer the lists.
    Service<TzUI::ITeamScreen>::Wire(std::make_shared<TzUI::TeamScreenLink>());
    Service<TzUI::IArmyScreen>::Wire(std::make_shared<TzUI::ArmyScreenLink>());
    Service<TzUI::IHeroAvatarView>::Wire(std::make_shared<TzUI::HeroAvatarViewLink>());
    auto stage = std::make_shared<TzTurnBattle::BattleStageLink>();
    Service<TzTurnBattle::ITurnBattleStage>::Wire(stage);
    Service<IFieldStage>::Wire(stage);
    Service<IBattleStage>::Wire(stage);
    // A buff's action code that names an actor state holds its carrier.
    BuffProcessStrategy::SetActionStateTest(
        [](std::string_view action) { return IActor::TransActionStringToState(action) != IActorAnimState::None; });
    SceneController::RegisterScenes();
    WorldData::RegisterAssetType();
    // The item mall's screens.
    Service<TzUI::IShopScreen>::Wire(std::make_shared<TzUI::ShopScreenLink>());
    Service<IMallScreens>::Wire(std::make_shared<TzUI::MallScreensLink>());
    // The wheel's item prizes for the item grid.
    Service<TzUI::IWheelScreen>::Wire(std::make_shared<TzUI::WheelScreenLink>());
    // The mail and chat screens.
    Service<ISocialScreens>::Wire(std::make_shared<TzUI::SocialScreensLink>());
    // The guild screens: the receivers' search results and answers, the
    // input window's search row.
    Service<IGuildScreens>::Wire(std::make_shared<TzUI::GuildScreensLink>());
    Service<TzUI::IGuildListScreens>::Wire(std::make_shared<TzUI::GuildListScreensLink>());
    // The adventure map screens.
    Service<IAdventureScreens>::Wire(std::make_shared<TzUI::AdventureScreensLink>());
    // The maze screen answers the bag; the explore windows the field's explore events.
    Service<TzUI::IMazeScreen>::Wire(std::make_shared<TzUI::MazeScreenLink>());
    Service<IExploreWindows>::Wire(std::make_shared<TzUI::ExploreWindowsLink>());
    // The friend screens: the partner lists and the input window's friend search row.
    Service<TzUI::IFriendListScreens>::Wire(std::make_shared<TzUI::FriendListScreensLink>());
    // The hero screens: the astrolabe's lit star.
    Service<IHeroScreens>::Wire(std::make_shared<TzUI::HeroScreensLink>());
    // The accessory composer: the grid's material picks.
    Service<TzUI::IAccessoryComposeScreen>::Wire(std::make_shared<TzUI::AccessoryComposeLink>());
    // The guided tutorial: the player-local services, the hub and the scene
    // flow ask it what is due; the return to login removes its steps.
    Service<ITutorialGuide>::Wire(std::make_shared<TutorialGuideLink>());
    Service<ITutorialSteps>::Wire(std::make_shared<TutorialStepsLink>());
    Service<TzTurnBattle::IBattleTutorial>::Wire(std::make_shared<BattleTutorialLink>());
    // The collection screens: the puzzle reward show.
    Service<ICollectionScreens>::Wire(std::make_shared<TzUI::CollectionScreensLink>());
}
