/*
 * Drives the detail screen of one hero: model, rating, attributes, skills, comments and stories.
 * SetFields names the hero, Awake binds the nodes, and Init looks up the table rows and fills
 * every page through SetData. The model waits for the first Update after that, and the attribute
 * polygon is also drawn from Update once its shares are ready. EvolveRank is the shared stage
 * switch: changing it reloads model, top area and info page. Loads finish in callbacks, which
 * check that the screen still exists before touching it.
 */
#include "ui/screens/collection/CollectionUI.h"

#include <algorithm>
#include <cstdint>

#include "assets/ILoadAdapter.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPolygon.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/UtilSound.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/WindowScreenHeroStory.h"
#include "ui/screens/collection/WindowVote.h"

namespace TzUI {

namespace {

using EUI = UIName::EUI;

// Indexed by job type minus one, like kJobNames; the two must keep the same order.
constexpr const char* kJobStems[] = {"tank", "melee", "ranger", "healer"};
constexpr ETextIndex kJobNames[] = {ETextIndex::eTI_18_Defense, ETextIndex::eTI_19_Melee, ETextIndex::eTI_20_Remote,
                                    ETextIndex::eTI_21_Heal};
// Ordered from best to worst and indexed by rank minus one, so GetRankString depends on this
// order.
constexpr const char* kRankTexts[] = {
    "<color=#CF6D86FF>S+</color>", "<color=#CF6D86FF>S</color>", "<color=#CF6D86FF>S-</color>",
    "<color=#9BDBD7>A+</color>",   "<color=#9BDBD7>A</color>",   "<color=#9BDBD7>A-</color>",
    "<color=#BFA1E9FF>B+</color>", "<color=#BFA1E9FF>B</color>", "<color=#BFA1E9FF>B-</color>",
    "<color=#89A6DEFF>C+</color>", "<color=#89A6DEFF>C</color>", "<color=#89A6DEFF>C-</color>",
    "<color=#524E4DFF>D+</color>", "<color=#524E4DFF>D</color>", "<color=#524E4DFF>D-</color>"};
// Polygon corner j shows attribute kPolygonOrder[j].
constexpr int kPolygonOrder[] = {0, 1, 3, 4, 2};
// Entry i of kPages belongs to entry i of kTabs. SetTabState also uses fixed positions, 3 for the
// awake skill tab and 4 for the story page, so reordering these lists means changing it too.
constexpr const char* kPages[] = {"page_discuss", "page_info", "page_skill", "page_upskill", "page_review"};
constexpr const char* kTabs[] = {"tab_discuss", "tab_info", "tab_skill", "tab_aoyi", "tab_review"};
// The skill icons in node order are skills 0..4.
constexpr const char* kSkillNodes[] = {"skill01", "skill02", "skill00", "skill03", "skill04"};
// SetInfo writes by position: the first four take type, name, level and tip, entry 4 the gain text
// and entry 5 the cost text.
constexpr const char* kInfoTexts[] = {"txt_type", "txt_name", "txt_level", "txt_tip", "txt_getep", "txt_costep"};
// Must stay in step with the five texts built in SetAwakeSkill, which are matched by position.
constexpr const char* kAwakeTexts[] = {"txt_type", "txt_name", "txt_level", "txt_tip", "txt_learn"};
// The kind labels of skills 0..4.
constexpr ETextIndex kSkillKinds[] = {ETextIndex::eTI_54_NormalTxtWithColor, ETextIndex::eTI_954_SpecialTxtWithColor,
                                      ETextIndex::eTI_55_UniqueSkillTxtWithColor, ETextIndex::eTI_56_AbilityTxtWithColor,
                                      ETextIndex::eTI_56_AbilityTxtWithColor};
constexpr int kAwakeSkillClass = 5;  // eSC_AwakeSkill
constexpr int kUniqueSkill = 2;      // eSC_UniqueSkill
constexpr int kPipCost = 200;

// Returns null both when the hero is not owned and when there is no hero store, so callers treat
// the two alike.
std::shared_ptr<HeroData> OwnedHero(int id) {
    ::HeroDB* heroes = CharacterManager::GetHeroDB();
    return heroes != nullptr ? heroes->GetHeroDataByID(id) : nullptr;
}

CollectionDB* Collection() { return DB::instance() != nullptr ? DB::instance()->CollectionDB() : nullptr; }

// Nests two text formats: the inner one receives the rank and the fixed maximum 10, and its result
// becomes the argument of the level text.
std::string LevelText(int rank) {
    return engine::Format(UIText::Get(ETextIndex::eTI_4_LvTxt), engine::Format(UIText::Get(ETextIndex::eTI_2_ColorTxt1), rank, 10));
}

}  // namespace

CollectionUI::CollectionUI() : m_modelHelper(std::make_shared<ModelHelper>()) {}
// Copies the base part only. The new screen gets its own model helper, because with a shared one
// ReleaseModel on either screen would destroy the model of the other.
CollectionUI::CollectionUI(const CollectionUI& other) : MainMenu(other), m_modelHelper(std::make_shared<ModelHelper>()) {}

// Has to come before Init, which looks up the hero and collection rows by HeroID and m_Group.
void CollectionUI::SetFields(const CollectGroupData* groupData, int heroID, ECollectBelong group) {
    GroupData = groupData;
    HeroID = heroID;
    m_Group = group;
}

std::string CollectionUI::GetRankString(ECollectRank rank) {
    const int i = static_cast<int>(rank);
    // Ranks run from 1 to 15, so rank 4 reads entry 3, the A+ text; a value outside that range
    // gives an empty string instead of reading past the table.
    return i >= 1 && i <= 15 ? std::string(kRankTexts[i - 1]) : std::string();
}

// Turns the weighted values into percentages of their sum. With all values 10 and weights {1, 2,
// 1, 1, 1} the sum is 60, so the second share is 33.3 and the others are 16.7 each.
std::array<float, 5> CollectionUI::Shares(const std::array<float, 5>& values, const std::array<float, 5>& weights) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < 5; ++k) sum += values[k] * weights[k];
    std::array<float, 5> shares{};
    // Without a positive sum there is nothing to share out: no polygon is drawn.
    if (!(sum > 0.0f)) return shares;
    for (std::size_t i = 0; i < 5; ++i) shares[i] = weights[i] * values[i] / sum * 100.0f;
    return shares;
}

void CollectionUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    SetMenuShow(false, false, false, true, true);
}

// Looks up every node by path and hooks up the input. A missing node leaves an empty reference,
// which the filling methods test before use. The lists are cleared first so that they hold one set
// of nodes.
void CollectionUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    using L = engine::UIEvent<void()>::Listener;
    m_TxtCountry = Find<engine::Text>(root, "top/country/txt_country");
    m_ImgBadge = Find<engine::Image>(root, "top/country/img_badge");
    m_TxtTitle = Find<engine::Text>(root, "top/txt_title");
    m_TxtName = Find<engine::Text>(root, "top/txt_name");
    m_Get = root->FindChild("top/get");
    m_CameraModel = root->FindChild("top/area_model/camera_model");
    m_BtnClass = Find<engine::Toggle>(root, "top/btn_class");
    if (m_BtnClass) m_BtnClass->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &CollectionUI::ChangeStage));
    m_NumEvaluate = Find<engine::Text>(root, "top/vote/num_evaluate");
    m_Stars.clear();
    for (int i = 1; i <= APPRAISE_STAR_MAX; ++i) {
        engine::Ref<engine::Image> star = Find<engine::Image>(root, engine::Format("top/vote/area_stars/star{0:D2}/star/on", i));
        if (star) star->fillAmount = 0.0f;
        // A missing star is stored as an empty reference too, since LoadAppraise takes the list
        // position as the star's number.
        m_Stars.push_back(star);
    }
    m_BtnVote = Find<engine::Button>(root, "top/vote/btn_vote");
    if (m_BtnVote) m_BtnVote->onClick.AddListener(L(this, &CollectionUI::ClickAppraiseBtn));

    m_Pages.clear();
    m_Tabs.clear();
    for (int i = 0; i < 5; ++i) {
        // Pages and tabs are both added on each pass, found or not, so that the same index keeps
        // naming a matching pair.
        m_Pages.push_back(root->FindChild(std::string("bottom/") + kPages[i]));
        engine::Ref<engine::Toggle> tab = Find<engine::Toggle>(root, std::string("bottom/area_tabs/") + kTabs[i]);
        if (tab) {
            engine::Ref<CollectionUI> self(this);
            // The toggle's own value is ignored: SetTabState reads all tabs again, so it does not
            // matter which of the toggles reports first.
            tab->onValueChanged.AddListener([self](bool) {
                if (CollectionUI* screen = self.get()) screen->SetTabState();
            });
        }
        m_Tabs.push_back(tab);
    }

    const std::string info = "bottom/page_info/";
    m_TxtPersona = Find<engine::Text>(root, info + "area_persona/txt_persona");
    m_BtnStory = Find<engine::Button>(root, info + "area_persona/btn_story");
    if (m_BtnStory) m_BtnStory->onClick.AddListener(L(this, &CollectionUI::StoryBtnClick));
    m_IconRole = Find<engine::Image>(root, info + "area_values/icon_role");
    m_TxtRole = Find<engine::Text>(root, info + "area_values/txt_role");
    m_RankTexts.clear();
    m_ShareTexts.clear();
    for (int i = 1; i <= 5; ++i) {
        // Unlike the stars, only texts that exist are added. SetHeroAttribute therefore checks the
        // size before it matches ranks to texts by position.
        if (auto t = Find<engine::Text>(root, engine::Format("{0}area_values/values/num_value{1:D2}", info, i))) m_RankTexts.push_back(t);
        if (auto t = Find<engine::Text>(root, engine::Format("{0}area_polygon/values/num_value{1:D2}", info, i))) m_ShareTexts.push_back(t);
    }
    m_Polygon = Find<engine::UIPolygon>(root, info + "area_polygon/img_polygon/polygon");
    if (engine::Ref<engine::Button> btnInfo = Find<engine::Button>(root, info + "btn_info")) {
        engine::Ref<CollectionUI> self(this);
        btnInfo->onClick.AddListener([self] {
            if (CollectionUI* screen = self.get()) screen->InfoBtnClick(true);
        });
    }
    m_WindowSkill = root->FindChild(info + "window_skill");
    Show(m_WindowSkill, false);
    if (engine::Ref<engine::SceneObject> space = root->FindChild(info + "window_skill/space")) {
        engine::Ref<CollectionUI> self(this);
        // A click on the space node inside the skill window closes it, the counterpart of btn_info
        // above.
        EventTriggerListener::Get(space.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (CollectionUI* screen = self.get()) screen->InfoBtnClick(false);
            }));
    }

    const std::string skill = "bottom/page_skill/";
    m_SkillIcons.clear();
    m_SkillMarks.clear();
    for (int i = 0; i < kSkillCount; ++i) {
        const std::string path = skill + "area_menu/" + kSkillNodes[i];
        engine::Ref<engine::SceneObject> node = root->FindChild(path);
        // Icon and mark are added even when the node is missing, before the loop moves on, so that
        // position i stays skill i in both lists.
        m_SkillIcons.push_back(node ? node->GetComponent<engine::Image>() : engine::Ref<engine::Image>());
        m_SkillMarks.push_back(root->FindChild(path + "/effect"));
        if (!node) continue;
        engine::Ref<CollectionUI> self(this);
        EventTriggerListener::Get(node.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, i](engine::SceneObject*) {
                if (CollectionUI* screen = self.get()) screen->SetInfo(i);
            }));
    }
    m_SkillIcon = Find<engine::Image>(root, skill + "area_info/icon");
    m_InfoTexts.clear();
    for (const char* name : kInfoTexts) m_InfoTexts.push_back(Find<engine::Text>(root, skill + "area_info/" + name));
    m_GetEP = root->FindChild(skill + "area_info/txt_getep");
    m_CostEP = root->FindChild(skill + "area_info/txt_costep");
    m_IconCD = root->FindChild(skill + "area_info/area_cd/icon_cd");
    m_TxtCD = Find<engine::Text>(root, skill + "area_info/area_cd/txt_cd");
    m_Pips.clear();
    if (engine::Ref<engine::SceneObject> cost = root->FindChild(skill + "area_info/txt_costep/cost"))
        for (int c = 0; c < cost->transform()->childCount(); ++c) {
            engine::SceneObject* pip = cost->transform()->GetChild(c)->gameObject();
            // Only children named with "pos_" count as pips. Their child order is the order in
            // which SetInfo lights them.
            if (pip != nullptr && pip->name().find("pos_") != std::string::npos) m_Pips.emplace_back(pip);
        }

    const std::string awake = "bottom/page_upskill/area_info/";
    m_AwakeIcon = Find<engine::Image>(root, awake + "icon");
    m_AwakeTexts.clear();
    for (const char* name : kAwakeTexts) m_AwakeTexts.push_back(Find<engine::Text>(root, awake + name));

    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_discuss/scrollview")) {
        m_DiscussList = collection::Ensure<DiscussItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_discuss")) {
            // The template needs both the row component and the cell component before it becomes
            // cellBase, the object the list takes its cells from.
            collection::Ensure<ElementDiscuss>(*cell);
            collection::Ensure<DiscussItemTableViewCell>(*cell);
            m_DiscussList->cellBase = cell;
        }
    }
    m_Input = Find<engine::InputField>(root, "bottom/page_discuss/area_dialog/type");
    if (engine::Ref<engine::Button> send = Find<engine::Button>(root, "bottom/page_discuss/area_dialog/btn_send"))
        send->onClick.AddListener(L(this, &CollectionUI::SendChatBtn));

    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_review/scrollview")) {
        m_ReviewList = collection::Ensure<ReviewItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = root->FindChild("bottom/page_review/scrollview/viewport/content/element_review")) {
            // ReviewItemTableViewCell looks for ElementReview on its own object and does nothing
            // without it, so both components go on the template.
            collection::Ensure<ElementReview>(*cell);
            collection::Ensure<ReviewItemTableViewCell>(*cell);
            m_ReviewList->cellBase = cell;
        }
    }
}

// The hero's highest star number, or 0 without the table. The stage toggle and the awake skill tab
// both compare it with the same parameter.
int CollectionUI::StarRows() const {
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    return stars != nullptr ? stars->GetMaxStarNumberByHeroID(HeroID) : 0;
}

bool CollectionUI::Init(IRequestAsset& request) {
    (void)request;
    const HeroQueryTable* heroes = QueryDB::Hero();
    HeroQueryData = heroes != nullptr ? heroes->GetDataByID(HeroID) : nullptr;
    const HeroCollectQueryTable* collect = QueryDB::HeroCollect();
    HeroCollectData = collect != nullptr ? collect->GetCollectHeroByGroupID(m_Group, HeroID) : nullptr;
    // Without a hero row nothing can be filled, and Init fails before the model is released or a
    // page is touched. A missing collection row is accepted: the rank texts are then left alone.
    if (HeroQueryData == nullptr) return false;
    ReleaseModel();
    // Back to the first stage before SetData, since the title and the attributes are chosen by
    // EvolveRank.
    EvolveRank = 0;
    SetData();
    return true;
}

// Destroys the model and gives its resource back once. The name recorded when the load started is
// preferred, as it is known even while the load is still running; the name returned by the helper
// is the fallback. Clearing the record keeps a later call from releasing the same name through it
// again.
void CollectionUI::ReleaseModel() {
    if (!m_modelHelper) return;
    const std::string name = m_modelHelper->Destroy();
    if (!m_ModelName.empty()) ResourceLoader::ReleaseResource(LoadingType::Hero, m_ModelName, true);
    else if (!name.empty()) ResourceLoader::ReleaseResource(LoadingType::Hero, name, true);
    m_ModelName.clear();
}

void CollectionUI::SetData() {
    // Page visibility is settled first, so the fills that follow work on the pages as the tabs
    // leave them.
    SetTabState();
    SetTopData();
    LoadDiscuss();
    LoadInfo();
    LoadSkill();
    SetAwakeSkill();
    LoadReview();
}

void CollectionUI::Update() {
    MainMenu::Update();
    // Waits until Init has found the hero, because the model name comes from its row, and then
    // runs a single time.
    if (!m_FirstFrameDone && HeroQueryData != nullptr) {
        m_FirstFrameDone = true;
        FirstFrame();
    }
    if (m_isRenderPolygon) return;
    // All five shares must be above zero. After a failed attribute lookup they are zero, and the
    // polygon simply stays as it is.
    for (float v : m_polygonValue)
        if (v <= 0.0f) return;
    if (engine::UIPolygon* polygon = m_Polygon.get()) {
        for (int j = 0; j < 5; ++j)
            polygon->SetDistance(j, m_polygonValue[static_cast<std::size_t>(kPolygonOrder[j])] / 100.0f);
        polygon->SetVerticesDirty();
    }
    // Stops the redraw on later frames until SetHeroAttribute brings new shares and clears the
    // flag.
    m_isRenderPolygon = true;
}

void CollectionUI::FirstFrame() {
    const int need = Util::IntParameter(EParamIndex::e332_HeroV2);
    // The stage toggle appears only for heroes whose star rows reach the configured number.
    ShowOf(m_BtnClass, StarRows() >= need);
    LoadHeroModel();
    SetInfo(0);
}

void CollectionUI::SetTabState() {
    // Read before the loop changes visibility, so that the check below can tell a page that has
    // just opened from one that was already open.
    const bool storiesShown = m_Pages.size() > 4 && m_Pages[4] && m_Pages[4]->activeSelf();
    for (int i : {1, 2, 0, 3, 4}) {
        const auto k = static_cast<std::size_t>(i);
        // A page without its tab keeps its current visibility, since there is no toggle to follow.
        if (k < m_Pages.size() && k < m_Tabs.size() && m_Tabs[k]) Show(m_Pages[k], m_Tabs[k]->isOn());
    }
    // Story rows filled while their page was hidden wake with the template's
    // requirement text: they are filled again once the page shows.
    if (!storiesShown && m_Pages.size() > 4 && m_Pages[4] && m_Pages[4]->activeSelf() && HeroQueryData != nullptr) LoadReview();
    // The awake skill tab stays visible but does not react for heroes with too few star rows, the
    // same limit FirstFrame uses for the stage toggle.
    if (m_Tabs.size() > 3 && m_Tabs[3]) m_Tabs[3]->SetInteractable(StarRows() >= Util::IntParameter(EParamIndex::e332_HeroV2));
}

void CollectionUI::SetTopData() {
    if (HeroQueryData == nullptr) return;
    // The screen's own loader is preferred and the common one stands in when it is null; the info
    // and skill fills choose in the same way.
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (GroupData != nullptr) {
        if (loader != nullptr && m_ImgBadge && !GroupData->BelongImg().empty()) loader->RequestIcon(GroupData->BelongImg(), m_ImgBadge);
        collection::SetText(m_TxtCountry.get(), UIText::Get(GroupData->BelongName()));
    }
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    // The nickname differs by stage: the row of star 5 serves the second stage and star 1 the
    // first. Without such a row the title keeps its text.
    if (const HeroStarLvQueryRow* row = stars != nullptr ? stars->GetDataByIndexAndStar(HeroID, EvolveRank == 1 ? 5 : 1) : nullptr)
        collection::SetText(m_TxtTitle.get(), row->m_NickName);
    collection::SetText(m_TxtName.get(), HeroQueryData->m_HeroName);
    // The mark is shown only for a hero the player owns.
    Show(m_Get, OwnedHero(HeroID) != nullptr);
    LoadAppraise();
}

// Also called alone by Refresh after a rating, so it reads the average and the right to vote
// afresh each time.
void CollectionUI::LoadAppraise() {
    CollectionDB* db = Collection();
    const float avg = db != nullptr ? db->GetHeroAverageAppraise(HeroID) : 0.0f;
    collection::SetText(m_NumEvaluate.get(), engine::Format("{0}", avg));
    // Each star takes its part of the average. At 3.4 the first three are full, the fourth gets
    // 0.4 and the fifth is clamped from -0.6 to 0.
    for (std::size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i]) m_Stars[i]->fillAmount = std::clamp(std::min(avg - static_cast<float>(i), 1.0f), 0.0f, 1.0f);
    if (m_BtnVote) m_BtnVote->SetInteractable(db != nullptr && db->CheckCanAppraised(HeroID));
}

void CollectionUI::ChangeStage(bool value) {
    // The toggle being on means the first stage, so the value is inverted: on gives rank 0 and off
    // gives rank 1.
    EvolveRank = value ? 0 : 1;
    UpdateStage();
}

void CollectionUI::UpdateStage() {
    LoadHeroModel();
    // The nickname and the growth values depend on the stage; the skills do not, so they are not
    // loaded again.
    SetTopData();
    LoadInfo();
}

// Starts loading the model of the current stage after dropping the old one. Each load gets a new
// helper, and that helper's identity later tells whether the finished load is still the wanted
// one.
void CollectionUI::LoadHeroModel() {
    if (HeroQueryData == nullptr || !m_modelHelper) return;
    const std::string name = EvolveRank == 1 ? HeroQueryData->m_RankTwoHeroIcon.str() : HeroQueryData->m_RankOneHeroIcon.str();
    // Has to precede the new name: ReleaseModel gives back the resource recorded in m_ModelName
    // and then clears it.
    ReleaseModel();
    m_modelHelper = std::make_shared<ModelHelper>();
    m_ModelName = name;
    engine::Ref<CollectionUI> self(this);
    std::shared_ptr<ModelHelper> holder = m_modelHelper;
    // The callback holds the helper weakly, so a pending load does not keep a replaced helper
    // alive.
    std::weak_ptr<ModelHelper> weak = holder;
    const int hero = HeroID;
    holder->LoadHero(name, [self, weak, hero](engine::Ref<engine::SceneObject> model) {
        std::shared_ptr<ModelHelper> from = weak.lock();
        CollectionUI* screen = self.get();
        // If the player switches stage while a model loads, the screen already holds another
        // helper and the late result must go. A helper that still lives destroys its own model;
        // otherwise the loose object is destroyed directly. Without this check two models could
        // end up in front of the camera.
        if (screen == nullptr || !from || from != screen->m_modelHelper) {
            if (from) from->Destroy();
            else if (model) engine::Object::Destroy(model.get());
            return;
        }
        if (screen->m_CameraModel) from->AttachToCamera(screen->m_CameraModel->transform(), true, 40, -1);
        // Placed after the check, so a load that was overtaken plays no voice.
        Util::PlayHeroVoice_1(hero);
    }, this);
}

void CollectionUI::LoadInfo() {
    if (HeroQueryData == nullptr) return;
    collection::SetText(m_TxtPersona.get(), HeroQueryData->m_HeroTip);
    const int job = static_cast<int>(HeroQueryData->m_JobType);
    // The job type indexes two four-entry tables, so others are skipped. Job 2 reads entry 1,
    // giving the melee name and the icon "role_melee01".
    if (job >= 1 && job <= 4) {
        collection::SetText(m_TxtRole.get(), engine::Format(UIText::Get(ETextIndex::eTI_22_HeroTypeTxt), UIText::Get(kJobNames[job - 1])));
        ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
        if (loader != nullptr && m_IconRole) loader->RequestIcon(engine::Format("role_{0}01", kJobStems[job - 1]), m_IconRole);
    }
    SetHeroAttribute();
    // The story button is switched off for a hero the player does not own.
    if (OwnedHero(HeroID) == nullptr && m_BtnStory) m_BtnStory->SetInteractable(false);
}

void CollectionUI::SetHeroAttribute() {
    // Cleared before any early exit, so that a failed lookup leaves zeros, which Update refuses to
    // draw, and not the previous stage's figures.
    m_value = {};
    m_polygonValue = {};
    // The ranks below are written by position and need all five texts.
    if (m_RankTexts.size() < 5) return;
    if (HeroCollectData != nullptr) {
        const ECollectRank ranks[] = {HeroCollectData->m_HPRank, HeroCollectData->m_AtkRank, HeroCollectData->m_DefRank,
                                      HeroCollectData->m_CritRank, HeroCollectData->m_TechRank};
        for (std::size_t i = 0; i < 5; ++i) collection::SetText(m_RankTexts[i].get(), GetRankString(ranks[i]));
    }
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    if (const HeroStarLvQueryRow* row = stars != nullptr ? stars->GetDataByIndexAndStar(HeroID, EvolveRank == 1 ? 2 : 1) : nullptr)
        m_value = {static_cast<float>(row->m_HpGrow), static_cast<float>(row->m_AtkGrow), static_cast<float>(row->m_DefGrow),
                   static_cast<float>(row->m_CirtGrow), static_cast<float>(row->m_GenEP)};
    std::array<float, 5> weights{};
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        for (int k = 0; k < 5; ++k) weights[static_cast<std::size_t>(k)] = parameters->GetDataByHeroPolygonType(k);
    m_polygonValue = Shares(m_value, weights);
    for (std::size_t i = 0; i < 5 && i < m_ShareTexts.size(); ++i)
        collection::SetText(m_ShareTexts[i].get(), engine::Format("{0:#0.0}", m_polygonValue[i]) + "%");
    // Lets the next Update draw the polygon with the new shares.
    m_isRenderPolygon = false;
}

// Caches texts, costs and icon names of the five skills in m_SkillInfo and m_SkillIconsStr.
// SetInfo later switches between skills from these caches without going back to the tables.
void CollectionUI::LoadSkill() {
    std::shared_ptr<HeroData> owned = OwnedHero(HeroID);
    const HeroSpellLearnQueryTable* learn = QueryDB::HeroSpellLearn();
    const SpellQueryTable* spells = QueryDB::Spell();
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    for (int index = 0; index < kSkillCount; ++index) {
        const auto k = static_cast<std::size_t>(index);
        // A skill the tables lack leaves its place empty; the others keep theirs.
        m_SkillInfo[k] = SkillInfoData{};
        m_SkillIconsStr[k].clear();
        // Rank 0 covers both a hero the player does not own and a rank list that is too short for
        // this skill.
        const int rank = owned && k < owned->SpellLearnRankList.size() ? owned->SpellLearnRankList[k] : 0;
        // Learn data counts from 0 while ranks count from 1: rank 3 reads entry 2. Rank 0 is
        // raised to entry 0, so an unlearned skill still shows its first entry's spell, with rank
        // 0 in the level text.
        const SpellLearnData* data = learn != nullptr ? learn->GetSpellLearnData(HeroID, std::max(rank - 1, 0), index) : nullptr;
        const SpellQueryRow* spell = data != nullptr && spells != nullptr ? spells->GetDataByID(data->m_SpellID) : nullptr;
        if (spell == nullptr) continue;
        m_SkillIconsStr[k] = spell->Icon();
        if (loader != nullptr && k < m_SkillIcons.size() && m_SkillIcons[k]) loader->RequestIcon(m_SkillIconsStr[k], m_SkillIcons[k]);
        SkillInfoData& info = m_SkillInfo[k];
        info.m_Type = engine::Format(UIText::Get(ETextIndex::eTI_65_BracketTxt), UIText::Get(kSkillKinds[k]));
        // A unique skill spends points and gains none; special and normal skills do the reverse.
        // Other spell types keep the values SkillInfoData starts with.
        if (spell->m_SpellType == ESpellType::eST_UniqueSkill) {
            info.m_GetEP = 0;
            info.m_CostEP = spell->m_UseAp;
        } else if (spell->m_SpellType == ESpellType::eST_Special || spell->m_SpellType == ESpellType::eST_Skill) {
            info.m_GetEP = spell->m_AddEp;
            info.m_CostEP = 0;
        }
        info.m_Name = spell->m_Name.str();
        info.m_Level = LevelText(rank);
        info.m_Tip = Util::ReplaceSkillTip(spell->m_SkillTip, spell);
        info.m_TextCD = spell->m_SkillCD;
        if (k < m_SkillMarks.size()) Show(m_SkillMarks[k], false);
        // Hidden while the list is filled; the closing SetInfo(0) turns it on again and picks the
        // first skill.
        if (m_SkillIcon) m_SkillIcon->SetEnabled(false);
    }
    SetInfo(0);
}

// Shows one cached skill in the info area. LoadSkill must have filled the caches, and a skill
// missing from the tables appears with the values of an empty SkillInfoData.
void CollectionUI::SetInfo(int index) {
    // The index goes straight into the fixed caches, so anything outside 0 to kSkillCount - 1 is
    // dropped.
    if (index < 0 || index >= kSkillCount) return;
    const auto k = static_cast<std::size_t>(index);
    // Visiting all marks clears the previous choice, leaving just the chosen one lit.
    for (std::size_t i = 0; i < m_SkillMarks.size(); ++i) Show(m_SkillMarks[i], i == k);
    if (m_SkillIcon) {
        m_SkillIcon->SetEnabled(true);
        ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
        if (loader != nullptr && !m_SkillIconsStr[k].empty()) loader->RequestIcon(m_SkillIconsStr[k], m_SkillIcon);
    }
    const SkillInfoData& info = m_SkillInfo[k];
    const std::string* texts[] = {&info.m_Type, &info.m_Name, &info.m_Level, &info.m_Tip};
    for (std::size_t i = 0; i < 4 && i < m_InfoTexts.size(); ++i) collection::SetText(m_InfoTexts[i].get(), *texts[i]);
    Show(m_GetEP, false);
    if (index == 0 && m_InfoTexts.size() > 4)
        collection::SetText(m_InfoTexts[4].get(), engine::Format(UIText::Get(ETextIndex::eTI_231_CostUniquePoint), info.m_GetEP));
    if (index == kUniqueSkill) {
        Show(m_CostEP, true);
        if (m_InfoTexts.size() > 5)
            collection::SetText(m_InfoTexts[5].get(), engine::Format(UIText::Get(ETextIndex::eTI_231_CostUniquePoint), info.m_CostEP));
        // Integer division gives the number of lit pips: a cost of 600 lights three, and 500
        // lights two.
        for (std::size_t p = 0; p < m_Pips.size(); ++p) Show(m_Pips[p], static_cast<int>(p) < info.m_CostEP / kPipCost);
    } else {
        Show(m_CostEP, false);
    }
    // A cooldown below one round counts as none: its icon is hidden and the text blanked, so the
    // previous skill's figure does not linger.
    if (info.m_TextCD >= 1) {
        Show(m_IconCD, true);
        collection::SetText(m_TxtCD.get(), engine::Format(UIText::Get(ETextIndex::eTI_232_SkillCDRound), info.m_TextCD));
    } else {
        Show(m_IconCD, false);
        collection::SetText(m_TxtCD.get(), std::string());
    }
}

// Fills the awake skill page once per SetData. It follows the same rank rule as LoadSkill, but
// writes straight to the nodes because no other skill shares them.
void CollectionUI::SetAwakeSkill() {
    std::shared_ptr<HeroData> owned = OwnedHero(HeroID);
    // The awake skill's rank is the sixth entry, so the list must hold more than five; otherwise
    // the rank is 0.
    const int rank = owned && owned->SpellLearnRankList.size() > 5 ? owned->SpellLearnRankList[5] : 0;
    const HeroSpellLearnQueryTable* learn = QueryDB::HeroSpellLearn();
    const SpellQueryTable* spells = QueryDB::Spell();
    const SpellLearnData* data = learn != nullptr ? learn->GetSpellLearnData(HeroID, std::max(rank - 1, 0), kAwakeSkillClass) : nullptr;
    const SpellQueryRow* spell = data != nullptr && spells != nullptr ? spells->GetDataByID(data->m_SpellID) : nullptr;
    // Without a spell the page keeps the icon and texts it had.
    if (spell == nullptr) return;
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr && m_AwakeIcon) loader->RequestIcon(spell->Icon(), m_AwakeIcon);
    // One text per name in kAwakeTexts, in that order. The last is empty and blanks txt_learn.
    const std::string texts[] = {UIText::Get(ETextIndex::eTI_1530_AWakeSkillTxtWithColor), spell->m_Name.str(), LevelText(rank),
                                 Util::ReplaceSkillTip(spell->m_SkillTip, spell), std::string()};
    for (std::size_t i = 0; i < m_AwakeTexts.size(); ++i) collection::SetText(m_AwakeTexts[i].get(), texts[i]);
}

void CollectionUI::InfoBtnClick(bool windowSwitch) { Show(m_WindowSkill, windowSwitch); }

void CollectionUI::StoryBtnClick() {
    engine::Ref<CollectionUI> self(this);
    MainUI::LoadWindowUI<WindowScreenHeroStory>(EUI::window_screen, [self](WindowScreenHeroStory* window) {
        if (window == nullptr) return;
        CollectionUI* screen = self.get();
        // If the screen went away during the load, the window has no hero to show and is closed
        // again instead of being left open.
        if (screen == nullptr) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->HeroTampleID = screen->HeroID;
        // Read when the window arrives and not at the click, so a stage switch made in between is
        // respected. The star numbers match those used for the nickname in SetTopData, and both
        // fields must be set before Init.
        window->Star = screen->EvolveRank == 1 ? 5 : 1;
        window->Init();
    });
}

void CollectionUI::ClickAppraiseBtn() {
    const std::string title = UIText::Get(ETextIndex::eTI_742_CollectionHeroAppraise);
    engine::Ref<CollectionUI> self(this);
    MainUI::LoadWindowUI<WindowVote>(EUI::window_vote, [self, title](WindowVote* window) {
        if (window == nullptr) return;
        // As with the story window, a window that outlives its screen is closed; the hero id is
        // taken from the screen only after this check.
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->InitWindow(title, self->HeroID);
    });
}

// Sends the typed comment unless the player's last one on this hero is too recent, in which case a
// notice box opens and the text stays in the field.
void CollectionUI::SendChatBtn() {
    CollectionDB* db = Collection();
    // A player with no earlier comment on this hero skips the wait altogether.
    if (std::shared_ptr<DiscussData> latest = db != nullptr ? db->GetCharacterLatestDiscussData(HeroID) : nullptr) {
        const int cool = Util::IntParameter(EParamIndex::e90_CollectionCommentCoolTime);
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        const std::int64_t now = me ? static_cast<std::int64_t>(me->CurrentServerTime()) : 0;
        // Comment times are in ticks, ten million to a second. Subtracting the tick value of
        // server second 0 first puts them on the same scale as the server time in now.
        const std::int64_t seconds = (latest->m_DiscussTime - DiscussData::TicksFromServerSeconds(0)) / 10'000'000;
        // Whole minutes, rounded down. With a wait of 5, a comment 299 seconds old gives 4 and is
        // held back, while 300 seconds gives 5 and passes.
        const std::int64_t elapsed = (now - seconds) / 60;
        if (elapsed < cool) {
            engine::Ref<CollectionUI> self(this);
            MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, cool](WindowCheck* box) {
                if (box == nullptr) return;
                if (!self) {
                    MainUI::OnDestroyWindowUI(box->gameObject());
                    return;
                }
                box->WindowType = WindowCheck::EWindowType::eWT_CollectionCommentCD;
                box->InitWindow(UIText::Get(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                                engine::Format(UIText::Get(ETextIndex::eTI_3135_CollectionCommentCoolTime), cool),
                                WindowCheck::ECostType::eCT_None, std::string(), WindowCheck::EBtnType::eBT_Yes);
            });
            return;
        }
    }
    if (!CharacterManager::GetCharData() || !m_Input) return;
    const std::string text = m_Input->text();
    // An empty field sends nothing.
    if (text.empty()) return;
    SendData::luaAddHeroDiscussComment(HeroID, text);
    // Cleared after the text has been handed over, so pressing again does not send the same
    // comment.
    m_Input->SetText(std::string());
}

void CollectionUI::LoadDiscuss() {
    if (m_DiscussList) m_DiscussList->Init();
}

void CollectionUI::LoadReview() {
    if (!m_ReviewList) return;
    // The controller builds its entries from HeroID inside Init, so the id has to be set first.
    m_ReviewList->HeroID = HeroID;
    m_ReviewList->Init();
    m_ReviewList->UpdateContents(true);
}

// Reloads just the part that changed: the rating after a vote, the comment list after a post.
// Other refresh kinds are ignored.
void CollectionUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Collection_Appraise) LoadAppraise();
    else if (refreshType == ERefresh::eER_Collection_Forum) LoadDiscuss();
}

void CollectionUI::OnDestroy() {
    // Ends the voice that LoadHeroModel starts with the model, so it does not play on after the
    // screen closes.
    AudioMgr::StopVoice();
    // The model's resource is given back here, before the base class tears down, as no later step
    // of this screen would do it.
    ReleaseModel();
    MainMenu::OnDestroy();
}

}  // namespace TzUI
