#pragma once
// The player-character element records: one row of the element table per
// interchangeable part model (clothing, face, hair), the stored table, and a
// bundle-name/hash pair.
//
// A row's first five fields are stored; material1, material2 and _Object are
// filled by the character generator's loads and shared by every build that
// uses the row (a newer load replaces them).
//
// Stored form of the table (data asset type "CharacterElementHolder"):
//   {"content": [{"m_objectName": "bf001s01", "m_matName": "bf001s01_mat",
//                 "m_matName2": "", "m_bundleName": "bf001s01.unity3d",
//                 "m_hash": "<32 hexadecimal digits>"}, ...]}
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"

namespace engine {
class Material;
}

class CharacterElement {
public:
    CharacterElement(std::string objectName, std::string matName, std::string matName2, std::string bundleName,
                     std::string hash)
        : m_objectName(std::move(objectName)),
          m_matName(std::move(matName)),
          m_matName2(std::move(matName2)),
          m_bundleName(std::move(bundleName)),
          m_hash(std::move(hash)) {}

    std::string m_objectName;  // the name in style strings, such as "bf001s01"
    std::string m_matName;     // first material's asset name
    std::string m_matName2;    // second material's asset name; empty for one material
    std::string m_bundleName;  // bundle file name: character key, part key, ...
    std::string m_hash;        // the bundle's content hash, 32 hexadecimal digits

    std::shared_ptr<engine::Material> material1;
    std::shared_ptr<engine::Material> material2;
    ObjectTemplatePtr _Object;

    // The model asset's name: the bundle name without its extension, lower-cased.
    std::string ModelAssetName() const;
};

class CharacterElementHolder {
public:
    static constexpr const char* kTypeName = "CharacterElementHolder";
    std::vector<std::shared_ptr<CharacterElement>> content;

    // Enters the stored form above with the engine's data asset types (once).
    static void RegisterType();
};

class CharacterBundleHash {
public:
    std::string m_bundleName;
    std::string m_hash;
};
