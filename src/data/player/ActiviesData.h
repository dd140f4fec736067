#pragma once
// The activity events open now, the current activity buff and the tower
// level reached.
#include <vector>

#include "core/ISubject.h"

class ActiviesData : public ISubject {
public:
    ActiviesData() { m_NowEventList.reserve(3); }

    std::vector<int>& GetNowEventList() { return m_NowEventList; }
    // Appends the id; false when it is already listed.
    bool AddEventList(int activeID);
    void ClearEventList() { m_NowEventList.clear(); }
    // The transport of the first open challenge activity, in list order,
    // that the character's level admits and whose scenes' entries, summed
    // scene by scene, stay below each scene's instance group limit; the
    // transport of activity 0 when none.
    int GetCanGoActivityChallenge() const;

    int ActiviesBuffIndex() const { return m_ActiviesBuffIndex; }
    void SetActiviesBuffIndex(int value) { m_ActiviesBuffIndex = value; }
    int NowTowerLevel() const { return m_NowTowerLevel; }
    void SetNowTowerLevel(int value) { m_NowTowerLevel = value; }

private:
    std::vector<int> m_NowEventList;
    int m_ActiviesBuffIndex = -1;  // -1: none
    int m_NowTowerLevel = 0;
};
