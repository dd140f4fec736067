#pragma once
// The built-in table that ties each story-locked feature to the controls of
// the screens that lead to it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ESystemType.h"

// One control of a locked feature.
class SystemLockRow {
public:
    SystemLockRow(int sceneID, std::string systemInfo, std::string uiComponentName, std::string uiBtnName,
                  ESystemType sysType)
        : m_sceneID(sceneID),
          m_systemInfo(std::move(systemInfo)),
          m_uiComponentName(std::move(uiComponentName)),
          m_uiBtnName(std::move(uiBtnName)),
          m_sysType(sysType) {}

    int m_sceneID;                  // the story scene named in the locked message
    std::string m_systemInfo;       // the feature's display name
    std::string m_uiComponentName;  // the screen or window
    std::string m_uiBtnName;        // the control's name or path inside it; may be empty
    ESystemType m_sysType;
};

class SystemLockTable {
public:
    // The thirty-four rows; scene ids and names come from the parameter and
    // text tables when they are loaded (else 0 and empty).
    SystemLockTable();

    const std::vector<std::shared_ptr<SystemLockRow>>& LockTable() const { return m_lockTable; }
    // The display name of the feature's first row; empty when none.
    std::string GetSystemNameByType(ESystemType sysType) const;
    std::shared_ptr<SystemLockRow> GetFirstSystemLockRowByType(ESystemType sysType) const;
    // Every row of that screen.
    std::vector<std::shared_ptr<SystemLockRow>> GetSystemLockRowByUIName(std::string_view uiComponentName) const;
    // The first row of that screen whose control name contains `uiBtnName`.
    std::shared_ptr<SystemLockRow> GetSystemLockRowByUIName(std::string_view uiComponentName,
                                                            std::string_view uiBtnName) const;

private:
    static std::shared_ptr<SystemLockRow> NewSystemLockRow(int sceneIDParam, int systemInfoParam,
                                                           std::string uiComponentName, std::string uiBtnName,
                                                           ESystemType sysType);

    std::vector<std::shared_ptr<SystemLockRow>> m_lockTable;
};
