/*
 * Binds one hero cell to its scene nodes and writes the hero's level, stars, attributes, power and
 * team state into them. GetChilds fills the references once, from Awake or from the first SetData,
 * whichever comes first. SetData then draws everything but the icons, which LoadData requests
 * separately under names held in the base class. Nearly every node may be absent, so each use
 * tests its reference first.
 */
#include "ui/screens/hero/ElementHero.h"

#include <algorithm>

#include "ui/screens/hero/HeroViewUtil.h"
#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/TeamData.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/DragSlotHero.h"
#include "ui/screens/hero/TeamUI.h"
#include "ui/screens/hero/TriggerAvater.h"

namespace TzUI {

using namespace heroview;

void ElementHero::Awake() { GetChilds(); }

void ElementHero::GetChilds() {
    engine::SceneObject* root = gameObject();
    // Set by any lookup, so SetData does not repeat it after Awake.
    m_Found = true;
    m_HeroImage = Find<engine::Image>(root, "slot_hero/avatar");
    m_EffectImage = Find<engine::Image>(root, "slot_hero/effect");
    m_LongPressImage = Find<engine::Image>(root, "slot_hero/effect_presshold");
    m_FrameImage = Find<engine::Image>(root, "slot_hero/frame");
    m_ClassImage = Find<engine::Image>(root, "slot_hero/edge");
    // Emptied first, because a second lookup would otherwise append another five entries behind
    // the old ones.
    m_StarImage.clear();
    m_AwakeStarImage.clear();
    m_Attribute.clear();
    for (int i = 1; i <= 5; ++i) {
        m_StarImage.push_back(Find<engine::Toggle>(root, engine::Format("slot_hero/stars/star0{0}", i)));
        // Awake stars are kept only where found, so the list stays empty in a cell without them.
        // The ordinary stars and the attributes keep an empty reference instead, which holds each
        // index to its node number.
        if (engine::Ref<engine::Toggle> awake = Find<engine::Toggle>(root, engine::Format("slot_hero/awake_stars/star{0:00}", i)))
            m_AwakeStarImage.push_back(awake);
        m_Attribute.push_back(Find<engine::Text>(root, engine::Format("values/num_value0{0}", i)));
    }
    m_HeroLevel = Find<engine::Text>(root, "slot_hero/level/num_level");
    m_HeroPower = Find<engine::Text>(root, "num_force");
    m_InTeam = root->FindChild("tag_member");
    m_IsKill = root->FindChild("tag_kill");
    m_HpSlider = Find<engine::Slider>(root, "hp");
    m_NumHp = Find<engine::Text>(root, "hp/num_hp");
    m_EffectKill = root->FindChild("slot_hero/effect_kill");
    if (engine::Ref<engine::SceneObject> portrait = root->FindChild("slot_hero/avatar")) {
        // An existing component is reused and one is added only when none is there, so a repeated
        // lookup does not stack drag or tap handlers on the portrait.
        engine::Ref<DragSlotHero> drag = portrait->GetComponent<DragSlotHero>();
        if (!drag) drag = portrait->AddComponent<DragSlotHero>();
        if (drag) drag->SetElementHero(this);
        engine::Ref<TriggerAvater> tap = portrait->GetComponent<TriggerAvater>();
        if (!tap) tap = portrait->AddComponent<TriggerAvater>();
        if (tap) tap->TriggerObj = engine::Ref<engine::SceneObject>(root);
    }
}

engine::SceneObject* ElementHero::Portrait() const { return m_HeroImage ? m_HeroImage->gameObject() : nullptr; }

engine::Text* ElementHero::Attribute(int i) const {
    // An index outside the list gives null, as does an attribute text that was not found.
    return i >= 0 && i < static_cast<int>(m_Attribute.size()) ? m_Attribute[static_cast<size_t>(i)].get() : nullptr;
}

bool ElementHero::SetData() {
    // Covers a cell filled before Awake has run, and a copied cell: the copy constructor passes on
    // only the SlotHero part, so m_Found is false and the copy finds its own nodes.
    if (!m_Found) GetChilds();
    (void)SlotHero::SetData();
    Show(m_EffectImage, false);
    Show(m_LongPressImage, false);
    if (m_HeroLevel) m_HeroLevel->SetText(engine::Format(Util::GetTextIndex(ETextIndex::eTI_1_CurlyBrackets), Level));
    ShowStarImage();
    for (int i = 0; i < static_cast<int>(m_Attribute.size()); ++i)
        if (engine::Text* t = m_Attribute[static_cast<size_t>(i)].get()) t->SetText(std::to_string(GetValue(i)));
    if (m_HeroPower) m_HeroPower->SetText(std::to_string(Power));
    // Runs for both team screens and skips one that is not there. If both exist, the abyss team is
    // handled last and its result stays on the tag.
    for (UIName::EUI ui : {UIName::EUI::ui_team, UIName::EUI::ui_abyss_team}) {
        TeamUI* screen = MainUI::GetUI<TeamUI>(ui);
        if (screen == nullptr) continue;
        const int teamID = screen->GetTeamID();
        std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(teamID);
        // IsTeam yields a position, so 0 already means membership and the test has to be >= 0.
        SetTeam(team && team->IsTeam(HeroTampleID) >= 0, teamID);
    }
    // Must follow SetTeam, since it takes the member tag away again from a dead hero.
    SetAbyss();
    return true;
}

void ElementHero::ShowStarImage() {
    for (const auto& s : m_StarImage) Show(s, false);
    for (const auto& s : m_AwakeStarImage) Show(s, false);
    // Stars 1 to 5 use the ordinary row and 6 upwards the awake row, counted from 1 again. Star 3
    // shows the ordinary row with three lit and two unlit; Star 7 hides it and lights 7 - 5 = 2
    // awake stars.
    const bool awake = Star >= 6;
    const int lit = awake ? Star - 5 : Star;
    std::vector<engine::Ref<engine::Toggle>>& row = awake ? m_AwakeStarImage : m_StarImage;
    for (int i = 1; i <= static_cast<int>(row.size()); ++i) {
        engine::Toggle* star = row[static_cast<size_t>(i - 1)].get();
        if (star == nullptr) continue;
        star->gameObject()->SetActive(true);
        // Set without notification, so drawing the stars does not run the toggles' change
        // listeners.
        star->SetIsOnWithoutNotify(lit >= i);
    }
}

void ElementHero::SetTeam(bool _isTeam, int _teamID) {
    // For a member of team 7 or 8 the tag is left as it is and the team screen sorts its list
    // again; a hero outside the team still gets the tag switched off below.
    if ((_teamID == 7 || _teamID == 8) && _isTeam) {
        if (TeamUI* team = MainUI::GetUI<TeamUI>(UIName::EUI::ui_team)) team->UpdateSort();
        return;
    }
    if (m_InTeam) m_InTeam->SetActive(_isTeam);
}

void ElementHero::SetAbyss() {
    // Health and the kill tag are touched only while the abyss team screen exists; elsewhere the
    // cell keeps them as they were.
    if (!MainUI::IsExistUI(UIName::EUI::ui_abyss_team)) return;
    if (m_IsKill) {
        const bool dead = Blood <= 0.0f;
        m_IsKill->SetActive(dead);
        if (m_EffectKill) m_EffectKill->SetActive(dead);
        // The kill tag replaces the member tag, even if the dead hero is still in the team.
        if (dead && m_InTeam && m_InTeam->activeSelf()) m_InTeam->SetActive(false);
    }
    if (m_HpSlider) m_HpSlider->SetValueWithoutNotify(BloodPer);
    if (m_NumHp) m_NumHp->SetText(engine::Format("{0}", Blood));
}

void ElementHero::LoadData(ILoadAdapter* loader) {
    SlotHero::LoadData(loader);
    if (loader == nullptr) return;
    if (m_HeroImage) loader->RequestIcon(HeroIconName, m_HeroImage);
    if (m_FrameImage) loader->RequestIcon(ClassFrameName, m_FrameImage);
    if (m_ClassImage) loader->RequestIcon(ClassIconName, m_ClassImage);
}

int ElementHero::LitStars() const {
    // Hidden stars are not counted, even if their toggle is still on from an earlier hero. With
    // Star 7 this gives 0, while LitAwakeStars gives 2.
    return static_cast<int>(std::count_if(m_StarImage.begin(), m_StarImage.end(),
                                          [](const auto& s) { return s && s->gameObject()->activeSelf() && s->isOn(); }));
}
int ElementHero::LitAwakeStars() const {
    return static_cast<int>(std::count_if(m_AwakeStarImage.begin(), m_AwakeStarImage.end(),
                                          [](const auto& s) { return s && s->gameObject()->activeSelf() && s->isOn(); }));
}
int ElementHero::ShownAwakeStars() const {
    return static_cast<int>(std::count_if(m_AwakeStarImage.begin(), m_AwakeStarImage.end(),
                                          [](const auto& s) { return s && s->gameObject()->activeSelf(); }));
}

}  // namespace TzUI
