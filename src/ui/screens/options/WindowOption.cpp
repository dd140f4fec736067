/*
 * Binds the option window's controls and carries their changes to the stored settings, the audio
 * manager, the SDK and the server. GetChilds finds the controls and attaches the handlers, Init
 * sizes the scroll content and fills it through SetData, and Refresh does the same filling after a
 * player data update. A rename runs from ChangeNameConfirm through a box to ChangeName, and
 * HintNewName reports it once the player's data carries a different name. The reminder switches
 * share one index across m_pushName, the handler table, m_Pushs and the stored push settings, so
 * these must keep the same order.
 */
#include "ui/screens/options/WindowOption.h"

#include <memory>

#include "assets/ILoadAdapter.h"
#include "assets/SetupText.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "net/bridge/ServerManager.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/options/WindowPhoto.h"

namespace TzUI {

// The position is the reminder's index in the stored settings as well as its node name. Moving an
// entry would attach a player's saved choice to a different reminder.
const std::array<const char*, WindowOption::kPushCount> WindowOption::m_pushName = {
    "push_getap", "push_yellowap", "push_redap",     "push_blueap", "push_maze",
    "push_event", "push_guildboss", "push_boss", "push_guildwar"};

namespace {

constexpr const char* kContent = "window/scrollview/viewport/content";

template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    // A missing node and a missing component both give an empty Ref, so a caller has to test the
    // result before using it.
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

std::string ContentPath(const std::string& rest) { return std::string(kContent) + "/" + rest; }

float HeightOf(const engine::Ref<engine::SceneObject>& node) {
    // A missing area counts as height 0, so SetContentSize can add up the four areas without
    // testing each one.
    if (!node) return 0.0f;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(node->transform());
    return rt != nullptr ? rt->rect().height : 0.0f;
}

GlobalPlayerSetting* Settings() { return GlobalPlayerSetting::instance(); }

std::string Text(ETextIndex index) { return Util::GetTextIndex(index); }

// The slider's value as a fraction of its range (0 for an empty range).
float Volume(const engine::Slider& slider) {
    // The minimum is subtracted on both sides: a slider from 2 to 10 standing at 4 gives (4 - 2) /
    // (10 - 2) = 0.25.
    const float range = slider.maxValue() - slider.minValue();
    return range != 0.0f ? (slider.value() - slider.minValue()) / range : 0.0f;
}

void StorePush(int index, bool value) {
    if (GlobalPlayerSetting* settings = Settings()) settings->SetPush(index, value);
}

// A reminder switch turned off: the kind's fixed ids, then whatever else the
// kind scheduled in this run (the hero assignment and event reminders take
// ids of their own).
void CancelPush(std::initializer_list<int> fixedIds, std::initializer_list<EPushContent> kinds) {
    // The fixed ids are the EPushContent values themselves, which is why callers pass the same
    // constant once as an id and once as a kind.
    for (int id : fixedIds) CvSDKCall::API_LocalPushClear(id);
    for (EPushContent kind : kinds) CharacterManager::ClearPush(kind);
}

}  // namespace

// ---- binding ----

void WindowOption::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Content = root->FindChild(kContent);
    m_AreaOption = root->FindChild(ContentPath("area_option"));
    m_AreaPush = root->FindChild(ContentPath("area_push"));
    m_AreaServer = root->FindChild(ContentPath("area_server"));
    m_AreaMember = root->FindChild(ContentPath("area_member"));
    m_TextAreaID = Find<engine::InputField>(root, ContentPath("area_option/id/area_id"));
    if (m_TextAreaID)
        m_TextAreaID->onEndEdit.AddListener(
            engine::UIEvent<void(const std::string&)>::Listener(this, &WindowOption::ChangeNameText));
    m_IconChar = Find<engine::Image>(root, ContentPath("area_option/photo/mainhero/user/element_user/icon_hero"));
    m_SliderBGM = Find<engine::Slider>(root, ContentPath("area_option/music/bgm/slider_number"));
    if (m_SliderBGM) m_SliderBGM->onValueChanged.AddListener(engine::UIEvent<void(float)>::Listener(this, &WindowOption::OnBGM));
    m_SliderSound = Find<engine::Slider>(root, ContentPath("area_option/music/sound/slider_number"));
    if (m_SliderSound)
        m_SliderSound->onValueChanged.AddListener(engine::UIEvent<void(float)>::Listener(this, &WindowOption::OnSound));
    m_TextServer = Find<engine::Text>(root, ContentPath("area_server/server/txt_server"));

    m_BtnIDConfirm = Find<engine::Button>(root, ContentPath("area_option/id/btn_confirm"));
    if (m_BtnIDConfirm)
        m_BtnIDConfirm->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowOption::ChangeNameConfirm));
    m_BtnInGameIcon = Find<engine::Button>(root, ContentPath("area_option/photo/btn_ingame"));
    if (m_BtnInGameIcon)
        m_BtnInGameIcon->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowOption::ChangeCharIcon));
    m_BtnSystem = Find<engine::Toggle>(root, ContentPath("area_option/music/system/btn_system"));
    // This handler and the reminder handlers are attached without a window pointer, unlike the
    // sliders and buttons, so they can work only on shared settings and managers.
    if (m_BtnSystem) m_BtnSystem->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(&WindowOption::ChangeDPI));
    m_BtnSelect = Find<engine::Toggle>(root, ContentPath("area_option/yellowball/btn_select"));
    if (m_BtnSelect)
        m_BtnSelect->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(&WindowOption::SelectHelp));

    // Entry i handles the switch named by m_pushName[i], and each handler writes its own index as
    // a literal in StorePush. A new reminder needs a matching entry in both tables and the right
    // literal.
    static constexpr void (*kHandlers[kPushCount])(bool) = {
        &WindowOption::SelectGetAp, &WindowOption::SelectMainKey,   &WindowOption::SelectActivityKey,
        &WindowOption::SelectPVPKey, &WindowOption::SelectMaze,     &WindowOption::SelectEvent,
        &WindowOption::SelectGuildboss, &WindowOption::SelectBoss, &WindowOption::SelectGuildwar};
    m_Pushs.clear();
    for (int i = 0; i < kPushCount; ++i) {
        engine::Ref<engine::Toggle> toggle =
            Find<engine::Toggle>(root, ContentPath(engine::Format("area_push/push/{0}", m_pushName[i])));
        if (toggle) toggle->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(kHandlers[i]));
        else engine::Log::Error(engine::Format("WindowOption: no reminder switch {0}", m_pushName[i]));
        // A missing switch is logged but still stored as an empty Ref, because skipping it would
        // shift the index of every switch after it.
        m_Pushs.push_back(toggle);
    }
    // The switches push_boss and push_guildwar are hidden but remain in m_Pushs, so SetData,
    // SelectPushAll and SelectPushCancel still handle them.
    for (int i : {7, 8})
        if (m_Pushs[i]) m_Pushs[i]->gameObject()->SetActive(false);
    m_PushAll = Find<engine::Button>(root, ContentPath("area_push/btn_positive"));
    if (m_PushAll) m_PushAll->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowOption::SelectPushAll));
    m_PushCancel = Find<engine::Button>(root, ContentPath("area_push/btn_negative"));
    if (m_PushCancel)
        m_PushCancel->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowOption::SelectPushCancel));
    // The account buttons are laid out and do nothing.
    m_BtnCorvane = root->FindChild(ContentPath("area_option/account/btn_corvane"));
    m_BtnFaceBook = root->FindChild(ContentPath("area_option/account/btn_facebook"));
    m_BtnGoogle = root->FindChild(ContentPath("area_option/account/btn_google"));
}

// ---- window operations ----

void WindowOption::Init() {
    SetContentSize();
    SetData();
    // Runs after SetData has put the current name into the input field, so the confirm button
    // starts disabled.
    CheckChangeName();
}

void WindowOption::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_PlayerDataUpdate) return;
    // Must come before SetData, which overwrites m_nowName; in the other order the old and new
    // names would be equal and the player would get no message.
    HintNewName();
    SetData();
    CheckChangeName();
}

void WindowOption::SetContentSize() {
    if (!m_Content) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(m_Content->transform());
    if (rt == nullptr) return;
    // The content height is the sum of the four areas, so heights of 400, 600, 100 and 100 give
    // 1200. The width is kept.
    const float height = HeightOf(m_AreaOption) + HeightOf(m_AreaPush) + HeightOf(m_AreaServer) + HeightOf(m_AreaMember);
    rt->SetSizeDelta(engine::Vector2(rt->sizeDelta().x, height));
}

void WindowOption::SetData() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    GlobalPlayerSetting* settings = Settings();
    if (me) {
        // Remembers the name last shown, which HintNewName compares with the player's data on the
        // next update.
        m_nowName = me->Name();
        if (m_TextAreaID) m_TextAreaID->SetText(m_nowName);
    }
    if (ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader(); loader != nullptr && m_IconChar)
        loader->RequestIcon(CharacterManager::GetCharIcon(), m_IconChar);
    if (settings != nullptr) {
        // The stored volume is a fraction, scaled here by the maximum. For a slider from 0 to 10,
        // a volume of 0.7 puts it at 7, and Volume turns 7 back into 0.7.
        if (m_SliderBGM) m_SliderBGM->SetValue(m_SliderBGM->maxValue() * settings->BGMVolume());
        if (m_SliderSound) m_SliderSound->SetValue(m_SliderSound->maxValue() * settings->SoundVolume());
        // Level 1 is the switched-on state, the same mapping ChangeDPI uses when it stores the
        // level.
        if (m_BtnSystem) m_BtnSystem->SetIsOn(settings->SystemScreen() == 1);
    }
    // The help button shows what the SDK reports, not the stored setting.
    if (m_BtnSelect) m_BtnSelect->SetIsOn(CvSDKCall::API_IsFloatingBallShow());
    for (int i = 0; i < kPushCount; ++i)
        if (m_Pushs[i] && settings != nullptr) m_Pushs[i]->SetIsOn(settings->GetPush(i));
    if (m_TextServer) m_TextServer->SetText(me ? ServerManager::FindWroldServerName(me->ServerID()) : std::string());
}

// ---- rename ----

void WindowOption::CheckChangeName() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!m_BtnIDConfirm || !m_TextAreaID || !me) return;
    // Confirming makes sense only for a changed name; without the button, the field or the
    // player's data the state is left alone.
    m_BtnIDConfirm->SetInteractable(m_TextAreaID->text() != me->Name());
}

void WindowOption::OpenBox(std::function<void(WindowCheck&)> setUp) {
    engine::Ref<WindowOption> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, setUp](WindowCheck* box) {
        if (box == nullptr) return;
        // The callers' setUp functions hold a raw pointer to this window, so the window has to be
        // proven alive before setUp runs. If it is gone, the box is destroyed, since nobody would
        // set it up.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        setUp(*box);
    });
}

void WindowOption::ChangeNameConfirm() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || !m_TextAreaID) return;
    const std::string name = m_TextAreaID->text();
    // The cases are tested in a fixed order: unchanged name, text limit, free first rename, too
    // few diamonds, paid rename. The free case comes before the diamond test, so a first rename
    // works with a balance of 0.
    if (name == me->Name()) return;
    using W = WindowCheck;
    const std::string title = Text(ETextIndex::eTI_3000_SystemTitle);
    // A true result means the name is refused: the player gets a notice with a single button and
    // nothing is sent.
    if (Util::CheckTextLimit(name)) {
        OpenBox([title](W& box) {
            box.WindowType = W::EWindowType::eWT_None;
            box.InitWindow(title, W::ETextType::eTT_MidText, Text(ETextIndex::eTI_3011_NameIsNotLegal),
                           W::ECostType::eCT_None, "", W::EBtnType::eBT_Yes);
        });
        return;
    }
    const int cost = Util::IntParameter(EParamIndex::e168_ChangeNameCost);
    engine::Ref<WindowOption> self(this);
    if (me->ChangeNameTimes() == 0) {
        // The first rename is free.
        OpenBox([this, title, cost](W& box) {
            box.WindowType = W::EWindowType::eWT_CostGem;
            // Confirming calls ChangeName as in the paid case, but no carrier object is set here,
            // and ChangeName counts an empty one as no cost.
            box.m_EventTriggerCheck = W::EventTriggerCheck(this, &WindowOption::ChangeName);
            box.InitWindow(title, W::ETextType::eTT_MidText,
                           engine::Format(Text(ETextIndex::eTI_3098_ChangeNameFirstTime), cost), W::ECostType::eCT_None,
                           "", W::EBtnType::eBT_YesOrNo);
        });
        return;
    }
    // A balance equal to the cost is enough: at a cost of 100, 99 diamonds lead to the shop box
    // and 100 to the paid confirmation.
    if (me->Diamond() < cost) {
        OpenBox([this, title, cost](W& box) {
            box.WindowType = W::EWindowType::eWT_CostGem;
            // Confirming opens the currency shop instead of renaming. The cast picks the form that
            // takes a std::any, which is what the box's event passes.
            box.m_EventTriggerCheck =
                W::EventTriggerCheck(this, static_cast<void (WindowUI::*)(std::any)>(&WindowUI::OpenCurrencyShopUI));
            box.InitWindow(title, W::ETextType::eTT_MidText, Text(ETextIndex::eTI_3001_DiamondNotEnough),
                           W::ECostType::eCT_None, std::to_string(cost), W::EBtnType::eBT_YesOrNo);
        });
        return;
    }
    OpenBox([this, title, cost](W& box) {
        box.WindowType = W::EWindowType::eWT_CostGem;
        box.m_EventTriggerCheck = W::EventTriggerCheck(this, &WindowOption::ChangeName);
        // The cost travels with the box to ChangeName. It must stay an int, because
        // std::any_cast<int> there matches only that exact type.
        box.SetCarrierObject(cost);
        box.InitWindow(title, W::ETextType::eTT_MidText,
                       engine::Format(Text(ETextIndex::eTI_3099_ChangeNameConfirm), cost), W::ECostType::eCT_Diamond,
                       std::to_string(cost), W::EBtnType::eBT_YesOrNo);
    });
}

void WindowOption::ChangeName(std::any carrier_obj) {
    if (!m_TextAreaID) return;
    SendData::luaChangeCharacterName(m_TextAreaID->text());
    int value = 0;
    if (carrier_obj.has_value()) {
        // The pointer form of any_cast returns null for another type instead of throwing; the
        // rename has already been sent by then, and only the spending event is left out.
        const int* cost = std::any_cast<int>(&carrier_obj);
        if (cost == nullptr) return;
        value = *cost;
    }
    // A free rename ends here with value 0, so the spending event is logged only for a cost of at
    // least 1.
    if (value < 1) return;
    CvSDKCall::API_EventLog_SpentCredits(value, "eCI_FreeGem", "eBSL_ChangeName");
}

void WindowOption::HintNewName() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Any player data update reaches this point, so an unchanged name must end it without a
    // message.
    if (!me || m_nowName == me->Name()) return;
    // The name is copied into the callback, because the box is set up later, after SetData has
    // moved m_nowName on.
    const std::string name = me->Name();
    OpenBox([name](WindowCheck& box) {
        box.WindowType = WindowCheck::EWindowType::eWT_None;
        box.InitWindow(Text(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                       engine::Format(Text(ETextIndex::eTI_3024_NickNameChangeOK), name), WindowCheck::ECostType::eCT_None,
                       "", WindowCheck::EBtnType::eBT_Yes);
    });
}

// ---- sound, screen, help ----

void WindowOption::ChangeBGMVolume() {
    // Without an audio manager the volume is not stored either, so the setting and the audible
    // level change together.
    if (!AudioMgr::isValid() || !m_SliderBGM) return;
    const float volume = Volume(*m_SliderBGM);
    if (GlobalPlayerSetting* settings = Settings()) settings->SetBGMVolume(volume);
    AudioMgr::SetAudioVolume(volume);
}

void WindowOption::ChangeSoundVolume() {
    if (!AudioMgr::isValid() || !m_SliderSound) return;
    const float volume = Volume(*m_SliderSound);
    if (GlobalPlayerSetting* settings = Settings()) settings->SetSoundVolume(volume);
    AudioMgr::SetSoundVolume(volume);
}

void WindowOption::ChangeDPI(bool value) {
    const int level = value ? 1 : 0;
    // Turns the switch into level 1 or 0, which SetData reads back to set the same switch.
    SetScreenResolution(level);
    engine::Log::Warning(engine::Format("Screen Resolution level:{0}", level));
}

void WindowOption::SetScreenResolution(int value) {
    // The level is stored before MainUI changes the resolution, so the setting already holds the
    // new value during that call.
    if (GlobalPlayerSetting* settings = Settings()) settings->SetSystemScreen(value);
    MainUI::ChangeResolution(false);
}

void WindowOption::SelectHelp(bool value) {
    // The floating ball is touched only when review() is 0, while the player's choice is stored in
    // either case. SetData sets the switch from the SDK's state, so the two can differ.
    if (SetupText::review() == 0) CvSDKCall::API_ShowFloatingBall(value ? 1 : 0, 2);
    if (GlobalPlayerSetting* settings = Settings()) settings->SetHelper(value ? 1 : 0);
}

// ---- reminders ----

void WindowOption::SelectGetAp(bool value) {
    // Stored first, whatever happens to the schedule. The literal 0 is the position of push_getap
    // in m_pushName, and the handlers below follow the same pattern with their own positions.
    StorePush(0, value);
    if (value) {
        CharacterManager::SetPushByFreeApA();
        CharacterManager::SetPushByFreeApB();
    } else {
        // This one switch governs two reminders, so both have to be cleared together, just as both
        // are set above.
        CancelPush({ePC_GetFreeApA, ePC_GetFreeApB}, {ePC_GetFreeApA, ePC_GetFreeApB});
    }
}

void WindowOption::SelectMainKey(bool value) {
    StorePush(1, value);
    if (value) CharacterManager::SetPushByMainKey();
    else CancelPush({ePC_MainKey}, {ePC_MainKey});
}

void WindowOption::SelectActivityKey(bool value) {
    StorePush(2, value);
    if (value) CharacterManager::SetPushByActivitiesKey();
    else CancelPush({ePC_ActivityKey}, {ePC_ActivityKey});
}

void WindowOption::SelectPVPKey(bool value) {
    StorePush(3, value);
    if (value) CharacterManager::SetPushByPVPKey();
    else CancelPush({ePC_PVPKey}, {ePC_PVPKey});
}

void WindowOption::SelectMaze(bool value) {
    StorePush(4, value);
    if (value) CharacterManager::SetPushByMazeMap();
    else CancelPush({ePC_MazeMap}, {ePC_MazeMap});
}

void WindowOption::SelectEvent(bool value) {
    StorePush(5, value);
    if (value) CharacterManager::SetPushByEventBeginTime();
    else CancelPush({ePC_EventOpen}, {ePC_EventOpen});
}

void WindowOption::SelectGuildboss(bool value) {
    StorePush(6, value);
    if (value) CharacterManager::SetPushByGuildBattle();
    else CancelPush({ePC_GuildBattle}, {ePC_GuildBattle});
}

void WindowOption::SelectBoss(bool value) {
    StorePush(7, value);
    // Turning this on only stores the choice, as nothing is scheduled here. Turning it off clears
    // the fixed id, and the empty second list means no kind is passed to ClearPush.
    if (!value) CancelPush({ePC_FriendBattle}, {});
}

void WindowOption::SelectGuildwar(bool value) {
    StorePush(8, value);
    // Works like SelectBoss: off clears the one fixed id, on schedules nothing.
    if (!value) CancelPush({ePC_GuildWarOpen}, {});
}

void WindowOption::SelectPushAll() {
    for (int i = 0; i < kPushCount; ++i) {
        if (m_Pushs[i]) m_Pushs[i]->SetIsOn(true);
        // Stored directly as well, so the setting is written even for a switch that was not found
        // in the scene.
        StorePush(i, true);
    }
    // Push is enabled in the SDK only when it is off, so pressing the button again does not repeat
    // the call.
    if (!CvSDKCall::API_IsPushEnable()) CvSDKCall::API_EnablePush();
}

void WindowOption::SelectPushCancel() {
    // Clears every local reminder in one call instead of going through CancelPush for each kind.
    CvSDKCall::API_LocalPushClearAll();
    for (int i = 0; i < kPushCount; ++i) {
        if (m_Pushs[i]) m_Pushs[i]->SetIsOn(false);
        StorePush(i, false);
    }
    // The counterpart of SelectPushAll: after the switches and settings are off, push itself is
    // disabled if it was still enabled.
    if (CvSDKCall::API_IsPushEnable()) CvSDKCall::API_DisablePush();
}

// ---- portrait ----

void WindowOption::ChangeCharIcon() {
    engine::Ref<WindowOption> self(this);
    MainUI::LoadWindowUI<WindowPhoto>(UIName::EUI::window_photo, [self](WindowPhoto* photo) {
        if (photo == nullptr) return;
        // The photo window loads through a callback and is initialised only if the option window
        // still exists; otherwise it is destroyed, so it does not appear without the window that
        // asked for it.
        if (!self) {
            MainUI::OnDestroyWindowUI(photo->gameObject());
            return;
        }
        photo->Init();
    });
}

}  // namespace TzUI
