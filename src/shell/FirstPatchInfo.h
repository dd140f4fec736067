#pragma once
// The built-in patch-info table of the patch from the app's expansion file
// (AssetBundlePatch::OBBPatch): a resource named after the platform folder
// ("Android"), a data asset of type "FirstPatchInfoHolder" listing bundle
// names by kind. Only the manifest rows take part in the patch.
//
// Stored form: {"content": [{"m_BundleName": "Android/audio/audio", "m_type": 0}, ...]},
// "m_type" an EPatchInfoType value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumNames.h"

TZ_ENUM(EPatchInfoType, std::int32_t,
        (e_Manifest_AB, 0),
        (e_Asset_AB, 1))

struct FirstPatchInfo {
    std::string m_BundleName;
    EPatchInfoType m_type = e_Manifest_AB;
};

class FirstPatchInfoHolder {
public:
    static constexpr const char* kTypeName = "FirstPatchInfoHolder";

    std::vector<FirstPatchInfo> content;

    // Registers the data asset decoder (once).
    static void RegisterType();
};
