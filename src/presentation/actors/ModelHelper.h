#pragma once
// ModelHelper: holds one model shown outside battle (a hero, or a player
// character in costume items) in a screen's 3D view or the home scene. It
// loads the model through the resource loader, keeps its animator and skinned
// mesh, places it before a camera or under a node, drives its animations and
// destroys it again. Display models never come from the model pool and
// report no animation events.
//
// A model a load delivers takes the place of the one held, which is destroyed.
//
// A screen makes one with std::make_shared and keeps it; the load routines
// keep the helper alive while they run. Callbacks get the loaded model
// (active, in the "battle01" pose); a load that fails calls nothing. Without
// a callback the delivered model is destroyed.
//
// Closets are 4 item ids by slot (ECostumeTabType: special, head, body, back;
// 0 an empty slot); a costume item's asset is its item row's m_LookIcon.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/actors/ECostumeTabType.h"

namespace engine {
class Animator;
class Component;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class ModelHelper : public std::enable_shared_from_this<ModelHelper> {
public:
    using Callback = std::function<void(engine::Ref<engine::SceneObject>)>;

    // ---- holding and placing ----
    void Attach(engine::SceneObject* go);
    engine::SceneObject* GetGameObj() const;
    void Show(bool isShow);
    void SetTransform(engine::Transform* ts);
    void SetParent(engine::Transform* ts);
    void AttachToCamera(engine::Transform* cameraTS, bool bForceScaleOnUI, float OffsetZ, float OffsetY);
    // Destroys the held model; its name, or "" when none was held.
    std::string Destroy();

    // ---- animation ----
    int GetAction() const;
    void SetAction(int id);
    void SetNormalAction();
    void SetBattleAction();
    void InitAction();
    float GetActionTime() const;
    std::string NowActionName() const;
    void DisableEventSystem();

    // ---- loading ----
    // Destroys the held model, then runs LoadHeroFunc on the behaviour (none:
    // nothing is loaded).
    void LoadHero(std::string modelIcon, Callback callback, engine::Component* behaviour);
    engine::Routine LoadHeroFunc(std::string modelIcon, Callback callback);
    engine::Routine LoadCharacterFunc(std::string styles, Callback callback);
    engine::Routine LoadCharacterAllClosetFunc(std::string styles, Callback callback);
    engine::Routine LoadCharacterAllClosetFunc(std::string styles, std::vector<int> ClosetArray, Callback callback,
                                               bool hasBody);
    engine::Routine LoadCharacterSceneFunc(std::string styles, Callback callback);
    engine::Routine LoadFriendCharacterFunc(std::string styles, int closetHand, int closetHead, int closetBack,
                                            Callback callback);
    static void LoadPart(int index, int closetHand, int closetHead, int closetBody, int closetBack,
                         engine::Ref<engine::SceneObject> character);
    static std::string ApplyCharacterItemRule(std::string styles);

    const engine::Ref<engine::Animator>& animator() const { return m_animator; }
    const engine::Ref<engine::SkinnedMeshRenderer>& skin() const { return m_skin; }

private:
    // The costume rules of the closet's slots, in list order.
    static std::string ApplyRules(std::string styles, const std::array<int, 4>& closet,
                                  std::span<const ECostumeTabType> slots);
    static std::array<int, 4> PlayerCloset();
    // The callback gets the model; without one the model is destroyed.
    static void HandOver(const Callback& callback, engine::Ref<engine::SceneObject> model);
    // One item request per slot onto the model.
    static void LoadParts(std::span<const ECostumeTabType> slots, const std::array<int, 4>& closet,
                          engine::Ref<engine::SceneObject> model);
    // The closet loads: the slots' rules, the character, on delivery the
    // items of the slots, then the callback.
    engine::Routine LoadClosetCharacter(std::string styles, std::array<int, 4> closet,
                                        std::vector<ECostumeTabType> slots, bool activate, Callback callback);
    // Takes a delivered model: its animator (and skin), events off, idle pose.
    void Take(engine::SceneObject* model, bool withSkin);

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SkinnedMeshRenderer> m_skin;
};
