#pragma once
// The built-in tutorial table: from tutorial type to the tutorial's asset name.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ENoviceType.h"

// One built-in tutorial.
class NoviceTeachingRow {
public:
    NoviceTeachingRow(ENoviceType sysType, std::string noviceName, int sceneID, int systemInfo)
        : m_noviceName(std::move(noviceName)), m_sysType(sysType), m_sceneID(sceneID), m_systemInfo(systemInfo) {}

    std::string m_noviceName;  // the tutorial's asset name
    ENoviceType m_sysType;
    int m_sceneID;     // a parameter id, 0 for none; carried, not read
    // A parameter id, 0 for none: its value is the text id of the message
    // shown when this tutorial has just been unlocked.
    int m_systemInfo;
};

class NoviceTeachingTable {
public:
    // The nineteen built-in tutorials.
    NoviceTeachingTable();

    const std::vector<std::shared_ptr<NoviceTeachingRow>>& NoiceTable() const { return m_noviceTable; }
    // Every row of that type, in table order.
    std::vector<std::shared_ptr<NoviceTeachingRow>> GetNoviceTeachingRowByType(ENoviceType type) const;

private:
    std::vector<std::shared_ptr<NoviceTeachingRow>> m_noviceTable;
};
