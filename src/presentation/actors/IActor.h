#pragma once
// IActor: the base component of every 3D character that stands in a scene
// (the battle actor, the field avatar and creatures, the story-dialog
// figure). It sits on an empty object of its own; the model (a pooled hero
// or monster model, or an assembled player character) hangs below it.
//
// The base loads the model for a creature record, a model name or the
// player's character and binds the model's behaviour (ActorModelData) to
// itself; it turns an animation state into the model's animator commands;
// it puts buff effects on the model's dummy points through the effect
// manager; and it receives the model's animation events and animator-state
// reports through the virtual hooks below, whose base bodies do nothing
// (ISUS and ISUE raise "EVENT_UI_EFFECT_START" / "EVENT_UI_EFFECT_END" with
// the actor). Hooks are called only while the model's link to the actor is
// alive; a subclass may veto a state change in
// CanSwitchAniStateTemplateMethod.
#include <memory>
#include <string>
#include <string_view>

#include "core/EventKey.h"
#include "data/tables/EBioType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/actors/IActorAnimState.h"

class ActorModelData;
class BuffCommand;
class BuffCommandData;
class BuffQuery;
class BuffQueryRow;
class IBioData;
class IInstAble;

class IActor : public engine::Component {
public:
    static constexpr EventKey EVENT_UI_EFFECT_START = "EVENT_UI_EFFECT_START";
    static constexpr EventKey EVENT_UI_EFFECT_END = "EVENT_UI_EFFECT_END";

    // ---- properties ----
    const engine::Ref<engine::SceneObject>& ModelRoot() const { return m_ModelRoot; }
    const engine::Ref<ActorModelData>& GetActorModelData() const { return m_ActorModelData; }
    EBioType BioType() const { return m_BioType; }
    IActorAnimState NowAnimState() const { return m_NowAniState; }
    const std::shared_ptr<IBioData>& BioData() const { return m_BioData; }
    void SetBioData(std::shared_ptr<IBioData> data) { m_BioData = std::move(data); }
    float TotalWaitTime() const { return m_TotalWaitTime; }
    void SetTotalWaitTime(float seconds) { m_TotalWaitTime = seconds; }
    float NowBuffTime() const { return m_NowBuffTime; }
    float BuffExistTime() const { return m_BuffExistTime; }

    // ---- hooks (base bodies empty unless noted) ----
    virtual void LoadActorTemplateMethod() {}
    virtual void OnDestroyTemplateMethod() {}
    virtual bool CanSwitchAniStateTemplateMethod(IActorAnimState newState) {
        (void)newState;
        return true;
    }
    virtual void RecycleActorTemplateMethod() {}
    virtual void ResetBuffTime(float buffExistTimer);
    virtual BuffCommand* AddBuff(IInstAble* buffGiver, int bufferID, float buffTimer, bool IsTransBuff);
    virtual void Imagic01Start() {}
    virtual void Imagic01End() {}
    virtual void IAttackEnd() {}
    virtual void IShootStart() {}
    virtual void IHurtEnd() {}
    virtual void IDeadEnd() {}
    virtual void IWinEnd() {}
    virtual void ICutSceneStart() {}
    virtual void ICutSceneEnd() {}
    virtual void IShootEnd() {}
    virtual void ISF(const std::string& dummy) { (void)dummy; }
    virtual void IHit(int parenct) { (void)parenct; }
    virtual void ISound(const std::string& soundName) { (void)soundName; }
    virtual void IWE(const std::string& boneName) { (void)boneName; }
    virtual void IWS(const std::string& boneName) { (void)boneName; }
    virtual void ISUS();
    virtual void ISUE();
    virtual void IActionEnd() {}
    virtual void Enter(IActorAnimState state) { (void)state; }
    virtual void Execute(IActorAnimState state) { (void)state; }
    virtual void Exit(IActorAnimState state) { (void)state; }

    // ---- loading (true on success) ----
    bool LoadActor(EBioType bioType, std::string_view modelIcon);
    // The model number of characters 1 to 3: below 201 a hero, else a monster.
    bool LoadActor(std::string_view modelIcon);
    bool LoadCharActor(std::string_view modelIcon);
    bool LoadBioActor(std::shared_ptr<IBioData> iBioData);
    // The owned hero of that id, else the stage creature of that id.
    bool LoadBioActor(int id);
    bool LoadActorByLocal(std::string_view name);
    // The assembled character of that style once it is loaded (kept as the
    // model root); the current model root otherwise.
    engine::Ref<engine::SceneObject> GetCharActor(std::string_view charName);
    void SetCharActorData();
    bool SetActorData(engine::SceneObject* modelRoot, EBioType bioType);
    bool SetActorData(engine::SceneObject* modelRoot, int bioType) {
        return SetActorData(modelRoot, static_cast<EBioType>(bioType));
    }
    // A new T on the model's own object, bound to it, placed under parent at
    // the origin; null when there is no model.
    template <class T>
    static engine::Ref<T> AddActorToRoot(engine::Transform* parent, engine::Transform* modelRoot, EBioType bioType,
                                         bool active);

    // ---- presentation ----
    void RecycleActor();
    void HideActor();
    void ShowActor();
    static IActorAnimState TransActionStringToState(std::string_view action);
    void SwitchAnState(IActorAnimState newState, bool cutSceneState = false);
    // battleMode 1 battle, 0 stand, anything else leaves the mode.
    void SetAction(int ActionID, int battleMode);
    void SetActionMove(float battle);
    void SetActionLoop(bool bIsLoop);

    // ---- buff effects (the effect's instance id, 0 when none) ----
    int AddBuffEffect(int buffID, const BuffCommandData* data);
    int AddBuffEffect(const BuffQuery& buffQuery, const BuffQueryRow* buffQueryData, bool IsTransBuff);
    int SetEffectOnDummy(const BuffQueryRow* buffQueryData, bool isTransBuff, float buffTime);
    // Buff times in tenths of a second to an effect lifetime in seconds.
    static float GetBuffExistTimer(float buffExistTimer);

    void OnDestroy() override;

protected:
    engine::Ref<engine::SceneObject> m_ModelRoot;
    engine::Ref<ActorModelData> m_ActorModelData;

private:
    EBioType m_BioType = EBioType::eBT_None;
    std::shared_ptr<IBioData> m_BioData;
    float m_TotalWaitTime = 0.0f;
    IActorAnimState m_NowAniState = IActorAnimState::Stand;
    float m_NowBuffTime = 0.0f;
    float m_BuffExistTime = 0.0f;
};

template <class T>
engine::Ref<T> IActor::AddActorToRoot(engine::Transform* parent, engine::Transform* modelRoot, EBioType bioType,
                                      bool active) {
    if (modelRoot == nullptr) return {};
    engine::SceneObject* model = modelRoot->gameObject();
    engine::Ref<T> actor = model->AddComponent<T>();
    actor->SetActorData(model, bioType);
    model->SetActive(active);
    modelRoot->SetParent(parent, false);
    modelRoot->SetLocalPosition(engine::Vector3::zero());
    modelRoot->SetLocalRotation(engine::Quaternion::identity());
    modelRoot->SetLocalScale(engine::Vector3::one());
    return actor;
}
