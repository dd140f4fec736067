#pragma once
// Splits an element mesh name: character key (first character), part key
// (second) and the part type (the rest, from the third character on).
#include <string>

class CharacterMeshNamingRule {
public:
    std::string MeshName;
    std::string CharacterName;
    std::string PartName;
    std::string PartType;

    const std::string& meshName() const { return MeshName; }
    void setMeshName(std::string name) {
        MeshName = std::move(name);
        DoRuleParser();
    }
    const std::string& characterName() const { return CharacterName; }
    void setCharacterName(std::string v) { CharacterName = std::move(v); }
    const std::string& partName() const { return PartName; }
    void setPartName(std::string v) { PartName = std::move(v); }
    const std::string& partType() const { return PartType; }
    void setPartType(std::string v) { PartType = std::move(v); }

private:
    void DoRuleParser() {
        CharacterName = MeshName.substr(0, 1);
        PartName = MeshName.size() > 1 ? MeshName.substr(1, 1) : std::string();
        PartType = MeshName.size() > 2 ? MeshName.substr(2) : std::string();
    }
};
