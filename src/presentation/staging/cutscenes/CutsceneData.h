#pragma once
// CutsceneData: the game's own data asset beside each cutscene (the
// cutscene bundles' "<name>_data", type "CutsceneData"): where the main
// camera goes when the cutscene plays, which actor the client builds for
// each group (entry 0 belongs to the director group and is never used) and
// the further assets its clips need (preloaded only).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

enum ECutsceneActorDataType {
    eCADT_None = 0,
    eCADT_Char = 1,
    eCADT_Hero = 2,
    eCADT_Biology = 3,
    eCADT_SceneObject = 4,
    eCADT_Item = 5,
    eCADT_Effect = 6,
    eCADT_Sound = 7,
    eCADT_UI = 8,
    eCADT_UIText = 9,
    eCADT_UIEffect = 10,
    eCADT_UIImg = 11,
    eCADT_Director = 12,
};

class CutsceneActorData {
public:
    CutsceneActorData() = default;
    CutsceneActorData(std::string actorName, ECutsceneActorDataType actorType)
        : m_actorName(std::move(actorName)), m_actorType(actorType) {}

    std::string m_actorName;
    ECutsceneActorDataType m_actorType = eCADT_None;
    engine::Vector3 m_initPosition;
    engine::Quaternion m_initRotation = engine::Quaternion::identity();
    engine::Vector3 m_initScale = engine::Vector3(1, 1, 1);
};

class CutsceneData {
public:
    engine::Vector3 m_mainCameraPosition;
    engine::Quaternion m_mainCameraRoatation = engine::Quaternion::identity();
    std::vector<CutsceneActorData> m_mainActorList;
    std::vector<CutsceneActorData> m_subActorList;

    // Reads the stored form; false with the place of the first bad field.
    static bool FromJson(const nlohmann::json& json, CutsceneData& out, std::string& error);
    // Registers the decoder of the data asset type "CutsceneData" (once).
    static void RegisterAssetType();
};
