/*
 * Fills one of two raid pages from game tables and the running stage. The openers store the page
 * type and its data first; Init then runs SetData, which shows one page root, hides the other and
 * fills the visible one. Both pages resolve a boss row into m_bioData and bring its model to
 * PlaceModel, either directly or through the LoadModel routine. PlaceModel relies on m_bioData for
 * the texture and hands the model to m_model01, which holds one model at a time until OnDestroy.
 * The buttons lead on to the invitation, the raid list, the result screen or the end of the stage.
 */
#include "ui/screens/social/BeFallUI.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/player/FriendDB.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/ObjectTemplate.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "presentation/actors/ModelHelper.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/adventure/AdventureScreensLink.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/ElementRaid.h"
#include "ui/screens/social/SocialNodes.h"
#include "world/scene/SceneCommonTool.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// Depth and height of the model before its camera: fixed on the raid end page, and the fallback
// for a zero offset on the raid found page.
constexpr float kModelDepth = 40.0f;
constexpr float kModelHeight = -1.0f;

const BioQueryRow* BioRow(int id) {
    const BioQueryTable* bios = QueryDB::Biology();
    return bios != nullptr ? bios->GetDataByID(id) : nullptr;
}

const ActivitiesQueryRow* ActivityRow(int id) {
    const ActivitiesQueryTable* activities = QueryDB::Activities();
    return activities != nullptr ? activities->GetDataByID(id) : nullptr;
}

// The boss of the running stage: its scene's monster team's boss.
const BioQueryRow* StageBoss() {
    // Each lookup depends on the one before, so a missing table or row anywhere in the chain gives
    // null.
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(Service<IBattleStage>::Get().StageSceneID()) : nullptr;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* team = scene != nullptr && teams != nullptr ? teams->GetDataByID(scene->m_monsterTeam) : nullptr;
    return team != nullptr ? BioRow(team->m_BossID) : nullptr;
}

// The text-index format of a score line, or none.
engine::Ref<ReadTextIndex> FormatOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetComponent<ReadTextIndex>() : engine::Ref<ReadTextIndex>();
}

}  // namespace

BeFallUI::BeFallUI() : m_model01(std::make_shared<ModelHelper>()) {}
// A copy gets a helper of its own; sharing one would let either screen's OnDestroy take down the
// other's model.
BeFallUI::BeFallUI(const BeFallUI& other) : MainMenu(other), m_model01(std::make_shared<ModelHelper>()) {}

std::string BeFallUI::ShareText(int damage, float maxHp) {
    float share = 0.0f;
    // An empty string tells the caller that there is no share to write, which differs from a share
    // of 0.00.
    if (!ElementRaid::Share(static_cast<float>(damage), maxHp, share)) return std::string();
    return engine::Format("{0:F2}", share);
}

void BeFallUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    m_RaidStart = root->FindChild("raid/bossbattle");
    m_TxtName = social::Find<engine::Text>(root, "raid/bossbattle/txt_name");
    m_RaidModel = root->FindChild("raid/bossbattle/area_model/camera_model");
    m_BtnInvite = social::Find<engine::Button>(root, "raid/bossbattle/btn_invite");
    m_BtnConfirm = social::Find<engine::Button>(root, "raid/bossbattle/btn_confirm");
    m_RaidEnd = root->FindChild("raid/end");
    m_RaidEndModel = root->FindChild("raid/end/area_model/camera_model");
    m_TeamPos = root->FindChild("raid/end/area_info/area_hero/team_pos");
    m_Score1 = social::Find<engine::Text>(root, "raid/end/area_info/num_score01");
    m_Score2 = social::Find<engine::Text>(root, "raid/end/area_info/num_score02");
    m_BtnCloseRaidEnd = social::Find<engine::Button>(root, "raid/end/btn_close");
    m_ElementCrewPrefab = root->FindChild("clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
    if (m_BtnInvite) m_BtnInvite->onClick.AddListener(L(this, &BeFallUI::RaidInviteFriend));
    if (m_BtnConfirm) m_BtnConfirm->onClick.AddListener(L(this, &BeFallUI::RaidGoChallenge));
    if (m_BtnCloseRaidEnd) m_BtnCloseRaidEnd->onClick.AddListener(L(this, &BeFallUI::RaidEnd));
    SetMenuShow(false, false, false, false, false);
}

void BeFallUI::OnDestroy() {
    // Releases the held model, including one that was attached to the helper but never placed
    // before a camera.
    if (m_model01) m_model01->Destroy();
    MainMenu::OnDestroy();
}

bool BeFallUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

bool BeFallUI::CheckIsBack() {
    // On the raid found page going back is answered here by opening the result screen, and false
    // keeps the caller from closing this one as well. The raid end page leaves the closing to the
    // caller.
    if (m_PageType != EBFT_Raid) return true;
    OpenReward();
    return false;
}

void BeFallUI::SetRaidFound(UI& screen, int activityID, int endTime) {
    // Any other kind of screen is left untouched.
    auto* befall = dynamic_cast<BeFallUI*>(&screen);
    if (befall == nullptr) return;
    befall->m_ActivityID = activityID;
    befall->m_EndTime = endTime;
    befall->m_PageType = EBFT_Raid;
}

void BeFallUI::ShowRaidEnd(bool familyBattle) {
    MainUI::LoadUI<BeFallUI>(EUI::ui_befall, false, [familyBattle](BeFallUI* screen) {
        if (screen == nullptr) return;
        // Page and battle kind are set before SetUI, since SetData chooses what to show and fill
        // from them.
        screen->m_PageType = EBFT_RaidEnd;
        screen->m_RaidEndType = familyBattle ? ERET_FamilyBattle : ERET_FriendBattle;
        MainUI::SetUI(screen);
    });
}

void BeFallUI::SetData() {
    switch (m_PageType) {
        case EBFT_Raid:
            social::Show(m_RaidStart.get(), true);
            social::Show(m_RaidEnd.get(), false);
            SetRaidFoundData();
            break;
        case EBFT_RaidEnd:
            social::Show(m_RaidStart.get(), false);
            social::Show(m_RaidEnd.get(), true);
            SetRaidEndData();
            break;
    }
}

void BeFallUI::SetRaidFoundData() {
    // Without an activity row m_bioData keeps its earlier value; with one, a missing boss row
    // makes it null and the page stays without name and model.
    if (const ActivitiesQueryRow* activity = ActivityRow(m_ActivityID)) m_bioData = BioRow(activity->m_ExtraInfo1);
    if (m_bioData == nullptr) return;
    social::SetText(m_TxtName.get(), std::string(m_bioData->m_Name));
    StartRoutine(LoadModel(std::string(m_bioData->m_Icon), true));
}

void BeFallUI::SetRaidEndData() {
    const BioQueryRow* boss = StageBoss();
    if (boss == nullptr) return;
    // Stored before any model is requested, because PlaceModel takes the texture variant from it.
    m_bioData = boss;
    switch (m_RaidEndType) {
        case ERET_FamilyBattle: {
            if (m_Score2) social::Show(m_Score2->gameObject(), false);
            // The score's wording comes from the text's own ReadTextIndex component; without that
            // component the text stays as it is. A missing battle is written as 0 damage.
            if (engine::Ref<ReadTextIndex> format = FormatOf(m_Score1)) {
                TzTurnBattle::BattleStageSubject* stage = TzTurnBattle::BattleStageAdapt::StageSubject();
                TzTurnBattle::SBattlePrePareData* battle = stage != nullptr ? stage->CurrentBattle() : nullptr;
                m_Score1->SetText(engine::Format(format->GetTextIndex(), battle != nullptr ? battle->GetTotalDamge() : 0));
            }
            ILoadAdapter* loader = MainUI::CommonLoader();
            // The guild page clones a template fetched on the spot, while the friend page waits
            // for LoadModel; both models end up in PlaceModel.
            if (ObjectTemplatePtr prefab = loader != nullptr ? loader->FetchBio(std::string(boss->m_Icon)) : nullptr)
                PlaceModel(engine::ObjectTemplate::Instantiate(*prefab), m_RaidEndModel.get(), false);
            SetTeam(9);  // eTT_FamilyBattle
            break;
        }
        case ERET_FriendBattle: {
            const MonsterDataQueryTable* levels = QueryDB::MonsterData();
            const MonsterDataRow* level = levels != nullptr ? levels->GetDataByID(boss->m_Lv) : nullptr;
            if (m_Score1) social::Show(m_Score1->gameObject(), false);
            engine::Ref<ReadTextIndex> format = FormatOf(m_Score2);
            FriendDB* friends = CharacterManager::GetFriendDB();
            if (format && level != nullptr && friends != nullptr) {
                // The level row gives the base HP for the boss's type and m_Hp scales it as a
                // percentage: a base of 2000 with m_Hp 150 gives 2000 * 150 / 100 = 3000.
                const float maxHp =
                    static_cast<float>(level->GetAttr(boss->m_BioType, MonsterDataRow::EAttr::eHp)) * static_cast<float>(boss->m_Hp) / 100.0f;
                const std::string share = ShareText(friends->FriendBattleDamage(), maxHp);
                if (!share.empty()) m_Score2->SetText(engine::Format(format->GetTextIndex(), share));
            }
            StartRoutine(LoadModel(std::string(boss->m_Icon), false));
            SetTeam(6);  // eTT_FriendBattle
            break;
        }
    }
}

void BeFallUI::SetTeam(int teamID) {
    if (!m_ElementCrewPrefab || !m_TeamPos) return;
    engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_TeamPos->transform());
    if (!row) return;
    row->SetActive(true);
    // The row's component is set up completely before Init, the last call: team, avatar prefab and
    // display modes first.
    engine::Ref<ElementCrew> crew = social::Ensure<ElementCrew>(*row);
    crew->TeamID = teamID;
    crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
    crew->AvatarShowType = EAvatarShowType::eAST_None;
    crew->TeamShowType = ETeamShowType::eTST_Self;
    crew->Init();
}

// The icon is taken by value because the routine can outlive the caller's string.
engine::Routine BeFallUI::LoadModel(std::string icon, bool raidFound) {
    m_MonsterIcon = icon;
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) co_return;
    // Only plain values go into the routine: the callback finds the screen and its camera again.
    const int screenID = gameObject()->GetInstanceID();
    co_await loader->RequestBiology(icon, true, [screenID, raidFound](engine::Ref<engine::SceneObject> model) {
        BeFallUI* screen = MainUI::GetUI<BeFallUI>(EUI::ui_befall);
        // The model may arrive after the screen has closed or been replaced by a new instance. The
        // instance ID tells these apart, and a model that no longer has a screen is destroyed here
        // so that it does not linger.
        if (screen == nullptr || screen->gameObject()->GetInstanceID() != screenID || !screen->m_model01) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        screen->PlaceModel(model, (raidFound ? screen->m_RaidModel : screen->m_RaidEndModel).get(), raidFound);
    });
}

// Takes over the model: it ends up either held by m_model01 or destroyed. Without a model the one
// already held stays.
void BeFallUI::PlaceModel(engine::Ref<engine::SceneObject> model, engine::SceneObject* camera, bool raidFound) {
    if (!model || !m_model01) return;
    if (m_bioData != nullptr)
        if (ILoadAdapter* loader = MainUI::CommonLoader()) {
            std::string variant;
            float scale = 1.0f;
            const std::string name = ResourceLoader::BiologyName(std::string(m_bioData->m_Icon), variant, scale);
            // The icon name is split into a base name and a variant, and the variant selects the
            // texture put on the model.
            loader->SetBioTexture(model, name, variant);
        }
    // The former model goes before the new one is attached, so the helper never holds two.
    m_model01->Destroy();
    m_model01->Attach(model.get());
    if (m_model01->GetGameObj() == nullptr) {
        engine::Object::Destroy(model.get());  // a model without an animator cannot be shown
        return;
    }
    m_model01->InitAction();
    m_model01->SetAction(1);
    // Without a camera the model stays with the helper and is released with it.
    if (camera == nullptr) return;
    if (!raidFound) {
        m_model01->AttachToCamera(camera->transform(), true, kModelDepth, kModelHeight);
        // Only the guild battle's model is set back to scale 1, after the attachment so that this
        // scale is the one that remains.
        if (m_RaidEndType == ERET_FamilyBattle) model->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    const ActivitiesQueryRow* activity = ActivityRow(m_ActivityID);
    if (activity == nullptr) return;  // held, not placed
    // Each offset falls back by itself: a Z of 0 with a Y of 2 places the model at depth 40 and
    // height 2.
    const float depth = activity->m_ModelOffsetZ == 0.0f ? kModelDepth : activity->m_ModelOffsetZ;
    const float height = activity->m_ModelOffsetY == 0.0f ? kModelHeight : activity->m_ModelOffsetY;
    m_model01->AttachToCamera(camera->transform(), true, depth, height);
}

void BeFallUI::RaidInviteFriend() {
    engine::Ref<BeFallUI> self(this);
    MainUI::LoadWindowUI<WindowDisplay>(EUI::window_display, [self](WindowDisplay* window) {
        if (window == nullptr) return;
        // The window loads through a callback, so this screen may be gone by then; the window is
        // removed instead of being shown without its activity and end time.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->ContenType = WindowDisplay::EDisplayCotentType::eDCT_FriendBattle;
        window->ActivityID = self->m_ActivityID;
        window->EndTime = self->m_EndTime;
        window->Init();
    });
}

void BeFallUI::InviteFriend() {
    if (m_BtnInvite) m_BtnInvite->SetInteractable(false);
    OpenReward();
}

void BeFallUI::OpenReward() {
    // Names this screen as the one to delete before the result screen is requested, so the request
    // finds the hand-over already arranged.
    MainUI::SetUIPreDeleteUI(EUI::ui_befall);
    AdventureScreensLink::ShowMapReward(SceneCommonTool::GetMapType(Service<IBattleStage>::Get().StageSceneType()));
}

void BeFallUI::RaidGoChallenge() {
    MainUI::SetUIPreDeleteUI(EUI::ui_shift);
    ClickRaidButton();
}

void BeFallUI::RaidEnd() {
    // The stage end is announced while this screen still exists; closing comes last because the
    // object may not outlive it.
    EventNote::Invoke(EventKeys::STAGE_END, 0.0f);
    MainUI::OnDestroyTopUI(true, true);
}

}  // namespace TzUI
