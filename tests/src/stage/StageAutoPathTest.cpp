// The stage controller's choice of where the avatar walks on its own: the
// nearest field monster that is no treasure, or the road sign when that is
// nearer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "world/field/IStageAvatar.h"
#include "core/DataRepository.h"
#include "core/IRepositoryAble.h"
#include "data/tables/EBioType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace TzTurnBattle;

namespace {

// An avatar reduced to what the search needs: a scene object at a chosen position and a road sign
// number. The remaining calls do nothing.
class TestAvatar : public IRepositoryAble, public IStageAvatar {
public:
    explicit TestAvatar(engine::Vector3 at) : m_Object(engine::SceneObject::Create("S_MainChar")) {
        m_Object->transform()->SetPosition(at);
    }
    std::int32_t RepositoryUID() override { return 0; }
    engine::SceneObject* AvatarObject() override { return m_Object.get(); }
    void SetPeripheryActive(bool) override {}
    void SwitchToStand() override {}
    void EnableAutoMove(engine::Transform*) override {}
    void DisableAutoMove() override {}
    void EnableCollisionShield() override {}
    void SetIsInBattle(bool) override {}
    void SetJoyStickActive(bool) override {}
    void HideJoyStickImage(bool) override {}
    void SetIndicatorActive(bool) override {}
    void SetTreasureIndicatorActive(bool) override {}
    // With 0 the avatar has no road sign to offer, which the test without a target relies on.
    int CurrentRoadSign() override { return 0; }

private:
    // Held for the avatar's lifetime, since AvatarObject hands out a bare pointer to it.
    engine::Ref<engine::SceneObject> m_Object;
};

// A field monster with a chosen UID, position and type; the tests give each one in a scene a
// different UID.
class TestMonster : public IRepositoryAble, public IStageFieldMonster {
public:
    TestMonster(int uid, engine::Vector3 at, EBioType type)
        : m_UID(uid), m_Type(type), m_Object(engine::SceneObject::Create("Bio")) {
        m_Object->transform()->SetPosition(at);
    }
    std::int32_t RepositoryUID() override { return m_UID; }
    engine::Transform* MonsterTransform() override { return m_Object->transform(); }
    // The interface passes the type as a plain int, hence the cast from the enum.
    int BiologyType() override { return static_cast<int>(m_Type); }

private:
    int m_UID;
    EBioType m_Type;
    engine::Ref<engine::SceneObject> m_Object;
};

class StageAutoPath : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        // The stage subject is reached through the adapter's static accessor, so the adapter must
        // exist before a test asks for a target.
        engine::SceneObject::Create("BattleSceneRoot")->AddComponent<BattleStageAdapt>();
        ASSERT_NE(BattleStageAdapt::StageSubject(), nullptr);
    }
    // Binds the monster under the key for creatures in the map scene and also returns it, so that
    // a test can compare the target with its transform.
    std::shared_ptr<TestMonster> Monster(int uid, engine::Vector3 at, EBioType type = EBioType::eBT_Monster) {
        auto monster = std::make_shared<TestMonster>(uid, at, type);
        DataRepository::BindData(eDRK_BioActorInMapScene, monster);
        return monster;
    }
};

}  // namespace

// From the origin the distances are 30, 5, 1 and 2. The two nearest are treasures of either type
// and drop out, which leaves 5 against 30, so monster 2 wins although monster 1 was bound first.
TEST_F(StageAutoPath, TheNearestMonsterThatIsNoTreasureIsTheTarget) {
    TestAvatar avatar({0.0f, 0.0f, 0.0f});
    Monster(1, {30.0f, 0.0f, 0.0f});
    std::shared_ptr<TestMonster> near = Monster(2, {5.0f, 0.0f, 0.0f});
    Monster(3, {1.0f, 0.0f, 0.0f}, EBioType::eBT_Treasure);
    Monster(4, {2.0f, 0.0f, 0.0f}, EBioType::eBT_GemTreasure);
    // Mended: the first monster listed is not taken when another is nearer.
    EXPECT_EQ(BattleStageAdapt::StageSubject()->FindShortestTarget(&avatar), near->MonsterTransform());
}

TEST_F(StageAutoPath, OnlyTreasuresAndNoRoadSignGiveNoTarget) {
    TestAvatar avatar({0.0f, 0.0f, 0.0f});
    Monster(1, {1.0f, 0.0f, 0.0f}, EBioType::eBT_Treasure);
    EXPECT_EQ(BattleStageAdapt::StageSubject()->FindShortestTarget(&avatar), nullptr);
    // A null avatar must give no target either, without being dereferenced.
    EXPECT_EQ(BattleStageAdapt::StageSubject()->FindShortestTarget(nullptr), nullptr);
    // Checked after both searches, so it proves that the line was logged but not by which call.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Player not find!!"));
}
