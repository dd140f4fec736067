#pragma once
// TzUI::NodeMapData / LayerMapData: one stage node and one layer of a layer
// map (the abyss expedition's layers; the tower map uses the same records).
// A node is a stage's scene id with its button icon, its type icon and its
// place on the layer picture; a layer is a transport row's id, name and
// picture with its nodes.
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector2.h"

namespace TzUI {

struct NodeMapData {
    NodeMapData() = default;
    NodeMapData(int sceneID, std::string areaIcon, std::string typeIcon, float x, float y)
        : m_SceneID(sceneID), m_AreaIcon(std::move(areaIcon)), m_TypeIcon(std::move(typeIcon)), m_Pos(x, y) {}

    int m_SceneID = 0;
    std::string m_AreaIcon;  // the stage button's icon
    std::string m_TypeIcon;  // the stage type icon
    engine::Vector2 m_Pos;   // the place on the layer picture
};

struct LayerMapData {
    LayerMapData() = default;
    LayerMapData(int id, std::string name, std::string areaIcon, std::vector<NodeMapData> nodes)
        : m_ID(id), m_Name(std::move(name)), m_AreaIcon(std::move(areaIcon)), NodeMaps(std::move(nodes)) {}

    int m_ID = 0;             // the transport row
    std::string m_Name;       // shown as the screen's title
    std::string m_AreaIcon;   // the layer picture
    std::vector<NodeMapData> NodeMaps;
};

}  // namespace TzUI
