#pragma once
// Static tables made by a test: the rows it needs, written as table assets
// into a folder and loaded into the table holder the way start-up does.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "data/tables/TextQueryTable.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace tztest {

class TestTables {
public:
    explicit TestTables(std::filesystem::path folder) : m_Folder(std::move(folder)) {
        std::filesystem::create_directories(m_Folder);
    }

    // The table of type T that Load writes (made empty on first use).
    template <class T>
    T& Table() {
        for (auto& entry : m_Tables)
            if (auto* table = dynamic_cast<T*>(entry.table.get())) return *table;
        auto table = std::make_shared<T>();
        T& ref = *table;
        m_Tables.push_back({table, std::string(T::GetTableAssetName())});
        return ref;
    }
    // A table made elsewhere (by the sheet import, say), written as it is.
    void Add(std::shared_ptr<IQueryTableInfo> table, std::string asset) {
        m_Tables.push_back({std::move(table), std::move(asset)});
    }
    template <class T>
    typename T::RowType& Row(typename T::RowType row) {
        T& table = Table<T>();
        table.m_TableData.push_back(std::move(row));
        return table.m_TableData.back();
    }
    void Parameter(int id, std::string text) {
        ParameterQueryRow row;
        row.m_ID = id;
        row.m_Text = std::move(text);
        Row<ParameterQueryTable>(std::move(row));
    }
    void Text(int id, std::string text) {
        TextQueryRow row;
        row.m_ID = id;
        row.m_Text = std::move(text);
        Row<TextQueryTable>(std::move(row));
    }

    // Writes every table and runs the holder's load; the holder then has
    // these tables bound and every other one unbound.
    void Load() {
        for (const auto& entry : m_Tables) {
            const std::vector<uint8_t> bytes = TableAssetEncoder::Encode(*entry.table);
            std::ofstream out(m_Folder / (entry.asset + std::string(TableImport::kAssetExtension)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        m_Loader = std::make_unique<FolderLoadAdapter>(m_Folder);
        engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
        holder->StartRoutine(holder->InitDB(*m_Loader));
        engine::App::StepFrames(3, 1.0f / 30.0f);
    }

private:
    struct Entry {
        std::shared_ptr<IQueryTableInfo> table;
        std::string asset;
    };
    std::filesystem::path m_Folder;
    std::vector<Entry> m_Tables;
    std::unique_ptr<FolderLoadAdapter> m_Loader;
};

}  // namespace tztest
