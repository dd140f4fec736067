/*
 * Runs the page before and after a player-versus-player fight, driven by m_PageType. SetData is
 * the hub: it hides both pages, shows the one that fits and starts its work. A start page fills
 * both sides, loads the two models and schedules StartFight or StartDuel by name. When the game
 * comes back from the battle, Refresh turns the start page into its end page and runs SetData
 * again. The end page reads the result from the PvP store, and its close button waits for flags
 * that LoadModel sets as models arrive. Index 0 is the player and index 1 the opponent in the side
 * arrays.
 */
#include "ui/screens/social/PvpTransitionUI.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvpDB.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilCharacterStyle.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;
using Page = PvpTransitionUI::EPVPTransitionType;

constexpr const char* kWinEffect = "s70049";
constexpr const char* kLoseEffect = "s70050";
// Model actions for the end page. LoadModel takes 0 as "set no action", so an action that should
// play must not be 0.
constexpr int kActionWin = 808;
constexpr int kActionLose = 807;
constexpr int kActionDraw = 1;

PvpDB* Pvp() { return pvp::Store(); }

// Gives null when the database, the character store or the team is missing. Callers pass that on
// to StyleOf and ClosetOf, which turn it into an empty style and a list of zeros.
std::shared_ptr<BioHeroPlayerData> HeroTeam(EHeroTeamUsage usage) {
    CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    return store != nullptr ? store->GetBioHeroData(usage) : nullptr;
}

using pvp::TierRow;

std::string StyleOf(const std::shared_ptr<BioHeroPlayerData>& p) {
    if (!p) return std::string();
    return Util::CharacterStyle(p->m_Gender, p->m_FaceStyle, p->m_EyesColor, p->m_HairStyle, p->m_HairColor,
                                p->m_closet_id[2]);
}

// Without a team the list still holds four entries, all 0, instead of being empty.
std::vector<int> ClosetOf(const std::shared_ptr<BioHeroPlayerData>& p) {
    if (!p) return std::vector<int>(4, 0);
    return std::vector<int>(p->m_closet_id.begin(), p->m_closet_id.end());
}

void Set(const engine::Ref<engine::Text>& text, const std::string& value) { social::SetText(text.get(), value); }

// The sign of this number decides the outcome for the whole end page: above 0 is a win, below 0 a
// loss, 0 a draw. A missing store gives 0 and so shows as a draw.
int PointChange() {
    PvpDB* pvp = Pvp();
    return pvp != nullptr ? pvp->PvpPointChange() : 0;
}

}  // namespace

PvpTransitionUI::PvpTransitionUI() { RegisterMethods(); }

// SetData passes these names to Invoke as strings, so a renamed method must be changed in both
// places. The copy constructor calls this too, so that a copied screen has its own registrations.
void PvpTransitionUI::RegisterMethods() {
    RegisterMethod("StartFight", &PvpTransitionUI::StartFight);
    RegisterMethod("StartDuel", &PvpTransitionUI::StartDuel);
}

void PvpTransitionUI::Open(engine::Ref<engine::Component> opener, EPVPTransitionType page) {
    MainUI::LoadUI<PvpTransitionUI>(EUI::ui_pvp_transition, false, [opener, page](PvpTransitionUI* screen) {
        if (screen == nullptr) return;
        // The load ends later, and the opener may be gone by then. The screen was not shown yet,
        // so its object is simply destroyed.
        if (!opener) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        // The page has to be in place before the screen is set, because SetData picks its branch
        // from it and the default is the arena start page.
        screen->m_PageType = page;
        MainUI::SetUI(screen);
    });
}

void PvpTransitionUI::Awake() {
    MainMenu::Awake();
    // Both helpers must exist before a page starts its models, since LoadModel calls into them
    // without a null check.
    m_model01 = std::make_shared<ModelHelper>();
    m_model02 = std::make_shared<ModelHelper>();
    GetChilds();
    // Both pages stay hidden until SetData knows which one to show.
    social::Show(m_Start.get(), false);
    social::Show(m_End.get(), false);
    SetMenuShow(false, false, false, true, false);
}

// Resolves the nodes by path, so these strings must match the screen's template. Side k uses the
// number k + 1: for k = 0 the rank text is "pvp/start/area_info01/txt_rank01", for k = 1 it is
// "pvp/start/area_info02/txt_rank02".
void PvpTransitionUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Start = root->FindChild("pvp/start");
    m_End = root->FindChild("pvp/end");
    const char* rankNames[] = {"txt_rank01", "txt_rank02"};
    const char* userNames[] = {"txt_user01", "txt_user02"};
    const char* scoreNames[] = {"num_score01", "num_score02"};
    for (int k = 0; k < 2; ++k) {
        const std::string area = "area_info0" + std::to_string(k + 1) + "/";
        const std::string model = "area_model0" + std::to_string(k + 1) + "/camera_model";
        Side& start = m_StartSides[k];
        start.icon = social::Find<engine::Image>(root, "pvp/start/" + area + "img_class/icon_class01");
        start.rank = social::Find<engine::Text>(root, "pvp/start/" + area + rankNames[k]);
        start.user = social::Find<engine::Text>(root, "pvp/start/" + area + userNames[k]);
        start.score = social::Find<engine::Text>(root, "pvp/start/" + area + scoreNames[k]);
        start.crew = root->FindChild("pvp/start/" + area + "element_crew");
        start.anchor = root->FindChild("pvp/start/" + model);
        // The end page has no score text and no crew per side, so those two references stay empty
        // here.
        Side& end = m_EndSides[k];
        end.icon = social::Find<engine::Image>(root, "pvp/end/" + area + "img_class/icon_class01");
        end.rank = social::Find<engine::Text>(root, "pvp/end/" + area + rankNames[k]);
        end.user = social::Find<engine::Text>(root, "pvp/end/" + area + userNames[k]);
        end.anchor = root->FindChild("pvp/end/" + model);
    }
    m_ImgWin = root->FindChild("pvp/end/img_win");
    m_ImgLose = root->FindChild("pvp/end/img_lose");
    m_ImgDraw = root->FindChild("pvp/end/img_draw");
    m_TxtPlus = root->FindChild("pvp/end/area_info/txt_plus");
    m_NumPlus = social::Find<engine::Text>(root, "pvp/end/area_info/num_plus");
    m_TxtScore = root->FindChild("pvp/end/area_info/txt_score");
    m_NumScore = social::Find<engine::Text>(root, "pvp/end/area_info/num_score");
    m_BtnClose = social::Find<engine::Button>(root, "pvp/end/btn_close");
    if (m_BtnClose) m_BtnClose->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &PvpTransitionUI::BackBtnClick));
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "clone_gameobj/element_avatar", true);
}

// The helpers are released before the base class tears down the screen. They are null if Awake did
// not run.
void PvpTransitionUI::OnDestroy() {
    if (m_model01) m_model01->Destroy();
    if (m_model02) m_model02->Destroy();
    MainMenu::OnDestroy();
}

bool PvpTransitionUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

void PvpTransitionUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_BackMainScene) {
        // Only start pages change here. A screen already on an end page keeps it and is just
        // filled again.
        if (m_PageType == Page::ePVPTT_Start) m_PageType = Page::ePVPTT_End;
        else if (m_PageType == Page::ePVPTT_DuelStart) m_PageType = Page::ePVPTT_DuelEnd;
        SetData();
    } else if (refreshType == ERefresh::eER_BackRefresh) {
        SetData();
    }
}

// Can run more than once on one screen, as Refresh calls it too. A repeated start page schedules
// the launch again, and m_GoFight keeps the second call from launching twice. A page value outside
// the four cases leaves both pages hidden.
void PvpTransitionUI::SetData() {
    social::Show(m_Start.get(), false);
    social::Show(m_End.get(), false);
    switch (m_PageType) {
        case Page::ePVPTT_Start:
        case Page::ePVPTT_DuelStart:
            social::Show(m_Start.get(), true);
            SetPvpStartData();
            // The launch is on a timer and does not wait for the models, which load in their own
            // routine.
            Invoke(m_PageType == Page::ePVPTT_Start ? "StartFight" : "StartDuel", kFaceToFaceSeconds);
            return;
        case Page::ePVPTT_End:
            AudioMgr::StatusChange(EAudioMgrStatusName::UI, false, 0.5f);
            social::Show(m_End.get(), true);
            SetPvpEndData();
            // Only the arena end page asks for the rank-up message; a duel end skips it.
            TipRankUp();
            return;
        case Page::ePVPTT_DuelEnd:
            AudioMgr::StatusChange(EAudioMgrStatusName::UI, false, 0.5f);
            social::Show(m_End.get(), true);
            SetDuelEndData();
            return;
        default: return;
    }
}

// A null row clears the text and hides the icon, so nothing stays over from an earlier fill. With
// a row but no IALoader the icon is shown and no image is requested for it.
void PvpTransitionUI::SetTier(const Side& side, const PvpQueryRow* row) {
    // A tier without a row (tier 0) shows no tier.
    Set(side.rank, row != nullptr ? Util::GetTextIndex(static_cast<ETextIndex>(row->m_Name)) : std::string());
    if (!side.icon) return;
    social::Show(side.icon->gameObject(), row != nullptr);
    if (row != nullptr && IALoader != nullptr) IALoader->RequestIcon(row->m_Image.view(), side.icon);
}

void PvpTransitionUI::AddCrew(const Side& side, int showType) {
    // A side without a crew node is skipped.
    if (!side.crew) return;
    engine::Ref<ElementCrew> crew = social::Ensure<ElementCrew>(*side.crew);
    crew->TeamID = 10;
    crew->ElementAvatarPrefab = m_ElementAvatarPrefab;
    crew->AvatarShowType = EAvatarShowType::eAST_None;
    crew->TeamShowType = static_cast<ETeamShowType>(showType);
    crew->Init();
}

// Fills the start page from two sources: names, styles and closets of the opponent come from the
// stored hero team, while points and tier come from the ranking match record.
void PvpTransitionUI::SetPvpStartData() {
    PvpDB* pvp = Pvp();
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    const PvpQueryRow* ownRow = TierRow(own);
    // A row found here is taken as proof that own exists, and with it pvp; the code below uses
    // both without checking again. Without a row the names, models and crews are all left out.
    if (ownRow == nullptr) {
        engine::Log::Warning("[ERROR] GetPvpQueryRow failed !");
        return;
    }
    const Side& self = m_StartSides[0];
    Set(self.user, UIText::Plain(own->m_Name));
    Set(self.score, std::to_string(own->m_BasePoint));
    SetTier(self, ownRow);
    const std::shared_ptr<BioHeroPlayerData> selfTeam = HeroTeam(eHTU_SlefPvp);
    const std::shared_ptr<BioHeroPlayerData> enemyTeam = HeroTeam(eHTU_Pvp);
    const Side& enemy = m_StartSides[1];
    Set(enemy.user, enemyTeam ? UIText::Plain(enemyTeam->m_Name) : std::string());
    const std::shared_ptr<PvPRankingData> match = pvp->PvPRankingMatchData();
    // An opponent without a match record, or with ranking 0, has no standing to show. The player's
    // own points and tier are used for that side instead.
    if (match && match->m_Ranking != 0) {
        Set(enemy.score, std::to_string(match->m_Point));
        SetTier(enemy, TierRow(match));
    } else {
        Set(enemy.score, std::to_string(own->m_Point));
        SetTier(enemy, ownRow);
    }
    StartRoutine(StartModels(StyleOf(selfTeam), ClosetOf(selfTeam), StyleOf(enemyTeam), ClosetOf(enemyTeam)));
    AddCrew(self, static_cast<int>(ETeamShowType::eTST_PvpAttack));
    AddCrew(enemy, static_cast<int>(ETeamShowType::eTST_PvpDefend));
}

// Loads one model into a helper, hangs it before the anchor's camera and reports success through
// `loaded`. The start page passes a null `loaded` and action 0, as it has no button to release and
// no pose to set. The end page passes one of its two flags, which must then be a member of this
// screen.
engine::Routine PvpTransitionUI::LoadModel(std::shared_ptr<ModelHelper> helper, std::string style,
                                            std::vector<int> closet, engine::Ref<engine::SceneObject> anchor,
                                            int action, bool* loaded) {
    // The helper is reused between the start and the end page, so the model it holds goes first.
    helper->Destroy();
    // The screen can be destroyed while the load is running. This reference shows whether it still
    // exists, which the bare `this` pointer cannot.
    engine::Ref<PvpTransitionUI> self(this);
    bool arrived = false;
    ModelHelper::Callback placed = [self, helper, anchor, action, &arrived](engine::Ref<engine::SceneObject> model) {
        // A model that arrives after the screen has gone has no owner left, so it is destroyed
        // here. `arrived` then stays false.
        if (!self || !model) {
            if (model) engine::Object::Destroy(model.get());
            return;
        }
        arrived = true;
        if (action != 0) helper->SetAction(action);
        if (anchor) helper->AttachToCamera(anchor->transform(), true, 25, -1);
    };
    co_await helper->LoadCharacterAllClosetFunc(std::move(style), std::move(closet), placed, false);
    // `loaded` points into the screen, so the screen must be checked before anything is written
    // through it. A model that did not arrive leaves the flag false.
    if (!self || !arrived || loaded == nullptr) co_return;
    *loaded = true;
    CheckClose();
}

engine::Routine PvpTransitionUI::StartModels(std::string selfStyle, std::vector<int> selfCloset,
                                             std::string enemyStyle, std::vector<int> enemyCloset) {
    engine::Log::Warning("PvpStartLoadModel self_styles " + selfStyle);
    engine::Log::Warning("PvpStartLoadModel enemy_styles " + enemyStyle);
    // The models load one after the other: the opponent's load begins when the player's has ended,
    // whether or not a model came of it.
    co_await LoadModel(m_model01, std::move(selfStyle), std::move(selfCloset), m_StartSides[0].anchor, 0, nullptr);
    co_await LoadModel(m_model02, std::move(enemyStyle), std::move(enemyCloset), m_StartSides[1].anchor, 0, nullptr);
}

void PvpTransitionUI::StartFight() {
    // The latch is set before the tier check below, so a failed check also uses up this screen's
    // single launch.
    if (m_GoFight) return;
    m_GoFight = true;
    PvpDB* pvp = Pvp();
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    if (TierRow(own) == nullptr) {
        engine::Log::Error(engine::Format(" GetPvpQueryRow failed !!, Group {0} Star {1}", own ? own->m_Group : 0,
                                          own ? own->m_Star : 0));
        return;
    }
    // The page is read when the timer fires, not when it was set. If it has turned to an end page
    // by then, nothing is launched.
    if (m_PageType == Page::ePVPTT_DuelStart) Launch(true);
    else if (m_PageType == Page::ePVPTT_Start) Launch(false);
}

// Shares the latch with StartFight, so the two together launch at most once. Unlike StartFight it
// does not look at the player's tier.
void PvpTransitionUI::StartDuel() {
    if (m_GoFight) return;
    m_GoFight = true;
    Launch(true);
}

void PvpTransitionUI::Launch(bool duel) { pvp::LaunchStoredMode(duel, duel ? "Duel Strategy Faild" : "PVP Strategy Faild"); }

// The change picks sounds, banner and colour, while the number shown is the separate
// PvpPointResult. The two sounds split at different points: a change of 0 plays "bgm_010" as a
// loss does, but "uisound70020" as a win does.
void PvpTransitionUI::ResultDecision() {
    const int change = PointChange();
    PvpDB* pvp = Pvp();
    const int result = pvp != nullptr ? pvp->PvpPointResult() : 0;
    AudioMgr::PlayOneShot(change > 0 ? "bgm_009" : "bgm_010");
    AudioMgr::PlayOneShot(change < 0 ? "uisound70021" : "uisound70020");
    social::Show(m_ImgWin.get(), change > 0);
    social::Show(m_ImgLose.get(), change < 0);
    social::Show(m_ImgDraw.get(), change == 0);
    // Only a gain gets a written plus sign: a result of 12 reads "+12". Otherwise the number
    // stands as it is, with whatever sign it has.
    Set(m_NumPlus, change > 0 ? engine::Format("<color=#CF6D86FF>+{0}</color>", result)
                              : engine::Format("<color=#9BDBD7FF>{0}</color>", result));
}

// A missing record clears that side's name and tier. Here the opponent's name comes from the match
// record, not from the hero team as on the start page.
void PvpTransitionUI::EndSides() {
    PvpDB* pvp = Pvp();
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    const std::shared_ptr<PvPRankingData> match = pvp != nullptr ? pvp->PvPRankingMatchData() : nullptr;
    Set(m_EndSides[0].user, own ? UIText::Plain(own->m_Name) : std::string());
    SetTier(m_EndSides[0], TierRow(own));
    Set(m_EndSides[1].user, match ? UIText::Plain(match->m_Name) : std::string());
    SetTier(m_EndSides[1], TierRow(match));
}

void PvpTransitionUI::StartModelRoutine(bool end) {
    const std::shared_ptr<BioHeroPlayerData> selfTeam = HeroTeam(eHTU_SlefPvp);
    const std::shared_ptr<BioHeroPlayerData> enemyTeam = HeroTeam(eHTU_Pvp);
    if (end) {
        // The button is disabled before the routine starts. The other way round, this line could
        // undo the release that CheckClose gives.
        if (m_BtnClose) m_BtnClose->SetInteractable(false);
        StartRoutine(EndModels(StyleOf(selfTeam), ClosetOf(selfTeam), StyleOf(enemyTeam), ClosetOf(enemyTeam)));
    }
}

void PvpTransitionUI::SetPvpEndData() {
    ResultDecision();
    EndSides();
    PvpDB* pvp = Pvp();
    const std::shared_ptr<PvPRankingData> own = pvp != nullptr ? pvp->PvPRankingData() : nullptr;
    Set(m_NumScore, std::to_string(own ? own->m_Point : 0));
    StartModelRoutine(true);
}

void PvpTransitionUI::SetDuelEndData() {
    ResultDecision();
    EndSides();
    // ResultDecision has just filled the points text, so hiding has to come after it. A duel shows
    // neither the change nor the total.
    social::Show(m_TxtPlus.get(), false);
    if (m_NumPlus) social::Show(m_NumPlus->gameObject(), false);
    social::Show(m_TxtScore.get(), false);
    if (m_NumScore) social::Show(m_NumScore->gameObject(), false);
    StartModelRoutine(true);
}

// Loads both posed models first, then the two effects, and puts each effect on its side.
engine::Routine PvpTransitionUI::EndModels(std::string selfStyle, std::vector<int> selfCloset,
                                           std::string enemyStyle, std::vector<int> enemyCloset) {
    // Old flags from an earlier fill would let CheckClose release the button after the first
    // model, so both are reset before loading.
    m_PvpEndmodel01 = false;
    m_PvpEndmodel02 = false;
    const int change = PointChange();
    // The sides get mirrored actions. A change of 15 gives the player 808 and the opponent 807, a
    // change of -15 swaps them, and 0 gives both 1.
    const int selfAction = change > 0 ? kActionWin : change < 0 ? kActionLose : kActionDraw;
    const int enemyAction = change > 0 ? kActionLose : change < 0 ? kActionWin : kActionDraw;
    co_await LoadModel(m_model01, std::move(selfStyle), std::move(selfCloset), m_EndSides[0].anchor, selfAction,
                       &m_PvpEndmodel01);
    co_await LoadModel(m_model02, std::move(enemyStyle), std::move(enemyCloset), m_EndSides[1].anchor, enemyAction,
                       &m_PvpEndmodel02);
    // Both loads have ended by now, so the exits below cost only the effects and not the close
    // button.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader == nullptr) co_return;
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    if (!batch) co_return;
    batch->AddEffect(kWinEffect);
    batch->AddEffect(kLoseEffect);
    co_await engine::EndOfFrame{};
    // The batch stays held here; the wait only looks at it.
    const IAsyncRequestLoad* pending = batch.get();
    co_await engine::WaitUntil([pending] { return pending->IsReady(); });
    // An effect made by an earlier run is kept and only placed again. A failed fetch leaves the
    // slot empty, which `place` skips.
    const auto create = [loader](engine::Ref<engine::SceneObject>& slot, const char* name) {
        if (slot) return;
        if (std::shared_ptr<const nlohmann::json> asset = loader->FetchEffect(name))
            slot = engine::ObjectTemplate::Instantiate(*asset);
    };
    create(WinEffectObj, kWinEffect);
    create(LoseEffectObj, kLoseEffect);
    // A draw has no winning side, so no effect is placed.
    if (change == 0) co_return;
    const auto place = [](const engine::Ref<engine::SceneObject>& effect, const engine::Ref<engine::SceneObject>& anchor,
                          float y) {
        if (!effect || !anchor) return;
        // The order matters: the effect takes the anchor's position, becomes its child, and is
        // then moved by y and by 40 on the z axis.
        effect->transform()->SetPosition(anchor->transform()->position());
        effect->transform()->SetParent(anchor->transform(), true);
        effect->transform()->Translate(engine::Vector3(0.0f, y, 40.0f), true);
    };
    // With a change of 15 the winner is 0 and the loser 1 - 0 = 1. With -15 the winner is 1 and
    // the loser 0.
    const int winner = change > 0 ? 0 : 1;
    place(WinEffectObj, m_EndSides[winner].anchor, -0.5f);
    place(LoseEffectObj, m_EndSides[1 - winner].anchor, -1.0f);
}

// LoadModel calls this after each end model that arrives. The first call finds the other flag
// still false and does nothing; the second releases the button.
void PvpTransitionUI::CheckClose() {
    if (m_PvpEndmodel01 && m_PvpEndmodel02 && m_BtnClose) m_BtnClose->SetInteractable(true);
}

// Without a table or a record the message still opens, with an empty icon name and text index 0.
void PvpTransitionUI::TipRankUp() {
    PvpDB* pvp = Pvp();
    if (pvp == nullptr || !pvp->PvpRankUp()) return;
    const std::shared_ptr<PvPRankingData> own = pvp->PvPRankingData();
    std::string icon;
    int textIndex = 0;
    const PvpQueryTable* table = QueryDB::Pvp();
    if (table != nullptr && own)
        table->GetRankIcon(static_cast<EPvpRankType>(own->m_Group), own->m_Star, icon, textIndex);
    engine::Ref<PvpTransitionUI> self(this);
    // The window loads later, so icon and text index are captured as copies. If the screen has
    // gone meanwhile, the window is closed again unfilled.
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, icon, textIndex](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_PvpRankUp;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_873_PvpRankUp), WindowCheck::ETextType::eTT_TopText,
                        engine::Format(Util::GetTextIndex(ETextIndex::eTI_874_PvpRankUpMsg),
                                       Util::GetTextIndex(static_cast<ETextIndex>(textIndex))),
                        WindowCheck::ECostType::eCT_PvpRank, std::string(), WindowCheck::EBtnType::eBT_Yes);
        if (engine::SceneObject* variable = box->GetVariableObject())
            if (engine::Ref<engine::Image> image = variable->GetComponent<engine::Image>())
                if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(icon, image);
    });
}

}  // namespace TzUI
