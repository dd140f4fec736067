#pragma once
// Text helpers for UTF-8 strings, with lengths and positions counted the way
// the game counts them: in UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsUtf8(std::string_view text);

// Number of UTF-16 code units the text takes: one per character of the basic
// plane, two for a character beyond it. A malformed byte counts as one unit.
int Utf16Length(std::string_view utf8);

// The characters that lie wholly inside the units [start, start + length).
// A character cut by either end (half of a surrogate pair) is left out, so the
// result never holds a broken character; out-of-range positions are clamped.
std::string Utf16Substring(std::string_view utf8, int start, int length);
// From `start` (in units) to the end.
std::string Utf16Substring(std::string_view utf8, int start);

// Splits at every separator and keeps empty parts: "a,,b" gives "a", "", "b";
// "" gives one empty part. An empty string separator gives the whole text.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Join(const std::vector<std::string_view>& parts, std::string_view separator);

// Removes white space (the Unicode white-space characters, including the
// ideographic space U+3000 and the no-break space) from both ends / one end.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
// Removes any of the given (single-byte) characters from both ends.
std::string_view Trim(std::string_view text, std::string_view chars);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// ASCII letters only; other bytes are left as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Replaces every occurrence of `from` (non-overlapping, left to right). An
// empty `from` leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
