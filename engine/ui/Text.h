#pragma once
// engine::Text: a graphic showing a text. Rich-text tags (<color=...>, <b>,
// <i>, <size=...>) stay in the text as written; they are only left out when
// the text is measured.
//
// Measuring is approximate, as no font is rendered: a character of the
// Latin, Greek or Cyrillic ranges (and a space) is half the font size wide, any
// other character (CJK, kana, symbols beyond) a full font size; a line is
// font size x line spacing high; with wrapping on, a paragraph wraps at the
// rectangle's width.
//
// Template fields (besides Graphic's): "text", "fontSize", "lineSpacing",
// "richText", "alignment" (TextAnchor name), "horizontalOverflow" ("Wrap" or
// "Overflow").
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) {
        if (text == m_Text) return;
        m_Text = std::move(text);
        detail::LayoutChanged();
    }

    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    // Width of the widest line without wrapping, and height of the text laid
    // out at the current rectangle width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Number of lines at the current rectangle width (0 for an empty text).
    int lineCount() const;

    // The text without its rich-text tags.
    static std::string StripRichText(std::string_view text);
    // Approximate width of one line of plain text at a font size.
    static float MeasureWidth(std::string_view plain, int fontSize);

    void Deserialize(const nlohmann::json& fields) override;

private:
    std::string m_Text;
};

}  // namespace engine
