#pragma once
// TzUI::AutoChannel: the hub's chat strip on "area_channel". The channel
// lines the server sends for the hub queue up (PushMsg) and are shown one at
// a time in the banner "area_bg": each cycle plays the banner's tween
// "tweener_channel" and changes the texts when it has run its length, and
// the next cycle comes two tween lengths plus a delay later (5 s until a
// line has been shown, 3 s after). A cycle with nothing queued asks the
// server for more ("UIMenuChannelUpdate"); the banner is hidden after six
// empty cycles in a row and shows again with the next line.
#include <deque>
#include <memory>
#include <string>

#include "data/player/ChatData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class AutoChannel : public engine::Component {
public:
    static constexpr float kFirstDelay = 5.0f;
    static constexpr float kShownDelay = 3.0f;
    static constexpr int kCloseAfter = 5;

    AutoChannel() = default;
    AutoChannel(const AutoChannel&) = default;

    void PushMsg(std::shared_ptr<ChatData> chatData);
    // Text 393 when the line is one of the emoji names, else the line.
    static std::string CheckEmoji(const std::string& content);

    // The scheduled steps.
    void Chat();
    void UpdateChat();
    void TweenerChange();

    std::size_t Queued() const { return ChatDatas.size(); }
    int CloseCount() const { return m_CloseCount; }
    float NextDelayTime() const { return m_NextDelayTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float TweenDuration() const;

    std::deque<std::shared_ptr<ChatData>> ChatDatas;
    float m_NextDelayTime = kFirstDelay;
    int m_CloseCount = 0;
    engine::Ref<engine::UITweener> m_Tweener;
    engine::Ref<engine::SceneObject> m_Banner;
    engine::Ref<engine::Text> m_Name;
    engine::Ref<engine::Text> m_Content;
};

}  // namespace TzUI
