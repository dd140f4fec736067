/*
 * Runs two windows of the exploration flow: one asks for a choice under a countdown, the other
 * presents the outcome and fires what follows from it. In the first, GetChilds must fill
 * m_btnChoose before SetButton can attach answers, and Init starts the clock that Update runs
 * down. A tap and an expired clock meet in SetResult, which sets m_showResult so that Update
 * switches to the result timer and ends in CallEventAndClose. In the second, button, tap and timer
 * all lead to CloseAndTriggerEvent, where m_closed lets only the first one through.
 */
#include "ui/screens/adventure/WindowExplore.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ESceneType.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Show.h"
#include "world/Adventure.h"
#include "world/EventRequirement.h"
#include "world/field/IFieldStage.h"
#include "world/field/PlayerActor.h"
#include "world/scene/SceneCommonTool.h"

namespace TzUI {

namespace {

// A null root or a path that finds nothing gives an empty ref, so callers test the result instead
// of each step of the lookup.
template <class T>
engine::Ref<T> FindOn(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root != nullptr ? root->FindChild(path) : nullptr;
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

std::string Text(int id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// False also when the stage has no scene row, so callers then take the branch for other scenes.
bool IsExploreScene() {
    const SceneQueryRow* scene = Service<IFieldStage>::Get().StageScene();
    return scene != nullptr && scene->m_sceneType == ESceneType::eST_Explore;
}

}  // namespace

// ---- WindowExplore ----

void WindowExplore::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_btnChoose.clear();
    for (int n = 1; n <= CHOOSE_COUNT; ++n) {
        const std::string base = engine::Format("window/area_choose/choose0{0}", n);
        engine::Ref<engine::Button> button = FindOn<engine::Button>(root, base);
        // A missing button is skipped, not stored empty, so m_btnChoose may hold fewer than
        // CHOOSE_COUNT entries and an index into it needs a bounds check.
        if (!button) continue;
        ChooseButton c;
        c.m_btnChoose = button;
        c.m_txtHint = FindOn<engine::Text>(root, engine::Format(base + "/txt_hint0{0}", n));
        c.m_imgIcon = FindOn<engine::Image>(root, base + "/img_shadow");
        c.m_btnIcon = FindOn<engine::Button>(root, base + "/img_shadow");
        const std::string result = engine::Format(base + "/area_result0{0}", n);
        c.m_resultTs = root->FindChild(result);
        c.m_prestigeTs = root->FindChild(result + "/area_prestige");
        c.m_imgAnswerResult = FindOn<engine::Image>(root, result + "/area_prestige/icon_answer");
        c.m_imgPresBefore = FindOn<engine::Image>(root, result + "/area_prestige/icon_before");
        c.m_imgPresAfter = FindOn<engine::Image>(root, result + "/area_prestige/icon_after");
        c.m_noneTs = root->FindChild(result + "/area_none");
        c.m_noneText = FindOn<engine::Text>(root, result + "/area_none/txt_none");
        m_btnChoose.push_back(c);
    }
    m_effectO = root->FindChild("effect_o");
    m_effectX = root->FindChild("effect_x");
    m_time = root->FindChild("window/area_choose/time");
    Show(m_time, true);
    m_numTime = FindOn<engine::Text>(root, "window/area_choose/time/num_time");
    m_txtTitle = FindOn<engine::Text>(root, "window/txt_title");
    m_txtHint = FindOn<engine::Text>(root, "window/area_content/txt_hint");
    // The title stays hidden until Init finds a stage.
    ShowOf(m_txtTitle, false);
}

void WindowExplore::SetContent(int textID) {
    if (m_txtHint) m_txtHint->SetText(Text(textID));
}

// Binds one answer to its button. The result is captured by value, and the window is reached
// through a ref that is tested on each tap. Listeners are added, not replaced, so this is meant to
// run once per position.
void WindowExplore::SetButton(EExploreBtn position, const ExploreResult& result) {
    const auto k = static_cast<std::size_t>(position);
    // A negative position becomes a huge unsigned value, so this one test covers both ends of the
    // range.
    if (k >= m_btnChoose.size()) return;
    ChooseButton& c = m_btnChoose[k];
    ShowOf(c.m_btnChoose, true);
    Show(c.m_resultTs, false);
    ShowOf(c.m_imgIcon, true);
    if (c.m_txtHint) c.m_txtHint->SetText(Text(result.m_btnTextIndex));
    engine::Ref<WindowExplore> self(this);
    const int index = static_cast<int>(position);
    auto choose = [self, index, result] {
        if (WindowExplore* w = self.get()) w->SetResult(index, result);
    };
    if (c.m_btnChoose) c.m_btnChoose->onClick.AddListener(engine::UIEvent<void()>::Listener::FromCallable(choose));
    // If both refs name the same button, a second listener would call SetResult twice for one tap.
    if (c.m_btnIcon && c.m_btnIcon != c.m_btnChoose)
        c.m_btnIcon->onClick.AddListener(engine::UIEvent<void()>::Listener::FromCallable(choose));
    if (position == EExploreBtn::eEB_Middle) {
        m_curIndex = index;
        m_curExploreResult = result;
    }
}

void WindowExplore::Init() {
    if (!Service<IFieldStage>::Get().HasStage()) return;
    ShowOf(m_txtTitle, true);
    const EParamIndex param = IsExploreScene() ? EParamIndex::e439_ExploreCountDown : EParamIndex::e489_MainEventCountDown;
    float t = Util::FloatParameter(param);
    // Both comparisons fail for 0 and for NaN, so those take the default, while a negative value
    // is kept and expires at the first redraw.
    if (!(t > 0.0f) && !(t < 0.0f)) t = kDefaultChooseTime;
    m_chooseTimer = t;
    m_lastUpdateTime = t;
    m_counting = true;
    DrawTime(t);
}

// Rounding up keeps a started second on display: 8.3 gives "09", 9.2 gives "10" and 0.4 gives
// "01".
std::string WindowExplore::TimeString(float t) {
    const int n = static_cast<int>(std::ceil(t));
    return n > 9 ? std::to_string(n) : "0" + std::to_string(n);
}

void WindowExplore::DrawTime(float t) {
    if (m_numTime) m_numTime->SetText(TimeString(t));
}

void WindowExplore::Update() {
    if (!m_counting) return;
    const float dt = engine::Time::deltaTime();
    m_chooseTimer -= dt;
    if (m_showResult) {
        m_resultTimer -= dt;
        if (m_resultTimer < 0.0f) {
            // Both flags drop before closing, so a further Update cannot run the callback again.
            m_showResult = false;
            m_counting = false;
            CallEventAndClose();
        }
        return;
    }
    // Expiry is tested only on a redraw, and a redraw needs more than a second since the last one.
    // After a redraw at 0.4 the next comes below -0.6, and the stored answer is submitted then.
    if (m_lastUpdateTime - m_chooseTimer > 1.0f) {
        DrawTime(m_chooseTimer);
        m_lastUpdateTime = m_chooseTimer;
        if (m_chooseTimer < 0.0f) SetResult(m_curIndex, m_curExploreResult);
    }
}

// Shared end of a tap and of the countdown. The m_showResult test makes the first answer final;
// whatever comes later is dropped.
void WindowExplore::SetResult(int index, const ExploreResult& result) {
    IFieldStage& stage = Service<IFieldStage>::Get();
    if (!stage.HasStage() || m_showResult) return;
    m_curIndex = index;
    m_curExploreResult = result;
    m_showResult = true;
    // Update returns early unless this is set, so the result timer needs it even if the countdown
    // was not running.
    m_counting = true;
    m_resultTimer = RESULT_SHOW_TIME;
    for (ChooseButton& c : m_btnChoose) {
        if (c.m_btnIcon) c.m_btnIcon->SetInteractable(false);
        if (c.m_btnChoose) c.m_btnChoose->SetInteractable(false);
    }
    // An index without a button skips the drawing, but the result timer and the event still go
    // ahead.
    if (index >= 0 && index < static_cast<int>(m_btnChoose.size())) {
        ChooseButton& c = m_btnChoose[static_cast<std::size_t>(index)];
        ShowOf(c.m_imgIcon, false);
        ShowOf(c.m_txtHint, false);
        Show(c.m_resultTs, true);
        if (IsExploreScene()) {
            Show(c.m_prestigeTs, true);
            Adventure* adventure = stage.StageAdventure();
            const int p = adventure != nullptr ? adventure->AdvPrestige() : Adventure::kStartPrestige;
            // Computes the prestige to display, held to the limits; the adventure's own value is
            // not changed here.
            const int q = std::clamp(p + result.m_addPrestige, Adventure::kMinPrestige, Adventure::kMaxPrestige);
            // A change of 0 counts as wrong too.
            const bool wrong = result.m_addPrestige < 1;
            Show(wrong ? m_effectX : m_effectO, true);
            ILoadAdapter* loader = ResourceLoader::Adapter();
            if (loader != nullptr) {
                if (c.m_imgAnswerResult) loader->RequestIcon(wrong ? WRONG_ICON : CORRECT_ICON, c.m_imgAnswerResult);
                // Icon numbers run against prestige: a p of 5 requests icon_prestige03, and a gain
                // of 1, if within the limits, makes q 6 and requests icon_prestige02.
                if (c.m_imgPresBefore) loader->RequestIcon(PRESTIGE_ICON + std::to_string(8 - p), c.m_imgPresBefore);
                if (c.m_imgPresAfter) loader->RequestIcon(PRESTIGE_ICON + std::to_string(8 - q), c.m_imgPresAfter);
            }
            Show(c.m_noneTs, false);
        } else {
            Show(c.m_prestigeTs, false);
            Show(c.m_noneTs, true);
            if (c.m_noneText) {
                // Trigger types other than these two leave the label's text as it is.
                if (result.m_triggerType == eTET_HeroFight) c.m_noneText->SetText(Util::GetTextIndex(eTI_39991_MeetHeroBattle));
                else if (result.m_triggerType == eTET_MonsterFight)
                    c.m_noneText->SetText(Util::GetTextIndex(eTI_39990_MeetMonsterBattle));
            }
        }
    }
    EventNote::Invoke(EventKeys::EVENT_SELECT, index);
}

void WindowExplore::CallEventAndClose() {
    // Copied so that the call does not depend on a member of the window being closed. ShowDialogUI
    // receives the copy, and when it returns false the callback is run here instead.
    std::function<void()> ended = EndCallback;
    if (!SceneCommonTool::ShowDialogUI(m_curExploreResult.m_dialogNo, ended) && ended) ended();
    Show(m_effectO, false);
    Show(m_effectX, false);
    DestroyWindow();
}

// ---- WindowExploreResult ----

void WindowExploreResult::GetChilds() {
    m_Nodes.Bind(gameObject());
    // Everything starts hidden; SetContent, SetButton and Init each show the part they fill, so
    // they must come after this.
    m_Nodes.HideAll();
}

void WindowExploreResult::SetContent(int textID) {
    ShowOf(m_Nodes.contentMid, true);
    if (m_Nodes.contentMid) m_Nodes.contentMid->SetText(Text(textID));
}

void WindowExploreResult::SetButton(ETriggerExploreType triggerType, int triggerValue, int battleIndex) {
    ShowOf(m_Nodes.admit, true);
    m_triggerType = triggerType;
    m_triggerVar = triggerValue;
    m_battleIndex = battleIndex;
    if (m_Nodes.admit)
        m_Nodes.admit->onClick.AddListener(
            engine::UIEvent<void()>::Listener(this, &WindowExploreResult::CloseAndTriggerEvent));
}

void WindowExploreResult::Init() {
    ShowOf(m_Nodes.title, true);
    if (m_Nodes.title) m_Nodes.title->SetText(Util::GetTextIndex(eTI_39999_EexploreResultTitle));
    m_showTimer = SHOW_TIME;
    m_filled = true;
}

// m_showTimer is 0 until Init sets it, so without Init the first frame with a positive delta
// closes the window.
void WindowExploreResult::Update() {
    if (m_closed) return;
    m_showTimer -= engine::Time::deltaTime();
    if (m_showTimer < 0.0f) CloseAndTriggerEvent();
}

void WindowExploreResult::CloseBtnClick() { CloseAndTriggerEvent(); }

void WindowExploreResult::CloseAndTriggerEvent() {
    if (m_closed) return;
    // Set before any callback or event runs, so one that leads back here returns at once.
    m_closed = true;
    // A window its opener never filled ends without a word.
    if (!m_filled) {
        if (TriggerEvent ended = m_triggerEvent) ended();
        DestroyWindow();
        return;
    }
    if (TriggerEvent ended = m_triggerEvent) ended();
    if (AddBuffID != 0) CharacterManager::AddSceneBuff(AddBuffID);
    switch (m_triggerType) {
        case eTET_NormalEvent:
            EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(m_triggerVar, 0.0f));
            EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
            EventNote::Invoke(EventKeys::EVENT_UPDATE_PRESTIGE);
            break;
        case eTET_MonsterFight:
        case eTET_HeroFight:
            // The player is flagged as in battle before the transfer event goes out, so its
            // listeners already find that state.
            if (PlayerActor* player = DataRepository::GetDataByUID<PlayerActor>(eDRK_MainPlayerInBattleScene, 0))
                player->SetIsInBattle(true);
            EventNote::Invoke(EventKeys::TRANSFER_TO_BATTLE, m_battleIndex);
            break;
        default: break;
    }
    // Rounds the battle index down to a multiple of ten and raises the event for three numbers
    // from there: 4512 gives 4510, 4511 and 4512.
    for (int k = 0; k < 3; ++k) EventNote::Invoke(EventKeys::USE_ACTOR, m_battleIndex / 10 * 10 + k);
    DestroyWindow();
}

}  // namespace TzUI
