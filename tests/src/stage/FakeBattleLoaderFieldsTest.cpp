// The opening battle's loader takes its configured fields from the scene's
// template: the node, the look, the line-ups, the buff overrides and the
// camera; fields left out keep their defaults, a field of the wrong shape
// keeps its default with an error line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "stage/BattleUseBuffInject.h"
#include "stage/FakeBattleLoader.h"
#include "stage/StageComponents.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

using namespace TzTurnBattle;

namespace {

// Wraps the given fields in a scene node and instantiates it from the template, so the loader is
// filled the way scene content fills it. No frame is stepped here or in the tests, so they see the
// fields as the template left them. The text must parse to a JSON object, because the type is
// written into it by key.
engine::Ref<FakeBattleLoader> Loader(const char* fields) {
    // Both registrations come before the instantiation, which has to find "engine.Camera" and
    // "TzTurnBattle.FakeBattleLoader" by their type names.
    engine::Camera::RegisterComponents();
    RegisterStageComponents();
    nlohmann::json node = nlohmann::json::parse(R"({"name": "FakeBattle", "active": false,
        "children": [{"name": "LoaderCam", "components": [{"type": "engine.Camera"}]}]})");
    nlohmann::json loader = nlohmann::json::parse(fields);
    loader["type"] = "TzTurnBattle.FakeBattleLoader";
    node["components"] = nlohmann::json::array({loader});
    engine::Ref<engine::SceneObject> object = engine::ObjectTemplate::Instantiate(node, nullptr, false);
    // A failed instantiation yields an empty reference instead of a null dereference; the tests
    // assert the result before they read a field.
    return object ? object->GetComponent<FakeBattleLoader>() : engine::Ref<FakeBattleLoader>();
}

}  // namespace

// Enums are written as numbers in the template and a camera as the name of a child node; the
// checks follow each of them to its typed field.
TEST(FakeBattleLoaderFields, TheSceneConfiguresTheNodeTheLineUpsAndTheBuffOverrides) {
    engine::Ref<FakeBattleLoader> loader = Loader(R"({
        "m_NodeID": 20002, "m_SceneType": 8, "m_ChName": "b|1|b1001s01", "m_BonPoint": 2,
        "m_MissionID": 0, "m_MonsterTeamID": 30011, "m_UsingFakeBattle": true, "m_TwoTeamFakeMode": true,
        "m_PlayerTeam": 2, "m_FakeLoaderCam": "LoaderCam",
        "m_FakeTurnBattleData": {
            "m_HomeTeam": {"m_FakeTeamType": 1, "m_TeamData": [{"m_Row": 0, "m_ID": 10001, "m_Lv": 3}]},
            "m_AwayTeam": {"m_TeamData": [{"m_Row": 0, "m_ID": 1001, "m_Lv": 5, "m_Star": 2},
                                          {"m_Row": 1, "m_ID": 1002, "m_Lv": 5, "m_Star": 3}]}},
        "m_BattleUseBuffInject": {"m_NowInjectIndex": 1, "m_IsSelfBuff": true, "m_BuffID": 251, "m_BuffTurn": 3,
            "m_BattleUseBuffInjectDataList": [
                {"m_BuffAction": "701"},
                {"m_BuffEffect": "fx_injected", "m_BuffStack": 4,
                 "m_InstVariables": [{"m_InstID": 12, "m_InstVar": [77, 1.5]}]}]}})");
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->m_NodeID, 20002);
    EXPECT_EQ(loader->m_SceneType, ESceneType::eST_ActivityBattle);
    EXPECT_EQ(loader->m_ChName, "b|1|b1001s01");
    EXPECT_EQ(loader->m_BonPoint, 2);
    // An explicit 0 has to be taken as a value: the default is 1011, as the next test shows, so a
    // zero treated as missing would fail here.
    EXPECT_EQ(loader->m_MissionID, 0);
    EXPECT_EQ(loader->m_MonsterTeamID, 30011);
    EXPECT_TRUE(loader->m_UsingFakeBattle);
    EXPECT_TRUE(loader->m_TwoTeamFakeMode);
    EXPECT_EQ(loader->m_PlayerTeam, eBBTT_AwayTeam);
    // The template holds only the string "LoaderCam"; the field must end up referring to the
    // camera component on the child of that name.
    ASSERT_TRUE(loader->m_FakeLoaderCam);
    EXPECT_EQ(loader->m_FakeLoaderCam->gameObject()->name(), "LoaderCam");

    const FakeTeamData& home = loader->m_FakeTurnBattleData.m_HomeTeam;
    EXPECT_EQ(home.m_FakeTeamType, eMonster);
    ASSERT_EQ(home.m_TeamData.size(), 1u);
    EXPECT_EQ(home.m_TeamData[0].m_ID, 10001);
    EXPECT_EQ(home.m_TeamData[0].m_Lv, 3);
    EXPECT_EQ(home.m_TeamData[0].m_Star, 1);  // left out: the default
    const FakeTeamData& away = loader->m_FakeTurnBattleData.m_AwayTeam;
    // The away side leaves its team type out and gets eHero, while the home side's 1 was read as
    // eMonster.
    EXPECT_EQ(away.m_FakeTeamType, eHero);
    ASSERT_EQ(away.m_TeamData.size(), 2u);
    EXPECT_EQ(away.m_TeamData[1].m_Row, 1);
    EXPECT_EQ(away.m_TeamData[1].m_Star, 3);

    ASSERT_TRUE(loader->m_BattleUseBuffInject);
    BattleUseBuffInject& inject = *loader->m_BattleUseBuffInject;
    EXPECT_TRUE(inject.IsSelfBuff());
    EXPECT_EQ(inject.GetBuffID(), 251);
    EXPECT_EQ(inject.GetBuffTurn(), 3);
    // The template gives no probability, so 100 is the default.
    EXPECT_EQ(inject.GetBuffProb(), 100);
    // The index counts from zero: m_NowInjectIndex 1 selects the second entry, the one with
    // "fx_injected", and not the one with action "701".
    const BattleUseBuffInjectData* entry = inject.GetBuffInject();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_BuffEffect, "fx_injected");
    EXPECT_EQ(entry->m_BuffStack, 4);
    // The location, the time and the probability are absent from the selected entry, so these
    // three checks pin its defaults.
    EXPECT_EQ(entry->m_BuffEffectLoc, "L01");
    EXPECT_EQ(entry->m_TransTime, 1);
    EXPECT_EQ(entry->m_TransProb, 100);
    ASSERT_EQ(entry->m_InstVariables.size(), 1u);
    EXPECT_EQ(entry->m_InstVariables[0].m_InstID, 12);
    // The integer 77 and the fraction 1.5 arrive in one float list; both are exact in binary, so
    // comparing for equality is sound.
    EXPECT_EQ(entry->m_InstVariables[0].m_InstVar, (std::vector<float>{77.0f, 1.5f}));
    EXPECT_EQ(inject.m_BattleUseBuffInjectDataList[0].m_BuffAction, "701");
}

TEST(FakeBattleLoaderFields, MissingFieldsKeepTheirDefaultsAndAWrongShapeIsLogged) {
    // Capture is switched on before the loader is built, because the expected lines are logged
    // while the template is read.
    engine::Log::SetCapture(true);
    engine::Ref<FakeBattleLoader> loader =
        Loader(R"({"m_NodeID": "1012", "m_UsingFakeBattle": 1, "m_FakeTurnBattleData": [], "m_FakeLoaderCam": "none"})");
    ASSERT_TRUE(loader);
    // The string "1012" is not converted: the result is the default 1011, and the two differ so
    // that a silent conversion would show.
    EXPECT_EQ(loader->m_NodeID, 1011);
    // A number is no boolean here, so 1 does not count as true.
    EXPECT_FALSE(loader->m_UsingFakeBattle);
    EXPECT_EQ(loader->m_MissionID, 1011);
    EXPECT_TRUE(loader->m_FakeTurnBattleData.m_AwayTeam.m_TeamData.empty());
    EXPECT_FALSE(loader->m_FakeLoaderCam);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FakeBattleLoader: the field m_NodeID is not of its kind"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FakeBattleLoader: the field m_UsingFakeBattle is not of its kind"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FakeBattleLoader: the field m_FakeTurnBattleData is not of its kind"));
    // The camera's name is of the right kind but matches no node, so it gets a line of its own and
    // the reference stays empty.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FakeBattleLoader: no camera none"));
}
