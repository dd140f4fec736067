/*
 * Plays a dialogue group line by line in a bubble. SetContentSize must run first, since it binds
 * the texts and images the other methods write to; SetContent then loads the group and shows the
 * current line. From there Update types the text out and ClickBubble completes, advances or
 * finishes. They share m_NowIndex, m_NowCount and m_IsPlayEnd.
 */
#include "tutorial/BubbleBox.h"

#include <nlohmann/json.hpp>

#include "data/tables/DialogQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/screens/dialog/DialogUI.h"

namespace {

constexpr const char* kPanel = "element_learn/npc";
constexpr const char* kFrame = "element_learn/npc/dialog_npc";
constexpr const char* kLine = "element_learn/npc/dialog_npc/txt";
constexpr const char* kSpeaker = "element_learn/npc/txt_id";
constexpr const char* kPortrait = "element_learn/npc/icon_npc";

// Logs a missing node and returns an empty reference, which is why each use of the bound members
// is guarded.
template <class T>
engine::Ref<T> Below(engine::Transform* root, std::string_view path) {
    engine::Ref<engine::Transform> node = root->Find(path);
    if (!node) {
        engine::Log::Error(std::string("BubbleBox: no node \"") + std::string(path) + "\"");
        return {};
    }
    return node->gameObject()->GetComponent<T>();
}

}  // namespace

void BubbleBox::Deserialize(const nlohmann::json& fields) {
    // A missing or non-array field leaves the present portraits alone; entries that are not
    // strings are skipped.
    if (auto it = fields.find("m_IconName"); it != fields.end() && it->is_array()) {
        m_IconName.clear();
        for (const auto& name : *it)
            if (name.is_string()) m_IconName.push_back(engine::Sprite::Create(name.get<std::string>()));
    }
}

void BubbleBox::SetContentSize(const engine::Vector3& size) {
    engine::Transform* root = transform();
    m_ImageContent = Below<engine::Image>(root, kFrame);
    m_IconContent = Below<engine::Image>(root, kPortrait);
    m_TextContent = Below<engine::Text>(root, kLine);
    m_CharacterName = Below<engine::Text>(root, kSpeaker);
    if (engine::Ref<engine::Transform> panel = root->Find(kPanel)) {
        const engine::Vector3 at = panel->position();
        panel->SetPosition(engine::Vector3(at.x, size.y, 0.0f));
    }
    if (m_ImageContent)
        if (engine::RectTransform* frame = m_ImageContent->rectTransform()) {
            const engine::Rect now = frame->rect();
            // Narrows from the current width, so repeated calls add up: a width of 300 with size.x
            // 20 becomes 280, then 260.
            frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, now.width - size.x);
            frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, now.height);
        }
}

void BubbleBox::SetContent(int content, bool gradually, float second) {
    m_dialogData.clear();
    if (const DialogQueryTable::DialogGroup* group = QueryDB::Dialog() != nullptr ? QueryDB::Dialog()->GetDataByGroup(content) : nullptr)
        for (const auto& [sequence, row] : *group) m_dialogData.emplace(sequence, row);
    if (m_dialogData.empty()) engine::Log::Error("BubbleBox: dialogue group " + std::to_string(content) + " has no lines");
    m_bubbleGradually = gradually;
    m_Second = second;
    // m_NowIndex starts at 1 and ClickBubble compares it with the number of lines, so sequences
    // should run 1, 2, 3 without gaps.
    SetNowDialog(m_NowIndex);
}

void BubbleBox::SetNowDialog(int index) {
    auto it = m_dialogData.find(index);
    if (it == m_dialogData.end() || it->second == nullptr) {
        // A group without this line shows nothing more; the bubble counts as
        // read so that the step can still end.
        m_TxtContent.clear();
        m_NowCount = 0;
        m_IsPlayEnd = true;
        return;
    }
    const DialogQueryRow& row = *it->second;
    if (m_CharacterName) m_CharacterName->SetText(ChangeContext(row.m_CharName));
    if (!m_IconName.empty() && m_IconContent) {
        // The first portrait is the fallback, kept when no sprite has the row's icon name.
        m_IconContent->SetSprite(m_IconName.front());
        for (const auto& sprite : m_IconName)
            if (sprite && sprite->name() == std::string_view(row.m_IconName)) {
                m_IconContent->SetSprite(sprite);
                break;
            }
    }
    // Clears the previous line, which would otherwise stay visible until the first typed
    // character.
    if (m_TextContent) m_TextContent->SetText(std::string());
    if (!m_bubbleGradually) {
        if (m_TextContent) m_TextContent->SetText(ChangeContext(row.m_Context));
        return;
    }
    m_TxtContent = ChangeContext(row.m_Context);
    m_NowCount = 0;
    m_nextPlayTime = engine::Time::time() + m_Second;
}

std::string BubbleBox::ChangeContext(std::string_view context) { return TzUI::DialogUI::ChangeContext(std::string(context)); }

void BubbleBox::Update() {
    // At most one unit is added per call, however late the frame is. With "Hello" and 0.1 seconds,
    // five ticks type the text and a sixth marks it as finished.
    if (!m_bubbleGradually || m_IsPlayEnd || engine::Time::time() <= m_nextPlayTime || m_TxtContent.empty()) return;
    if (m_NowCount < engine::Utf16Length(m_TxtContent)) {
        ++m_NowCount;
        if (m_TextContent) m_TextContent->SetText(engine::Utf16Substring(m_TxtContent, 0, m_NowCount));
    } else {
        m_IsPlayEnd = true;
    }
    m_nextPlayTime = engine::Time::time() + m_Second;
}

void BubbleBox::ClickBubble() {
    if (m_bubbleGradually && !m_IsPlayEnd) {
        // Moving the count to the end along with the text keeps Update from typing the line again.
        m_NowCount = engine::Utf16Length(m_TxtContent);
        if (m_TextContent) m_TextContent->SetText(m_TxtContent);
        m_IsPlayEnd = true;
        return;
    }
    // With three lines, taps move the index from 1 to 2 to 3; the next tap fails this test and
    // ends the bubble.
    if (m_NowIndex < static_cast<int>(m_dialogData.size())) {
        ++m_NowIndex;
        // Must be cleared before SetNowDialog, which sets it again when the line is missing; the
        // other order would undo that.
        if (m_bubbleGradually) m_IsPlayEnd = false;
        SetNowDialog(m_NowIndex);
        return;
    }
    if (m_AttendEndJudge) m_ExecuteEnd = true;
}
