/*
 * Draws one node of the adventure map and works out whether it is locked, open or complete.
 * SetData is the centre: it places the node, chooses the parts for its map type, has SetMission or
 * SetActivityLock set the lock, and lets SetLevelIcon tint the difficulty mark from that lock.
 * LoadData is a separate pass for the button and type icons, while the panel icons go through the
 * common loader as soon as a state is known. The open effect runs as a coroutine that waits for
 * its asset, and the next SetData destroys what it spawned.
 */
#include "ui/screens/adventure/ElementStage.h"

#include <memory>
#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/actors/EffectManager.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureNodes.h"
#include "world/MissionManager.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

// The pointer is borrowed from the character manager and is null while there is no manager. The
// checks below then treat the node as having no mission and not being complete.
MissionManager* Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager().get() : nullptr;
}

bool IsStory(ETransportSceneType type) {
    return type == ETransportSceneType::eTST_Normal || type == ETransportSceneType::eTST_Explore;
}

// The grey of a locked node's difficulty mark ("8D8D8D").
constexpr engine::Color kLockedTint{0x8D / 255.0f, 0x8D / 255.0f, 0x8D / 255.0f, 1.0f};

}  // namespace

void ElementStage::Awake() {
    IElement::Awake();
    GetChilds();
}

void ElementStage::GetChilds() {
    if (m_found) return;
    m_found = true;
    engine::SceneObject* root = gameObject();
    m_IconPanel = Find<engine::Image>(root, "icon_panel");
    m_IconStage01 = Find<engine::Image>(root, "icon_stage01");
    m_IconStage02 = Find<engine::Image>(root, "icon_stage02");
    m_TxtQuiz = Find<engine::Text>(root, "txt_quiz");
    m_AreaIcon = Find<engine::Image>(root, "icon_type");
    m_IconTip = root->FindChild("icon_tip");
    m_Achievement = root->FindChild("achievement");
    m_StarToggle.clear();
    // A toggle goes into the list even when its node is not found, so position i stays tied to
    // star i+1 and to bit i of the star mask.
    for (int i = 1; i <= 3; ++i) m_StarToggle.push_back(Find<engine::Toggle>(root, engine::Format("achievement/star{0}", i)));
    m_IconSite = root->FindChild("icon_site");
    m_AreaLock = root->FindChild("area_lock");
    m_ImgLockBG = Find<engine::Image>(root, "area_lock/img_bg");
    m_IconCarriage = Find<engine::Image>(root, "icon_carriage");
    m_IconRabbit = Find<engine::Image>(root, "icon_rabbit");
    m_EffectNewPos = root->FindChild("effect_open");
    // The anchor starts hidden, and OpenEffect shows it once the effect's load has been waited
    // for.
    Show(m_EffectNewPos, false);
}

void ElementStage::OnDestroy() {
    m_StarToggle.clear();
    // The type and map icons go back to the loader (the button icon is the
    // world map's to release).
    ResourceLoader::ReleaseResource(LoadingType::UIIcon, AreaIconName, true);
    for (const char* icon : {"icon_map01", "icon_map02", "panel_map03"})
        ResourceLoader::ReleaseResource(LoadingType::UIIcon, icon, true);
    ResourceLoader::ReleaseResource(LoadingType::UIIcon, "panel_map04", false);
    IElement::OnDestroy();
}

bool ElementStage::SetData() {
    GetChilds();
    // An effect still attached from an earlier opening is removed first, so a node that is
    // refilled does not carry it over.
    if (m_EffectNew) {
        engine::Object::Destroy(m_EffectNew.get());
        m_EffectNew = nullptr;
    }
    if (m_TxtQuiz) m_TxtQuiz->SetText(Name);
    transform()->SetLocalPosition(engine::Vector3(Pos.x, Pos.y, 0.0f));
    ShowOf(m_IconPanel, true);
    // A story node that is a map shows its stage01 button icon without stars. A story node that is
    // a single stage shows the stage02 icon and its stars.
    if (IsStory(MapType)) {
        Show(m_Achievement, !IsMap);
        ShowOf(m_IconStage01, IsMap);
        ShowOf(m_IconStage02, !IsMap);
        if (!IsMap) SetAchieveStars();
        SetMission();
    } else if (MapType == ETransportSceneType::eTST_Activity) {
        Show(m_Achievement, false);
        ShowOf(m_IconStage01, false);
        ShowOf(m_IconStage02, true);
        Show(m_IconTip, false);
        if (IsMap) SetActivityLock();
    }
    // This has to follow the lock decision: it reads IsLock for the tint, and for the third
    // difficulty it replaces the panel icon that SetMission requested.
    SetLevelIcon();
    return true;
}

// Starts from locked and opens only on proof. For an activity map the first sub scene number is
// used as an id in the activities table, and the node opens when that activity is in the player's
// current event list. A missing row, table or event list leaves it locked.
void ElementStage::SetActivityLock() {
    IsLock = true;
    const TransportQueryTable* transports = QueryDB::Transport();
    const TransportQueryRow* row = transports != nullptr ? transports->GetDataByID(ID) : nullptr;
    if (row != nullptr && !row->m_subSceneData.empty()) {
        const ActivitiesQueryTable* activities = QueryDB::Activities();
        const ActivitiesQueryRow* activity =
            activities != nullptr ? activities->GetDataByID(row->m_subSceneData[0].subsceneNo) : nullptr;
        std::shared_ptr<ActiviesData> open = CharacterManager::GetActiviesData();
        if (activity != nullptr && open)
            for (int id : open->GetNowEventList())
                if (id == activity->m_ID && id >= 1) IsLock = false;
    }
    Show(m_AreaLock, IsLock);
}

void ElementStage::SetAchieveStars() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<NodeState> state = me ? me->GetNodeState(ID) : nullptr;
    const int stars = state ? state->AchieveStars() : 0;
    // Each star is one bit of the mask: a value of 5 (binary 101) switches on the first and third
    // toggles and switches the second off. Without a node state the mask is 0 and the stars go
    // dark.
    for (int i = 0; i < static_cast<int>(m_StarToggle.size()); ++i)
        if (m_StarToggle[i]) m_StarToggle[i]->SetIsOn((stars & (1 << i)) != 0);
}

// Follows the node's scene to its monster team and looks for one boss among the members. Other
// marker types and broken table links give false, so such a node gets the ordinary panels.
bool ElementStage::IsBossStage() const {
    if (Type != EMaker::MapStageUI) return false;
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(ID) : nullptr;
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    const MonsterTeamQueryRow* team = scene != nullptr && teams != nullptr ? teams->GetDataByID(scene->m_monsterTeam) : nullptr;
    const BioQueryTable* bios = QueryDB::Biology();
    if (team == nullptr || bios == nullptr) return false;
    for (int id : team->GetTotalMonster())
        if (const BioQueryRow* bio = bios->GetDataByID(id); bio != nullptr && bio->m_BioType == EBioType::eBT_Boss)
            return true;
    return false;
}

void ElementStage::SetMission() {
    IsMission = false;
    IsComplete = false;
    // Without the mission mark node the method stops here, with both flags cleared and IsLock left
    // as it was.
    if (!m_IconTip) return;
    Show(m_IconTip, false);
    if (IsMap) {
        IsComplete = CheckMapState(ID);
        IsLock = !IsComplete;
        // An incomplete map is locked only when area locks are shown and it has no mission. With
        // IsShowAreaLock set, a map with a mission opens and one without stays locked; with it
        // unset, the map opens either way.
        if (IsLock) IsLock = IsShowAreaLock ? !IsMission : false;
    } else {
        IsComplete = CheckStageState(ID);
        IsLock = !IsComplete;
        // CheckStageState has just set IsMission, so the call order matters: an unfinished stage
        // is open exactly when a mission points to it.
        if (IsLock) IsLock = !IsMission;
    }
    // The player's no-check flag overrides the result, so it must come after both branches and
    // before the lock cover is shown.
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData(); me && me->IsNoCheckStage()) IsLock = false;
    Show(m_AreaLock, IsLock);
    // Boss stages have panels of their own and return early, which keeps the ordinary panel and
    // stage icons below from being requested over them.
    if (IsBossStage()) {
        if (IsLock) {
            SetIcon(m_IconPanel, "panel_map03");
            SetIcon(m_ImgLockBG, "panel_map03");
        } else {
            SetIcon(m_IconPanel, IsComplete ? "panel_map04" : "panel_map03");
        }
        return;
    }
    SetIcon(m_IconPanel, m_PanelMap[IsComplete ? 1 : 0]);
    SetIcon(m_IconStage02, m_IconMap[IsComplete ? 1 : 0]);
}

// Returns completion and also sets IsMission. The mission mark appears only while the mission's
// stage is still unfinished.
bool ElementStage::CheckStageState(int sceneID) {
    MissionManager* missions = Missions();
    IsMission = missions != nullptr && missions->CheckStageMission(sceneID);
    const bool complete = missions != nullptr && missions->CheckStageComplete(sceneID);
    Show(m_IconTip, IsMission && !complete);
    return complete;
}

// Sums up a map from its sub scenes: one mission is enough to set IsMission, but one unfinished
// scene is enough to make the map incomplete. With three scenes of which two are complete, the
// result is false.
bool ElementStage::CheckMapState(int transportID) {
    const TransportQueryTable* transports = QueryDB::Transport();
    const TransportQueryRow* row = transports != nullptr ? transports->GetDataByID(transportID) : nullptr;
    if (row == nullptr) {
        engine::Log::Error(engine::Format("transportData not found. id:{0}", transportID));
        return false;
    }
    MissionManager* missions = Missions();
    const SceneQueryTable* scenes = QueryDB::Scene();
    bool mission = false, complete = true;
    for (const SubSceneData& sub : row->m_subSceneData) {
        // Numbers without a scene row are ignored, so they cannot hold a map back. If no known
        // scene is left, the map counts as complete.
        if (scenes == nullptr || scenes->GetDataByID(sub.subsceneNo) == nullptr) continue;
        if (missions != nullptr && missions->CheckStageMission(sub.subsceneNo)) mission = true;
        if (missions == nullptr || !missions->CheckStageComplete(sub.subsceneNo)) complete = false;
    }
    IsMission = mission;
    Show(m_IconTip, IsMission && !complete);
    return complete;
}

void ElementStage::SetLevelIcon() {
    // Each mark is set once to its new state, so a mark a node keeps across a
    // switch stays shown instead of going off and on again.
    const bool carriage = MapLevel == eDT_Level2 && m_IconCarriage;
    const bool rabbit = MapLevel == eDT_Level3;
    ShowOf(m_IconCarriage, carriage);
    ShowOf(m_IconRabbit, rabbit);
    const engine::Color tint = IsLock ? kLockedTint : engine::Color::white();
    if (carriage) {
        m_IconCarriage->color = tint;
    } else if (rabbit) {
        if (m_IconRabbit) m_IconRabbit->color = tint;
        // The third difficulty uses the first panel whether or not the node is complete.
        SetIcon(m_IconPanel, m_PanelMap[0]);
    }
}

void ElementStage::SetIcon(const engine::Ref<engine::Image>& image, const char* icon) {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (image && loader != nullptr) loader->RequestIcon(icon, image);
}

void ElementStage::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (m_IconStage01) {
        m_IconStage01->SetEnabled(!ButtonIconName.empty());
        if (!ButtonIconName.empty() && loader != nullptr) loader->RequestIcon(ButtonIconName, m_IconStage01);
    }
    // The stage02 image and the type icon exclude each other: a node with a type icon name shows
    // that icon, one without it falls back to stage02.
    if (m_IconStage02) m_IconStage02->SetEnabled(AreaIconName.empty());
    if (m_AreaIcon) {
        m_AreaIcon->SetEnabled(!AreaIconName.empty());
        if (!AreaIconName.empty() && loader != nullptr) loader->RequestIcon(AreaIconName, m_AreaIcon);
    }
}

void ElementStage::SetTarget(bool isShow) {
    if (m_IconSite && m_IconSite->activeSelf() != isShow) m_IconSite->SetActive(isShow);
}

bool ElementStage::IsTarget() const { return m_IconSite && m_IconSite->activeSelf(); }

void ElementStage::PlayOpenStageEffect() { StartRoutine(OpenEffect()); }

engine::Routine ElementStage::OpenEffect() {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) co_return;
    if (std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(false)) batch->AddEffect(m_StageOpenEffectName);
    // The coroutine resumes on a later frame if the asset is still loading, so the anchor and the
    // template are tested after the wait and not before it.
    co_await loader->WaitLoading();
    if (!m_EffectNewPos) co_return;
    Show(m_EffectNewPos, true);
    ObjectTemplatePtr effect = loader->FetchEffect(m_StageOpenEffectName);
    if (!effect) co_return;
    m_EffectNew = engine::Object::Instantiate(*effect);
    if (!m_EffectNew) co_return;
    EffectManager::SetEffectAttach(m_EffectNew->transform(), m_EffectNewPos->transform(), m_EffectNewPos->transform(),
                                   engine::Vector3());
    EffectManager::SetAutoDestruction(m_EffectNew.get());
}

}  // namespace TzUI
