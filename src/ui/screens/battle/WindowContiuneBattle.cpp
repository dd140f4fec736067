/*
 * Turns the shared message template into a yes or no question about continuing the unfinished
 * stage node. Both answers end in Answer, which is the only way this code closes the window.
 */
#include "ui/screens/battle/WindowContiuneBattle.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "net/bridge/SendData.h"

namespace TzUI {

void WindowContiuneBattle::GetChilds() {
    m_Nodes.Bind(gameObject());
    using Listener = engine::UIEvent<void()>::Listener;
    if (m_Nodes.positive) m_Nodes.positive->onClick.AddListener(Listener(this, &WindowContiuneBattle::OnOk));
    if (m_Nodes.negative) m_Nodes.negative->onClick.AddListener(Listener(this, &WindowContiuneBattle::OnClose));
    // The acknowledge button counts as a no if pressed, though Init hides it.
    if (m_Nodes.admit) m_Nodes.admit->onClick.AddListener(Listener(this, &WindowContiuneBattle::OnClose));
}

// Each node is checked on its own, so a template lacking one still shows the others.
void WindowContiuneBattle::Init() {
    if (m_Nodes.title) m_Nodes.title->SetText(Util::GetTextIndex(eTI_614_ContiuneBattle));
    if (m_Nodes.areaInput) m_Nodes.areaInput->SetActive(false);
    if (m_Nodes.contentTop) m_Nodes.contentTop->gameObject()->SetActive(false);
    if (m_Nodes.money) m_Nodes.money->SetActive(false);
    if (m_Nodes.admit) m_Nodes.admit->gameObject()->SetActive(false);
    if (m_Nodes.contentMid) {
        m_Nodes.contentMid->gameObject()->SetActive(true);
        m_Nodes.contentMid->SetText(Util::GetTextIndex(eTI_3015_ContiuneBattleContent));
    }
    if (m_Nodes.proscons) m_Nodes.proscons->SetActive(true);
}

// Sends the choice first, then clears the character's continue flag for yes and no alike, and
// destroys the window last. Without character data the answer is still sent and the window still
// closes.
void WindowContiuneBattle::Answer(bool isContiune) {
    SendData::luaContiuneNoDoneNode(isContiune);
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetContiuneBattle(false);
    DestroyWindow();
}

void WindowContiuneBattle::OnOk() { Answer(true); }

void WindowContiuneBattle::OnClose() { Answer(false); }

}  // namespace TzUI
