#pragma once
// BubbleBox: a guide character's speech bubble over the tutorial overlay: a
// portrait, the speaker's name and one line of a dialogue group at a time,
// optionally typed out character by character on the game clock. A tap first
// completes a line still being typed, then shows the next line; a tap after
// the last line finishes the bubble (m_ExecuteEnd, when it attends the end
// judge).
//
// Nodes below the bubble's root: "element_learn/npc" (the guide panel),
// ".../npc/dialog_npc" (the frame), ".../npc/dialog_npc/txt" (the line),
// ".../npc/txt_id" (the speaker), ".../npc/icon_npc" (the portrait).
// Template field: "m_IconName" (the portrait sprite names).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class DialogQueryRow;

class BubbleBox : public engine::Component {
public:
    BubbleBox() = default;
    BubbleBox(const BubbleBox&) = default;

    std::vector<std::shared_ptr<engine::Sprite>> m_IconName;
    engine::Ref<engine::Image> m_ImageContent;
    engine::Ref<engine::Image> m_IconContent;
    engine::Ref<engine::Text> m_TextContent;
    engine::Ref<engine::Text> m_CharacterName;
    bool m_bubbleGradually = false;
    std::string m_TxtContent;  // counted in UTF-16 units, as the texts are
    int m_NowCount = 0;
    float m_Second = 0.0f;
    bool m_IsPlayEnd = false;
    float m_nextPlayTime = 0.0f;
    bool m_ExecuteEnd = false;
    bool m_AttendEndJudge = true;
    std::map<int, const DialogQueryRow*> m_dialogData;
    int m_NowIndex = 1;

    // Binds the nodes and lays the bubble out: the guide panel moves to the
    // height size.y, the frame narrows by size.x.
    void SetContentSize(const engine::Vector3& size);
    // Loads dialogue group `content`, the typing mode and interval, and shows
    // line m_NowIndex.
    void SetContent(int content, bool gradually, float second);
    // Shows the line of sequence `index`.
    void SetNowDialog(int index);
    // The line with "%n%" and "%s%" filled from the signed-in character.
    static std::string ChangeContext(std::string_view context);
    // One tap.
    void ClickBubble();

    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;
};
