#pragma once
// Trigger volumes of a field map (spheres the avatar walks into), which may
// stand for a roadsign number; and their manager, which keeps the stored
// numbers (world events name the volumes by them). The avatar entering a
// switched-on volume without its collision shield takes the volume's
// roadsign number + 1 as its own, and the volume switches off.
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "world/scene/IWorldItemManager.h"

class TriggerPoints : public IWorldItem, public engine::TriggerReceiver {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    void LoadResource() override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_triggerData; }

    bool IsOn() const { return m_triggerData && m_triggerData->m_switch == 1; }
    void SetSwitch(bool on);
    // Shows the volume's effect at its place ("Effect:" and the object's
    // name) or removes it; nothing without an effect name or a loaded effect.
    void SetEffectActive(bool on);
    int EffectID() const { return m_effectID; }
    void OnTriggerEnter(engine::Collider& other) override;

    std::shared_ptr<TriggerPointData> m_triggerData;

private:
    int m_effectID = 0;
};

class TriggerPointManager : public IWorldItemManager {
public:
    void Awake() override { m_autoRenameUpdate = false; }
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;
    // The volume standing for that roadsign number; none without.
    engine::Ref<TriggerPoints> GetByRoadsign(int roadsignNo) const;
};

// A spawner of field creatures: the parent of its creatures (its child
// objects). The creatures themselves come with the field creature actor.
class SpawnBiologies : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    // Queues the models of the monster teams the node places under the
    // spawner's number (its generator).
    void LoadResource() override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_spawnBioData; }

    bool IsOn() const { return m_spawnBioData && m_spawnBioData->m_genSwitch == 1; }
    // Switches the spawner; switched off with clear, its creatures go too.
    void SetGenSwitch(bool on, bool clear);
    // The live creatures of the spawner.
    int BioCount() const;

    std::shared_ptr<SpawnBiologyData> m_spawnBioData;
};

class SpawnManager : public IWorldItemManager {
public:
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;
};
