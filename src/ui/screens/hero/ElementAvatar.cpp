/*
 * Draws one hero as portrait, job frame, stars and level, plus an HP bar or an animated experience
 * bar, over scene nodes found by path. Init finds the nodes, hides the optional parts and
 * continues in SlotHero; LoadData then fills the view, and UpdateAvatar redraws it after the owner
 * has changed the hero's fields. For the experience display UpdateAvatar only sets the starting
 * values, and FixedUpdate moves them on, using up GetExp as the amount still to be shown.
 * ElementAvatarNew runs the same code on nodes below "normal/" and swaps that branch with "empty".
 */
#include "ui/screens/hero/ElementAvatar.h"

#include <algorithm>

#include "ui/screens/hero/HeroViewUtil.h"
#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Mathf.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/actors/EffectManager.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"

namespace TzUI {

using namespace heroview;

// A copy finds its own nodes when it wakes.
ElementAvatar::ElementAvatar(const ElementAvatar& other) : SlotHero(other) {}

// The call is virtual, so an ElementAvatarNew searches below "normal/" here.
void ElementAvatar::Awake() { GetChilds(); }

void ElementAvatar::GetChilds(const std::string& prefix, bool withMarkers) {
    engine::SceneObject* root = gameObject();
    m_Found = true;
    m_HeroImage = Find<engine::Image>(root, prefix + "avatar");
    m_ClassFrame = Find<engine::Image>(root, prefix + "frame");
    m_ClassImage = Find<engine::Image>(root, prefix + "edge");
    m_EffectImage = root->FindChild(prefix + "effect");
    m_LongPressImage = root->FindChild(prefix + "effect_presshold");
    // The lookup can run twice, from Init and again from Awake; without the clearing a second run
    // would append another five entries to each row.
    m_StarImage.clear();
    m_AwakeStarImage.clear();
    for (int k = 1; k <= STAR_COUNT; ++k) {
        // Each star is pushed even if its node is missing, so star k stays at index k - 1. For k =
        // 3 and the prefix "normal/" the path is "normal/stars/star03".
        m_StarImage.push_back(Find<engine::Toggle>(root, engine::Format(prefix + "stars/star{0:00}", k)));
        m_AwakeStarImage.push_back(Find<engine::Toggle>(root, engine::Format(prefix + "awake_stars/star{0:00}", k)));
    }
    m_HeroLevelFrame = root->FindChild(prefix + "level");
    m_HeroLevel = Find<engine::Text>(root, prefix + "level/num_level");
    m_HeroExpFrame = root->FindChild(prefix + "exp");
    m_HeroExpText = Find<engine::Text>(root, prefix + "exp/num_exp");
    m_HeroExpTextBar = Find<engine::Slider>(root, prefix + "exp");
    m_HeroHp = Find<engine::Slider>(root, prefix + "hp");
    m_HeroHpText = Find<engine::Text>(root, prefix + "hp/num_hp");
    // Without markers both references stay null, and LoadData skips the new-hero effect when
    // m_EffectNew is null.
    if (withMarkers) {
        m_EffectNew = root->FindChild("effect_new");
        m_EffectLevelUp = root->FindChild("effect_levelup");
    }
    m_EffectKill = root->FindChild(prefix + "effect_kill");
    // Keeps the pictures the template came with, so that LoadData can put them back before it asks
    // for the hero's own.
    HeroIcon = m_HeroImage ? m_HeroImage->sprite() : nullptr;
    ClassIcon = m_ClassImage ? m_ClassImage->sprite() : nullptr;
    ClassFrame = m_ClassFrame ? m_ClassFrame->sprite() : nullptr;
}

bool ElementAvatar::Init(ILoadAdapter* loader) {
    if (!m_Found) GetChilds();
    // The reset has to come before the loading, because LoadData turns the level, the edge and the
    // stars on again.
    DefaultData();
    return SlotHero::Init(loader);
}

void ElementAvatar::DefaultData() {
    Show(m_EffectImage.get(), false);
    Show(m_LongPressImage.get(), false);
    Show(m_ClassImage, false);
    Show(m_HeroLevelFrame.get(), false);
    Show(m_HeroExpFrame.get(), false);
    Show(m_HeroHp, false);
    ShowStarImage(false);
}

void ElementAvatar::ShowStarImage(bool enable) {
    // Both rows are hidden first, so a hero going from 5 to 6 stars does not leave the normal row
    // standing beside the awakened one.
    for (const auto& star : m_StarImage) Show(star, false);
    for (const auto& star : m_AwakeStarImage) Show(star, false);
    if (!enable) return;
    const bool awake = Star >= 6;
    std::vector<engine::Ref<engine::Toggle>>& row = awake ? m_AwakeStarImage : m_StarImage;
    // Star = 3 lights three normal stars. Star = 7 uses the awakened row with 7 - 5 = 2 lit, and
    // the other three are shown unlit.
    const int lit = awake ? Star - 5 : Star;
    for (int k = 1; k <= static_cast<int>(row.size()); ++k) {
        engine::Toggle* star = row[static_cast<size_t>(k - 1)].get();
        if (star == nullptr) continue;
        star->gameObject()->SetActive(true);
        // Set without notification, so a redraw does not reach the toggle's listeners as if the
        // player had tapped it.
        star->SetIsOnWithoutNotify(lit >= k);
    }
}

void ElementAvatar::LoadImage() {
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    auto request = [loader](const engine::Ref<engine::Image>& image, const std::string& name) {
        // An image without an icon name keeps its picture, and one already showing the named
        // sprite is not requested again, which keeps repeated redraws cheap.
        if (image && !name.empty() && image->spriteName() != name) loader->RequestIcon(name, image);
    };
    request(m_HeroImage, HeroIconName);
    request(m_ClassImage, ClassIconName);
    request(m_ClassFrame, ClassFrameName);
}

void ElementAvatar::LoadData(ILoadAdapter* loader) {
    SlotHero::LoadData(loader);
    // The placeholders go in before LoadImage, so a reused avatar does not keep the previous
    // hero's picture where the new data has no icon name.
    if (m_HeroImage) m_HeroImage->SetSprite(HeroIcon);
    if (m_ClassImage) m_ClassImage->SetSprite(ClassIcon);
    if (m_ClassFrame) m_ClassFrame->SetSprite(ClassFrame);
    LoadImage();
    ShowStarImage(true);
    Show(m_HeroLevelFrame.get(), true);
    Util::SetReadTextIndexWithFormatText(m_HeroLevel.get(), Level);
    Util::SetReadTextIndexWithFormatText(m_HeroExpText.get(), 0);
    Show(m_ClassFrame, true);
    Show(m_ClassImage, true);
    Show(m_HeroExpFrame.get(), false);
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // The effect needs the marker node, a loader to fetch it, the owner's m_IsCheckNewHero, the
    // stored status "new" and an existing army screen; if one is missing, the avatar loads without
    // it.
    if (m_EffectNew && loader != nullptr && m_IsCheckNewHero && settings != nullptr &&
        settings->GetHeroStatus(HeroTampleID) == GlobalPlayerSetting::eHS_New && MainUI::IsExistUI(UIName::EUI::ui_army)) {
        if (ObjectTemplatePtr effect = loader->FetchEffect("s70040"))
            if (engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*effect, m_EffectNew->transform()))
                EffectManager::SetEffectAttach(copy->transform(), m_EffectNew->transform(), m_EffectNew->transform(), {});
    }
    if (m_EffectKill && AbyssScreenOpen()) m_EffectKill->SetActive(Blood == 0.0f);
}

void ElementAvatar::SetLevelAndStar() {
    Util::SetReadTextIndexWithFormatText(m_HeroLevel.get(), Level);
    ShowStarImage(true);
}

void ElementAvatar::UpdateAvatar() {
    if (!m_Found) GetChilds();
    // Both bars are hidden first, and the chosen show type turns on its own. The HP and experience
    // types draw from the fields the owner has set and do not call SetData.
    Show(m_HeroExpFrame.get(), false);
    Show(m_HeroHp, false);
    switch (AvatarShowType) {
        case EAvatarShowType::eAST_Hp:
            SetHp();
            break;
        case EAvatarShowType::eAST_GetExp:
            SetGetExp();
            break;
        // Any other show type reads the data again, before level and stars are drawn from it.
        default:
            (void)SetData();
            SetLevelAndStar();
            break;
    }
    LoadImage();
}

void ElementAvatar::SetHp() {
    if (m_HeroHp) {
        m_HeroHp->gameObject()->SetActive(true);
        m_HeroHp->SetValueWithoutNotify(BloodPer);
    }
    Util::SetReadTextIndexWithFormatText(m_HeroHpText.get(), Blood);
    // The bar and the portrait's colour follow BloodPer, while the number and the kill marker
    // follow Blood, so the owner has to keep the two in step.
    if (m_HeroImage) m_HeroImage->color = BloodPer <= 0.0f ? VarDefine::BATTLE_DEAD_COLOR : VarDefine::BATTLE_ATTACK_COLOR;
    if (m_EffectKill) m_EffectKill->SetActive(Blood == 0.0f);
}

void ElementAvatar::SetGetExp() {
    // No gain also stops an animation that is still running from an earlier call.
    if (GetExp == 0) {
        m_IsUpdateExp = false;
        Show(m_HeroExpFrame.get(), false);
        return;
    }
    m_IsUpdateExp = true;
    Show(m_HeroExpFrame.get(), true);
    m_ViewLevel = OldLevel;
    // The count starts at the total before the gain: Exp = 1500 and GetExp = 200 start at 1300.
    // While it runs, m_ViewExp + GetExp stays equal to Exp.
    m_ViewExp = Exp - GetExp;
    m_ViewAddExp = 0;
}

void ElementAvatar::FixedUpdate() {
    if (m_IsUpdateExp) UpdateExp();
}

void ElementAvatar::UpdateExp() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(HeroTampleID) : nullptr;
    if (!hero) return;
    // Takes about a twentieth of the remainder, so the count slows towards its end: 100 left gives
    // 5.95, cut to 5. With 1 left the step is 1, so it neither stalls nor takes more than GetExp
    // holds.
    const uint32_t step = static_cast<uint32_t>(engine::Mathf::Lerp(1.0f, static_cast<float>(GetExp), 0.05f));
    m_ViewAddExp += step;
    m_ViewExp += step;
    GetExp -= step;
    const int limit = HeroDataProcessor::GetMaxLimitLevel(*hero);
    const LevelQueryTable* levels = QueryDB::Level();
    const LevelQueryRow* from = levels != nullptr ? levels->GetDataByID(m_ViewLevel) : nullptr;
    // The next level is capped at the hero's limit; at the limit both rows are the same and the
    // span below is 0.
    const LevelQueryRow* to = levels != nullptr ? levels->GetDataByID(std::min(m_ViewLevel + 1, limit)) : nullptr;
    if (from == nullptr || to == nullptr) {
        m_IsUpdateExp = false;
        return;
    }
    // A total that has not passed the shown level's own threshold ends the animation and clears
    // the counted gain; this last step is still drawn.
    if (static_cast<int>(m_ViewExp - from->m_HeroExp) <= 0) {
        m_IsUpdateExp = false;
        m_ViewAddExp = 0;
    }
    const uint32_t span = to->m_HeroExp - from->m_HeroExp;
    // With thresholds 1000 and 1500, a total of 1250 fills half the bar. A span below 1 gives an
    // empty bar instead of a division by zero.
    float bar = static_cast<int>(span) >= 1
                    ? static_cast<float>(m_ViewExp - from->m_HeroExp) / static_cast<float>(span)
                    : 0.0f;
    // A full bar is drawn empty, as the next level begins there. A total below the threshold wraps
    // to a huge unsigned value and also ends up here.
    if (bar >= 1.0f) bar = 0.0f;
    if (m_HeroExpTextBar) m_HeroExpTextBar->SetValueWithoutNotify(bar);
    Util::SetReadTextIndexWithFormatText(m_HeroExpText.get(), m_ViewAddExp);
    // At most one level is gained per tick.
    if (m_ViewExp >= to->m_HeroExp) {
        ++m_ViewLevel;
        Show(m_EffectLevelUp.get(), true);
    }
    Util::SetReadTextIndexWithFormatText(m_HeroLevel.get(), hero->GetNowLv(m_ViewLevel));
    if (GetExp == 0) m_IsUpdateExp = false;
}

void ElementAvatar::SetEffectImage(bool show) { Show(m_EffectImage.get(), show); }

void ElementAvatar::CloseAllRaycastTarget() {
    if (engine::Ref<engine::Image> own = GetComponent<engine::Image>()) own->raycastTarget = false;
    for (const engine::Ref<engine::Image>& image : {m_HeroImage, m_ClassFrame, m_ClassImage})
        if (image) image->raycastTarget = false;
}

int ElementAvatar::LitStars() const {
    // Hidden toggles keep their old state, so the active check is needed: after a change from 5 to
    // 6 stars the normal row is still on, but counts as 0.
    return static_cast<int>(std::count_if(m_StarImage.begin(), m_StarImage.end(), [](const auto& s) {
        return s && s->gameObject()->activeSelf() && s->isOn();
    }));
}
int ElementAvatar::LitAwakeStars() const {
    return static_cast<int>(std::count_if(m_AwakeStarImage.begin(), m_AwakeStarImage.end(), [](const auto& s) {
        return s && s->gameObject()->activeSelf() && s->isOn();
    }));
}
int ElementAvatar::ShownStars() const {
    return static_cast<int>(std::count_if(m_StarImage.begin(), m_StarImage.end(),
                                          [](const auto& s) { return s && s->gameObject()->activeSelf(); }));
}
int ElementAvatar::ShownAwakeStars() const {
    return static_cast<int>(std::count_if(m_AwakeStarImage.begin(), m_AwakeStarImage.end(),
                                          [](const auto& s) { return s && s->gameObject()->activeSelf(); }));
}

void ElementAvatarNew::GetChilds() {
    ElementAvatar::GetChilds("normal/", false);
    m_Empty = gameObject()->FindChild("empty");
    m_Normal = gameObject()->FindChild("normal");
}

void ElementAvatarNew::HasHero(bool isGet) {
    Show(m_Normal.get(), isGet);
    Show(m_Empty.get(), !isGet);
}

void ElementAvatarNew::UpdateAvatar() {
    // The base method would find the nodes too, but HasHero already needs m_Normal and m_Empty.
    if (!m_Found) GetChilds();
    HasHero(HeroTampleID != 0);
    ElementAvatar::UpdateAvatar();
}

void ElementAvatarNew::CloseTrigger() {
    // A row may call this before Awake has run, so the nodes are looked up if needed.
    if (!m_Found) GetChilds();
    if (m_Normal) {
        if (engine::Ref<engine::Button> button = m_Normal->GetComponent<engine::Button>()) button->SetInteractable(false);
        if (engine::Ref<engine::Image> image = m_Normal->GetComponent<engine::Image>()) image->raycastTarget = false;
    }
    if (m_HeroImage) m_HeroImage->raycastTarget = false;
}

}  // namespace TzUI
