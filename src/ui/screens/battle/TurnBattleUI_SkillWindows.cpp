// The skill description windows, the skill-name banners and the leader
// ability effect of the battle HUD.
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "ui/framework/Show.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

using TzUI::Show;

namespace {

// The three windows share one node layout under their own root path, and only the highlight node's
// name differs, so the caller passes it as effect.
TurnBattleUI::SkillWindow BindWindow(engine::Transform* root, const std::string& path, const char* effect) {
    TurnBattleUI::SkillWindow w;
    w.root = Node(root, path);
    w.title = Get<engine::Text>(root, path + "/title/txt_title");
    w.text = Get<engine::Text>(root, path + "/txt_skill");
    w.effect = Node(root, path + "/" + effect);
    w.frame = Get<engine::Image>(root, path + "/img_icon/element_skill/frame");
    w.icon = Get<engine::Image>(root, path + "/img_icon/element_skill/icon_skill");
    return w;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A missing skill gives an empty string, so a window's old description is blanked rather than left
// standing.
std::string SkillText(const SpellQueryRow* skill) {
    return skill != nullptr ? Util::ReplaceSkillTip(skill->m_SkillTip, skill) : std::string();
}

// With no skill the title and description are cleared and the frame is still requested, but the
// icon image is not touched.
void Fill(const TurnBattleUI::SkillWindow& w, const SpellQueryRow* skill, const char* frame) {
    SetText(w.title, skill != nullptr ? std::string(skill->m_Name) : std::string());
    SetText(w.text, SkillText(skill));
    HUDTables::RequestIcon(frame, w.frame);
    if (skill != nullptr) HUDTables::FetchIcon(skill->Icon(), w.icon);
}

// Turns a backslash followed by the letter n, as typed in table text, into a real line break. The
// four characters a, backslash, n, b come out as three: a, break, b. The extra ++i skips the n. A
// backslash before another letter, or at the very end, is copied as it stands, and the i + 1 test
// keeps the look-ahead inside the string.
std::string TurnTypedBreaks(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void TurnBattleUI::BindSkillWindows(engine::Transform* root) {
    m_Bot = BindWindow(root, "ui_root/window_skill", "effect01");
    m_Mid = BindWindow(root, "ui_root/window_skill01", "effect02");
    m_Top = BindWindow(root, "ui_root/window_skill02", "effect03");
    m_SkillShowRoot = Node(root, "ui_root/skilleffect");
    m_SkillShowImage = Get<engine::Image>(root, "ui_root/skilleffect/img_hero");
    m_SkillShowName = Get<engine::Text>(root, "ui_root/skilleffect/img_skill/num_hp");
    m_SkillShowRootEnermy = Node(root, "ui_root/skilleffect_enermy");
    m_SkillShowImageEnermy = Get<engine::Image>(root, "ui_root/skilleffect_enermy/img_hero");
    m_SkillShowNameEnermy = Get<engine::Text>(root, "ui_root/skilleffect_enermy/img_skill/num_hp");
    m_AbilityEffect = Node(root, "ui_root/ability_effect");
}

// Fills and shows the windows in one of two layouts, then lights at most one highlight. The same
// skill lands in different windows by layout: normal goes to the middle one for eWSSS_TwoBot but
// to the top one for eWSSS_All.
void TurnBattleUI::SetSkillWindows(bool visible, EWindowSkillShowState showState,
                                   EWindowSkillSelectState selectState, const SpellQueryRow* normal,
                                   const SpellQueryRow* unique, const SpellQueryRow* extra) {
    // Hiding returns before any text, icon or highlight changes, so callers may pass null for all
    // the skills here.
    if (!visible) {
        Show(m_Bot.root, false);
        Show(m_Mid.root, false);
        Show(m_Top.root, false);
        return;
    }
    if (showState == eWSSS_TwoBot) {
        SetText(m_Mid.title, normal != nullptr ? std::string(normal->m_Name) : std::string());
        SetText(m_Mid.text, SkillText(normal));
        HUDTables::RequestIcon("frame_sknormal", m_Mid.frame);
        if (normal != nullptr) HUDTables::FetchIcon(normal->Icon(), m_Mid.icon);
        HUDTables::RequestIcon("frame_skpassive", m_Bot.frame);
        // With an extra skill but no unique one, the bottom window shows the extra's name and
        // icon, and a fixed table text in place of its description.
        if (unique == nullptr && extra != nullptr) {
            SetText(m_Bot.title, extra->m_Name);
            SetText(m_Bot.text, Util::GetTextIndex(eTI_786_LvToUseSkill));
            HUDTables::FetchIcon(extra->Icon(), m_Bot.icon);
        } else if (unique != nullptr) {
            SetText(m_Bot.title, unique->m_Name);
            std::string body = SkillText(unique);
            // The extra skill's tip goes below the unique skill's text in the same window. It is
            // added as raw table text, without ReplaceSkillTip, and typed breaks are converted
            // over the joined string, so both halves are covered.
            if (extra != nullptr) body = TurnTypedBreaks(body + "\n" + extra->m_SkillTip);
            SetText(m_Bot.text, body);
            HUDTables::FetchIcon(unique->Icon(), m_Bot.icon);
        }
        Show(m_Bot.root, true);
        Show(m_Mid.root, true);
        Show(m_Top.root, false);
    } else if (showState == eWSSS_All) {
        // Here the windows run from top to bottom as normal, unique, extra.
        Fill(m_Top, normal, "frame_rank");
        Fill(m_Mid, unique, "frame_rank");
        Fill(m_Bot, extra, "frame_rank");
        Show(m_Bot.root, true);
        Show(m_Mid.root, true);
        Show(m_Top.root, true);
    }
    // The highlights are set on each visible call, so moving the selection also turns the previous
    // one off. eWSSS_None equals none of the three values and leaves them all dark.
    Show(m_Bot.effect, selectState == eWSSS_Bot);
    Show(m_Mid.effect, selectState == eWSSS_Mid);
    Show(m_Top.effect, selectState == eWSSS_Top);
}

// Shows the two lower windows with whatever they were last filled with and no highlight. Text and
// icons are not refreshed here.
void TurnBattleUI::SetSkillWindows() {
    Show(m_Bot.root, true);
    Show(m_Mid.root, true);
    Show(m_Top.root, false);
    Show(m_Bot.effect, false);
    Show(m_Mid.effect, false);
    Show(m_Top.effect, false);
}

// Plays the skill-name banner of one side. The enemy side has its own tweener, root, name and
// image, so each choice below must use the same isEnemy test or the two banners would mix.
void TurnBattleUI::SkillUIhow(const SpellQueryRow* skill, bool isEnemy) {
    if (skill == nullptr) return;
    engine::UITweener* tweener = isEnemy ? m_SkillShowTweenerEnermy.get() : m_SkillShowTweener.get();
    engine::SceneObject* root = isEnemy ? m_SkillShowRootEnermy.get() : m_SkillShowRoot.get();
    if (tweener != nullptr) {
        // The object is switched on first, then the tween is put back to its start before playing,
        // so a banner shown again replays from the beginning instead of from where it last stood.
        tweener->gameObject()->SetActive(true);
        tweener->Sample(0.0f);
        tweener->PlayForward();
    }
    if (root != nullptr) root->SetActive(true);
    SetText(isEnemy ? m_SkillShowNameEnermy : m_SkillShowName, skill->m_Name);
    if (!skill->m_SkillShoIcon.empty())
        HUDTables::FetchIcon(skill->m_SkillShoIcon, isEnemy ? m_SkillShowImageEnermy : m_SkillShowImage);
}

// Puts away both sides' banners, since the caller does not say which one is up. Each tween is
// rewound and disabled before its object is switched off.
void TurnBattleUI::SkillUIHide() {
    for (engine::UITweener* tweener : {m_SkillShowTweener.get(), m_SkillShowTweenerEnermy.get()}) {
        if (tweener == nullptr) continue;
        tweener->Sample(0.0f);
        tweener->SetEnabled(false);
        tweener->gameObject()->SetActive(false);
    }
    Show(m_SkillShowRoot, false);
    Show(m_SkillShowRootEnermy, false);
}

// The effect root is shown before the checks, so it appears even when the skill is null, names no
// effect or the effect fails to load.
void TurnBattleUI::AbilitySkillUIhow(const SpellQueryRow* skill) {
    Show(m_AbilityEffect, true);
    if (skill == nullptr || skill->m_SkillShoIcon.empty() || !m_AbilityEffect) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    ObjectTemplatePtr effect = loader != nullptr ? loader->FetchEffect(skill->m_SkillShoIcon) : nullptr;
    if (!effect) return;
    engine::Ref<engine::SceneObject> made = engine::ObjectTemplate::Instantiate(*effect, m_AbilityEffect->transform());
    if (!made) return;
    // Scale and position are reset after parenting, so the effect sits at the root's origin at its
    // parent's scale.
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    made->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Kept so that SetAbilitySkillUIHide can destroy this instance.
    m_AbilityShowEffect = made;
}

// Hides the root, destroys the loaded effect and empties the reference, so a repeated call finds
// nothing left to destroy.
void TurnBattleUI::SetAbilitySkillUIHide() {
    Show(m_AbilityEffect, false);
    if (m_AbilityShowEffect) engine::Object::Destroy(m_AbilityShowEffect.get());
    m_AbilityShowEffect = {};
}

}  // namespace TzTurnBattle
