/*
 * Decides from substrings of an item's name where the item hangs and how it alters the character's
 * style string. The string functions are pure text edits that return a new string, so they have to
 * be applied before the model is built from it. BindCharacter works later, on the finished model,
 * and needs its dummy nodes to exist.
 */
#include "presentation/actors/CharacterItem.h"

#include "core/TransformExtension.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// Matches a code anywhere in the text, not just at its start.
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (text.find(c) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string CharacterItem::GetItemBindDummyName(std::string_view itemName) {
    // The first matching group wins, so the order of these tests matters for a name with several
    // codes. "w01" contains "w0" and goes to the hand, while "w10" contains only "w1" and goes to
    // the effect dummy.
    if (ContainsAny(itemName, {"b10", "b11", "b12", "b15", "g10", "g11", "g12", "g15"})) return headDummy;
    if (ContainsAny(itemName, {"w0"})) return handheldDummy;
    if (ContainsAny(itemName, {"w1"})) return effectDummy;
    if (ContainsAny(itemName, {"x6"})) return backDummy;
    engine::Log::Error(" itemName " + std::string(itemName));
    return std::string();
}

bool CharacterItem::BindCharacter(engine::SceneObject* character, engine::SceneObject* item, std::string_view itemName) {
    if (!character || !item || itemName.empty()) {
        engine::Log::Error("BindCharacter null object.");
        return false;
    }
    const std::string dummyName = GetItemBindDummyName(itemName);
    // An item without a known code has no dummy to go to.
    engine::Ref<engine::Transform> dummy =
        dummyName.empty() ? nullptr : TransformExtension::FindChildByRecursive(character->transform(), dummyName);
    // Every failing return comes before the first change to the item.
    if (!dummy) {
        engine::Log::Warning("[Missing] Dummy node = " + dummyName);
        return false;
    }
    engine::Transform* t = item->transform();
    t->SetParent(dummy.get(), true);
    t->SetPosition(dummy->position());
    engine::Quaternion rotation = dummy->rotation();
    // Multiplying on the right turns the item about the dummy's own axis, not the world's. Head
    // items match neither branch and take the dummy's rotation as it is.
    if (dummyName == handheldDummy)
        rotation = rotation * engine::Quaternion::AngleAxis(90.0f, engine::Vector3::up());
    else if (dummyName == backDummy || dummyName == effectDummy)
        rotation = rotation * engine::Quaternion::AngleAxis(90.0f, engine::Vector3::right());
    t->SetRotation(rotation);
    item->SetActive(true);
    return true;
}

std::string CharacterItem::CharacterItemRule(std::string_view characterConfig, std::string_view itemName) {
    if (ContainsAny(itemName, {"b11", "g11"})) return ToHalfHair(characterConfig);
    if (ContainsAny(itemName, {"b12", "g12"})) return std::string(characterConfig);
    if (ContainsAny(itemName, {"b15", "g15", "b10", "g10"})) return RemoveHair(characterConfig);
    return std::string(characterConfig);
}

std::string CharacterItem::ToHalfHair(std::string_view characterConfig) {
    std::string s(characterConfig);
    const std::string hairKey = s.substr(0, 1) + "h";
    const size_t at = s.empty() ? std::string::npos : s.find(hairKey);
    // A match at index 0 counts as no hair, and so does a key that ends the string, because the
    // write below needs a character after it.
    if (at == std::string::npos || at == 0 || at + hairKey.size() >= s.size()) {
        engine::Log::Warning("[Warning] ToHalfHair() Hair not find.");
        return s;
    }
    // Only the one character after the key changes: "a1|ah13" has the key "ah" at 3, so index 5 is
    // overwritten and "a1|ah23" comes back.
    s[at + hairKey.size()] = '2';
    return s;
}

std::string CharacterItem::RemoveHair(std::string_view characterConfig) {
    const size_t at = characterConfig.find("|h");
    // Everything from the first "|h" onward goes, later elements included: "a|b|h1|c" becomes
    // "a|b".
    if (at != std::string_view::npos && at > 0) return std::string(characterConfig.substr(0, at));
    engine::Log::Warning("[Warning] RemoveHair() Hair not find.");
    return std::string(characterConfig);
}

std::string CharacterItem::CharacterClothing(std::string_view characterConfig, std::string_view name) {
    if (name.empty()) return std::string(characterConfig);
    // The first "2|" marks where the clothing element starts. With name "c05", "12|c01s02|h03" is
    // split into "12|" and "|h03" and becomes "12|c05s01|h03".
    const size_t at = characterConfig.find("2|");
    if (at == std::string_view::npos) {
        engine::Log::Warning("[Warning] CharacterClothing() Clothing not find.");
        return std::string(characterConfig);
    }
    const std::string_view prefix = characterConfig.substr(0, at + 2);
    const size_t next = characterConfig.find('|', at + 2);
    // With no further '|' the clothing was the last element, and nothing follows the new look.
    const std::string_view rest = next == std::string_view::npos ? std::string_view() : characterConfig.substr(next);
    std::string look(name);
    // Any 's' in the name counts as a colour part.
    if (look.find('s') == std::string::npos) look += "s01";
    return std::string(prefix) + look + std::string(rest);
}
