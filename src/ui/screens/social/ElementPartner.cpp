/*
 * Draws one player's card with portrait, main hero and one of three info blocks: tower rank,
 * friend or raid. SetData works out the image names and writes the texts; LoadData then requests
 * the images and shows the block of the show type, so SetData has to run first. The choice of a
 * friend by the toggle is stored in the player's own character data. Nodes are looked up in Awake
 * and may be missing, as the avatar part exists in two layouts.
 */
#include "ui/screens/social/ElementPartner.h"

#include <string>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "core/UtilScene.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "ui/framework/UIText.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

// ---------------------------------------------------------------- slot

bool SlotPartner::SetData() {
    if (ParnterFriendData) {
        UserImageName = CharacterManager::GetCharIcon(ParnterFriendData->Icon, ParnterFriendData->Gender);
        PartnerHeroData = ParnterFriendData->MainHero;
        // Only a hero with an id above 0 sets the image names; otherwise they keep their values
        // and LoadData skips those that are empty.
        if (PartnerHeroData && PartnerHeroData->GetHeroID() > 0) {
            HeroImageName = PartnerHeroData->HeroIcon;
            // The job number is padded to two digits: job 3 gives "edge_role03" and
            // "frame_role03".
            EdgeImageName = engine::Format("edge_role{0:00}", static_cast<int>(PartnerHeroData->JobType));
            FrameImageName = engine::Format("frame_role{0:00}", static_cast<int>(PartnerHeroData->JobType));
        }
    }
    // Rank 2 gives "icon_crown02". The limit must match the crown test in LoadData, which shows
    // the crown below rank 4.
    if (Rank <= 3) IconRank = engine::Format("icon_crown{0:00}", Rank);
    return true;
}

// ---------------------------------------------------------------- row

void ElementPartner::Awake() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> portrait = root->FindChild("element_user")) m_User = social::Ensure<ElementUser>(*portrait);
    m_NumForce = social::Find<engine::Text>(root, "force/num_force");
    const bool v2 = root->FindChild("element_avatar_v2") != nullptr;
    // The second avatar layout is preferred when the row has it. Its prefix goes into the paths of
    // the hero nodes below, so both layouts need the same child names.
    const std::string avatar = v2 ? "element_avatar_v2/" : "element_avatar/";
    m_Avatar = social::Find<engine::Image>(root, avatar + "avatar");
    m_HeroEdge = social::Find<engine::Image>(root, avatar + "edge");
    m_HeroFrame = social::Find<engine::Image>(root, avatar + "frame");
    m_HeroLv = social::Find<engine::Text>(root, avatar + "level/num_level");
    for (int i = 0; i < 5; ++i) {
        // Star nodes count from 1 while the arrays count from 0, so index 0 is "star01" and index
        // 4 "star05".
        m_HeroStars[static_cast<size_t>(i)] = root->FindChild(engine::Format("{0}stars/star{1:D2}", avatar, i + 1));
        m_HeroAWakeStars[static_cast<size_t>(i)] = root->FindChild(engine::Format("{0}awake_stars/star{1:D2}", avatar, i + 1));
    }
    m_InfoRaid = root->FindChild("info_raid");
    m_IconRank = social::Find<engine::Image>(root, "info_raid/icon_rank");
    m_TxtID = social::Find<engine::Text>(root, "info_raid/txt_id");
    m_Rank = social::Find<engine::Text>(root, "info_raid/txt_rank");
    m_NumBossHp = social::Find<engine::Text>(root, "info_raid/num_bosshp02");
    m_InfoStage = root->FindChild("info_stage");
    m_TextStageName = social::Find<engine::Text>(root, "info_stage/txt_id");
    m_TextEffect01 = social::Find<engine::Text>(root, "info_stage/area_force/txt_effect01");
    m_TextEffect02 = social::Find<engine::Text>(root, "info_stage/area_force/txt_effect02");
    m_TextEffectNone = root->FindChild("info_stage/area_force/txt_none");
    social::Show(m_TextEffectNone.get(), false);
    m_InfoTower = root->FindChild("info_tower");
    m_IconTowerRank = social::Find<engine::Image>(root, "info_tower/icon_rank");
    m_TxtTowerName = social::Find<engine::Text>(root, "info_tower/txt_id");
    m_TxtRank = social::Find<engine::Text>(root, "info_tower/txt_rank");
    m_TxtGuild = social::Find<engine::Text>(root, "info_tower/txt_guild");
    m_ToggleSelect = social::Find<engine::Toggle>(root, "toggle_select");
    // The toggle stays hidden until LoadData shows it for a friend card.
    if (m_ToggleSelect) social::Show(m_ToggleSelect->gameObject(), false);
    // The blocks are on together only until LoadData, which hides the three and turns on the one
    // that is needed.
    for (engine::SceneObject* block : {m_InfoRaid.get(), m_InfoStage.get(), m_InfoTower.get()}) social::Show(block, true);
}

bool ElementPartner::SetData() {
    SlotPartner::SetData();
    // Without a card no text is written, and the row keeps what it showed.
    if (!ParnterFriendData) return true;
    const FriendData& card = *ParnterFriendData;
    const std::string name = UIText::Plain(card.Name);
    // Level, power and stars are written only with hero data, although the power itself comes from
    // the card.
    if (PartnerHeroData) {
        social::SetText(m_HeroLv.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_529_LV_SIZE_35), PartnerHeroData->GetNowLv()));
        social::SetText(m_NumForce.get(), std::to_string(card.Force));
        // Both star rows are cleared first, so a hero with fewer stars does not keep those of the
        // one drawn before.
        for (size_t i = 0; i < 5; ++i) {
            social::Show(m_HeroStars[i].get(), false);
            social::Show(m_HeroAWakeStars[i].get(), false);
        }
        const int stars = PartnerHeroData->Star();
        const bool awake = PartnerHeroData->IsAwake();
        // An awakened hero counts its stars from 5 on and uses the awake row: 7 stars light 2
        // awake stars, and exactly 5 light none. A hero not awakened with 4 stars lights 4 normal
        // ones. The loop stops at 5, the size of the arrays, and a count below 1 lights nothing.
        const int shown = awake ? stars - 5 : stars;
        for (int i = 0; i < shown && i < 5; ++i)
            social::Show((awake ? m_HeroAWakeStars : m_HeroStars)[static_cast<size_t>(i)].get(), true);
    }
    switch (m_PartnerShowType) {
        case EPartnerShowType::EPST_TowerRank: {
            if (m_IconTowerRank) social::Show(m_IconTowerRank->gameObject(), false);
            social::SetText(m_TxtTowerName.get(), name);
            // A card without rank data counts as rank 0, and rank 0 hides the rank text.
            const int rank = card.AllRank ? card.AllRank->TowerRank() : 0;
            social::SetText(m_TxtRank.get(), std::to_string(rank));
            if (m_TxtRank) social::Show(m_TxtRank->gameObject(), rank != 0);
            // A player without a guild gets an empty text, which also removes the guild name of an
            // earlier card.
            social::SetText(m_TxtGuild.get(), card.Guild ? UIText::Plain(card.Guild->Name()) : std::string());
            break;
        }
        case EPartnerShowType::EPST_Friend: {
            social::SetText(m_TextStageName.get(), name);
            // The effect texts are emptied first, because the code below writes them only when
            // their spells are found.
            social::SetText(m_TextEffect01.get(), std::string());
            social::SetText(m_TextEffect02.get(), std::string());
            social::Show(m_TextEffectNone.get(), false);
            ::FriendDB* friends = DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr;
            const std::vector<int> spells = friends != nullptr ? friends->GetFriendHeroSpell(card.ID) : std::vector<int>();
            // The two ids belong to the two effect texts in order. A list of any other length
            // leaves both texts empty and the "none" text hidden.
            if (spells.size() == 2) {
                const SpellQueryTable* table = QueryDB::Spell();
                const SpellQueryRow* first = table != nullptr ? table->GetDataByID(spells[0]) : nullptr;
                const SpellQueryRow* second = table != nullptr ? table->GetDataByID(spells[1]) : nullptr;
                // The tip is a template; the spell's own row is passed along to fill in its
                // values.
                if (first != nullptr) social::SetText(m_TextEffect01.get(), Util::ReplaceSkillTip(first->m_SkillTip.view(), first));
                if (second != nullptr) social::SetText(m_TextEffect02.get(), Util::ReplaceSkillTip(second->m_SkillTip.view(), second));
                else social::Show(m_TextEffectNone.get(), true);
            }
            // Set without notifying, so drawing the row does not run SelectFriend and change the
            // stored choice.
            if (m_ToggleSelect) m_ToggleSelect->SetIsOnWithoutNotify(Select);
            break;
        }
        case EPartnerShowType::EPST_Raid:
            engine::Log::Warning("ParnterFriendData.Name " + card.Name + " RaidValue = " + std::to_string(RaidValue));
            social::SetText(m_TxtID.get(), name);
            social::SetText(m_NumBossHp.get(), std::to_string(RaidValue));
            break;
    }
    return true;
}

void ElementPartner::LoadData(ILoadAdapter* loader) {
    // The blocks are hidden before the switch shows one, so a row that changes its show type does
    // not end up with two.
    for (engine::SceneObject* block : {m_InfoRaid.get(), m_InfoStage.get(), m_InfoTower.get()}) social::Show(block, false);
    if (ElementUser* portrait = m_User.get(); portrait != nullptr && ParnterFriendData) {
        portrait->UserType = SlotUser::EUserType::eET_Normal;
        portrait->Gender = ParnterFriendData->Gender;
        portrait->Lv = ParnterFriendData->LV;
        // A raid card leaves the portrait's rank untouched; the other types give it the tower
        // rank, or 0 without rank data. This has to happen before the portrait's Init.
        if (m_PartnerShowType != EPartnerShowType::EPST_Raid)
            portrait->Rank = ParnterFriendData->AllRank ? ParnterFriendData->AllRank->TowerRank() : 0;
        portrait->Init(loader);
    }
    // Images need a loader and a name, so without a loader the row still gets its block and texts.
    if (loader != nullptr) {
        if (m_Avatar && !HeroImageName.empty()) loader->RequestIcon(HeroImageName, m_Avatar);
        if (m_HeroEdge && !EdgeImageName.empty()) loader->RequestIcon(EdgeImageName, m_HeroEdge);
        if (m_HeroFrame && !FrameImageName.empty()) loader->RequestIcon(FrameImageName, m_HeroFrame);
    }
    switch (m_PartnerShowType) {
        case EPartnerShowType::EPST_TowerRank: social::Show(m_InfoTower.get(), true); break;
        case EPartnerShowType::EPST_Friend:
            social::Show(m_InfoStage.get(), true);
            if (m_ToggleSelect) {
                social::Show(m_ToggleSelect->gameObject(), true);
                m_ToggleSelect->SetInteractable(true);
                // LoadData can run many times on one row. The flag adds the listener once;
                // otherwise a single tap would call SelectFriend once per load.
                if (!m_Bound) {
                    m_ToggleSelect->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &ElementPartner::SelectFriend));
                    m_Bound = true;
                }
            }
            break;
        case EPartnerShowType::EPST_Raid: {
            social::Show(m_InfoRaid.get(), true);
            // Ranks below 4 show the crown image in place of the number: rank 3 loads
            // "icon_crown03", rank 4 shows the text "4".
            const bool crown = Rank < 4;
            if (m_Rank) social::Show(m_Rank->gameObject(), !crown);
            social::SetText(m_Rank.get(), std::to_string(Rank));
            if (m_IconRank) {
                social::Show(m_IconRank->gameObject(), crown);
                // The crown's name was set by SlotPartner::SetData from the same rank.
                if (crown && loader != nullptr && !IconRank.empty()) loader->RequestIcon(IconRank, m_IconRank);
            }
            break;
        }
    }
}

void ElementPartner::SelectFriend(bool isOn) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Switching the toggle off stores 0 in place of the friend's id. Without character data the
    // tap changes nothing.
    if (me) me->SetNodeFriendID(isOn ? TempID : 0);
}

}  // namespace TzUI
