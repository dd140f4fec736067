#pragma once
// Splits an element material name: character key (first character), part key
// (second), part type (third to fifth) and the diffuse name (the rest, from
// the sixth character on). Parts a short name lacks stay empty.
#include <string>
#include <string_view>

#include "assets/CharacterNamingRule.h"

class CharacterMaterialNamingRule : public CharacterNamingRule {
public:
    std::string MaterialName;
    std::string PartDiffuse;

    const std::string& materialName() const { return MaterialName; }
    void setMaterialName(std::string name) {
        MaterialName = std::move(name);
        SplitName(MaterialName, 3);
        PartDiffuse = NamePart(MaterialName, 5, std::string::npos);
    }
    const std::string& partDiffuse() const { return PartDiffuse; }
    void setPartDiffuse(std::string v) { PartDiffuse = std::move(v); }

    // Whether the lower-cased name contains "g2000" (a material all share).
    static bool IsSharedMaterial(std::string_view name);
    // A 5-character mesh name containing "h2" (a half hair) gives the name
    // with its third character "0" (the full hair's material); any other name
    // is returned as it is.
    static std::string MashNameToMaterialName(std::string_view meshName);
};
