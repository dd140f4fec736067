// The table-asset harness: when it starts it holds the behaviour table from
// the built-in resources, or nothing when they have none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetDataTypes.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/QueryDataLoad.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "support/TempDir.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {

// Runs the harness twice, once with an encoded behaviour table in the resource folder and once
// with an empty folder. The first pass must find the row again after one frame, the second must
// leave the table reference empty without failing.
TEST(QueryDataLoad, OnStartItHoldsTheBehaviourTableOfTheBuiltInResources) {
    RegisterAssetDataTypes();
    struct Case {
        const char* what;
        bool shipped;
    };
    for (const Case& c : {Case{"shipped", true}, Case{"not shipped", false}}) {
        tztest::TempDir resources;
        // Each pass gets its own folder, so the file of the first cannot be found by the second.
        // The root must be set before the harness starts.
        engine::Resources::SetRoot(resources.Path());
        if (c.shipped) {
            AIQueryTable table;
            AIQueryRow row;
            row.m_ID = 7;
            row.m_moveSpeed = 3;
            table.m_TableData.push_back(row);
            const std::vector<uint8_t> bytes = TableAssetEncoder::Encode(table);
            // Binary mode keeps the encoded bytes unchanged. The stream closes at the end of this
            // block, so the file is complete before the harness reads it.
            std::ofstream out(resources.File(std::string(QueryDataLoad::kAIAsset) + ".bytes"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        engine::Ref<QueryDataLoad> harness = engine::SceneObject::Create("QueryDataLoad")->AddComponent<QueryDataLoad>();
        EXPECT_FALSE(harness->m_AIQueryTable) << c.what << ": nothing before it starts";
        engine::App::StepFrames(1, 1.0f / 30.0f);
        // An assert, because the shipped case dereferences the table next.
        ASSERT_EQ(static_cast<bool>(harness->m_AIQueryTable), c.shipped) << c.what;
        if (c.shipped) {
            const AIQueryRow* row = harness->m_AIQueryTable->GetDataByID(7);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_moveSpeed, 3);
        }
    }
}

}  // namespace
