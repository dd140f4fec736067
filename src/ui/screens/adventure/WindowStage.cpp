/*
 * Opens a stage information window, finds its nodes and fills one of two scroll layouts from the
 * table rows. Open stores the two ids on the loaded window and then calls Init, which picks the
 * layout by scene type and hands over to SetNormalStage or SetEventStageListUI. GetChilds has to
 * run before Init, because the fill methods work on the node references and list controllers it
 * stores. Both layouts are filled in the same order: lists first, then the areas stretched by row
 * count, then the scroll content sized from the resulting heights.
 */
#include "ui/screens/adventure/WindowStage.h"

#include <cmath>
#include <memory>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneInfoQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/adventure/AdventureLayout.h"
#include "ui/screens/adventure/MonsterItemTableViewController.h"

namespace TzUI {

using adventure::Find;
using adventure::Show;

namespace {

// Both prefixes end in a slash so that a node name can be appended directly. The monster and item
// areas have the same relative paths under either one.
const std::string kNormal = "window/scrollview_normal/viewport/content/";
const std::string kEvent = "window/scrollview_event/viewport/content/";

// The monster list of an area, its rows made from "content_monster/element_monster".
engine::Ref<MonsterItemTableViewController> MonsterList(const engine::Ref<engine::SceneObject>& area) {
    // Without an area there is no list, and the fill methods test for that before using it. A
    // missing template row still gives a list, but one whose cellBase is not set here.
    if (!area) return nullptr;
    engine::Ref<MonsterItemTableViewController> list = adventure::Ensure<MonsterItemTableViewController>(*area);
    if (engine::Ref<engine::SceneObject> row = area->FindChild("content_monster/element_monster")) {
        adventure::Ensure<ElementMonster>(*row);
        adventure::Ensure<MonsterItemTableViewCell>(*row);
        list->cellBase = row;
    }
    return list;
}

}  // namespace

void WindowStage::Open(const engine::Ref<engine::Component>& opener, int sceneID, int transportID) {
    // The load answers through a callback, so the opener is captured as a Ref and tested again
    // when the window arrives. The ids are captured by value and must be stored before Init, which
    // looks up its rows with them.
    MainUI::LoadWindowUI<WindowStage>(UIName::EUI::window_stage, [opener, sceneID, transportID](WindowStage* window) {
        if (window == nullptr) return;
        if (!opener) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->m_SceneID = sceneID;
        window->m_TransporID = transportID;
        window->Init();
    });
}

void WindowStage::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Title = Find<engine::Text>(root, "window/txt_title");
    m_Level = Find<engine::Text>(root, "window/area_level/area_panel/num_level");
    m_ScrollNormal = root->FindChild("window/scrollview_normal");
    m_ScrollEvent = root->FindChild("window/scrollview_event");
    GetNormalStageChilds();
    GetEventStageChilds();
    SetButtonEvent();
}

void WindowStage::GetNormalStageChilds() {
    engine::SceneObject* root = gameObject();
    // Emptied first, so that a second call does not append the same stars again behind the old
    // ones.
    m_StageStars.clear();
    m_StageStarTexts.clear();
    for (int i = 1; i <= MAX_STAGE_STAR; ++i) {
        // The toggle is a child of its own label, so the label path is reused as a prefix: for i =
        // 2 the label ends in "txt_star02" and the toggle in "txt_star02/star02".
        const std::string label = kNormal + "area_goal/area_stars/txt_star0" + std::to_string(i);
        if (engine::Ref<engine::Text> text = Find<engine::Text>(root, label)) m_StageStarTexts.push_back(text);
        if (engine::Ref<engine::Toggle> star = Find<engine::Toggle>(root, label + "/star0" + std::to_string(i)))
            m_StageStars.push_back(star);
    }
    m_ScrollViewContent = root->FindChild(kNormal);
    m_AreaGoal = root->FindChild(kNormal + "area_goal");
    m_AreaMonster = root->FindChild(kNormal + "area_monster");
    m_AreaItem = root->FindChild(kNormal + "area_item");
    m_MonsterContent = root->FindChild(kNormal + "area_monster/content_monster");
    m_DropItemContent = root->FindChild(kNormal + "area_item/content_item");
    m_NormalMonsterList = MonsterList(m_AreaMonster);
    if (m_AreaItem) m_DropItemList = ListItemTableViewController::AttachTo(*m_AreaItem);
}

void WindowStage::GetEventStageChilds() {
    engine::SceneObject* root = gameObject();
    m_EventScrollViewContent = root->FindChild(kEvent);
    m_EventAreaMonster = root->FindChild(kEvent + "area_monster");
    m_EventAreaItem = root->FindChild(kEvent + "area_item");
    m_EventMonsterContent = root->FindChild(kEvent + "area_monster/content_monster");
    m_EventDropItemContent = root->FindChild(kEvent + "area_item/content_item");
    m_EventMonsterList = MonsterList(m_EventAreaMonster);
    if (m_EventAreaItem) m_EventDropItemList = ListItemTableViewController::AttachTo(*m_EventAreaItem);
}

void WindowStage::SetButtonEvent() {
    if (engine::Ref<engine::Button> close = Find<engine::Button>(gameObject(), "window/btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowStage::CloseBtn));
}

void WindowStage::CloseBtn() { MainUI::OnDestroyWindowUI(gameObject()); }

// An unknown stage id returns before anything is written, which leaves the title, level and both
// layouts as they were. A missing transport row is not an error, since the title then falls back
// to the scene's own name.
void WindowStage::Init() {
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(m_SceneID) : nullptr;
    if (scene == nullptr) return;
    if (m_Level) m_Level->SetText(engine::Format(Util::GetTextIndex(ETextIndex::eTI_4_LvTxt), scene->m_RecommendLevel));
    const TransportQueryTable* transports = QueryDB::Transport();
    const TransportQueryRow* transport = transports != nullptr ? transports->GetDataByID(m_TransporID) : nullptr;
    adventure::SetText(m_Title.get(), transport != nullptr ? transport->m_areaName.str() : scene->m_sceneName.str());
    // Both layouts are hidden before one is shown, so exactly one is visible whatever state the
    // window was in before.
    Show(m_ScrollNormal, false);
    Show(m_ScrollEvent, false);
    if (scene->m_sceneType == ESceneType::eST_Normal || scene->m_sceneType == ESceneType::eST_Explore) {
        Show(m_ScrollNormal, true);
        SetNormalStage();
    } else {
        Show(m_ScrollEvent, true);
        SetEventStageListUI();
    }
}

// Fills the goals, then the lists. With no character data or no node state the star mask is 0, so
// the toggles are switched off rather than left alone.
void WindowStage::SetNormalStage() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<NodeState> state = me ? me->GetNodeState(m_SceneID) : nullptr;
    const int stars = state ? state->AchieveStars() : 0;
    // AchieveStars is a bit mask with bit i for toggle i. A value of 5 (binary 101) switches on
    // the first and third toggles and switches off the second.
    for (std::size_t i = 0; i < m_StageStars.size(); ++i)
        if (m_StageStars[i]) m_StageStars[i]->SetIsOn((stars & (1 << i)) != 0);
    const SceneInfoQueryTable* infos = QueryDB::SceneInfo();
    const SceneInfoQueryRow* info = infos != nullptr ? infos->GetDataByID(m_SceneID) : nullptr;
    // Labels that were not found are left out of the vector, so a short vector could pair a tip
    // with the wrong star. The tips are therefore written only when all three labels exist.
    if (info != nullptr && m_StageStarTexts.size() == MAX_STAGE_STAR) {
        adventure::SetText(m_StageStarTexts[0].get(), info->m_StarOne.m_Tip.str());
        adventure::SetText(m_StageStarTexts[1].get(), info->m_StarTwo.m_Tip.str());
        adventure::SetText(m_StageStarTexts[2].get(), info->m_StarThree.m_Tip.str());
    }
    SetNormalStageListUI();
}

void WindowStage::SetNormalStageListUI() {
    using namespace adventure;
    engine::SceneObject* root = gameObject();
    float grow = 0.0f;
    if (m_NormalMonsterList) {
        m_NormalMonsterList->Init(m_SceneID);
        const int n = static_cast<int>(m_NormalMonsterList->GetCellsCount());
        // The first row adds nothing, so only the rows after it count: 4 monsters give 3 times the
        // grid row height, while 1 or 0 give no growth. The list must be initialised first,
        // because its cell count depends on the stage.
        grow = static_cast<float>(n > 0 ? n - 1 : 0) * GridRow(root, kNormal + "area_monster/content_monster");
        Grow(m_AreaMonster, grow);
    }
    // The item area sits below the monster area and has to shift by the same amount the monster
    // area grew, or the two would overlap.
    Move(m_AreaItem, -grow);
    if (m_DropItemList) {
        // The display type and stage id are set before Init so that the list is built with them.
        m_DropItemList->showType = EListItemShowType::eLTI_StageWindowItemList;
        m_DropItemList->SceneID = m_SceneID;
        m_DropItemList->Init();
        const int m = static_cast<int>(m_DropItemList->GetCellsCount());
        Grow(m_AreaItem, static_cast<float>(m > 0 ? m - 1 : 0) * GridRow(root, kNormal + "area_item/content_item"));
    }
    // Summed last, so that the heights already include the growth made above; an earlier sum would
    // leave the scroll range too short.
    SetSizeHeight(m_ScrollViewContent, RectHeight(m_AreaGoal) + RectHeight(m_AreaMonster) + RectHeight(m_AreaItem));
}

// Works like SetNormalStageListUI, but has no goal area to add to the height and treats an empty
// drop list as a case of its own.
void WindowStage::SetEventStageListUI() {
    using namespace adventure;
    engine::SceneObject* root = gameObject();
    float grow = 0.0f;
    if (m_EventMonsterList) {
        m_EventMonsterList->Init(m_SceneID);
        const int n = static_cast<int>(m_EventMonsterList->GetCellsCount());
        grow = static_cast<float>(n > 0 ? n - 1 : 0) * GridRow(root, kEvent + "area_monster/content_monster");
        Grow(m_EventAreaMonster, grow);
    }
    Move(m_EventAreaItem, -grow);
    int m = 0;
    if (m_EventDropItemList) {
        m_EventDropItemList->showType = EListItemShowType::eLTI_StageWindowItemList;
        m_EventDropItemList->SceneID = m_SceneID;
        m_EventDropItemList->Init();
        m = static_cast<int>(m_EventDropItemList->GetCellsCount());
    }
    // m is 0 both for a stage without drops and when there is no drop list at all. The item area
    // then disappears and its height is left out of the scroll content.
    if (m == 0) {
        Show(m_EventAreaItem, false);
        SetSizeHeight(m_EventScrollViewContent, RectHeight(m_EventAreaMonster));
        return;
    }
    // Shown again explicitly, because an earlier fill may have hidden the area. From here m is at
    // least 1, so m - 1 needs no lower bound.
    Show(m_EventAreaItem, true);
    Grow(m_EventAreaItem, static_cast<float>(m - 1) * GridRow(root, kEvent + "area_item/content_item"));
    SetSizeHeight(m_EventScrollViewContent, RectHeight(m_EventAreaMonster) + RectHeight(m_EventAreaItem));
}

}  // namespace TzUI
