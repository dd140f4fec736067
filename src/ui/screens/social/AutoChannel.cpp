/*
 * Runs the chat strip as a self-rescheduling loop: OnEnable starts it, and Chat schedules both the
 * text change and its own next run. PushMsg only appends to the shared queue; TweenerChange takes
 * lines off the front, oldest first. Because that happens after Chat has returned, UpdateChat
 * still sees the line about to be shown and neither counts an empty cycle nor asks for more.
 * Disabling cancels the pending steps but keeps queue, counter and delay.
 */
#include "ui/screens/social/AutoChannel.h"

#include <algorithm>

#include "data/tables/ETextIndex.h"
#include "data/tables/UtilTableText.h"
#include "data/tables/VarDefine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/UIText.h"

namespace TzUI {

void AutoChannel::Awake() {
    RegisterMethod("Chat", &AutoChannel::Chat);
    RegisterMethod("TweenerChange", &AutoChannel::TweenerChange);
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> tween = root->FindChild("tweener_channel")) {
        m_Tweener = tween->GetComponent<engine::UITweener>();
        // Held still here so that the tween runs only when Chat restarts it for a line.
        if (m_Tweener) m_Tweener->SetEnabled(false);
    }
    m_Banner = root->FindChild("area_bg");
    if (engine::Ref<engine::SceneObject> name = root->FindChild("area_bg/area_chat/txt_name"))
        m_Name = name->GetComponent<engine::Text>();
    if (engine::Ref<engine::SceneObject> content = root->FindChild("area_bg/area_chat/txt_name/txt_content"))
        m_Content = content->GetComponent<engine::Text>();
}

void AutoChannel::OnEnable() {
    if (m_Banner) m_Banner->SetActive(false);
    SendData::luaMenuChannelUpdate();
    Invoke("Chat", m_NextDelayTime);
}

void AutoChannel::OnDisable() { CancelInvoke(); }

void AutoChannel::PushMsg(std::shared_ptr<ChatData> chatData) {
    if (chatData) ChatDatas.push_back(std::move(chatData));
}

std::string AutoChannel::CheckEmoji(const std::string& content) {
    const auto& names = VarDefine::EMOJINAME;
    if (std::find(names.begin(), names.end(), content) != names.end())
        return Util::GetTextIndex(ETextIndex::eTI_393_ChannelPic);
    return content;
}

// Without a tweener the length is 0, so the texts change with no tween delay and cycles are spaced
// by the delay alone.
float AutoChannel::TweenDuration() const { return m_Tweener ? m_Tweener->duration : 0.0f; }

void AutoChannel::Chat() {
    const float tween = TweenDuration();
    if (!ChatDatas.empty()) {
        m_CloseCount = 0;
        if (m_Banner) m_Banner->SetActive(true);
        if (m_Tweener) {
            m_Tweener->ResetToBeginning();
            m_Tweener->PlayForward();
        }
        Invoke("TweenerChange", tween);
        m_NextDelayTime = kShownDelay;
    }
    UpdateChat();
    // With a 0.5 s tween and a line just shown, the next cycle comes after 0.5 * 2 + 3 = 4 s.
    Invoke("Chat", tween * 2.0f + m_NextDelayTime);
}

void AutoChannel::UpdateChat() {
    if (!ChatDatas.empty()) return;
    SendData::luaMenuChannelUpdate();
    if (++m_CloseCount > kCloseAfter && m_Banner) m_Banner->SetActive(false);
}

void AutoChannel::TweenerChange() {
    if (ChatDatas.empty()) return;
    const std::shared_ptr<ChatData> line = ChatDatas.front();
    ChatDatas.pop_front();
    Util::SetReadTextIndexWithFormatText(m_Name.get(), UIText::Plain(line->m_ChatName));
    Util::SetReadTextIndexWithFormatText(m_Content.get(), UIText::Plain(CheckEmoji(line->m_ChatContent)));
}

}  // namespace TzUI
