/*
 * Estimates the size of a text from its characters alone, without a font. The measuring methods
 * first strip the tags if rich text is on, then split at newlines and add up character widths per
 * paragraph; height follows from the line count. Nothing is cached, so each query measures the
 * current text again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/text/TextUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Takes what stands between the angle brackets and drops a leading slash and anything from '=' on,
// so "/color" and "color=red" both reduce to "color". The match is case-sensitive.
bool IsTagName(std::string_view body) {
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    return name == "color" || name == "b" || name == "i" || name == "size" || name == "material";
}

// Decodes one UTF-8 character at `i`; advances `i`. Malformed bytes count as
// one character each.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110 four.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is read as one byte, which keeps the loop below
    // inside the view.
    if (i + static_cast<size_t>(len) > s.size()) len = 1;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    // Each following byte adds six bits: E4 BD A0 starts as 4, becomes 0x13D, then 0x4F60.
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    i += static_cast<size_t>(len);
    return cp;
}

}  // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTagName(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // A '<' that opens no known tag is copied alone and the scan resumes right after it, so a
        // real tag further on is still found: "1 < 2 <b>x</b>" gives "1 < 2 x".
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

float Text::MeasureWidth(std::string_view plain, int fontSize) {
    float w = 0.0f;
    size_t i = 0;
    while (i < plain.size()) {
        const uint32_t cp = NextCodePoint(plain, i);
        // Latin, Greek, Cyrillic and their punctuation: half width.
        w += (cp < 0x0530 || (cp >= 0x2000 && cp < 0x2070)) ? fontSize * 0.5f : static_cast<float>(fontSize);
    }
    return w;
}

float Text::preferredWidth() const {
    const std::string plain = supportRichText ? StripRichText(m_Text) : m_Text;
    float widest = 0.0f;
    for (const std::string& line : Split(plain, '\n')) widest = std::max(widest, MeasureWidth(line, fontSize));
    return widest;
}

int Text::lineCount() const {
    if (m_Text.empty()) return 0;
    const std::string plain = supportRichText ? StripRichText(m_Text) : m_Text;
    const RectTransform* rt = rectTransform();
    // A width of 0, also used when there is no RectTransform, turns wrapping off below.
    const float width = rt ? rt->rect().width : 0.0f;
    int lines = 0;
    for (const std::string& paragraph : Split(plain, '\n')) {
        const float w = MeasureWidth(paragraph, fontSize);
        // A paragraph 250 wide in a rectangle 100 wide counts as ceil(2.5) = 3 lines; one exactly
        // 100 wide stays on one line. Word boundaries are not considered.
        if (horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f && w > width)
            lines += static_cast<int>(std::ceil(w / width));
        else
            lines += 1;
    }
    return lines;
}

float Text::preferredHeight() const { return static_cast<float>(lineCount()) * fontSize * lineSpacing; }

void Text::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    detail::LayoutChanged();
    if (auto it = fields.find("text"); it != fields.end() && it->is_string()) m_Text = it->get<std::string>();
    if (auto it = fields.find("fontSize"); it != fields.end() && it->is_number_integer()) fontSize = it->get<int>();
    if (auto it = fields.find("lineSpacing"); it != fields.end() && it->is_number()) lineSpacing = it->get<float>();
    if (auto it = fields.find("richText"); it != fields.end() && it->is_boolean()) supportRichText = it->get<bool>();
    if (auto it = fields.find("alignment"); it != fields.end() && it->is_string())
        alignment = TextAnchorFromName(it->get<std::string>(), alignment);
    // Any string other than "Overflow" selects Wrap, whereas an unknown alignment name keeps the
    // present alignment.
    if (auto it = fields.find("horizontalOverflow"); it != fields.end() && it->is_string())
        horizontalOverflow = it->get<std::string>() == "Overflow" ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
}

}  // namespace engine
