#pragma once
// engine::Layers: the table of the 32 layer names. Starts with "Default" (0),
// "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4), "UI" (5) and the
// render layer "CutScene" (8) that staged sequences and their effects are
// drawn on, and "UnSceneBlack" (9) that stays lit while a spell darkens the
// scene; the game names the others with SetName. Reset with the world.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for unnamed or out-of-range layers.
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
    static void Reset();
};

}  // namespace engine
