#pragma once
// TzUI::SlotPartner and TzUI::ElementPartner: one player's row of the
// partner list ("element_partner"). SlotPartner builds the names of the
// portrait and of the main hero's icon, job edge and frame, and the crown of
// ranks 1 to 3; ElementPartner fills the hero's level, power and stars and
// the block of its show type: the raid block (crown or rank number, name,
// damage), the partner block (name, the two support effects the hero lends,
// the select toggle that sets CharData::NodeFriendID) or the tower block
// (name, tower rank, guild).
#include <array>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/screens/social/PartnerTableViewController.h"

class FriendData;
class HeroData;

namespace TzUI {

class ElementUser;

class SlotPartner : public IElement {
public:
    SlotPartner() = default;
    SlotPartner(const SlotPartner&) = default;

    int TempID = 0;
    std::shared_ptr<FriendData> ParnterFriendData;
    int Rank = 0;
    int RaidValue = 0;
    std::shared_ptr<HeroData> PartnerHeroData;
    std::string UserImageName, HeroImageName, EdgeImageName, FrameImageName, IconRank;
    bool Select = false;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override { (void)loader; }
};

class ElementPartner : public SlotPartner {
public:
    ElementPartner() = default;
    ElementPartner(const ElementPartner&) : SlotPartner() {}

    EPartnerShowType m_PartnerShowType = EPartnerShowType::EPST_Friend;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SelectFriend(bool isOn);

protected:
    void Awake() override;

private:
    engine::Ref<ElementUser> m_User;
    engine::Ref<engine::Text> m_NumForce, m_HeroLv;
    engine::Ref<engine::Image> m_Avatar, m_HeroEdge, m_HeroFrame;
    std::array<engine::Ref<engine::SceneObject>, 5> m_HeroStars, m_HeroAWakeStars;
    engine::Ref<engine::SceneObject> m_InfoRaid, m_InfoStage, m_InfoTower;
    engine::Ref<engine::Image> m_IconRank, m_IconTowerRank;
    engine::Ref<engine::Text> m_Rank, m_TxtID, m_NumBossHp;
    engine::Ref<engine::Text> m_TextStageName, m_TextEffect01, m_TextEffect02;
    engine::Ref<engine::SceneObject> m_TextEffectNone;
    engine::Ref<engine::Text> m_TxtTowerName, m_TxtRank, m_TxtGuild;
    engine::Ref<engine::Toggle> m_ToggleSelect;
    bool m_Bound = false;
};

}  // namespace TzUI
