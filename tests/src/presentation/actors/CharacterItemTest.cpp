// Costume rules: the dummy of an item, items bound onto a character's dummy
// nodes, and the hair and clothing rewrites of style strings.
#include "presentation/actors/CharacterItem.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "presentation/actors/CorvaneShaderPropertyStr.h"

using engine::Log;
using engine::LogType;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Bars separate keys from values: the clothing value follows 2 and the hair value follows h. The
// rules find a value by its key, so a string lacking that key cannot be rewritten.
const char* kStyle = "b|2|b2002s01|f|bf001s01|h|bh001s01";
}

TEST(CharacterItemTest, StyleRulesOfHeadItemsAndClothing) {
    struct Case {
        std::string result;
        std::string expected;
    };
    // The rules run while this array is built, so their warnings are already logged when the
    // checks after the loop look for them. For b11, the hair bh001s01 becomes bh201s01, while b10
    // and g15 drop the h key together with its value. Clothing without a suffix gets s01, but a
    // given s03 is kept.
    const Case cases[] = {
        {CharacterItem::CharacterItemRule(kStyle, "hat_b10"), "b|2|b2002s01|f|bf001s01"},
        {CharacterItem::CharacterItemRule(kStyle, "g15_crown"), "b|2|b2002s01|f|bf001s01"},
        {CharacterItem::CharacterItemRule(kStyle, "b11"), "b|2|b2002s01|f|bf001s01|h|bh201s01"},
        // Both codes: the half-hair test comes first.
        {CharacterItem::CharacterItemRule(kStyle, "b11b10"), "b|2|b2002s01|f|bf001s01|h|bh201s01"},
        {CharacterItem::CharacterItemRule(kStyle, "b12"), kStyle},
        {CharacterItem::CharacterItemRule(kStyle, "w0_sword"), kStyle},
        {CharacterItem::CharacterClothing(kStyle, "b2005"), "b|2|b2005s01|f|bf001s01|h|bh001s01"},
        {CharacterItem::CharacterClothing(kStyle, "b2005s03"), "b|2|b2005s03|f|bf001s01|h|bh001s01"},
        {CharacterItem::CharacterClothing(kStyle, ""), kStyle},
        {CharacterItem::CharacterClothing("b|2|b2002s01", "b2005"), "b|2|b2005s01"},
        // Strings the rules cannot apply to come back unchanged.
        {CharacterItem::ToHalfHair("b|2|b2002s01|f|bf001s01"), "b|2|b2002s01|f|bf001s01"},
        {CharacterItem::ToHalfHair("b|h|bh"), "b|h|bh"},
        {CharacterItem::RemoveHair("b|2|b2002s01"), "b|2|b2002s01"},
        {CharacterItem::CharacterClothing("b|f|bf001s01", "b2005"), "b|f|bf001s01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
    // Two rows cause these: one string has no h key at all, and in "b|h|bh" the value is too short
    // to rewrite.
    EXPECT_EQ(Log::CountCaptured(LogType::Warning, "[Warning] ToHalfHair() Hair not find."), 2);
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "[Warning] RemoveHair() Hair not find."));
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "[Warning] CharacterClothing() Clothing not find."));
}

TEST(CharacterItemTest, DummyNamesByTheCodesInTheItemName) {
    EXPECT_EQ(CharacterItem::GetItemBindDummyName("item_g12"), "L15");
    EXPECT_EQ(CharacterItem::GetItemBindDummyName("w0_sword"), "L05");
    // The name holds two codes and w1 wins; x6 alone would give L13, as the next line shows. The
    // order of the tests in the lookup therefore matters.
    EXPECT_EQ(CharacterItem::GetItemBindDummyName("w1x6"), "L11");
    EXPECT_EQ(CharacterItem::GetItemBindDummyName("x6_wings"), "L13");
    EXPECT_EQ(CharacterItem::GetItemBindDummyName("plain"), "");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, " itemName plain"));
}

TEST(CharacterItemTest, ItemsHangOnTheirDummyTurnedAsTheDummyAsks) {
    auto character = engine::SceneObject::Create("b");
    auto bip = engine::SceneObject::Create("Bip01", character->transform());
    auto hand = engine::SceneObject::Create("L05", bip->transform());
    auto back = engine::SceneObject::Create("L13", bip->transform());
    character->transform()->SetPosition({5, 0, 0});
    hand->transform()->SetLocalPosition({0.5f, 1, 0});
    // The tilt makes the dummy's up axis differ from the world's, so a turn about the wrong one of
    // the two would be noticed below.
    hand->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    back->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));

    auto sword = engine::SceneObject::Create("w0_sword");
    sword->transform()->SetLocalScale({2, 2, 2});
    sword->SetActive(false);
    ASSERT_TRUE(CharacterItem::BindCharacter(character.get(), sword.get(), "w0_sword"));
    EXPECT_EQ(sword->transform()->parent(), hand->transform());
    // The item sits exactly on the dummy: the character's x of 5 plus the hand's 0.5 gives 5.5,
    // and the height is the hand's 1.
    EXPECT_TRUE(Vector3::Approximately(sword->transform()->position(), {5.5f, 1, 0}));
    // A quarter turn about the dummy's own up axis.
    const Quaternion expected = hand->transform()->rotation() * Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_TRUE(Vector3::Approximately(sword->transform()->rotation() * Vector3::forward(), expected * Vector3::forward()));
    EXPECT_TRUE(Vector3::Approximately(sword->transform()->rotation() * Vector3::up(), expected * Vector3::up()));
    // Relative to the dummy: its forward axis lies along the dummy's x axis.
    EXPECT_TRUE(Vector3::Approximately(hand->transform()->InverseTransformDirection(sword->transform()->rotation() * Vector3::forward()),
                                       {1, 0, 0}));
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_TRUE(Vector3::Approximately(sword->transform()->localScale(), {2, 2, 2}));

    auto wings = engine::SceneObject::Create("x6_wings");
    ASSERT_TRUE(CharacterItem::BindCharacter(character.get(), wings.get(), "x6_wings"));
    const Quaternion backTurn = back->transform()->rotation() * Quaternion::AngleAxis(90, Vector3::right());
    // Up is compared because it is at right angles to the turn axis and so shows the turn. The
    // quarter turn about right takes up to forward, and the dummy's 45 degrees then give about
    // (0.71, 0, 0.71).
    EXPECT_TRUE(Vector3::Approximately(wings->transform()->rotation() * Vector3::up(), backTurn * Vector3::up()));

    // No head dummy on this model: the hat stays where it was.
    auto hat = engine::SceneObject::Create("hat_b12");
    hat->SetActive(false);
    EXPECT_FALSE(CharacterItem::BindCharacter(character.get(), hat.get(), "hat_b12"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "[Missing] Dummy node = L15"));
    EXPECT_FALSE(hat->transform()->parent());
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_FALSE(CharacterItem::BindCharacter(nullptr, hat.get(), "hat_b12"));
    EXPECT_FALSE(CharacterItem::BindCharacter(character.get(), hat.get(), ""));
    // The null character and the empty item name are both reported as errors, one each. The
    // missing dummy before them was only a warning and does not count here.
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "BindCharacter null object."), 2);
}

TEST(CharacterItemTest, ShaderPropertyIdsAreThoseOfTheirNames) {
    // Ids must match those the engine gives for the same name, or a value set through the constant
    // would land on a different property from one set by name.
    EXPECT_EQ(CorvaneShaderPropertyStr::Material_SpecularPower(), engine::Shader::PropertyToID("_SpecularPower"));
    EXPECT_EQ(CorvaneShaderPropertyStr::Material_RimMin(), engine::Shader::PropertyToID("_RimMin"));
    EXPECT_NE(CorvaneShaderPropertyStr::Material_RimMax(), CorvaneShaderPropertyStr::Material_RimMin());
    EXPECT_EQ(engine::Shader::PropertyName(CorvaneShaderPropertyStr::Material_Color()), "_Color");
}
