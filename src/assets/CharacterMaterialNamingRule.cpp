/*
 * Classifies and converts asset names by substring tests alone, without any state.
 */
#include "assets/CharacterMaterialNamingRule.h"

#include "assets/BaseGenerator.h"

bool CharacterMaterialNamingRule::IsSharedMaterial(std::string_view name) {
    return AssetKey(name).find("g2000") != std::string::npos;
}

std::string CharacterMaterialNamingRule::MashNameToMaterialName(std::string_view meshName) {
    std::string name(meshName);
    // The search covers the whole name, but only index 2 changes: "ah201" becomes "ah001".
    if (name.size() == 5 && name.find("h2") != std::string::npos) name[2] = '0';
    return name;
}
