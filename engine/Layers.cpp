/*
 * Translates between layer names and indices through one shared table of strings, filled with the
 * defaults on first use and again on reset.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::Count> Defaults() {
    std::array<std::string, Layers::Count> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    a[8] = "CutScene";
    a[9] = "UnSceneBlack";
    return a;
}
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = Defaults();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match layer 3 in
    // the default table.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < Count; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) return;
    Names()[layer] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int l = NameToLayer(n);
        // The shift is unsigned so that bit 31 is well defined. With the default names, "Water"
        // and "UI" give 16 | 32 = 48.
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

void Layers::Reset() { Names() = Defaults(); }

}  // namespace engine
