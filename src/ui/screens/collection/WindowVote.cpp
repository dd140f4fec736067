/*
 * Lets the player pick a star count and sends it for one hero. InitWindow sets the title, the hero
 * id and a score of 0; a star tap rewrites the stars and the score label. That label holds the
 * chosen score, and ClickConfirmBtn reads it back from there.
 */
#include "ui/screens/collection/WindowVote.h"

#include <charconv>

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/screens/collection/CollectionNodes.h"

namespace TzUI {

void WindowVote::GetChilds() {
    engine::SceneObject* root = gameObject();
    using collection::Find;
    m_TxtTitle = Find<engine::Text>(root, "window/title/txt_title");
    m_AppraiseScore = Find<engine::Text>(root, "window/txt_content/txt_value");
    m_AppraiseStars.clear();
    const std::string star = "window/txt_content/area_stars/element_star";
    for (int k = 1; k <= APPRAISE_STAR_MAX; ++k) {
        // The first star's node has no number and the others count from one: k = 2 looks for
        // "element_star (1)", k = 5 for "element_star (4)".
        const std::string path = (k == 1 ? star : star + engine::Format(" ({0})", k - 1)) + "/element_star02";
        engine::Ref<engine::Toggle> toggle = Find<engine::Toggle>(root, path);
        if (toggle) {
            engine::Ref<WindowVote> self(this);
            toggle->onValueChanged.AddListener([self, k](bool) {
                if (WindowVote* window = self.get()) window->ClickAppraiseBtn(k);
            });
        }
        // A missing star is stored as null too, so that index i still stands for star i + 1.
        m_AppraiseStars.push_back(toggle);
    }
    using L = engine::UIEvent<void()>::Listener;
    m_ConfirmBtn = Find<engine::Button>(root, "window/area_proscons/btn_positive");
    if (m_ConfirmBtn) m_ConfirmBtn->onClick.AddListener(L(this, &WindowVote::ClickConfirmBtn));
    m_CancelBtn = Find<engine::Button>(root, "window/area_proscons/btn_negative");
    if (m_CancelBtn) m_CancelBtn->onClick.AddListener(L(this, &WindowVote::ClickCancelBtn));
}

void WindowVote::InitWindow(const std::string& strTitle, int heroID) {
    collection::SetText(m_TxtTitle.get(), strTitle);
    HeroID = heroID;
    SetContent();
}

void WindowVote::SetContent() { collection::SetText(m_AppraiseScore.get(), "0"); }

void WindowVote::ClickAppraiseBtn(int index) {
    // SetIsOn below can raise onValueChanged and so re-enter this method for another star; the
    // flag makes those nested calls return, leaving the tapped index in force.
    if (IsOnSet) return;
    IsOnSet = true;
    // Tapping star 3 lights indexes 0, 1 and 2, clears 3 and 4, and sets the label to "3".
    for (std::size_t i = 0; i < m_AppraiseStars.size(); ++i)
        if (m_AppraiseStars[i]) m_AppraiseStars[i]->SetIsOn(static_cast<int>(i) < index);
    collection::SetText(m_AppraiseScore.get(), std::to_string(index));
    IsOnSet = false;
}

void WindowVote::ClickConfirmBtn() {
    if (!m_AppraiseScore) return;
    const std::string& text = m_AppraiseScore->text();
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole label must parse as an integer; otherwise nothing is sent and the window stays
    // open.
    if (error != std::errc() || end != text.data() + text.size()) return;
    SendData::luaUpdateCollectionAppraise(HeroID, score);
    CloseBtnClick();
}

void WindowVote::ClickCancelBtn() { CloseBtnClick(); }

}  // namespace TzUI
