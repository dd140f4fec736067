#pragma once
// Splits an element material name: character key (first character), part key
// (second), part type (third to fifth) and the diffuse name (the rest, from
// the sixth character on). Parts a short name lacks stay empty.
#include <string>
#include <string_view>

class CharacterMaterialNamingRule {
public:
    std::string MaterialName;
    std::string CharacterName;
    std::string PartName;
    std::string PartType;
    std::string PartDiffuse;

    const std::string& materialName() const { return MaterialName; }
    void setMaterialName(std::string name) {
        MaterialName = std::move(name);
        DoRuleParser();
    }
    const std::string& characterName() const { return CharacterName; }
    void setCharacterName(std::string v) { CharacterName = std::move(v); }
    const std::string& partName() const { return PartName; }
    void setPartName(std::string v) { PartName = std::move(v); }
    const std::string& partType() const { return PartType; }
    void setPartType(std::string v) { PartType = std::move(v); }
    const std::string& partDiffuse() const { return PartDiffuse; }
    void setPartDiffuse(std::string v) { PartDiffuse = std::move(v); }

    // Whether the lower-cased name contains "g2000" (a material all share).
    static bool IsSharedMaterial(std::string_view name);
    // A 5-character mesh name containing "h2" (a half hair) gives the name
    // with its third character "0" (the full hair's material); any other name
    // is returned as it is.
    static std::string MashNameToMaterialName(std::string_view meshName);

private:
    void DoRuleParser() {
        auto part = [this](size_t from, size_t count) {
            return MaterialName.size() > from ? MaterialName.substr(from, count) : std::string();
        };
        CharacterName = part(0, 1);
        PartName = part(1, 1);
        PartType = part(2, 3);
        PartDiffuse = part(5, std::string::npos);
    }
};
