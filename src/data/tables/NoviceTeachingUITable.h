#pragma once
// The screen tutorial table: from screen name to the tutorial's asset name,
// built from the static screen-tutorial table.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One screen tutorial.
class NoviceTeachingUIRow {
public:
    NoviceTeachingUIRow(int typeID, std::string uiNovice, std::string noviceName)
        : m_TypeID(typeID), m_uiNovice(std::move(uiNovice)), m_noviceName(std::move(noviceName)) {}

    int m_TypeID;              // the row id, also the key of its shown flag in the player settings
    std::string m_uiNovice;    // the screen name
    std::string m_noviceName;  // the tutorial's asset name
};

class NoviceTeachingUITable {
public:
    // One row per row of the static table (none when it is not loaded).
    NoviceTeachingUITable();

    const std::vector<std::shared_ptr<NoviceTeachingUIRow>>& NoiceTable() const { return m_noviceTable; }
    // The first row with that type id; null when none.
    std::shared_ptr<NoviceTeachingUIRow> GetNoviceTeachingRowByType(int ID) const;
    // The first row of that screen name (exact, case-sensitive); null when none.
    std::shared_ptr<NoviceTeachingUIRow> GetUINoviceByName(std::string_view uiName) const;

private:
    std::vector<std::shared_ptr<NoviceTeachingUIRow>> m_noviceTable;
};
