#pragma once
// TzUI::ElementTeam: one page of the team screen, the four slots "p01".."p04"
// of the team record TeamID, each with an avatar ("pNN/avatar/member"), the
// job toggles "pNN/tank", "melee", "ranger", "healer" (on for the jobs that
// may still join: a team holds at most three healers) and the drop highlight
// "pNN/s70018". It places heroes under the healer limit, builds the team by
// power (AutoTeam), keeps the team as it was first shown (GetOldTeam) and
// sums its power. It never owns the record: it looks it up on every use.
//
// A team counts as changed (TeamData::m_Dirty, sent when the screen closes)
// only while it holds four owned heroes; Edited tells whether the page
// changed the record at all (what the screen puts back otherwise).
#include <memory>
#include <vector>

#include "data/tables/EBioJobType.h"
#include "ui/screens/hero/DropSlotHero.h"
#include "ui/screens/hero/ElementAvatar.h"
#include "engine/ui/Toggle.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"

class TeamData;

namespace TzUI {

class ElementTeam : public IElement {
public:
    static constexpr int HeroSlotMax = 4;

    ElementTeam();
    ElementTeam(const ElementTeam& other);

    int TeamID = 0;
    engine::Ref<engine::SceneObject> ElementAvatarPrefab;

    bool SetTeam(int slotID, int heroID);
    bool AutoTeam();
    void SetTeamData();
    void CloneOldTeam();
    const TeamData& GetOldTeam() const { return *m_oldTeam; }
    void TeamEffect(int heroID);
    int GetSlotIDByHero(int heroID) const;
    int GetHeroIDBySlot(int slotID) const;
    int GetTeamPower() const;
    int GetAbyssTeamPower() const;
    void SetMask();
    void SetTogggle(EBioJobType type, bool isShow);

    // Whether the page changed its team record since it was first shown.
    bool Edited() const { return m_Edited; }
    // Builds the avatars and takes the copy, once (when first shown).
    void FirstShow();
    ElementAvatar* Avatar(int slot) const;
    DropSlotHero* Slot(int slot) const;
    engine::SceneObject* Highlight(int slot) const;
    engine::Toggle* JobToggle(EBioJobType type, int slot) const;

    void Awake() override;
    void Start() override { FirstShow(); }

private:
    std::shared_ptr<TeamData> Record() const;
    void ShowAvatar(int slot, int heroID);
    void AfterChange();

    std::vector<engine::Ref<DropSlotHero>> m_SlotAll;
    std::vector<engine::Ref<engine::Toggle>> m_TankToggle, m_MeleeToggle, m_RangerToggle, m_HealerToggle;
    std::vector<engine::Ref<engine::SceneObject>> m_Effect;
    std::vector<engine::Ref<ElementAvatar>> m_elementAvatarList;
    std::shared_ptr<TeamData> m_oldTeam;
    bool m_Shown = false;
    bool m_Edited = false;
};

}  // namespace TzUI
