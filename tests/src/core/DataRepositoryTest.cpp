/*
 * Tests a static repository that maps keys to ordered lists of bound objects. A key must be added
 * before objects can be bound under it, and lookups then search its list by position, type or uid.
 * Objects bound by raw pointer stay owned by the caller and drop out of lookups once destroyed,
 * while those bound by shared_ptr are kept alive by the repository. The state is shared by all
 * tests, so each one relies on starting from an empty repository and adds the keys it needs.
 */
#include "core/DataRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {

using engine::Log;
using engine::LogType;

// Bindable object with a chosen uid. The default of 0 means that two default-built ones clash
// under the same key.
struct Avatar : IRepositoryAble {
    std::int32_t uid;
    explicit Avatar(std::int32_t u = 0) : uid(u) {}
    std::int32_t RepositoryUID() override { return uid; }
};
// Same shape as Avatar but an unrelated type, so lookups can be told apart by type as well as by
// uid.
struct Monster : IRepositoryAble {
    std::int32_t id;
    explicit Monster(std::int32_t i) : id(i) {}
    std::int32_t RepositoryUID() override { return id; }
};
// Every instance reports uid 0, so BindData accepts just one of them per key at a time.
struct FakeFlag : IRepositoryAble {
    std::int32_t RepositoryUID() override { return 0; }
};

TEST(DataRepositoryTest, KeysAreAddedOnceAndRemovedWithTheirList) {
    EXPECT_FALSE(DataRepository::ContainsKey(eDRK_MainPlayerInBattleScene));
    EXPECT_TRUE(DataRepository::Add(eDRK_MainPlayerInBattleScene));
    Avatar a;
    EXPECT_TRUE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, &a));
    // A repeated Add returns false and keeps the list, so the object bound before it is still
    // found below.
    EXPECT_FALSE(DataRepository::Add(eDRK_MainPlayerInBattleScene));
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), &a);
    DataRepository::Remove(eDRK_MainPlayerInBattleScene);
    EXPECT_FALSE(DataRepository::ContainsKey(eDRK_MainPlayerInBattleScene));
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), nullptr);
    DataRepository::Remove(eDRK_MainPlayerInBattleScene);  // missing: nothing happens
    // Neither the repeated Add, the lookup under a removed key nor the second Remove counts as an
    // error.
    EXPECT_FALSE(Log::HasCaptured(LogType::Error));
}

TEST(DataRepositoryTest, BindingWithoutKeyOrObjectFails) {
    Avatar a;
    EXPECT_FALSE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, &a));
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    // The cast gives the null the type of a raw object pointer; BindData also takes a shared_ptr,
    // as a later test shows.
    EXPECT_FALSE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, static_cast<IRepositoryAble*>(nullptr)));
    EXPECT_FALSE(DataRepository::UnBindData(eDRK_BioActorInMapScene, &a));
    // One error for each refused call: binding without the key, binding null, and unbinding under
    // a key never added.
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prview Bind Need Add key"), 3);
    EXPECT_TRUE(DataRepository::GetRepositoryDataList(eDRK_MainPlayerInBattleScene)->empty());
}

TEST(DataRepositoryTest, SameUidTwiceWarnsWithTheKeyNameAndKeepsTheFirst) {
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    Avatar first(0), second(0);
    EXPECT_TRUE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, &first));
    // Refused because both uids are 0, although the objects differ. The refusal logs the specific
    // warning and then also counts as a general bind error.
    EXPECT_FALSE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, &second));
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Same Key:eDRK_MainPlayerInBattleScene And UID:0 In Resposity"));
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "Prview Bind Need Add key"), 1);
    EXPECT_EQ(DataRepository::GetRepositoryDataList(eDRK_MainPlayerInBattleScene)->size(), 1u);
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), &first);
}

TEST(DataRepositoryTest, FirstBoundIsFoundFirstUntilUnbound) {
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    Avatar a(1), b(2);
    DataRepository::BindData(eDRK_MainPlayerInBattleScene, &a);
    DataRepository::BindData(eDRK_MainPlayerInBattleScene, &b);
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), &a);
    // Unbinding the front object moves b up to be the first.
    EXPECT_TRUE(DataRepository::UnBindData(eDRK_MainPlayerInBattleScene, &a));
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), &b);
}

TEST(DataRepositoryTest, FirstObjectOfAnotherTypeIsNotSkipped) {
    DataRepository::Add(eDRT_FakeBattleMode);
    Avatar other(5);
    FakeFlag flag;
    DataRepository::BindData(eDRT_FakeBattleMode, &other);
    DataRepository::BindData(eDRT_FakeBattleMode, &flag);
    // Only the front of the list is looked at. It holds an Avatar, so the result is null although
    // a FakeFlag is bound behind it; GetDatList goes through the whole list and finds that flag.
    EXPECT_EQ(DataRepository::GetFirstData<FakeFlag>(eDRT_FakeBattleMode), nullptr);
    EXPECT_EQ(DataRepository::GetDatList<FakeFlag>(eDRT_FakeBattleMode), (std::vector<FakeFlag*>{&flag}));
}

TEST(DataRepositoryTest, UnbindingAnObjectNotBoundReturnsTrueAndChangesNothing) {
    DataRepository::Add(eDRK_BioActorInMapScene);
    Monster m1(11), m2(12), stranger(11);
    DataRepository::BindData(eDRK_BioActorInMapScene, &m1);
    DataRepository::BindData(eDRK_BioActorInMapScene, &m2);
    // Unbinding goes by the object's identity, so m1 stays although it shares uid 11. A true
    // result therefore does not prove that something was removed.
    EXPECT_TRUE(DataRepository::UnBindData(eDRK_BioActorInMapScene, &stranger));  // same uid, other object
    EXPECT_EQ(DataRepository::GetDatList<Monster>(eDRK_BioActorInMapScene), (std::vector<Monster*>{&m1, &m2}));
}

TEST(DataRepositoryTest, LookupsByUidAndType) {
    DataRepository::Add(eDRK_BioActorInMapScene);
    Monster m1(11), m2(12);
    Avatar odd(13);
    DataRepository::BindData(eDRK_BioActorInMapScene, &m1);
    DataRepository::BindData(eDRK_BioActorInMapScene, &odd);
    DataRepository::BindData(eDRK_BioActorInMapScene, &m2);
    EXPECT_EQ(DataRepository::GetDataByUID<Monster>(eDRK_BioActorInMapScene, 12), &m2);
    // Uid 13 is bound, but to an Avatar. A wrong type, an unknown uid and a key never added all
    // give the same null.
    EXPECT_EQ(DataRepository::GetDataByUID<Monster>(eDRK_BioActorInMapScene, 13), nullptr);
    EXPECT_EQ(DataRepository::GetDataByUID<Monster>(eDRK_BioActorInMapScene, 99), nullptr);
    EXPECT_EQ(DataRepository::GetDataByUID<Monster>(eDRT_NoviceTechBattle, 11), nullptr);
    // The Avatar bound between the two is left out, and the others keep their bind order.
    EXPECT_EQ(DataRepository::GetDatList<Monster>(eDRK_BioActorInMapScene), (std::vector<Monster*>{&m1, &m2}));
    EXPECT_TRUE(DataRepository::GetDatList<Monster>(eDRT_NoviceTechBattle).empty());
}

TEST(DataRepositoryTest, OwnListChangesTheRepositoryButMissingKeyListIsNotStored) {
    DataRepository::Add(eDRK_BioActorInMapScene);
    Monster m(1);
    // For an added key this is the stored list itself and not a copy, so an entry pushed here is
    // found without going through BindData.
    DataRepository::GetRepositoryDataList(eDRK_BioActorInMapScene)->push_back(RepositoryRef(&m));
    EXPECT_EQ(DataRepository::GetFirstData<Monster>(eDRK_BioActorInMapScene), &m);

    // A key never added still gives a usable empty list, never null, but the repository does not
    // keep it: the entry pushed below is not seen by later calls, and the key is not created.
    RepositoryList missing = DataRepository::GetRepositoryDataList(eDRT_NoviceTechBattle);
    EXPECT_TRUE(missing->empty());
    missing->push_back(RepositoryRef(&m));
    EXPECT_FALSE(DataRepository::ContainsKey(eDRT_NoviceTechBattle));
    EXPECT_TRUE(DataRepository::GetRepositoryDataList(eDRT_NoviceTechBattle)->empty());
}

// Each missing key's list is the caller's own: one list filled and held does
// not show up in a list asked for later, under that key or another.
TEST(DataRepositoryTest, EveryMissingKeyListIsFreshAndUnshared) {
    Monster m(1);
    RepositoryList first = DataRepository::GetRepositoryDataList(eDRT_NoviceTechBattle);
    first->push_back(RepositoryRef(&m));
    RepositoryList second = DataRepository::GetRepositoryDataList(eDRT_FakeBattleMode);
    RepositoryList third = DataRepository::GetRepositoryDataList(eDRT_NoviceTechBattle);
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(third->empty());
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0].get(), &m);
    // Both lists are still held here, so different addresses really mean different lists and not
    // memory used again.
    EXPECT_NE(&*first, &*second);
}

TEST(DataRepositoryTest, SharedMarkerLivesWhileBound) {
    DataRepository::Add(eDRT_NoviceTechBattle);
    // Observes the flag without owning it, so expired() tells whether the repository still holds a
    // reference.
    std::weak_ptr<FakeFlag> watch;
    {
        // This local owner ends with the block, which leaves the repository as the last one.
        auto flag = std::make_shared<FakeFlag>();
        watch = flag;
        EXPECT_TRUE(DataRepository::BindData(eDRT_NoviceTechBattle, flag));
    }
    EXPECT_FALSE(watch.expired());
    EXPECT_NE(DataRepository::GetFirstData<FakeFlag>(eDRT_NoviceTechBattle), nullptr);
    // Dropping the key's list releases the last reference, so the flag is destroyed at once.
    DataRepository::Remove(eDRT_NoviceTechBattle);
    EXPECT_TRUE(watch.expired());
}

TEST(DataRepositoryTest, DestroyedObjectIsNoLongerFound) {
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    {
        Avatar gone(0);
        // Binding by raw pointer takes no ownership; the object dies at the closing brace without
        // being unbound first.
        DataRepository::BindData(eDRK_MainPlayerInBattleScene, &gone);
    }
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), nullptr);
    Avatar next(0);
    // The dead entry must no longer occupy uid 0, or this bind would be refused as a duplicate.
    EXPECT_TRUE(DataRepository::BindData(eDRK_MainPlayerInBattleScene, &next));
    EXPECT_EQ(DataRepository::GetFirstData<Avatar>(eDRK_MainPlayerInBattleScene), &next);
}

// A component that is also bindable. Its uid is the instance id of its scene object, so it must be
// attached before it is bound.
struct BioActorStub : engine::Component, IRepositoryAble {
    std::int32_t RepositoryUID() override { return gameObject()->GetInstanceID(); }
};

TEST(DataRepositoryTest, DestroyedComponentIsNoLongerFound) {
    DataRepository::Add(eDRK_BioActorInMapScene);
    auto a = engine::SceneObject::Create("MonsterA")->AddComponent<BioActorStub>();
    auto b = engine::SceneObject::Create("MonsterB")->AddComponent<BioActorStub>();
    EXPECT_TRUE(DataRepository::BindData(eDRK_BioActorInMapScene, a.get()));
    EXPECT_TRUE(DataRepository::BindData(eDRK_BioActorInMapScene, b.get()));
    // Destroyed in the engine's sense at once, its memory kept until the frame ends.
    engine::Object::DestroyImmediate(a->gameObject());
    // The memory of a still exists, so its destructor cannot be what hides it: the lookup has to
    // respect the engine's destroyed state.
    EXPECT_EQ(DataRepository::GetDatList<BioActorStub>(eDRK_BioActorInMapScene), (std::vector<BioActorStub*>{b.get()}));
    // A destroyed front entry is passed over, unlike a live front object of another type, which
    // makes the result null.
    EXPECT_EQ(DataRepository::GetFirstData<BioActorStub>(eDRK_BioActorInMapScene), b.get());
}

TEST(DataRepositoryTest, WorldResetForgetsEveryKey) {
    DataRepository::Add(eDRK_MainPlayerInBattleScene);
    // Keys are dropped along with their lists, so they must be added again after a reset.
    engine::App::ResetWorld();
    EXPECT_FALSE(DataRepository::ContainsKey(eDRK_MainPlayerInBattleScene));
}

TEST(DataRepositoryTest, KeyNames) {
    EXPECT_EQ(engine::EnumName(eDRK_BioActorInMapScene), "eDRK_BioActorInMapScene");
    EXPECT_EQ(engine::EnumName(eDRT_BattleUseBuffInject), "eDRT_BattleUseBuffInject");
    // Pins the number, so inserting or reordering enumerators before this one fails here.
    EXPECT_EQ(static_cast<int>(eDRT_NoviceTechBattle), 4);
}

}  // namespace
