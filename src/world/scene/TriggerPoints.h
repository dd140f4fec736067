#pragma once
// Trigger volumes of a field map (spheres the avatar walks into), which may
// stand for a roadsign number; and their manager, which keeps the stored
// numbers (world events name the volumes by them). The avatar entering a
// switched-on volume without its collision shield takes the volume's
// roadsign number + 1 as its own, and the volume switches off.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

class SceneTransferData;

// A spawner of field creatures: the parent of its creatures (its child
// objects), made from the node's monster teams filed under its number.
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
    // Creates the spawner's creature when it is switched on and the node
    // files waves under its number: the first wave's leader (its boss, its
    // elite when the node has it born, else its first monster) stands for
    // the battle group of the spawner's number, at the spawner (a spawner of
    // path type 1 puts it on its first free point).
    void GenerateBiology(const SceneTransferData& record);
    // Removes the creature of that index and raises "DO_AUTO_PATH_MOVE".
    void DestroyBioByNo(int index);
    // Every creature of the spawner without a target takes the avatar and
    // pursues it without giving up.
    void SetAllGenMonstersTarget();
    // The spawn point the creature of that index took is free again.
    void ReleaseGenPoint(int index);

    std::shared_ptr<SpawnBiologyData> m_spawnBioData;

private:
    // The spawn point each creature index took.
    std::vector<std::pair<int, std::size_t>> m_takenPoints;
};

class SpawnManager : public IWorldItemManager {
public:
    // Every spawner creates its creatures from the node's record; false
    // without a record to take them from.
    bool GenerateBiologies(const std::shared_ptr<SceneTransferData>& record);
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;
};
