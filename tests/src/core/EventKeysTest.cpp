/*
 * Checks the table that states, for each event key, whether its event carries a value and of which
 * kind and type name. A key may have a row without a value and another with one, which is why
 * there are two lookups, HasNoValueRow and ValueRow. The tests cover the form of the keys, the
 * uniqueness of rows and a sample of value types.
 */
#include "core/EventKeys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

TEST(EventKeysTest, EveryKeyIsUpperCaseLettersAndUnderscoresAndNamedAfterItself) {
    for (const EventKeyRow& row : EventKeys::Rows()) {
        ASSERT_FALSE(row.key.empty());
        // The cast is needed because isupper has undefined behaviour for negative char values.
        for (char ch : row.key) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)) || ch == '_') << row.key;
        // The type name must be empty exactly when the row has no value, so neither column can be
        // changed alone.
        EXPECT_EQ(row.kind == EEventValueKind::None, row.typeName.empty()) << row.key;
    }
    EXPECT_EQ(EventKeys::LOAD_SCENE, "LOAD_SCENE");
    EXPECT_EQ(EventKeys::CHECKUINOIVCE, "CHECKUINOIVCE");
}

TEST(EventKeysTest, AKeyHasAtMostOneRowOfEachKind) {
    std::set<std::string> noValue, oneValue;
    for (const EventKeyRow& row : EventKeys::Rows()) {
        // Rows are sorted into two sets by kind, because the same key may appear once in each.
        auto& set = row.kind == EEventValueKind::None ? noValue : oneValue;
        // insert reports false for a key already in its set, so a repeated row fails with the
        // key's name.
        EXPECT_TRUE(set.insert(std::string(row.key)).second) << "second row for " << row.key;
    }
    std::set<std::string> all(noValue);
    // Merging counts a key with both kinds of row once, so the total is of distinct keys, not of
    // rows.
    all.insert(oneValue.begin(), oneValue.end());
    EXPECT_EQ(all.size(), 111u);  // the game's 110 and the client's own "CHAT_HINT"
}

TEST(EventKeysTest, ValueKindsOfSampleKeys) {
    struct Case {
        std::string_view key;
        EEventValueKind kind;
        std::string_view type;
    };
    const Case cases[] = {
        {EventKeys::ACHIEVEMENT_DIALOG, EEventValueKind::Int, "int"},
        {EventKeys::BATTLE_PAUSE, EEventValueKind::Bool, "bool"},
        {EventKeys::STAGE_END, EEventValueKind::Float, "float"},
        {EventKeys::MESSAGE_SHOW, EEventValueKind::String, "string"},
        {EventKeys::TREASURE_SHOW, EEventValueKind::Vector3, "Vector3"},
        {EventKeys::EVENT_SET_SOURCE_ROT, EEventValueKind::Quaternion, "Quaternion"},
        {EventKeys::NEW_SYSLOCK, EEventValueKind::Transform, "Transform"},
        {EventKeys::ENTER_MAIN_SCENE, EEventValueKind::SceneObject, "SceneObject"},
        {EventKeys::BATTLE_RESULT, EEventValueKind::Enum, "EBattleResult"},
        {EventKeys::ADD_LOCK, EEventValueKind::Record, "CheckData"},
        {EventKeys::LOAD_SCENE, EEventValueKind::Object, "ISceneMode"},
        {EventKeys::TIME_TO_DISABLE_TIP, EEventValueKind::Object, "DisableQuery"},
        {EventKeys::POWER_SET, EEventValueKind::Object, "PowerHintData"},
        {EventKeys::EVENT_ZOOM_IN, EEventValueKind::Record, "SZoomINData"},
        {EventKeys::EVENT_ZOOM_OUT, EEventValueKind::Float, "float"},
    };
    for (const Case& c : cases) {
        const EventKeyRow* row = EventKeys::ValueRow(c.key);
        // Stops the test on a missing row, so the lines below never dereference null.
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->kind, c.kind) << c.key;
        EXPECT_EQ(row->typeName, c.type) << c.key;
    }
    // The sample above also finds a float row for this key, so it has both kinds.
    EXPECT_TRUE(EventKeys::HasNoValueRow(EventKeys::EVENT_ZOOM_OUT));
    EXPECT_TRUE(EventKeys::HasNoValueRow(EventKeys::CHECK_LOGIN_REWARD));
    // Null means only that there is no value row: a key without a value and an unknown key look
    // alike here, and HasNoValueRow tells them apart.
    EXPECT_EQ(EventKeys::ValueRow(EventKeys::CHECK_LOGIN_REWARD), nullptr);
    EXPECT_FALSE(EventKeys::HasNoValueRow(EventKeys::LOAD_SCENE));
    EXPECT_EQ(EventKeys::ValueRow("NO_SUCH_KEY"), nullptr);
}

}  // namespace
