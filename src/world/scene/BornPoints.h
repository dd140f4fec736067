#pragma once
// Born points: where the avatar is placed on a field map, with a facing
// and a radius; and their manager.
#include <memory>
#include <string>

#include "engine/Vector3.h"
#include "world/scene/IWorldItemManager.h"

class BornPoints : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_bpData; }

    // A random point within the range around the item, at the item's height.
    engine::Vector3 GetBornPosition() const;

    std::shared_ptr<BornPointData> m_bpData;
};

class BornPointManager : public IWorldItemManager {
public:
    void RemoveDataOnWorldManagerList(int index) override;
};

// Walls: placed, turned and scaled from the record, carving the navigation mesh.
class Walls : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return nullptr; }

    std::shared_ptr<WallData> m_wallData;
};

class WallManager : public IWorldItemManager {
public:
    void RemoveDataOnWorldManagerList(int index) override;
};

// Roadsigns: the stations of the automatic walk, in m_roadsignIndex order.
class Roadsign : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return nullptr; }

    std::shared_ptr<RoadsignData> m_roadsignData;
};

class RoadsignManager : public IWorldItemManager {
public:
    void RemoveDataOnWorldManagerList(int index) override;
    // The first roadsign in item order whose m_roadsignIndex is index; none without.
    engine::Ref<Roadsign> GetRoadsign(int index) const;
};

// Ambient sounds of the map.
class WorldSound : public IWorldItem {
public:
    void Init() override;
    void ChangeObjName(const std::string& name) override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_soundData; }

    std::shared_ptr<SoundData> m_soundData;
};

class WorldSoundManager : public IWorldItemManager {
public:
    void RemoveDataOnWorldManagerList(int index) override;
};
