#pragma once
// TzTurnBattle::IBattleUIPiece: what every piece of the battle HUD offers: its
// set-up on a root node, then the pointer calls, each with the node the
// pointer acted on. (The battle engine's own view of the HUD root is
// IBattleUI.)
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class IBattleUIPiece {
public:
    virtual ~IBattleUIPiece() = default;
    virtual void Init(engine::Transform* root) = 0;
    virtual void OnEnter(engine::SceneObject* go) { (void)go; }
    virtual void OnExit(engine::SceneObject* go) { (void)go; }
    virtual void OnClick(engine::SceneObject* go) { (void)go; }
    virtual void OnDown(engine::SceneObject* go) { (void)go; }
    virtual void OnUp(engine::SceneObject* go) { (void)go; }
};

}  // namespace TzTurnBattle
