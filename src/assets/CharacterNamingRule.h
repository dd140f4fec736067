#pragma once
// The split shared by the element naming rules: the character key (first
// character), the part key (second) and the part type (from the third
// character on, at most typeLength characters). Parts a short name lacks
// stay empty.
#include <cstddef>
#include <string>

class CharacterNamingRule {
public:
    std::string CharacterName;
    std::string PartName;
    std::string PartType;

    const std::string& characterName() const { return CharacterName; }
    void setCharacterName(std::string v) { CharacterName = std::move(v); }
    const std::string& partName() const { return PartName; }
    void setPartName(std::string v) { PartName = std::move(v); }
    const std::string& partType() const { return PartType; }
    void setPartType(std::string v) { PartType = std::move(v); }

protected:
    // count characters of name from `from` on (npos: to the end); empty past its end.
    static std::string NamePart(const std::string& name, size_t from, size_t count) {
        return name.size() > from ? name.substr(from, count) : std::string();
    }
    void SplitName(const std::string& name, size_t typeLength) {
        CharacterName = NamePart(name, 0, 1);
        PartName = NamePart(name, 1, 1);
        PartType = NamePart(name, 2, typeLength);
    }
};
