/*
 * Fills and runs another player's card window from one shared FriendData record. The record has to
 * be set before Init, because SetData returns at once without it; GetChilds must also have run,
 * since the drawing methods skip widgets that were not found. SetData draws name, guild and
 * hearts, starts the model load, builds the main hero and team from templates, then sets the
 * buttons. The click handlers test the same record again before they send a request or open a
 * window. Model and windows arrive through callbacks that hold a Ref to this window and dispose of
 * what they receive if it is gone.
 */
#include "ui/screens/profile/WindowUser.h"

#include <any>

#include "engine/Object.h"
#include "assets/IAsyncRequestLoad.h"
#include "core/UtilScene.h"
#include "assets/ILoadAdapter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ESystemType.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/UIText.h"
#include "ui/screens/social/WindowMail.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/ElementAvatar.h"

namespace TzUI {

namespace {
// Gives an empty Ref both when the path does not exist and when the node lacks the component, so
// one null test by the caller covers either case.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// A card with no guild object and a guild with ID 0 both count as guildless; callers compare with
// 1.
int GuildOf(const FriendData& card) { return card.Guild ? card.Guild->ID() : 0; }

// Missing guild data reads as "no guild", so the viewer then passes this half of the join
// condition.
bool ViewerHasGuild() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    return guild && guild->IsHaveGuild();
}

bool IsFriend(int id) {
    FriendDB* friends = CharacterManager::GetFriendDB();
    return friends != nullptr && friends->IsFriend(id);
}

// Linear search of the viewer's own list of player IDs already given a heart. UpdateHeart hides
// the button by it and ClickLikeBtn tests it again.
bool HeartGiven(CharData& me, int id) {
    const std::vector<int>& list = me.HeartList();
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

WindowUser::WindowUser() : m_modelHelper(std::make_shared<ModelHelper>()) { m_BtnCD = 0.8f; }
// Only the base part is copied. The copy gets its own ModelHelper, because OnDestroy destroys the
// helper's model and a shared helper would take the other window's model with it. Card and widget
// references start empty, so the copy needs SetFriendData and GetChilds.
WindowUser::WindowUser(const WindowUser& other) : WindowUI(other), m_modelHelper(std::make_shared<ModelHelper>()) {
    m_BtnCD = 0.8f;
}

void WindowUser::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_BtnCD = 0.8f;
    m_Like = Find<engine::Text>(root, "ownlike/like");
    m_TxtUser = Find<engine::Text>(root, "window/area_name/txt_user");
    if (engine::Ref<engine::SceneObject> img = root->FindChild("window/area_model/img_model")) {
        m_TriggerRotationModel = img->GetComponent<TriggerRotationModel>();
        // The component is added when the layout lacks it, because the loaded model is held
        // through it: without one, LoadModel's callback discards the model.
        if (!m_TriggerRotationModel) m_TriggerRotationModel = img->AddComponent<TriggerRotationModel>();
    }
    m_BtnGiveLike = Find<engine::Button>(root, "window/area_tweener/givelike");
    m_GuildHint = root->FindChild("window/area_info/guild/txt_format");
    m_TxtGuild = Find<engine::Text>(root, "window/area_info/guild/txt_guild");
    m_CharModel = root->FindChild("window/area_model/camera_model");
    m_Avatar = root->FindChild("window/area_info/mainhero/avatar");
    // Cleared first so that a second call does not append another five toggles.
    m_DayHeart.clear();
    // The format pads to two digits, so i = 3 looks for "img03". A toggle that is not found is
    // still pushed as an empty Ref, which keeps index 0 to 4 in step with the heart count in
    // UpdateHeart.
    for (int i = 1; i <= 5; ++i)
        m_DayHeart.push_back(Find<engine::Toggle>(root, engine::Format("window/area_info/daylike/daylike/img{0:00}", i)));
    m_TotalHeart = Find<engine::Text>(root, "window/area_info/totallike/num_totallike");
    m_TeamPos = root->FindChild("window/area_team/team/pos");
    m_BtnGuild = Find<engine::Button>(root, "window/area_function/btn_guild");
    m_BtnApply = Find<engine::Button>(root, "window/area_function/btn_apply");
    m_BtnDelete = Find<engine::Button>(root, "window/area_function/btn_delete");
    m_BtnMail = Find<engine::Button>(root, "window/area_function/btn_mail");
    using L = engine::UIEvent<void()>::Listener;
    if (m_BtnGuild) m_BtnGuild->onClick.AddListener(L(this, &WindowUser::ClickFamilyBtn));
    if (m_BtnApply) m_BtnApply->onClick.AddListener(L(this, &WindowUser::ClickApplyFriendBtn));
    if (m_BtnDelete) m_BtnDelete->onClick.AddListener(L(this, &WindowUser::ClickDeleteFriendBtn));
    if (m_BtnMail) m_BtnMail->onClick.AddListener(L(this, &WindowUser::ClickSendMailBtn));
    if (m_BtnGiveLike) m_BtnGiveLike->onClick.AddListener(L(this, &WindowUser::ClickLikeBtn));
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    // The redesigned avatar template when the window has both.
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
}

// The two effects are requested here because React fetches them by name at the moment of the press
// and plays none if the fetch returns nothing.
void WindowUser::OnPreLoad(IAsyncRequestLoad& request) {
    request.AddUI(UIName::EUI::element_crew);
    request.AddUI(UIName::EUI::element_avatar);
    request.AddEffect(m_GiveLikeSuccessName);
    request.AddEffect(m_GiveLikeFailName);
}

void WindowUser::Init() { SetData(); }

// A heart event redraws only the hearts; the model, avatar and team row are not rebuilt for it.
void WindowUser::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Heart_Update) UpdateHeart();
}

void WindowUser::ClickWindowOutSide() {
    WindowUI::ClickWindowOutSide();
    if (TriggerRotationModel* rotation = m_TriggerRotationModel.get()) engine::Object::Destroy(rotation);
}

// The model is reached through the rotation component, so it is destroyed before that component.
// The helper follows, and the base clean-up runs last.
void WindowUser::OnDestroy() {
    if (TriggerRotationModel* rotation = m_TriggerRotationModel.get()) {
        if (engine::SceneObject* model = rotation->Model()) engine::Object::Destroy(model);
        engine::Object::Destroy(rotation);
    }
    if (m_modelHelper) m_modelHelper->Destroy();
    WindowUI::OnDestroy();
}

void WindowUser::SetData() {
    if (!m_FriendData) return;
    const ::FriendData& card = *m_FriendData;
    if (m_TxtUser) m_TxtUser->SetText(UIText::Plain(card.Name));
    // hasGuild also guards the card.Guild dereference below: a null guild gives ID 0, which is
    // less than 1. The guild name and the hint are shown in turn, never together.
    const bool hasGuild = GuildOf(card) >= 1;
    if (m_TxtGuild) {
        m_TxtGuild->gameObject()->SetActive(hasGuild);
        if (hasGuild) m_TxtGuild->SetText(UIText::Plain(card.Guild->Name()));
    }
    Show(m_GuildHint, !hasGuild);
    UpdateHeart();
    // The costume IDs are copied into a vector of their own, which LoadModel can move into the
    // load routine without touching the card.
    LoadModel(card.Style, std::vector<int>(card.ClosetIDs.begin(), card.ClosetIDs.end()));
    SetMainHero();
    SetTeam();
    SetButtonState();
}

void WindowUser::SetMainHero() {
    if (!m_ElementAvatarPrefab || !m_Avatar) return;
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_ElementAvatarPrefab.get(), m_Avatar->transform());
    if (!copy) return;
    copy->SetActive(true);
    // The avatar is for display only here, so its button is switched off.
    if (engine::Ref<engine::Button> button = copy->GetComponent<engine::Button>()) button->SetInteractable(false);
    engine::Ref<ElementAvatar> avatar = copy->GetComponent<ElementAvatar>();
    if (!avatar) avatar = copy->AddComponent<ElementAvatar>();
    // Show type, card and data source are handed over before Init, so that they are in place when
    // the avatar sets itself up.
    avatar->AvatarShowType = EAvatarShowType::eAST_None;
    avatar->SetOutsideData(m_FriendData);
    avatar->SetAvatarDataSource(EAvatarDataSource::eADS_FriendMainHero);
    avatar->Init(nullptr);
    // The previous avatar goes only after the new one is built; an early return above therefore
    // leaves the old one on screen.
    if (m_mainHero) engine::Object::Destroy(m_mainHero.get());
    m_mainHero = copy;
}

void WindowUser::SetTeam() {
    if (!m_ElementCrewPrefab || !m_TeamPos) return;
    engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_TeamPos->transform());
    if (!row) return;
    row->SetActive(true);
    engine::Ref<ElementCrew> crew = row->GetComponent<ElementCrew>();
    if (!crew) crew = row->AddComponent<ElementCrew>();
    // The row receives the avatar template along with the card, both before Init, as it is built
    // from this window's copy of the template.
    crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
    crew->AvatarShowType = EAvatarShowType::eAST_None;
    crew->TeamShowType = ETeamShowType::eTST_Friend;
    crew->OutSideData = m_FriendData;
    crew->Init();
    m_Crew = crew;
}

// Mixes two sources: the points left and the list of hearts given belong to the viewer, while
// today's and total hearts belong to the card.
void WindowUser::UpdateHeart() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || !m_FriendData) return;
    const ::FriendData& card = *m_FriendData;
    if (m_Like) m_Like->SetText(std::to_string(me->HeartPoint()));
    // With TodayHeart 3, toggles 0, 1 and 2 are on and 3 and 4 off; with 7, all five are on, as
    // the loop ends at the number of toggles.
    for (int i = 0; i < static_cast<int>(m_DayHeart.size()); ++i)
        if (m_DayHeart[i]) m_DayHeart[i]->SetIsOn(i < card.TodayHeart);
    if (m_TotalHeart) m_TotalHeart->SetText(std::to_string(card.TotalHeart));
    // A heart can be given only to a player of the viewer's own server, and only while the
    // player's ID is not in the viewer's list. Otherwise the button disappears instead of turning
    // grey.
    if (m_BtnGiveLike)
        m_BtnGiveLike->gameObject()->SetActive(card.WorldID == me->ServerID() && !HeartGiven(*me, card.ID));
}

void WindowUser::SetButtonState() {
    if (!m_FriendData) return;
    if (m_BtnGuild) {
        // Enabled first, so a state left by an earlier call does not persist. With the guild
        // system locked, the lock event goes out with this window's transform and the button stays
        // enabled; otherwise it is disabled if the player has no guild or the viewer already has
        // one.
        m_BtnGuild->SetInteractable(true);
        std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
        if (locks && locks->IsLock(ESystemType::eST_Family))
            EventNote::Invoke(EventKeys::NEW_SYSLOCK, engine::Ref<engine::Transform>(gameObject()->transform()));
        else if (GuildOf(*m_FriendData) < 1 || ViewerHasGuild())
            m_BtnGuild->SetInteractable(false);
    }
    // Apply and delete exclude each other: exactly one of the two is active for a given friendship
    // state.
    const bool isFriend = IsFriend(m_FriendData->ID);
    if (m_BtnApply) m_BtnApply->gameObject()->SetActive(!isFriend);
    if (m_BtnDelete) m_BtnDelete->gameObject()->SetActive(isFriend);
}

void WindowUser::LoadModel(const std::string& styles, std::vector<int> closets) {
    if (!m_modelHelper) return;
    // Whatever the helper still holds from an earlier load is dropped before the new request
    // starts.
    m_modelHelper->Destroy();
    // The load finishes later, perhaps after the window has closed, so the callback keeps a Ref
    // and checks it instead of using a raw this.
    engine::Ref<WindowUser> self(this);
    ModelHelper::Callback arrived = [self](engine::Ref<engine::SceneObject> model) {
        WindowUser* w = self.get();
        TriggerRotationModel* rotation = w != nullptr ? w->m_TriggerRotationModel.get() : nullptr;
        // Without the window or its rotation component nobody would take over the model, so it is
        // destroyed here rather than left in the scene.
        if (rotation == nullptr) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        model->SetActive(true);
        w->m_modelHelper->SetAction(kActionStand);
        if (w->m_CharModel) w->m_modelHelper->AttachToCamera(w->m_CharModel->transform(), true, 25, -1);
        // The earlier model is replaced only now, when its successor is ready. The comparison with
        // the new one prevents destroying a model that was delivered twice.
        if (engine::SceneObject* old = rotation->Model(); old != nullptr && old != model.get())
            engine::Object::Destroy(old);
        rotation->SetModel(model.get());
    };
    StartRoutine(m_modelHelper->LoadCharacterAllClosetFunc(styles, std::move(closets), arrived, false));
}

// ---- buttons ----

void WindowUser::ClickFamilyBtn() {
    if (!UIBtnReaction() || !m_FriendData) return;
    const int guild = GuildOf(*m_FriendData);
    // The condition is tested again because the button reflects the moment SetButtonState last
    // ran, and the viewer may have joined a guild since.
    if (guild >= 1 && !ViewerHasGuild()) SendData::luaJoinFamily(guild);
}

void WindowUser::ClickApplyFriendBtn() {
    if (!UIBtnReaction() || !m_FriendData) return;
    if (!IsFriend(m_FriendData->ID)) SendData::luaFriendInvite(m_FriendData->ID);
}

void WindowUser::ClickDeleteFriendBtn() {
    if (!UIBtnReaction() || !m_FriendData) return;
    if (!IsFriend(m_FriendData->ID)) return;
    engine::Ref<WindowUser> self(this);
    // The name is copied for the prompt because the box opens later, when the card may have been
    // replaced.
    const std::string name = UIText::Plain(m_FriendData->Name);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, name](WindowCheck* box) {
        if (box == nullptr) return;
        // The box would call back into this window, so it is closed at once if the window no
        // longer exists.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_DeleteFriend;
        // The confirm handler is attached before InitWindow shows the question; the removal
        // request is sent only from RemoveFriend.
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck(self.get(), &WindowUser::RemoveFriend);
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        engine::Format(Util::GetTextIndex(ETextIndex::eTI_3028_FriendDeleteCheck), name),
                        WindowCheck::ECostType::eCT_None, "", WindowCheck::EBtnType::eBT_YesOrNo);
    });
}

void WindowUser::RemoveFriend(std::any) {
    if (m_FriendData) SendData::luaFriendRemove(m_FriendData->ID);
}

void WindowUser::ClickSendMailBtn() {
    if (!UIBtnReaction() || !m_FriendData) return;
    engine::Ref<WindowUser> self(this);
    // Sharing the card keeps it alive and fixes the recipient at the time of the press, even if
    // SetFriendData stores another one while the mail window loads.
    std::shared_ptr<::FriendData> card = m_FriendData;
    MainUI::LoadWindowUI<WindowMail>(UIName::EUI::window_mail, [self, card](WindowMail* mail) {
        if (mail == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(mail->gameObject());
            return;
        }
        mail->AddressTo(card->ID, card->Name, card->LV, card->Gender, card->Icon);
    });
}

void WindowUser::React(const char* effect, int action) {
    // The window's own loader comes first and the common one is the fallback. A missing loader,
    // effect or model node skips only the effect; the action below still plays.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader != nullptr && m_CharModel) {
        if (ObjectTemplatePtr tpl = loader->FetchEffect(effect)) {
            engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*tpl, m_CharModel->transform());
            if (copy) copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 80));
        }
    }
    if (m_modelHelper) m_modelHelper->SetAction(action);
}

// Three outcomes: a heart already given plays the kiss and sends nothing, no points left plays the
// sad reaction and sends nothing, and otherwise the heart is sent.
void WindowUser::ClickLikeBtn() {
    if (!UIBtnReaction() || !m_FriendData) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    if (HeartGiven(*me, m_FriendData->ID)) {
        if (m_modelHelper) m_modelHelper->SetAction(kActionKiss);
        return;
    }
    if (me->HeartPoint() < 1) {
        React(m_GiveLikeFailName, kActionSad);
        return;
    }
    // The reaction plays at once, without waiting for the server. The numbers are not changed
    // here; they follow when eER_Heart_Update calls UpdateHeart.
    React(m_GiveLikeSuccessName, kActionLiked);
    SendData::luaSendHeart(m_FriendData->ID);
}

}  // namespace TzUI
