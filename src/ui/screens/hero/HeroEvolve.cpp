/*
 * Runs the star upgrade of the hero held by the open hero screen. The star template arrives
 * through a load callback, and only then are the row, the cost and the preview filled in. From
 * there a tap goes to SetEvolvePoint, which sets the target index and its cost, and SetEvolve and
 * ServerSetEvolve turn these into a confirmed request. No star count is changed here: Refresh
 * redraws from the hero data when the evolve update comes in. Star positions run from 0 to 4, so
 * the target star count is the index plus one.
 */
#include "ui/screens/hero/HeroEvolve.h"

#include <algorithm>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioDataComputer.h"
#include "data/player/CharData.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "data/tables/VarDefine.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/TextChangeColor.h"
#include "ui/screens/hero/ElementStar.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {


// The points of the step from star s to s + 1; false without its parameter.
bool StepCost(int s, int& cost) {
    // Zeroed before the bounds check so that a failed call leaves no stale number. Step 2, for
    // example, leads from two stars to three.
    cost = 0;
    if (s < 0 || s >= static_cast<int>(VarDefine::EvolveNeedNumber.size())) return false;
    bool found = false;
    cost = Util::IntParameter(VarDefine::EvolveNeedNumber[static_cast<std::size_t>(s)], &found);
    return found;
}

}  // namespace

// Looked up anew on each call rather than kept, so the result can be null once the hero screen is
// gone; callers test it before use.
HeroUI* HeroEvolve::Screen() const { return MainUI::GetUI<HeroUI>(UIName::EUI::ui_hero); }

int HeroEvolve::Points() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch ? ch->HeroClips() : 0;
}

void HeroEvolve::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_SliderNumber = heroview::Find<engine::Slider>(root, "window/area_evolve/slider_number");
    m_TextPoint = heroview::Find<engine::Text>(root, "window/area_evolve/slider_number/num_spend");
    m_AreaStar = root->FindChild("window/area_evolve/area_stars");
    m_TextRole = heroview::Find<engine::Text>(root, "window/txt_role");
    m_SpriteType = heroview::Find<engine::Image>(root, "window/icon_role");
    for (int i = 0; i < 5; ++i) {
        // Scene names count from 01 while the arrays count from 0, so slot 0 holds num_value01 and
        // img_arrow01. The arrows stay hidden until SetStarArrow picks one.
        const std::string n = std::to_string(i + 1);
        const std::size_t k = static_cast<std::size_t>(i);
        m_InfoValue[k] = heroview::Find<engine::Text>(root, "window/area_values/values/num_value0" + n);
        m_InfoValuePlus[k] = heroview::Find<engine::Text>(root, "window/area_values/values/num_plus0" + n);
        m_StarArrow[k] = root->FindChild("window/area_evolve/area_arrow/img_arrow0" + n);
        Show(m_StarArrow[k], false);
    }
    m_TextNumberNeed = heroview::Find<engine::Text>(root, "window/area_evolve/num_need");
    m_btnEvolve = root->FindChild("window/btn_evolve");
    m_btnEvolveButton = heroview::Find<engine::Button>(root, "window/btn_evolve");
    if (m_btnEvolveButton) m_btnEvolveButton->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroEvolve::SetEvolve));
    if (engine::Ref<engine::Button> close = heroview::Find<engine::Button>(root, "btn_close"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroEvolve::CloseBtnClick));
}

void HeroEvolve::Init() {
    if (m_SliderNumber) m_SliderNumber->SetValueWithoutNotify(0.0f);
    m_toStarNeedPoint = 0;
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader == nullptr) return;
    // The template may arrive after the window is gone, so the callback holds a Ref and tests it,
    // the screen, the hero and the template before touching anything.
    engine::Ref<HeroEvolve> self(this);
    loader->RequestUI(UIName::EUI::element_star, [self](ObjectTemplatePtr star) {
        HeroEvolve* w = self.get();
        HeroUI* screen = w != nullptr ? w->Screen() : nullptr;
        if (w == nullptr || screen == nullptr || !screen->m_HeroData || !star) return;
        w->m_ElementStarPrefab = std::move(star);
        w->SetPointText();
        w->SetRole();
        // SetStar has to come before SetEvolvePoint: it builds the open stars that OpenStar looks
        // up, and without a star object SetEvolvePoint returns with no cost computed.
        w->SetStar();
        w->SetEvolvePoint(w->OpenStar(w->DefaultIndex()));
    });
}

engine::SceneObject* HeroEvolve::OpenStar(int i) const {
    return i >= 0 && i < static_cast<int>(m_stars02.size()) ? m_stars02[static_cast<std::size_t>(i)].get() : nullptr;
}

void HeroEvolve::SetPointText() {
    const int points = Points();
    if (m_TextPoint) m_TextPoint->SetText(std::to_string(points));
    // The points owned are the slider's maximum and the needed points its value, so the maximum
    // has to follow each change of the player's points.
    if (m_SliderNumber) m_SliderNumber->SetMaxValue(static_cast<float>(points));
}

void HeroEvolve::SetRole() {
    HeroUI* screen = Screen();
    if (screen == nullptr || !screen->m_HeroData) return;
    const int job = static_cast<int>(screen->m_HeroData->JobType);
    // Jobs outside 1 to 4 leave the role text and icon as they are.
    if (job < 1 || job > 4) return;
    const std::string name = Util::GetTextIndex(heroview::JobName(job));
    if (m_TextRole) {
        // A text that carries ReadTextIndex is handed the bare job name through the helper; a
        // plain text gets the finished string.
        if (m_TextRole->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_TextRole.get(), name);
        else m_TextRole->SetText(engine::Format(Util::GetTextIndex(eTI_22_HeroTypeTxt), name));
    }
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    if (loader != nullptr && m_SpriteType) loader->RequestIcon(heroview::JobIcon(job), m_SpriteType);
}

int HeroEvolve::DefaultIndex() const {
    HeroUI* screen = Screen();
    // The star count doubles as the zero-based position of the next star to gain: two stars give
    // index 2, the third star. Five stars are capped to 4 so that the index stays inside the row.
    return screen != nullptr && screen->m_HeroData ? std::min(screen->m_HeroData->Star(), 4) : 0;
}

void HeroEvolve::SetStar() {
    HeroUI* screen = Screen();
    if (screen == nullptr || !screen->m_HeroData) return;
    const int stars = screen->m_HeroData->Star();
    m_toStarIndex = DefaultIndex();
    // Once the row exists, later calls only switch its parts. The three vectors are filled
    // together, so one index serves them all.
    if (!m_stars.empty()) {
        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            Show(m_stars01[i], static_cast<int>(i) < stars);
            Show(m_stars02[i], static_cast<int>(i) >= stars);
        }
    } else if (m_ElementStarPrefab && m_AreaStar) {
        for (int i = 0; i < MAX_STAR; ++i) {
            engine::Ref<engine::SceneObject> star =
                engine::ObjectTemplate::Instantiate(*m_ElementStarPrefab, m_AreaStar->transform(), false);
            if (!star) continue;
            engine::Ref<engine::SceneObject> lit = star->FindChild("element_star01");
            engine::Ref<engine::SceneObject> open = star->FindChild("element_star02");
            if (open) {
                // SetEvolvePoint reads this ID from the tapped object to learn its position; an
                // object without ElementStar is ignored there.
                heroview::Ensure<ElementStar>(open.get())->ID = i;
                if (EventTriggerListener* tap = EventTriggerListener::Get(open.get()))
                    tap->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable(
                        [this](engine::SceneObject* obj) { SetEvolvePoint(obj); }));
            }
            // With two stars, positions 0 and 1 show the lit part and 2 to 4 the open part, which
            // is also the one that takes taps.
            Show(lit, i < stars);
            Show(open, i >= stars);
            m_stars.push_back(star);
            m_stars01.push_back(lit);
            m_stars02.push_back(open);
        }
    }
    SetHeroAttribute(std::min(stars + 1, MAX_STAR));
    SetStarArrow();
    if (stars >= MAX_STAR) Show(m_btnEvolve, false);
}

// Makes the star behind obj the target and recomputes what depends on it. For a hero with two
// stars and a tap on position 3, the loop covers 2 to 4: toggles 2 and 3 go on, 4 goes off, and
// the costs of steps 2 and 3 add up for a target of four stars.
void HeroEvolve::SetEvolvePoint(engine::SceneObject* obj) {
    HeroUI* screen = Screen();
    engine::Ref<ElementStar> target = obj != nullptr ? obj->GetComponent<ElementStar>() : engine::Ref<ElementStar>();
    if (screen == nullptr || !screen->m_HeroData || !target) return;
    const int t = target->ID;
    const int stars = screen->m_HeroData->Star();
    m_needValue = 0;
    for (int i = stars; i <= 4; ++i) {
        // The toggles are set without notifying, so correcting the whole run fires no change
        // listeners.
        if (i >= 0 && i < static_cast<int>(m_stars02.size()) && m_stars02[static_cast<std::size_t>(i)])
            if (engine::Ref<engine::Toggle> toggle = m_stars02[static_cast<std::size_t>(i)]->GetComponent<engine::Toggle>())
                toggle->SetIsOnWithoutNotify(i <= t);
        int cost = 0;
        if (i <= t && StepCost(i, cost)) m_needValue += cost;
    }
    m_toStarIndex = t;
    const int points = Points();
    if (m_TextNumberNeed) {
        m_TextNumberNeed->SetText(std::to_string(m_needValue));
        if (engine::Ref<TextChangeColor> colour = m_TextNumberNeed->GetComponent<TextChangeColor>())
            m_TextNumberNeed->color = points < m_needValue ? colour->changeColor : colour->oriColor;
    }
    if (m_SliderNumber) m_SliderNumber->SetValueWithoutNotify(static_cast<float>(m_needValue));
    m_toStarNeedPoint = m_needValue;
    SetPointText();
    SetHeroAttribute(t >= 4 ? MAX_STAR : t + 1);
    // A hero with five stars needs 0 points, since the loop above does not run, so the points test
    // alone would leave the button usable; hiding it covers that case.
    Show(m_btnEvolve, stars < MAX_STAR);
    if (m_btnEvolveButton) m_btnEvolveButton->SetInteractable(points >= m_toStarNeedPoint);
    SetStarArrow();
}

void HeroEvolve::SetStarArrow() {
    HeroUI* screen = Screen();
    const bool full = screen != nullptr && screen->m_HeroData && screen->m_HeroData->Star() >= MAX_STAR;
    // At most one arrow shows, the one at the target position, and none at five stars.
    for (int i = 0; i < 5; ++i) Show(m_StarArrow[static_cast<std::size_t>(i)], !full && i == m_toStarIndex);
}

void HeroEvolve::SetHeroAttribute(int star) {
    HeroUI* screen = Screen();
    if (screen == nullptr || !screen->m_HeroData) return;
    const HeroData* hero = screen->m_HeroData.get();
    // The order has to match the text slots and the gains below, which are paired with these
    // values by index.
    const int values[5] = {BioDataComputer::GetBioMaxHP(hero, nullptr, 0), BioDataComputer::GetBioATK(hero, nullptr, 0),
                           BioDataComputer::GetBioCrit(hero, nullptr, 0),
                           BioDataComputer::GetBioAttackSpeed(hero, nullptr, 0),
                           BioDataComputer::GetBioDEF(hero, nullptr, 0)};
    for (std::size_t i = 0; i < 5; ++i)
        if (m_InfoValue[i]) m_InfoValue[i]->SetText(std::to_string(values[i]));
    std::vector<int> gains;
    int power = 0;
    // The level passed is the hero's own, so only the star differs. With fewer than five gains the
    // plus texts keep their old content, while the power preview is still updated.
    HeroDataProcessor::GetAttrDifference(*hero, hero->Lv(), star, gains, power);
    if (gains.size() > 4)
        for (std::size_t i = 0; i < 5; ++i)
            if (m_InfoValuePlus[i]) m_InfoValuePlus[i]->SetText("+" + std::to_string(gains[i]));
    screen->HeroPowerPreviewShow(true, hero->Power() + power);
}

void HeroEvolve::SetEvolve() {
    const int need = m_needValue, target = m_toStarIndex + 1;
    heroview::ShowMessage(engine::Ref<engine::Component>(this), engine::Format(Util::GetTextIndex(eTI_3052_), need, target),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([self = engine::Ref<HeroEvolve>(this)](std::any) {
                              // The question can outlive the window, so the answer goes through a
                              // Ref and does nothing once the window is gone.
                              if (self) self->ServerSetEvolve();
                          }));
}

void HeroEvolve::ServerSetEvolve() {
    HeroUI* screen = Screen();
    // Points and stars are tested again on the answer, as both may have changed while the question
    // was open. Owning exactly the needed points is enough, and a hero already at the target star
    // count sends nothing.
    if (screen == nullptr || !screen->m_HeroData || Points() < m_toStarNeedPoint) return;
    if (screen->m_HeroData->Star() < m_toStarIndex + 1) SendData::luaHeroEvolve(screen->m_HeroID, m_toStarIndex + 1);
}

void HeroEvolve::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_HeroEvolve_Update) return;
    HeroUI* screen = Screen();
    if (m_SliderNumber) m_SliderNumber->SetValueWithoutNotify(0.0f);
    m_toStarNeedPoint = 0;
    if (screen == nullptr || !screen->m_HeroData) return;
    // At five stars no target is left, so the window closes instead of redrawing.
    if (screen->m_HeroData->Star() > 4) {
        CloseBtnClick();
        return;
    }
    SetPointText();
    // After a rise from two to three stars the target moves to index 3 and the cost becomes that
    // of step 3; SetStar then lights position 2. The hero screen reloads last.
    SetEvolvePoint(OpenStar(DefaultIndex()));
    SetStar();
    screen->SetHeroData(true);
}

void HeroEvolve::CloseBtnClick() {
    // The power preview belongs to the hero screen and would stay visible after this window
    // closes, so it is switched off first.
    if (HeroUI* screen = Screen()) screen->HeroPowerPreviewShow(false, 0);
    WindowUI::CloseBtnClick();
}

}  // namespace TzUI
