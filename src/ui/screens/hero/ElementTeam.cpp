/*
 * Shows and edits one four-slot team, going to the shared team record for each read and write.
 * Awake collects the scene nodes by slot, and FirstShow builds the avatars, draws the team and
 * copies its members once. SetTeam and AutoTeam both call FirstShow before they write, so the copy
 * holds the team as it was before the first edit. After writing, they redraw avatars and job
 * toggles, mark the page edited, send a refresh and set the record's changed flag. The per-slot
 * lists share one index, 0 to 3, and hold empty references for missing nodes.
 */
#include "ui/screens/hero/ElementTeam.h"

#include <algorithm>

#include "data/local/CharacterManager.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/DropSlotHero.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// Slots count from 0 in code and from 1 in the scene: slot 0 is "p01", slot 3 is "p04".
std::string SlotName(int slot) { return engine::Format("p{0:D2}", slot + 1); }


}  // namespace

// The old team exists from construction on, because GetOldTeam dereferences it without a test.
// Until FirstShow has run it holds no copied members.
ElementTeam::ElementTeam() : m_oldTeam(std::make_shared<TeamData>()) {}
// A copy keeps a copy of its own of the first-shown team.
ElementTeam::ElementTeam(const ElementTeam& other)
    : IElement(other), TeamID(other.TeamID), ElementAvatarPrefab(other.ElementAvatarPrefab),
      m_oldTeam(std::make_shared<TeamData>()) {}

void ElementTeam::Awake() {
    engine::SceneObject* root = gameObject();
    auto toggle = [root](int slot, const char* job) {
        engine::Ref<engine::SceneObject> node = root->FindChild(SlotName(slot) + "/" + job);
        return node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>();
    };
    // The lists are rebuilt from empty, so that entry n always belongs to slot n, even if Awake
    // runs again.
    m_TankToggle.clear(), m_MeleeToggle.clear(), m_RangerToggle.clear(), m_HealerToggle.clear();
    m_SlotAll.clear(), m_Effect.clear();
    for (int slot = 0; slot < HeroSlotMax; ++slot) {
        m_TankToggle.push_back(toggle(slot, "tank"));
        m_MeleeToggle.push_back(toggle(slot, "melee"));
        m_RangerToggle.push_back(toggle(slot, "ranger"));
        m_HealerToggle.push_back(toggle(slot, "healer"));
    }
    for (int slot = 0; slot < HeroSlotMax; ++slot) {
        engine::Ref<DropSlotHero> drop;
        if (engine::Ref<engine::SceneObject> node = root->FindChild(SlotName(slot))) {
            // A drop component already on the node is reused; it learns its zero-based slot here.
            drop = node->GetComponent<DropSlotHero>();
            if (!drop) drop = node->AddComponent<DropSlotHero>();
            if (drop) drop->SlotID = slot;
        }
        // Pushed even when empty, or the later slots would move down by one index.
        m_SlotAll.push_back(drop);
    }
    for (int slot = 0; slot < HeroSlotMax; ++slot) m_Effect.push_back(root->FindChild(SlotName(slot) + "/s70018"));
}

// Looks the record up by the current TeamID, so a changed TeamID takes effect on the next call.
// The result is null without a database or a team store, and callers have to test it.
std::shared_ptr<TeamData> ElementTeam::Record() const {
    DB* db = DB::instance();
    return db != nullptr && db->TeamDB() != nullptr ? db->TeamDB()->GetTeamData(TeamID) : nullptr;
}

void ElementTeam::FirstShow() {
    // Start, SetTeam and AutoTeam may each get here first; the later calls do nothing, which keeps
    // the avatars from being built twice and the copy from being taken after an edit.
    if (m_Shown) return;
    m_Shown = true;
    engine::SceneObject* root = gameObject();
    m_elementAvatarList.clear();
    for (int slot = 0; slot < HeroSlotMax; ++slot) {
        engine::Ref<ElementAvatar> avatar;
        engine::Ref<engine::SceneObject> parent = root->FindChild(SlotName(slot) + "/avatar");
        engine::Ref<engine::SceneObject> copy =
            ElementAvatarPrefab && parent ? engine::Object::Instantiate(ElementAvatarPrefab.get(), parent->transform())
                                          : engine::Ref<engine::SceneObject>();
        if (copy) {
            // The copy only displays a hero, so its button is switched off.
            if (engine::Ref<engine::Button> button = copy->GetComponent<engine::Button>()) button->SetInteractable(false);
            avatar = copy->GetComponent<ElementAvatar>();
            if (!avatar) avatar = copy->AddComponent<ElementAvatar>();
            copy->SetName("member");
            copy->SetActive(true);
            // Starts without a hero; SetTeamData below fills the slots that have one.
            avatar->HeroTampleID = 0;
            avatar->Init(nullptr);
            avatar->CloseAllRaycastTarget();
        }
        // A slot without prefab or parent still takes its place in the list, as ShowAvatar and
        // Avatar index it by slot.
        m_elementAvatarList.push_back(avatar);
    }
    SetTeamData();
    CloneOldTeam();
}

// Draws one slot without touching the record. Hero 0 empties the avatar and hides it; a slot
// outside the list or without an avatar is ignored.
void ElementTeam::ShowAvatar(int slot, int heroID) {
    if (slot < 0 || slot >= static_cast<int>(m_elementAvatarList.size())) return;
    ElementAvatar* avatar = m_elementAvatarList[static_cast<size_t>(slot)].get();
    if (avatar == nullptr) return;
    avatar->HeroTampleID = heroID;
    avatar->Init(nullptr);
    avatar->gameObject()->SetActive(heroID > 0);
}

void ElementTeam::SetTeamData() {
    // All avatars are hidden first, because the loop below visits only occupied slots and would
    // leave a removed hero on screen.
    for (const engine::Ref<ElementAvatar>& avatar : m_elementAvatarList)
        if (avatar) avatar->gameObject()->SetActive(false);
    std::shared_ptr<TeamData> team = Record();
    if (team) {
        const std::vector<int>& ids = team->GetTeamIDList();
        // A list that disagrees with the member count is logged and not drawn: the avatars stay
        // hidden and the job toggles keep their last state.
        if (static_cast<int>(ids.size()) != team->TeamMemberCount()) {
            engine::Log::Error("Team Count Faild");
            return;
        }
        for (int slot = 0; slot < HeroSlotMax; ++slot)
            if (ids[static_cast<size_t>(slot)] != 0) ShowAvatar(slot, ids[static_cast<size_t>(slot)]);
    }
    SetMask();
}

// Copies hero IDs into a separate TeamData, so later edits of the record do not reach the copy.
void ElementTeam::CloneOldTeam() {
    std::shared_ptr<TeamData> team = Record();
    if (!team) return;
    const std::vector<int>& ids = team->GetTeamIDList();
    if (static_cast<int>(ids.size()) != team->TeamMemberCount()) {
        engine::Log::Error("Team Count Faild");
        return;
    }
    for (int slot = 0; slot < TeamData::TEAM_MAX_COUNT; ++slot)
        if (ids[static_cast<size_t>(slot)] != 0) m_oldTeam->SetTeamMember(slot, ids[static_cast<size_t>(slot)]);
}

// Sets every job toggle from the jobs the record still accepts. It must run after each change of
// members, since a placed hero can close a job and a removed one can open it again.
void ElementTeam::SetMask() {
    std::shared_ptr<TeamData> team = Record();
    if (!team) return;
    const std::vector<EBioJobType> allowed = team->GetCanPushJob();
    for (EBioJobType job : {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal})
        SetTogggle(job, std::find(allowed.begin(), allowed.end(), job) != allowed.end());
}

void ElementTeam::SetTogggle(EBioJobType type, bool isShow) {
    std::vector<engine::Ref<engine::Toggle>>* row = nullptr;
    switch (type) {
        case eBJT_Defense: row = &m_TankToggle; break;
        case eBJT_Melee: row = &m_MeleeToggle; break;
        case eBJT_Remote: row = &m_RangerToggle; break;
        case eBJT_Heal: row = &m_HealerToggle; break;
        default: return;
    }
    // A job has the same state in all four slots. Setting it without notification keeps change
    // listeners from taking it for user input.
    for (const engine::Ref<engine::Toggle>& t : *row)
        if (t) t->SetIsOnWithoutNotify(isShow);
}

void ElementTeam::AfterChange() {
    // Marked before the refresh goes out, so that code reading Edited() during the refresh already
    // sees the change.
    m_Edited = true;
    MainUI::OnRefresh(ERefresh::eER_Team_Change);
}

// Places a hero in a slot, or empties the slot when heroID is 0. It returns false, with the record
// unchanged, if there is no record or the team refuses the hero.
bool ElementTeam::SetTeam(int slotID, int heroID) {
    FirstShow();
    std::shared_ptr<TeamData> team = Record();
    if (!team) return false;
    // Hero 0 skips this test, as emptying a slot needs no permission.
    if (heroID >= 1 && !team->CanPushInTeam(heroID)) {
        heroview::ShowMessage(engine::Ref<engine::Component>(this), ETextIndex::eTI_3097_PushTeamFail,
                              WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_Yes);
        return false;
    }
    // A hero may stand in one slot only, so the old one is emptied first. Moving a hero from slot
    // 0 to slot 2 leaves slot 0 empty and replaces whoever was in slot 2; the two do not swap.
    if (const int old = team->GetTeamMemberPos(heroID); old >= 0 && old != slotID) {
        team->SetTeamMember(old, 0);
        ShowAvatar(old, 0);
    }
    team->SetTeamMember(slotID, heroID);
    ShowAvatar(slotID, heroID);
    SetMask();
    AfterChange();
    AudioMgr::PlayOneShot("uisound009");
    // Worked out anew on each change, so taking a hero out of a full team sets the flag back to
    // false.
    team->m_Dirty = team->GetTeamMemberDatas().size() >= 4;
    return true;
}

bool ElementTeam::AutoTeam() {
    FirstShow();
    std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(TeamID);
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (!team || heroes == nullptr) return false;
    std::vector<std::shared_ptr<HeroData>> candidates = heroes->GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_Force);
    // Null entries go first, because the filters and the loop below dereference every candidate.
    std::erase(candidates, nullptr);
    // Teams 7 and 8 draw on one pool: a hero standing in either of them is not picked. For team
    // 11, heroes with less than 1 expedition health drop out.
    if (TeamID == 7 || TeamID == 8) {
        std::shared_ptr<TeamData> attack = CharacterManager::GetTeamData(7), defend = CharacterManager::GetTeamData(8);
        std::erase_if(candidates, [&](const std::shared_ptr<HeroData>& h) {
            return (attack && attack->IsTeam(h->GetHeroID()) >= 0) || (defend && defend->IsTeam(h->GetHeroID()) >= 0);
        });
    } else if (TeamID == 11) {
        std::erase_if(candidates, [](const std::shared_ptr<HeroData>& h) { return h->GetExpedNowHp() < 1; });
    }
    // Checked after filtering and before ClearTeamInfo, so too few candidates leave the present
    // team as it is.
    if (candidates.size() <= 3) {
        engine::Log::Warning("Hero Count < 4.");
        return false;
    }
    team->ClearTeamInfo();
    int slot = 0, healers = 0;
    for (const std::shared_ptr<HeroData>& hero : candidates) {
        if (slot >= HeroSlotMax) break;
        // The fourth and later healers are passed over without using up a slot. If the order is
        // four healers and then a tank, the slots get the first three healers and the tank.
        if (hero->JobType == eBJT_Heal && ++healers > 3) continue;
        team->SetTeamMember(slot++, hero->GetHeroID());
    }
    SetTeamData();
    AfterChange();
    // Changed only while it holds four owned heroes (four healers among the
    // strongest may leave it with three).
    team->m_Dirty = team->GetTeamMemberDatas().size() >= 4;
    return true;
}

// Hero 0 turns all highlights off. Any other hero turns them on except in the slot whose visible
// avatar is that hero: with the hero in slot 1, slots 0, 2 and 3 light up. That slot's highlight
// is left as it was, so call with 0 to clear.
void ElementTeam::TeamEffect(int heroID) {
    for (int slot = 0; slot < static_cast<int>(m_Effect.size()); ++slot) {
        engine::SceneObject* effect = m_Effect[static_cast<size_t>(slot)].get();
        if (effect == nullptr) continue;
        if (heroID == 0) {
            effect->SetActive(false);
            continue;
        }
        ElementAvatar* avatar = Avatar(slot);
        if (avatar == nullptr || !avatar->gameObject()->activeSelf() || avatar->HeroTampleID != heroID) effect->SetActive(true);
    }
}

// Gives -1 when there is no record.
int ElementTeam::GetSlotIDByHero(int heroID) const {
    std::shared_ptr<TeamData> team = Record();
    return team ? team->GetTeamMemberPos(heroID) : -1;
}

int ElementTeam::GetHeroIDBySlot(int slotID) const {
    std::shared_ptr<TeamData> team = Record();
    // An invalid slot reads as 0, the same value as an empty one.
    if (!team || !TeamData::CheckInRange(slotID)) return 0;
    return team->GetID(slotID);
}

int ElementTeam::GetTeamPower() const {
    std::shared_ptr<TeamData> team = Record();
    int power = 0;
    if (team)
        for (const std::shared_ptr<HeroData>& hero : team->GetTeamHeroList())
            if (hero) power += hero->Power();
    return power;
}

// Like GetTeamPower, but counts only heroes with expedition health left. Powers 900, 800 and 700
// with the last hero at 0 health give 1700. Without expedition data the sum is 0.
int ElementTeam::GetAbyssTeamPower() const {
    std::shared_ptr<TeamData> team = Record();
    DB* db = DB::instance();
    ExpeditionDB* expedition = db != nullptr ? db->ExpeditionDB() : nullptr;
    int power = 0;
    if (team && expedition != nullptr)
        for (const std::shared_ptr<HeroData>& hero : team->GetTeamHeroList())
            if (hero && expedition->GetExpedNowHp(*hero) > 0) power += hero->Power();
    return power;
}

ElementAvatar* ElementTeam::Avatar(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_elementAvatarList.size()) ? m_elementAvatarList[static_cast<size_t>(slot)].get()
                                                                              : nullptr;
}
DropSlotHero* ElementTeam::Slot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_SlotAll.size()) ? m_SlotAll[static_cast<size_t>(slot)].get() : nullptr;
}
engine::SceneObject* ElementTeam::Highlight(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_Effect.size()) ? m_Effect[static_cast<size_t>(slot)].get() : nullptr;
}
engine::Toggle* ElementTeam::JobToggle(EBioJobType type, int slot) const {
    const std::vector<engine::Ref<engine::Toggle>>* row = type == eBJT_Defense  ? &m_TankToggle
                                                          : type == eBJT_Melee  ? &m_MeleeToggle
                                                          : type == eBJT_Remote ? &m_RangerToggle
                                                          : type == eBJT_Heal   ? &m_HealerToggle
                                                                                : nullptr;
    // A job without a toggle row gives null, as does a slot outside the row.
    if (row == nullptr || slot < 0 || slot >= static_cast<int>(row->size())) return nullptr;
    return (*row)[static_cast<size_t>(slot)].get();
}

}  // namespace TzUI
