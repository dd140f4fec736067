#pragma once
// Trigger volumes of a field map (spheres the avatar walks into), which may
// stand for a roadsign number; and their manager, which keeps the stored
// numbers (world events name the volumes by them).
#include <memory>
#include <string>

#include "world/scene/IWorldItemManager.h"

class TriggerPoints : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    void LoadResource() override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_triggerData; }

    bool IsOn() const { return m_triggerData && m_triggerData->m_switch == 1; }
    void SetSwitch(bool on);

    std::shared_ptr<TriggerPointData> m_triggerData;
};

class TriggerPointManager : public IWorldItemManager {
public:
    void Awake() override { m_autoRenameUpdate = false; }
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;
    // The volume standing for that roadsign number; none without.
    engine::Ref<TriggerPoints> GetByRoadsign(int roadsignNo) const;
};

// A spawner of field creatures: the parent of its creatures. The creatures
// themselves come with the field creature actor.
class SpawnBiologies : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    void LoadResource() override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_spawnBioData; }

    std::shared_ptr<SpawnBiologyData> m_spawnBioData;
};

class SpawnManager : public IWorldItemManager {
public:
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;
};
