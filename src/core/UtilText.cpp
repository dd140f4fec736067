#include "core/UtilText.h"

#include <cmath>
#include <cstdint>

#include "data/tables/QueryDB.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextUtil.h"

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
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    int32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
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
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<size_t>(len);
    return cp;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
}  // namespace

std::string GetTextIndex(ETextIndex textIndex) {
    if (!QueryDB::IsValid()) return {};
    const TextQueryTable* table = QueryDB::Text();
    if (table == nullptr) return {};
    const TextQueryRow* row = table->GetDataByID(textIndex);
    return row != nullptr ? row->m_Text : std::string();
}

bool CheckTextLimit(std::string_view text) {
    const TextLimitQueryTable* table = QueryDB::IsValid() ? QueryDB::TextLimit() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("CheckTextLimit: the banned-word table is not loaded, so the text is refused");
        return true;
    }
    return table->CheckTextLimit(text);
}

std::string FixTextLimit(std::string_view text) {
    const TextLimitQueryTable* table = QueryDB::IsValid() ? QueryDB::TextLimit() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("FixTextLimit: the banned-word table is not loaded, so the text is dropped");
        return {};
    }
    return table->FixTextLimit(text);
}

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
    text = Tagged("<color=#9BDBD7>", std::string_view(text).substr(0, i)) + text.substr(i);
}

int ToInt(std::string_view text) { return engine::ParseInt(text); }
float ToFloat(std::string_view text) { return engine::ParseFloat(text); }
double ToDouble(std::string_view text) { return engine::ParseDouble(text); }

bool HasFlag(int num, int flag) { return (num & flag) != 0; }

bool InRange(int value, int min, int max) { return min <= max && value >= min && value <= max; }

float HpShow(int NowHp, int MaxHp, bool Isround) {
    if (MaxHp < 1) return 0.0f;
    const float ratio = static_cast<float>(NowHp) / static_cast<float>(MaxHp);
    const float percent = ratio * 100.0f;
    return Isround ? std::ceil(percent) : engine::RoundHalfEven(percent);
}

float HpShow(float ratio) { return std::ceil(ratio * 100.0f); }

int ErrorProcess(std::string_view message) {
    engine::Log::Error(message);
    return 0;
}

}  // namespace Util
