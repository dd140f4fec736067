/*
 * Shows one stage of a tower or abyss layer and lays out the floors of a whole layer.
 * PlaceLayerFloors creates the floors once, then reuses them for whichever nodes the layer has,
 * setting the fields of each floor before its Init. SetData looks up the scene, derives the level
 * and builds the portraits, while SetState refreshes what depends on progress: cleared look,
 * target mark, lock and ranking. SetState relies on the ID and level from SetData, so it belongs
 * after it.
 */
#include "ui/screens/social/ElementFloor.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

// Supports templates that name the same part differently: the second path is tried only when the
// first gives nothing.
template <class T>
engine::Ref<T> FindEither(engine::SceneObject* root, const char* path, const char* other) {
    engine::Ref<T> found = social::Find<T>(root, path);
    return found ? found : social::Find<T>(root, other);
}

// The ID of the next tower floor to clear. With a start parameter of 1000 and a present level of 5
// it is 1006; without activity data the level counts as 0, giving 1001.
int TowerNextFloor() {
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    return Util::IntParameter(EParamIndex::e225_TowerStart) + (activities ? activities->NowTowerLevel() : 0) + 1;
}

}  // namespace

// Resets the ID, position, scene, lock and portrait template. The floor type and icon names are
// left alone, so callers may set those before or after, but must set ElementUsers afterwards.
void SlotFloor::Clear() {
    ID = 0;
    Pos = engine::Vector2();
    SceneData = nullptr;
    IsLock = true;
    ElementUsers = nullptr;
}

bool SlotFloor::SetData() {
    const SceneQueryTable* scenes = QueryDB::Scene();
    SceneData = scenes != nullptr ? scenes->GetDataByID(ID) : nullptr;
    return SceneData != nullptr;
}

void ElementFloor::Awake() {
    engine::SceneObject* root = gameObject();
    m_Button = GetComponent<engine::Image>();
    m_IconPanel = FindEither<engine::Image>(root, "icon_panel", "panel");
    m_IconStage = FindEither<engine::Image>(root, "icon_stage02", "icon");
    m_IconType = social::Find<engine::Image>(root, "icon_type");
    m_TxtQuiz = FindEither<engine::Text>(root, "txt_quiz", "txt_name");
    m_RankArea = root->FindChild("area_friend");
    m_SpotUses.clear();
    // The child names count from 1, so list entry 0 is spot_user01. A missing child still takes
    // its place as an empty entry.
    for (int i = 1; i <= static_cast<int>(EFriendPos::eMax); ++i)
        m_SpotUses.push_back(root->FindChild("area_friend/spot_user0" + std::to_string(i)));
    m_IconTip = root->FindChild("icon_tip");
    m_IconSite = root->FindChild("icon_site");
    if (!m_IconSite) m_IconSite = root->FindChild("target");
    social::Show(m_IconTip.get(), false);
}

bool ElementFloor::SetData() {
    if (!SlotFloor::SetData()) return false;
    // Hides the portraits of the stage this floor showed before; ShowRank brings them back once
    // SetState runs.
    HideSpotUses();
    // The ranking is asked by level, not by scene ID: with a start parameter of 1000, floor 1006
    // is level 6.
    m_level = ID - Util::IntParameter(EParamIndex::e225_TowerStart);
    social::SetText(m_TxtQuiz.get(), SceneData->m_sceneName.str());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition(Pos);
    // Portraits are made once per floor and kept in m_ranks for later stages. A floor without a
    // portrait template, as in the abyss, never gets any, and ShowRank then stops early.
    if (m_ranks.empty() && ElementUsers) {
        for (const engine::Ref<engine::SceneObject>& spot : m_SpotUses) {
            if (!spot) continue;
            engine::Ref<engine::SceneObject> node = engine::Object::Instantiate(ElementUsers.get());
            if (!node) continue;
            node->transform()->SetParent(spot->transform(), false);
            node->SetActive(true);
            engine::Ref<ElementUser> user = social::Ensure<ElementUser>(*node);
            user->UserType = SlotUser::EUserType::eET_Tower;
            engine::Ref<TriggerUser> trigger = social::Ensure<TriggerUser>(*node);
            trigger->UserType = TriggerUser::EType::eEUT_Tower;
            trigger->ID = ID;
            m_ranks.push_back(user);
        }
    }
    return true;
}

void ElementFloor::LoadData(ILoadAdapter* loader) {
    SlotFloor::LoadData(loader);
    if (loader != nullptr && !AreaIcon.empty() && m_Button) loader->RequestIcon(AreaIcon, m_Button);
}

void ElementFloor::SetTarget(bool on) { social::Show(m_IconSite.get(), on); }

int ElementFloor::NextFloor() const {
    switch (FloorType) {
        case EFloorType::eFT_MapTower: return TowerNextFloor();
        case EFloorType::eFT_Abyss: {
            ExpeditionDB* store = DB::instance() != nullptr ? DB::instance()->ExpeditionDB() : nullptr;
            // The fallback of -1 cancels the + 1 below, so without expedition data the next floor
            // is the start itself. With a start of 2000, no data gives 2000 and level 3 gives
            // 2004.
            const int nowLevel = store != nullptr && store->ExpedIdionData ? store->ExpedIdionData->m_NowLevel : -1;
            return Util::IntParameter(EParamIndex::e523_AbyssStart) + nowLevel + 1;
        }
    }
    // With 0 as the next floor, no floor with a positive ID counts as cleared.
    return 0;
}

void ElementFloor::SetState(int sceneID) {
    UpdateState(sceneID);
    UpdateLock();
    UpdateRank();
}

void ElementFloor::UpdateState(int sceneID) {
    // Strictly below: the next floor itself is still uncleared. With 1006 next, 1005 gets the
    // cleared pictures and 1006 the others.
    m_Cleared = ID < NextFloor();
    if (ILoadAdapter* loader = MainUI::CommonLoader(); loader != nullptr) {
        if (m_IconPanel) loader->RequestIcon(m_Cleared ? "panel_map02" : "panel_map01", m_IconPanel);
        if (m_IconStage) loader->RequestIcon(m_Cleared ? "icon_map02" : "icon_map01", m_IconStage);
        if (m_IconType && !TypeIcon.empty()) loader->RequestIcon(TypeIcon, m_IconType);
    }
    SetTarget(ID == sceneID);
}

void ElementFloor::UpdateLock() {
    const int next = TowerNextFloor();
    // When the parameter is 1, just the floors above the next one are locked; otherwise every
    // floor except the next is. With 1006 next, 1007 is locked in both cases, but 1005 is open
    // only in the first.
    IsLock = Util::IntParameter(EParamIndex::e224_TowerReward) == 1 ? next < ID : ID != next;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Comes last because it overrides the result of the progress check.
    if (me && me->IsNoCheckStage()) IsLock = false;
}

void ElementFloor::UpdateRank() {
    std::vector<std::shared_ptr<FriendData>> list;
    CharacterManager* manager = CharacterManager::instance();
    RankManager* ranks = manager != nullptr ? manager->RankMgr() : nullptr;
    if (ranks != nullptr) {
        RankManager::RankList shown;
        // The shown ranking goes in ahead of the friends, and ShowRank fills its spots from the
        // front, so friends get only the spots the ranking leaves over.
        if (ranks->GetShowTowerRank(m_level, shown)) list.insert(list.end(), shown.begin(), shown.end());
        RankManager::RankList friends;
        FriendDB* db = CharacterManager::GetFriendDB();
        if (ranks->GetTowerFriendRank(m_level, friends) && db != nullptr)
            for (const std::shared_ptr<FriendData>& f : friends)
                if (f && db->IsFriend(f->ID)) list.push_back(f);
    }
    // Called even with an empty list, because ShowRank then hides the spots left from an earlier
    // refresh.
    ShowRank(list);
}

void ElementFloor::HideSpotUses() {
    social::Show(m_RankArea.get(), false);
    for (const engine::Ref<engine::SceneObject>& spot : m_SpotUses) social::Show(spot.get(), false);
}

void ElementFloor::ShowRank(const std::vector<std::shared_ptr<FriendData>>& list) {
    // Everything is hidden before the spots in use are shown again. If the list shrinks from three
    // players to two, the third spot stays hidden instead of keeping its old player.
    HideSpotUses();
    if (list.empty() || m_ranks.empty()) return;
    social::Show(m_RankArea.get(), true);
    // Each spot shows its own player (the first, second and third of the
    // floor's list) and only spots with a player are shown. The first is
    // framed by the best rank of the level; the others by their own shown
    // rank, or as unranked (21) when they are not in the shown ranking.
    CharacterManager* manager = CharacterManager::instance();
    RankManager* ranks = manager != nullptr ? manager->RankMgr() : nullptr;
    RankManager::RankList shown;
    // Fetched again because the list passed in mixes ranked players and friends and does not tell
    // which is which.
    if (ranks != nullptr) ranks->GetShowTowerRank(m_level, shown);
    for (std::size_t i = 0; i < m_SpotUses.size() && i < list.size(); ++i) {
        social::Show(m_SpotUses[i].get(), true);
        ElementUser* user = i < m_ranks.size() ? m_ranks[i].get() : nullptr;
        const std::shared_ptr<FriendData>& player = list[i];
        if (user == nullptr || !player) continue;
        user->Icon = player->Icon;
        user->Gender = player->Gender;
        user->Lv = player->LV;
        // Shared pointers compare by address, so a player counts as shown only if the ranking
        // holds the very same object; an equal ID in another object is not enough.
        const bool isShown = std::find(shown.begin(), shown.end(), player) != shown.end();
        if (i == 0) user->Rank = ranks != nullptr ? ranks->GetShowTowerRankMaxRank(m_level) : 21;
        else user->Rank = isShown && player->AllRank ? player->AllRank->TowerRank() : 21;
        user->Init(MainUI::CommonLoader());
    }
    // The triggers got their stage ID when the portraits were made. The floor may stand for
    // another stage by now, so the ID is written again.
    for (const engine::Ref<ElementUser>& user : m_ranks)
        if (user)
            if (engine::Ref<TriggerUser> trigger = user->GetComponent<TriggerUser>()) {
                trigger->UserType = TriggerUser::EType::eEUT_Tower;
                trigger->ID = ID;
            }
}

// Lays the nodes of one layer onto a reusable set of floors. The template, kind, users, scale and
// onUp are used only while the set is empty; later calls just assign new nodes to the existing
// floors.
void PlaceLayerFloors(std::vector<engine::Ref<ElementFloor>>& floors, engine::Transform* layer,
                      engine::SceneObject* floorTemplate, EFloorType kind, const engine::Ref<engine::SceneObject>& users,
                      float scale, const EventTriggerListener::VoidDelegate& onUp, const LayerMapData& data,
                      ILoadAdapter* loader, int kFloors) {
    for (const engine::Ref<ElementFloor>& floor : floors)
        if (floor) floor->SetTarget(false);
    if (floors.empty() && floorTemplate != nullptr) {
        floors.reserve(static_cast<std::size_t>(kFloors));
        for (int i = 0; i < kFloors; ++i) {
            engine::Ref<engine::SceneObject> node = engine::Object::Instantiate(floorTemplate);
            if (!node) continue;
            // Multiplies the template's own scale instead of replacing it: a template at 0.5 with
            // scale 2 ends up at 1.
            node->transform()->SetLocalScale(node->transform()->localScale() * scale);
            engine::Ref<ElementFloor> floor = social::Ensure<ElementFloor>(*node);
            floor->FloorType = kind;
            node->transform()->SetParent(layer, false);
            // Clear has to precede the next line, since it sets ElementUsers to null.
            floor->Clear();
            floor->ElementUsers = users;
            // Appended at creation only. Doing this on each placement would pile up handlers and
            // run the callback several times per release.
            EventTriggerListener::Get(node.get())->onUp.Append(onUp);
            floors.push_back(floor);
        }
    }
    // All floors are hidden first and only those given a node are shown again. With five floors, a
    // layer of three nodes leaves two hidden, and one of seven nodes places just its first five.
    for (const engine::Ref<ElementFloor>& floor : floors)
        if (floor) social::Show(floor->gameObject(), false);
    const std::vector<NodeMapData>& nodes = data.NodeMaps;
    for (std::size_t i = 0; i < nodes.size() && i < floors.size(); ++i) {
        ElementFloor* floor = floors[i].get();
        if (floor == nullptr) continue;
        // ID and position must be set before Init, because the floor's SetData finds its scene by
        // ID and moves itself to Pos.
        floor->ID = nodes[i].m_SceneID;
        floor->Pos = nodes[i].m_Pos;
        floor->AreaIcon = nodes[i].m_AreaIcon;
        floor->TypeIcon = nodes[i].m_TypeIcon;
        floor->Init(loader);
        social::Show(floor->gameObject(), true);
    }
}

}  // namespace TzUI
