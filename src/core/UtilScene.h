#pragma once
// Util helpers over scene nodes, layers and sound-name lists: child nodes by
// path with an error line, the old or redesigned ("_v2") version of a node,
// showing and hiding children, the layer of a whole tree, a widget redrawn
// after a frame, and one sound drawn from a ";" list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Graphic;
class SceneObject;
class Transform;
}  // namespace engine

namespace Util {

// The node at `path` below the transform; none logs "{0} no find :{1}".
engine::Ref<engine::Transform> Find(engine::Transform* transform, std::string_view path);
// Shows the node at `path` + "_v2" (useNew) or at `path`, hiding the other,
// and returns it; with only one of them, that one is shown and returned.
engine::Ref<engine::SceneObject> GetNowGameObject(engine::Transform* transform, std::string_view path, bool useNew);
void SetActiveChild(engine::SceneObject* go, std::string_view path, bool active);
void SetActiveChildRecursive(engine::SceneObject* go, std::string_view name, bool active);
// The layer of the object and of every descendant, inactive ones included.
void SetLayerRecursively(engine::SceneObject* go, int layer);
// Waits a frame, then switches the graphic off and on so that it is rebuilt.
engine::Routine FixedGraphicComponentShow(engine::Ref<engine::Graphic> graphic);
// The names of a ";" list, without empty entries and single spaces.
std::vector<std::string> GetRandomSndList(std::string_view sounds);
// One of those names, drawn at random; none logs "RandomOneSnd failed! [{0}]".
std::string RandomOneSnd(std::string_view sounds);
void ToastMessage(const std::string& text, int size);
void Reconnect();

}  // namespace Util
