/*
 * Runs the player's own profile screen: name, guild, likes, main hero, first team, character model
 * and the paid change of appearance. Awake binds the children through GetChilds, and Init then
 * starts the banner and fills the rest, so the setters depend on references found earlier and skip
 * those that are missing. Models load asynchronously through LoadModel, where m_loadTimes decides
 * which arrival is shown. The create button leads through a message box either to ChangeChar or to
 * the currency shop.
 */
#include "ui/screens/profile/UserUI.h"

#include "assets/IAsyncRequestLoad.h"
#include "core/UtilScene.h"
#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/actors/ModelHelper.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/TriggerRotationModel.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/appearance/CreateUI.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/hero/TriggerAvaterMainHero.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "world/scene/SceneShowHeros.h"

namespace TzUI {

namespace {
// Gives an empty reference when the path does not exist, which is why the callers test each result
// before using it.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}
}  // namespace

UserUI::UserUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// A copy gets its own ModelHelper. OnDestroy calls Destroy on the helper, so a shared one would
// let one screen tear down the other's model.
UserUI::UserUI(const UserUI& other) : MainMenu(other), m_modelHelper(std::make_shared<ModelHelper>()) {}

void UserUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, true, true);
}

void UserUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_GuildText = Find<engine::Text>(root, "bottom/area_info/guild/txt_guild");
    m_User = Find<engine::Text>(root, "bottom/area_name/txt_user");
    if (engine::Ref<engine::SceneObject> img = root->FindChild("bottom/area_model/img_model")) {
        // A component already on the object is reused and one is added only when it is absent; the
        // banner list and its cell below follow the same rule.
        m_TriggerRotationModel = img->GetComponent<TriggerRotationModel>();
        if (!m_TriggerRotationModel) m_TriggerRotationModel = img->AddComponent<TriggerRotationModel>();
    }
    m_GuildHint = root->FindChild("bottom/area_info/guild/txt_format");
    m_CharModel = root->FindChild("bottom/area_model/camera_model");
    m_Like = Find<engine::Text>(root, "bottom/area_info/ownlike/like");
    m_DayLike.clear();
    for (int i = 1; i <= 5; ++i)
        m_DayLike.push_back(Find<engine::Toggle>(root, engine::Format("bottom/area_info/daylike/daylike/img{0:D2}", i)));
    m_TotalLike = Find<engine::Text>(root, "bottom/area_info/totallike/num_totallike");
    m_Avatar = root->FindChild("bottom/area_info/mainhero/avatar");
    m_TeamPos = root->FindChild("bottom/area_team/team/pos");
    engine::Ref<engine::Button> create = Find<engine::Button>(root, "bottom/btn_create");
    // Comparing with the stored button keeps a repeated GetChilds from adding a second listener,
    // which would make one press run CreateBtnClick twice.
    if (create && create != m_BtnCreate) {
        m_BtnCreate = create;
        m_BtnCreate->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &UserUI::CreateBtnClick));
    }
    m_Diamond = Find<engine::Text>(root, "bottom/spend_diamond/num_diamond");
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    // The redesigned avatar template when the window has both.
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    if (engine::Ref<engine::SceneObject> list = root->FindChild("top/element_banner/scroll_banner")) {
        m_BannerLoop = list->GetComponent<BannerLoopTableViewController>();
        if (!m_BannerLoop) m_BannerLoop = list->AddComponent<BannerLoopTableViewController>();
    }
    m_BannerLoopCell = root->FindChild("top/element_banner/scroll_banner/container/cell");
    // The cell template receives its components here, before Init starts the banner list that is
    // given it as m_CellBase.
    if (m_BannerLoopCell) {
        if (!m_BannerLoopCell->GetComponent<ElementBanner>()) m_BannerLoopCell->AddComponent<ElementBanner>();
        if (!m_BannerLoopCell->GetComponent<BannerLoopTableViewCell>())
            m_BannerLoopCell->AddComponent<BannerLoopTableViewCell>();
        if (m_BannerLoop) m_BannerLoop->m_CellBase = m_BannerLoopCell;
    }
}

void UserUI::OnPreLoad(IAsyncRequestLoad& request) {
    request.AddUI(UIName::EUI::element_crew);
    request.AddUI(UIName::EUI::element_avatar);
}

bool UserUI::Init(IRequestAsset& request) {
    (void)request;
    if (m_BannerLoop) {
        m_BannerLoop->m_HideGachaAdElement = false;
        m_BannerLoop->Init();
    }
    SetData();
    SetMainHero();
    SetMainTeam();
    return true;
}

// Only the price and the models are renewed; the name, guild and like counts keep what SetData
// last wrote.
void UserUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_PlayerDataUpdate) return;
    SetDiamond();
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) StartRoutine(LoadModel(me->CharacterStyle()));
    // This routine is started on the MainUI object and not on this screen, since it updates the
    // character in the show scene.
    if (MainUI* manager = MainUI::main()) manager->StartRoutine(SceneShowHeros::UpdateCharModel());
}

void UserUI::OnDestroy() {
    // The model on show is held by the rotation component, so it is destroyed from there before
    // the helper is cleared and the base class finishes.
    if (TriggerRotationModel* rotation = m_TriggerRotationModel.get())
        if (engine::SceneObject* model = rotation->Model()) engine::Object::Destroy(model);
    if (m_modelHelper) m_modelHelper->Destroy();
    MainMenu::OnDestroy();
}

void UserUI::SetData() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    // Guild data is required even for a player without a guild, whose record has an ID below 1. If
    // either object is missing, nothing is filled in and no model load starts.
    if (!me || !guild) return;
    if (m_User) {
        if (m_User->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_User.get(), me->Name());
        else m_User->SetText(me->Name());
    }
    StartRoutine(LoadModel(me->CharacterStyle()));
    SetDiamond();
    const bool hasGuild = guild->ID() >= 1;
    if (m_GuildText) {
        // The guild name and the hint are exclusive: with ID 0 the name is hidden and the hint
        // shown, from ID 1 on the reverse.
        m_GuildText->gameObject()->SetActive(hasGuild);
        if (hasGuild) m_GuildText->SetText(UIText::Plain(guild->Name()));
    }
    if (m_GuildHint) m_GuildHint->SetActive(!hasGuild);
    if (m_Like) m_Like->SetText(std::to_string(me->HeartPoint()));
    for (int i = 0; i < static_cast<int>(m_DayLike.size()); ++i)
        if (m_DayLike[i]) m_DayLike[i]->SetIsOn(i < me->TodayHeart());
    if (m_TotalLike) m_TotalLike->SetText(std::to_string(me->TotalHeart()));
}

// The first change costs 0; once ChangeStyleTimes reaches 1 the price comes from the parameter
// table. A missing character also gives 0.
int UserUI::Price() const {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me || me->ChangeStyleTimes() < 1) return 0;
    return Util::IntParameter(EParamIndex::e230_ChangeStyleCostGem);
}

void UserUI::SetDiamond() {
    if (m_Diamond) m_Diamond->SetText(std::to_string(Price()));
}

void UserUI::SetMainHero() {
    if (!m_ElementAvatarPrefab || !m_Avatar) return;
    engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(m_ElementAvatarPrefab.get(), m_Avatar->transform());
    if (!copy) return;
    copy->SetActive(true);
    m_mainHero = copy->GetComponent<ElementAvatar>();
    if (!m_mainHero) m_mainHero = copy->AddComponent<ElementAvatar>();
    // Filling happens after m_mainHero is set, because UpdateMainHero does nothing without it.
    UpdateMainHero();
    if (!copy->GetComponent<TriggerAvaterMainHero>()) copy->AddComponent<TriggerAvaterMainHero>();
}

void UserUI::SetMainTeam() {
    if (!m_ElementCrewPrefab || !m_TeamPos) return;
    engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_TeamPos->transform());
    if (!row) return;
    row->SetActive(true);
    m_Crew = row->GetComponent<ElementCrew>();
    if (!m_Crew) m_Crew = row->AddComponent<ElementCrew>();
    // The crew row is told which team to show and which avatar template to use before its Init
    // runs.
    m_Crew->TeamID = 0;
    m_Crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
    m_Crew->AvatarShowType = EAvatarShowType::eAST_None;
    m_Crew->TeamShowType = ETeamShowType::eTST_Self;
    m_Crew->Init();
}

void UserUI::UpdateMainHero() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!m_mainHero || !me) return;
    m_mainHero->HeroTampleID = me->MainHero();
    m_mainHero->AvatarShowType = EAvatarShowType::eAST_None;
    m_mainHero->Init(nullptr);
}

// m_loadTimes counts loads whose model is still due, so that of several overlapping loads only the
// last is shown. With two quick calls it stands at 2: the first arrival is discarded and lowers it
// to 1, and the second is then shown and lowers it to 0. The styles are taken by value because the
// routine can suspend while the caller's string goes away.
engine::Routine UserUI::LoadModel(std::string styles) {
    ++m_loadTimes;
    if (ILoadAdapter* loader = MainUI::CommonLoader()) co_await loader->WaitLoading();
    if (!m_modelHelper) co_return;
    m_modelHelper->Destroy();
    engine::Ref<UserUI> self(this);
    // The callback keeps its own share of the helper, so the helper still exists when the model
    // arrives even if the screen has been destroyed.
    std::shared_ptr<ModelHelper> helper = m_modelHelper;
    ModelHelper::Callback arrived = [self, helper](engine::Ref<engine::SceneObject> model) {
        UserUI* screen = self.get();
        TriggerRotationModel* rotation = screen != nullptr ? screen->m_TriggerRotationModel.get() : nullptr;
        // Without the screen or its rotation component nothing would own the new model, so it is
        // destroyed at once.
        if (screen == nullptr || rotation == nullptr) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        if (screen->m_loadTimes > 1) {
            // A later load is on its way: only its model is shown.
            if (model) engine::Object::Destroy(model.get());
        } else {
            if (screen->m_CharModel) helper->AttachToCamera(screen->m_CharModel->transform(), true, 25, -1);
            // The previous model is removed only if it is a different object; otherwise the model
            // about to be shown would be destroyed.
            if (engine::SceneObject* old = rotation->Model(); old != nullptr && old != model.get())
                engine::Object::Destroy(old);
            model->SetActive(true);
            rotation->SetModel(model.get());
        }
        --screen->m_loadTimes;
    };
    StartRoutine(m_modelHelper->LoadCharacterAllClosetFunc(std::move(styles), arrived));
}

// Chooses the message box by price and purse. A first change is free and shows cost "0". After
// that, with a price of 50, a player holding 50 diamonds is asked to confirm the cost, while one
// holding 49 is told that diamonds are short.
void UserUI::CreateBtnClick() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    using W = WindowCheck;
    const int price = Util::IntParameter(EParamIndex::e230_ChangeStyleCostGem);
    W::EWindowType type = W::EWindowType::eWT_CostGem;
    ETextIndex text = ETextIndex::eTI_3152_FreeChangeStyle;
    std::string cost = "0";
    W::EventTriggerCheck yes(this, &UserUI::ChangeChar);
    if (me->ChangeStyleTimes() != 0) {
        cost = std::to_string(price);
        if (me->Diamond() >= price) {
            text = ETextIndex::eTI_3110_ChangeStyle;
        } else {
            type = W::EWindowType::eWT_None;
            text = ETextIndex::eTI_3001_DiamondNotEnough;
            // Confirming now opens the currency shop in place of ChangeChar. The cast names the
            // exact signature, taking std::any, that the handler must have.
            yes = W::EventTriggerCheck(this, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI));
        }
    }
    engine::Ref<UserUI> self(this);
    // Everything the box needs is captured by value, since it arrives after this method may have
    // returned. The cost shown is therefore the one worked out at the press.
    MainUI::LoadWindowUI<W>(UIName::EUI::window_default, [self, type, text, cost, yes](W* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = type;
        // The type and the confirm handler are set before InitWindow lays out the box.
        box->m_EventTriggerCheck = yes;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), W::ETextType::eTT_MidText,
                        Util::GetTextIndex(text), W::ECostType::eCT_Diamond, cost, W::EBtnType::eBT_YesOrNo);
    });
}

// Spends nothing itself: it only opens the creation screen in its change mode, and the carrier is
// ignored.
void UserUI::ChangeChar(std::any carrier) {
    (void)carrier;
    engine::Ref<UserUI> self(this);
    MainUI::LoadUI<CreateUI>(UIName::EUI::ui_create, false, [self](CreateUI* screen) {
        if (screen == nullptr) return;
        // If this screen has gone in the meantime, the creation screen is destroyed and never
        // handed to MainUI.
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        // The mode has to be set before SetUI receives the screen, so that it is handed over as a
        // change of an existing character.
        screen->SetCreateType(CreateUI::ECreateType::eET_ChangeChar);
        MainUI::SetUI(screen);
    });
}

}  // namespace TzUI
