#pragma once
// CharacterItem: the costume rules of the player character. Items are told by
// the codes their names contain: head items "b10", "b11", "b12", "b15",
// "g10", "g11", "g12", "g15" (dummy "L15"), hand-held "w0" ("L05"), effect
// "w1" ("L11"), back "x6" ("L13"). Some head items change the hair of the
// style string before the character is built ("b11"/"g11": the half-hair
// variant; "b10", "b15", "g10", "g15": no hair; "b12"/"g12": unchanged); a
// clothing look replaces the clothing element. Loaded items hang on their
// dummy node of the built model.
//
// Strings these rules cannot apply to (no hair, no clothing part, a hair
// element too short) come back unchanged with a warning line.
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

class CharacterItem {
public:
    static constexpr const char* headDummy = "L15";
    static constexpr const char* handheldDummy = "L05";
    static constexpr const char* effectDummy = "L11";
    static constexpr const char* backDummy = "L13";

    // The dummy node name of an item, or "" (an error line) for an unknown one.
    static std::string GetItemBindDummyName(std::string_view itemName);
    // Hangs the item on its dummy of the character (at the dummy's position,
    // turned a quarter turn about the dummy's up axis for "L05", its right
    // axis for "L13" and "L11") and activates it; false, with the item left
    // as it was, when that cannot be done.
    static bool BindCharacter(engine::SceneObject* character, engine::SceneObject* item, std::string_view itemName);
    static std::string CharacterItemRule(std::string_view characterConfig, std::string_view itemName);
    static std::string ToHalfHair(std::string_view characterConfig);
    static std::string RemoveHair(std::string_view characterConfig);
    // The clothing element replaced by name (with colour "s01" when the name
    // has none); "" leaves the string as it is.
    static std::string CharacterClothing(std::string_view characterConfig, std::string_view name);
};
