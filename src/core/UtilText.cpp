/*
 * Colours, repairs, measures and parses text, keeping no state between calls. DecodeUtf8 is the
 * one judge of valid UTF-8: ConvertUniCode, StringToUtf8 and SetStringFirstColor cut their text at
 * the index it moves. Tagged closes the colour tag for the helpers built on it, and LabelOf finds
 * the widget for both measuring functions. Number parsing and logging are passed on to the engine.
 */
#include "core/UtilText.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Text.h"

namespace Util {

std::string ColorMagenta(std::string_view text) { return engine::Format("<color=magenta>{0}</color>", text); }

namespace {
std::string Tagged(std::string_view open, std::string_view text) {
    std::string s(open);
    s += text;
    s += "</color>";
    return s;
}

// Decodes one UTF-8 character at `i`; the code point, or -1 for a malformed
// byte (then one byte is taken).
int32_t DecodeUtf8(std::string_view s, size_t& i) {
    // The index must be below the text's size, since this byte is read unchecked. Every way out
    // moves the index by at least one, which is what ends the callers' loops.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    int32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
        // C0 and C1 are refused as first bytes because they could only spell values below 0x80, so
        // two-byte forms need no overlong test later.
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 < 0xF5) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return -1;
    }
    // A sequence cut off by the end of the text gives up one byte at a time: a final E4 BD counts
    // as two malformed bytes.
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        // Each following byte adds six bits: E4 BD A0 goes 0x4, 0x13D, 0x4F60.
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    // Well-formed bytes can still spell no character: E0 80 80 is an overlong 0, and ED A0 80 is
    // the surrogate 0xD800.
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<size_t>(len);
    return cp;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
}  // namespace

std::string EliminateCloneWord(std::string_view text) { return engine::Replace(text, "(Clone)", ""); }

std::string ConvertUniCode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const int32_t cp = DecodeUtf8(text, i);
        if (cp < 0) {
            out += kReplacement;
        } else if (cp >= 0x10000) {
            // Two UTF-16 units, each a lone surrogate when encoded alone.
            out += kReplacement;
            out += kReplacement;
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

std::string StringToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        // Unlike in ConvertUniCode, a valid four-byte character is copied whole.
        if (DecodeUtf8(text, i) < 0) out += kReplacement;
        else out.append(text.substr(start, i - start));
    }
    return out;
}

std::string ColorRed(std::string_view text) { return Tagged("<color=red>", text); }
std::string ColorGreen(std::string_view text) { return Tagged("<color=green>", text); }
std::string ColorBlue(std::string_view text) { return Tagged("<color=blue>", text); }
std::string ColorPurple(std::string_view text) { return Tagged("<color=purple>", text); }
std::string ColorYellow(std::string_view text) { return Tagged("<color=yellow>", text); }
std::string ColorWhite(std::string_view text) { return Tagged("<color=white>", text); }
std::string ColorDeepGreen(std::string_view text) { return Tagged("<color=#88EDCFFF>", text); }

void SetStringColor(std::string_view colorTag, std::string& text) { text = Tagged(colorTag, text); }

void SetStringFirstColor(std::string& text) {
    if (text.empty()) return;
    size_t i = 0;
    DecodeUtf8(text, i);
    // The index now holds the first character's length in bytes, so a multi-byte character is not
    // split. The right side is complete before text is overwritten, which keeps the view into it
    // valid.
    text = Tagged("<color=#9BDBD7>", std::string_view(text).substr(0, i)) + text.substr(i);
}

engine::Color HexColorToColor(std::string_view hex) {
    const std::string digits = engine::Replace(hex, "#", "");
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    bool bad = digits.size() != 6 && digits.size() != 8;
    // Seven digits are still read as three channels, but the length has already marked them bad.
    const size_t count = digits.size() == 8 ? 4 : 3;
    for (size_t c = 0; c < count; ++c) {
        int value = 0;
        for (size_t k = 0; k < 2; ++k) {
            const size_t at = c * 2 + k;
            const char ch = at < digits.size() ? digits[at] : '\0';
            int d = -1;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            // A missing or unreadable digit counts as 0 and reading goes on, so the error is
            // logged once, after the loop.
            if (d < 0) {
                bad = true;
                d = 0;
            }
            value = value * 16 + d;
        }
        // For example 80 gives 8 * 16 + 0 = 128, a channel of about 0.502.
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    if (bad) engine::Log::Error(engine::Format("HexColorToColor: {0} is no colour of 6 or 8 hexadecimal digits", hex));
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color TwinkleColor(float timer, const engine::Color& origin, const engine::Color& target) {
    // A timer of 2.3 shows the target and 2.7 the origin.
    if (timer < 0.0f || timer - std::floor(timer) < 0.5f) return target;
    return origin;
}

namespace {
engine::Text* LabelOf(engine::Transform* transform) {
    engine::SceneObject* object = transform != nullptr ? transform->gameObject() : nullptr;
    return object != nullptr ? object->GetComponent<engine::Text>().get() : nullptr;
}
}  // namespace

float GetWidthOfWord(engine::Transform* transform) {
    const engine::Text* label = LabelOf(transform);
    return label != nullptr ? engine::Text::MeasureWidth(label->text(), label->fontSize) : 0.0f;
}

float GetHeightOfWord(engine::Transform* transform) {
    const engine::Text* label = LabelOf(transform);
    // The stand-in UI has one pixel per unit.
    return label != nullptr ? label->preferredHeight() : 0.0f;
}

int ToInt(std::string_view text) { return engine::ParseInt(text); }
float ToFloat(std::string_view text) { return engine::ParseFloat(text); }
double ToDouble(std::string_view text) { return engine::ParseDouble(text); }

// One shared bit is enough: 4 against 6 is true, and a flag of 0 is false for every number.
bool HasFlag(int num, int flag) { return (num & flag) != 0; }

bool InRange(int value, int min, int max) { return min <= max && value >= min && value <= max; }

float HpShow(int NowHp, int MaxHp, bool Isround) {
    if (MaxHp < 1) return 0.0f;
    // Converted before dividing, as integer division would drop the fraction. Nothing is clamped,
    // so NowHp above MaxHp gives more than 100.
    const float ratio = static_cast<float>(NowHp) / static_cast<float>(MaxHp);
    const float percent = ratio * 100.0f;
    // 1 of 8 is 12.5, shown as 13 rounded up and 12 half to even. Rounding up also keeps 1 of 300
    // at 1 instead of 0.
    return Isround ? std::ceil(percent) : engine::RoundHalfEven(percent);
}

float HpShow(float ratio) { return std::ceil(ratio * 100.0f); }

int ErrorProcess(std::string_view message) {
    engine::Log::Error(message);
    return 0;
}

}  // namespace Util
