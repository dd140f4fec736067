#pragma once
// A guild summary shown on another player's card.
#include <string>
#include <utility>

class SimpleGuildData {
public:
    SimpleGuildData(int familyID, int familyIcon, std::string familyName)
        : m_ID(familyID), m_Icon(familyIcon), m_Name(std::move(familyName)) {}

    int ID() const { return m_ID; }
    // The guild's packed flag for the own guild; 0 when the server gives none.
    int Icon() const { return m_Icon; }
    const std::string& Name() const { return m_Name; }

private:
    int m_ID = 0;
    int m_Icon = 0;
    std::string m_Name;
};
