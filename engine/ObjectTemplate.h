#pragma once
// Object templates: JSON node trees from which scene objects are built.
//
//   { "name": "Panel", "active": true, "layer": 5 (or "UI"), "tag": "Untagged",
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or
//     [x, y, z, w], "scale": [x, y, z],
//     "components": [ { "type": "TzUI.MainUI", "enabled": true, ...fields } ],
//     "children": [ ...nodes ] }
//
// Every key is optional. Component types are looked up in the
// ComponentRegistry; an unknown type is a logged error and the node is still
// made. Each component reads its own fields (Component::Deserialize) once the
// whole tree exists; then Awake/OnEnable run from the root down.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

class ObjectTemplate {
public:
    // Builds the tree under `parent` (or as a root of the active scene), local
    // placement from the template. `cloneSuffix` appends "(Clone)" to the root's name.
    static Ref<SceneObject> Instantiate(const nlohmann::json& node, Transform* parent = nullptr,
                                        bool cloneSuffix = true);
    // Parses a template text; a malformed text is a logged error naming `source`.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);

    // Field readers for Deserialize: the value, or `fallback` when missing or
    // of the wrong shape.
    static Vector3 ReadVector3(const nlohmann::json& fields, std::string_view key, Vector3 fallback = {});
    static Vector2 ReadVector2(const nlohmann::json& fields, std::string_view key, Vector2 fallback = {});
    static Quaternion ReadRotation(const nlohmann::json& fields, std::string_view key,
                                   Quaternion fallback = Quaternion::identity());
};

}  // namespace engine
