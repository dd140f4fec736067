/*
 * Answers a game's asset requests from two folders on disk, reading files at the moment of the
 * call and never in the background. A batch from the loader merely lists names and reports itself
 * ready at once; the table bytes are read and decoded later, one table for each FetchTable call.
 * UI templates go another way: RequestUI parses the file on first use, keeps the result and hands
 * it to the callback. The other requests end without result: a null or empty return, or a routine
 * that finishes without calling back.
 */
#pragma once
// A loader of the sample game's table assets (and UI templates) from their
// folders, with a batch that only keeps what was asked for: what a headless
// battle needs outside the client (the benchmarks, the sample server).
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "engine/ObjectTemplate.h"

namespace tzsample {

// A batch that only keeps what was asked for; the loader reads the tables
// when it is fetched.
class TableBatch : public IAsyncRequestLoad, public IRequestAsset {
public:
    // The item goes to the caller and stays in the list, so both share one object. Names are not
    // compared: adding the same one twice gives two items.
    std::shared_ptr<RequestItem> Add(std::string_view name, LoadingType type) override {
        m_Items.push_back(std::make_shared<RequestItem>(std::string(name), type));
        return m_Items.back();
    }
    // The typed Add methods from here on record nothing, so RequestList holds just what came
    // through Add.
    void AddUI(TzUI::UIName::EUI) override {}
    void AddUI(std::string_view) override {}
    void AddIcon(std::string_view) override {}
    void AddItem(std::string_view) override {}
    void AddHero(std::string_view) override {}
    void AddBiology(std::string_view) override {}
    void AddPrefab(std::string_view) override {}
    void AddEffect(std::string_view) override {}
    void AddAudio(std::string_view) override {}
    void AddCutscene(std::string_view) override {}
    // These return no item at all, so a caller has to test the pointer before using it.
    std::shared_ptr<RequestItem> AddCharacter(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddCharacterItem(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddWordData(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestItem> AddNoviceTeachingData(std::string_view) override { return nullptr; }
    std::shared_ptr<RequestScene> AddScene(std::string_view, bool) override { return nullptr; }
    // True from the start, because the batch starts no work that could still be running.
    bool IsReady() const override { return true; }
    // Runs the callback inside this call and doesn't keep it. Names have to be added before, or
    // the callback won't find them in RequestList.
    void SetCallback(Callback callback) override { callback(*this); }
    const std::vector<std::shared_ptr<RequestItem>>& RequestList() const override { return m_Items; }
    // The lookups return null even for a name that was added; its item is reached through
    // RequestList or through the pointer Add returned.
    std::shared_ptr<RequestItem> Item(std::string_view) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI) const override { return nullptr; }
    std::shared_ptr<RequestItem> Item(int) const override { return nullptr; }

private:
    std::vector<std::shared_ptr<RequestItem>> m_Items;
};

// Serves the table assets of one folder and, when it is given one, the UI
// templates ("<name>.json") of another; nothing else.
class SampleFolderLoader : public ILoadAdapter {
public:
    // Without a UI folder the path stays empty, and RequestUI then returns before it touches the
    // disk.
    explicit SampleFolderLoader(std::filesystem::path folder, std::filesystem::path uiFolder = {})
        : m_Folder(std::move(folder)), m_UIFolder(std::move(uiFolder)) {}

    void RequestIcon(std::string_view, engine::Ref<engine::Image>) override {}
    void RequestUI(TzUI::UIName::EUI, TemplateCallback) override {}
    // The callback runs before this returns. With no UI folder, an empty name, a missing file or
    // text that doesn't parse, it isn't called at all, so a caller can't count on hearing back.
    void RequestUI(std::string_view name, TemplateCallback callback) override {
        if (m_UIFolder.empty() || name.empty()) return;
        auto it = m_Templates.find(std::string(name));
        // Only a parsed template is kept. A failed name is tried again on the next request, while
        // a file edited after its first load isn't read again.
        if (it == m_Templates.end()) {
            std::ifstream in(m_UIFolder / (std::string(name) + ".json"));
            if (!in) return;
            std::stringstream text;
            text << in.rdbuf();
            auto parsed = engine::ObjectTemplate::Parse(text.str(), name);
            if (!parsed) return;
            it = m_Templates.emplace(std::string(name), std::make_shared<const nlohmann::json>(std::move(*parsed))).first;
        }
        // Every request for a name gets the same shared template, which is const so that one user
        // can't change it for the others.
        if (callback) callback(it->second);
    }
    void RequestCharaItem(std::string_view, SceneObjectCallback) override {}
    void RequestAudio(std::string_view, AudioCallback) override {}
    void RequestNoviceTeaching(std::string_view, NoviceTeachingCallback) override {}
    // The co_return is what makes the empty body a coroutine; it completes without calling the
    // callback.
    engine::Routine RequestHero(std::string, bool, SceneObjectCallback) override { co_return; }
    engine::Routine RequestBiology(std::string, bool, SceneObjectCallback) override { co_return; }
    engine::Routine RequestScene(std::string, bool, SceneCallback) override { co_return; }
    engine::Routine RequestCharacter(std::string, SceneObjectCallback) override { co_return; }
    // Tables aren't handed out this way; FetchTable is the call that reads them.
    engine::Routine RequestTable(std::string, TableCallback) override { co_return; }
    engine::Routine RequestLua(LuaCallback) override { co_return; }
    std::shared_ptr<engine::Sprite> FetchIcon(std::string_view) override { return nullptr; }
    engine::Ref<engine::SceneObject> FetchUI(std::string_view) override { return {}; }
    ObjectTemplatePtr FetchHero(std::string_view) override { return nullptr; }
    ObjectTemplatePtr FetchBio(std::string_view) override { return nullptr; }
    engine::Ref<engine::SceneObject> FetchCharacter(std::string_view) override { return {}; }
    engine::Ref<engine::SceneObject> FetchItem(std::string_view) override { return {}; }
    engine::Ref<engine::SceneObject> FetchPrefab(std::string_view) override { return {}; }
    ObjectTemplatePtr FetchEffect(std::string_view) override { return nullptr; }
    AssetHandle FetchWorldData(std::string_view) override { return {}; }
    // Looks the class name up to get the asset name, then reads "<asset name>.table". An unknown
    // class, a missing file and an empty file all give null. Nothing is cached here, so each call
    // reads the file again.
    std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) override {
        const QueryTableType* type = QueryTableTypes::FindByClass(typeName);
        if (type == nullptr) return nullptr;
        // Opening at the end makes tellg give the file's size. Binary mode keeps that size equal
        // to the bytes read where text mode would translate line ends.
        std::ifstream in(m_Folder / (std::string(type->assetName) + ".table"), std::ios::binary | std::ios::ate);
        if (!in) return nullptr;
        std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
        // The position is still at the end from measuring the size; without this the read would
        // get nothing.
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes.empty() ? nullptr : TableAsset::Decode(bytes, type->assetName);
    }
    std::shared_ptr<engine::AudioClip> FetchAudio(std::string_view) override { return nullptr; }
    std::shared_ptr<CutscenePack> FetchCutscenePack(std::string_view) override { return nullptr; }
    // Each call makes a new batch, so lists of different callers don't mix.
    std::shared_ptr<IAsyncRequestLoad> AsyncRequestLoad(bool) override { return std::make_shared<TableBatch>(); }
    void SetBioTexture(engine::Ref<engine::SceneObject>, std::string_view, std::string_view) override {}
    engine::Routine WaitLoading() override { co_return; }
    bool IsReady() const override { return true; }
    void CancelRequestIcon() override {}

private:
    std::filesystem::path m_Folder;
    std::filesystem::path m_UIFolder;
    // Parsed templates by name; entries are never erased, so they last as long as the loader.
    std::map<std::string, ObjectTemplatePtr> m_Templates;
};

}  // namespace tzsample
