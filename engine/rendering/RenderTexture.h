#pragma once
// engine::RenderTexture: a picture as the headless renderer keeps it: whether
// anything was drawn into it, what the camera drew (its culling mask, clear
// flags and background) and the material passes it went through, in order.
#include <map>
#include <string>
#include <vector>

#include "engine/Vector4.h"
#include "engine/ui/Color.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// One full-screen pass through a material.
struct RenderPass {
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, std::string, std::less<>> textures;
};

struct RenderTexture {
    bool drawn = false;
    std::string camera;  // object name of the camera that drew the scene
    int cullingMask = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    std::vector<RenderPass> passes;
};

}  // namespace engine
