#pragma once
// Splits an element mesh name: character key (first character), part key
// (second) and the part type (the rest, from the third character on).
#include <string>

#include "assets/CharacterNamingRule.h"

class CharacterMeshNamingRule : public CharacterNamingRule {
public:
    std::string MeshName;

    const std::string& meshName() const { return MeshName; }
    void setMeshName(std::string name) {
        MeshName = std::move(name);
        SplitName(MeshName, std::string::npos);
    }
};
