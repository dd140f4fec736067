#pragma once
// The records of the world items of a field map, as the scene's world data
// asset stores them: one record per item, one list per kind (WorldData).
// Every kind derives from IWorldItemData (its number and position); the
// spawner's points and teams are records of their own.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SerialQuaternion.h"
#include "core/SerialVector3.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "presentation/actors/IActorAnimState.h"

class IWorldItemData {
public:
    virtual ~IWorldItemData() = default;
    // A copy of the record of its own kind.
    virtual std::shared_ptr<IWorldItemData> Copy() const = 0;

    // The position, (0, 0, 0) when none is stored.
    engine::Vector3 m_objPos() const { return _objPos ? engine::Vector3(*_objPos) : engine::Vector3(); }
    void SetObjPos(const engine::Vector3& p) { _objPos = SerialVector3(p); }

    int m_objNo = 0;
    std::optional<SerialVector3> _objPos;
};

template <class T>
class WorldItemRecord : public IWorldItemData {
public:
    std::shared_ptr<IWorldItemData> Copy() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }
};

class BornPointData : public WorldItemRecord<BornPointData> {
public:
    float m_borndir = 0.0f;         // facing of the avatar, degrees about the vertical axis
    float m_bornPointRange = 0.0f;  // radius the avatar is placed within
    std::string m_bornPointNote;
};

class WallData : public WorldItemRecord<WallData> {
public:
    // Identity when none is stored.
    engine::Quaternion m_rotation() const { return _rotation ? engine::Quaternion(*_rotation) : engine::Quaternion::identity(); }
    // (0, 0, 0) when none is stored.
    engine::Vector3 m_scale() const { return _scale ? engine::Vector3(*_scale) : engine::Vector3(); }

    std::optional<SerialQuaternion> _rotation;
    std::optional<SerialVector3> _scale = SerialVector3(1.0f, 1.0f, 1.0f);
};

class RoadsignData : public WorldItemRecord<RoadsignData> {
public:
    int m_roadsignIndex = 0;  // place in the order of the adventure path
};

// A spawn point of a spawner, relative to it.
class GenPointData {
public:
    engine::Vector3 m_pos() const { return _genPos ? engine::Vector3(*_genPos) : engine::Vector3(); }

    bool m_foldout = false;
    bool m_accupy = false;  // taken by a creature
    std::optional<SerialVector3> _genPos;
};

// A team entry of a spawner.
class GenTeamData {
public:
    int m_battleTeamNo = 0;
    float m_genProb = 0.0f;
    int m_teamType = 0;
};

// A trigger volume: a sphere the avatar walks into.
class TriggerPointData : public WorldItemRecord<TriggerPointData> {
public:
    float m_radius = 1.0f;
    int m_switch = 1;        // 1 on
    int m_roadsignNo = 0;    // a roadsign number the volume stands for; 0 none
    std::string m_effectName;  // shown while switched on
};

// A spawner of field creatures.
class SpawnBiologyData : public WorldItemRecord<SpawnBiologyData> {
public:
    int m_biologyMode = 0;
    float m_moveRange = 0.0f;
    float m_chaseRange = 0.0f;
    float m_detectRange = 0.0f;
    float m_battleDistance = 0.0f;
    float m_moveSpeed = 0.0f;
    float m_chaseSpeed = 0.0f;
    float m_moveProb = 0.0f;
    int m_genSwitch = 1;  // 1 on
    int m_NPCEventNo = 0;
    // What a creature does when it is born here: an effect shown where it
    // stands, and an animation played in its born state (looping or once).
    std::string m_bornEffect;
    IActorAnimState m_bornAnimState = IActorAnimState::None;
    bool m_loopBorn = false;
    std::vector<GenPointData> m_genPoints;
    std::vector<GenTeamData> m_genTeams;
};

// An ambient sound of the map.
class SoundData : public WorldItemRecord<SoundData> {
public:
    std::string m_soundName;
    float m_range = 0.0f;
};
