/*
 * Holds the stage's creature records in a plain list, searched from the front by id. AddUniqueBio
 * looks for the id before it appends, so each id is listed once and repeated calls return the same
 * shared record.
 */
#include "data/player/BioDB.h"

#include <algorithm>

#include "data/player/BioData.h"

std::shared_ptr<BioData> BioDB::GetBioDataByID(int id) const {
    for (const std::shared_ptr<BioData>& bio : m_BioList)
        if (bio->ID() == id) return bio;
    return nullptr;
}

std::shared_ptr<BioData> BioDB::AddUniqueBio(int bioID) {
    if (bioID < 1) return nullptr;
    if (std::shared_ptr<BioData> known = GetBioDataByID(bioID)) return known;
    auto bio = std::make_shared<BioData>(bioID);
    // The constructor has already logged the unknown id; the record made for it is dropped here
    // and does not enter the list.
    if (bio->BioQueryData == nullptr) return nullptr;
    m_BioList.push_back(bio);
    return bio;
}

void BioDB::RemoveBio(int bioID) {
    const auto it = std::find_if(m_BioList.begin(), m_BioList.end(),
                                 [bioID](const std::shared_ptr<BioData>& bio) { return bio->ID() == bioID; });
    // The list gives up its share; a caller that still holds the record keeps it alive.
    if (it != m_BioList.end()) m_BioList.erase(it);
}

std::shared_ptr<BioData> BioDB::GetBioDataByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_BioList.size()) return nullptr;
    return m_BioList[static_cast<size_t>(index)];
}
