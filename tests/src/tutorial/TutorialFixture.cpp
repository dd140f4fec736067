/*
 * Sets up the hub with the data the tutorials need, then creates the tutorial manager from the
 * sample's prefab and offers helpers to look into it. A test first opens the hub and then calls
 * MakeManager, which keeps the manager in m_Tutorial, where PartObject reads it. State and
 * Analytics read what a tutorial left behind in the player's data and in the recorded SDK calls,
 * while Wait and CentreOf serve to play it by time and by taps.
 */
#include "TutorialFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UINoviceQueryTable.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "native/sdk/SdkDevice.h"
#include "support/TestTables.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/TutorialComponents.h"

namespace tutorialtest {

void TutorialFixture::SetUp() {
    // The parameter is added first so that the list is complete when the base set-up runs. Its
    // 10001 must match the item row in AddTables and the item given to the player below.
    m_Parameters.push_back({407, "10001"});  // the level-up lesson's item
    hubtest::HubFixture::SetUp();
    RegisterTutorialComponents();
    Me().SetID(7);
    CharacterManager::instance();
    GlobalPlayerSetting::instance()->InitUINoviceStatus();
    DB::instance()->ItemDB()->UpdateItem(EItemContainerType::eICT_Item, std::make_shared<ItemData>(1, 10001, 1, 0));
}

void TutorialFixture::AddTables(tztest::TestTables& tables) {
    hubtest::HubFixture::AddTables(tables);
    UINoviceQueryRow row;
    row.m_ID = 1;
    row.m_UIName = "ui_menu";
    row.m_NoviceName = "uinovice_menu";
    tables.Row<UINoviceQueryTable>(row);
    ItemQueryRow item;
    item.m_ID = 10001;
    tables.Row<ItemQueryTable>(item);
}

NoviceTeachingManager* TutorialFixture::MakeManager() {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/resources/NoviceTeachingManager.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json prefab = nlohmann::json::parse(text.str());
    engine::Ref<engine::SceneObject> object = engine::ObjectTemplate::Instantiate(prefab, nullptr, false);
    EXPECT_TRUE(object);
    if (!object) return nullptr;
    object->SetName("NoviceTeachingMgr");
    object->SetActive(true);
    m_Tutorial = object->GetComponent<NoviceTeachingManager>();
    // Loading is given at most 30 rounds. If the manager is still not ready the test is marked as
    // failed, but the pointer is returned all the same.
    for (int i = 0; i < 30 && m_Tutorial && !m_Tutorial->m_Ready; ++i) Settle();
    EXPECT_TRUE(m_Tutorial && m_Tutorial->m_Ready);
    return m_Tutorial.get();
}

NoviceTeachingState& TutorialFixture::State(ENoviceType type) {
    for (const auto& state : CharacterManager::GetNoviceStateData()->NoviceStateList())
        if (state->m_systemType == type) return *state;
    // The result refers to the live state, so there is no empty value to return for a type the
    // player lacks.
    throw std::runtime_error("no such tutorial state");
}

std::vector<std::string> TutorialFixture::Analytics() {
    std::vector<std::string> out;
    // Only events with three arguments and "302" as the first count; the second is collected, and
    // a null becomes an empty string.
    for (const native::SdkCall& call : native::SdkDevice::CallsOf("Native_EventLog"))
        if (call.args.size() == 3 && call.args[0] == "302") out.push_back(call.args[1].value_or(""));
    return out;
}

engine::SceneObject* TutorialFixture::PartObject() const {
    if (!m_Tutorial || !m_Tutorial->m_generateObject) return nullptr;
    return m_Tutorial->m_generateObject.get();
}

void TutorialFixture::Wait(float seconds) {
    // Time is counted as 1/30 s a frame, so 0.3 s gives 9 frames. The small tolerance keeps
    // rounding in the sum from adding a tenth.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 30.0f) Frame();
}

engine::Vector2 TutorialFixture::CentreOf(const std::string& hubPath) const {
    engine::Ref<engine::SceneObject> node = m_Hub->gameObject()->FindChild(hubPath);
    EXPECT_TRUE(node) << hubPath;
    if (!node) return {};
    const engine::Rect r = dynamic_cast<engine::RectTransform*>(node->transform())->worldRect();
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

}  // namespace tutorialtest
