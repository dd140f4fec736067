#pragma once
// The monsters and NPCs of the current stage, in the order they were added.
#include <memory>
#include <vector>

class BioData;

class BioDB {
public:
    // The first record with that id; null when none.
    std::shared_ptr<BioData> GetBioDataByID(int id) const;
    // The record of the id, made and appended when new; null for ids below 1
    // and for ids the creature table does not know.
    std::shared_ptr<BioData> AddUniqueBio(int bioID);
    // Removes the first record with that id.
    void RemoveBio(int bioID);
    // The record at the index; null outside the list.
    std::shared_ptr<BioData> GetBioDataByIndex(int index) const;
    void Clear() { m_BioList.clear(); }
    void ClearBioData() { m_BioList.clear(); }
    // Empties the list (the stage id is not used).
    void FillStageBio(int stageID) {
        (void)stageID;
        m_BioList.clear();
    }

private:
    std::vector<std::shared_ptr<BioData>> m_BioList;
};
