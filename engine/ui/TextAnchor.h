#pragma once
// Where content sits inside a rectangle (text alignment, layout group child
// alignment).
#include <string_view>

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Horizontal part 0, 0.5 or 1 (left to right), vertical part 0, 0.5 or 1
// (upper to lower).
inline float AnchorHorizontal(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorVertical(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

// By name ("UpperLeft", ...); `fallback` for any other text.
inline TextAnchor TextAnchorFromName(std::string_view name, TextAnchor fallback) {
    constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (names[i] == name) return static_cast<TextAnchor>(i);
    return fallback;
}

}  // namespace engine
