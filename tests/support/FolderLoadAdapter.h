#pragma once
// A loader for tests that serves assets from plain folders instead of
// bundles: table assets ("<name>.table"), UI templates ("<name>.json"), Lua
// scripts ("*.lua") and audio clips ("<name>.json", the stored form of a
// clip). It implements the loader interface with the same batch rules
// (shared default batch, items shared by name and kind, one completion
// callback; its batches are the production AsyncRequestAssets) but loads
// synchronously: queued batches load when the test calls Pump() or when a
// routine waits on WaitLoading(). Kinds it does not serve load nothing.
//
// Scripts are served from the folder as they stand: there is no manifest and
// no hash check, which is why this loader exists only in test support.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AsyncRequestAssets.h"
#include "assets/ILoadAdapter.h"

class FolderLoadAdapter : public ILoadAdapter {
public:
    // Every kind is read from `folder` unless SetFolder names another.
    explicit FolderLoadAdapter(std::filesystem::path folder);

    void SetFolder(LoadingType kind, std::filesystem::path folder);
    const std::filesystem::path& Folder(LoadingType kind) const;

    // Loads every queued batch now, calling completion callbacks in order
    // (batches queued by a callback load in the same call).
    void Pump();
    // Names of the assets loaded so far, in load order (one per item).
    const std::vector<std::string>& LoadedNames() const { return m_LoadLog; }

    // ---- ILoadAdapter ----
    void RequestIcon(std::string_view name, engine::Ref<engine::Image> image) override;
    void RequestUI(TzUI::UIName::EUI uiType, TemplateCallback callback) override;
    void RequestUI(std::string_view name, TemplateCallback callback) override;
    void RequestCharaItem(std::string_view name, SceneObjectCallback callback) override;
    void RequestAudio(std::string_view name, AudioCallback callback) override;
    void RequestNoviceTeaching(std::string_view loadName, NoviceTeachingCallback callback) override;
    engine::Routine RequestHero(std::string name, bool waitSingle, SceneObjectCallback callback) override;
    engine::Routine RequestBiology(std::string name, bool waitSingle, SceneObjectCallback callback) override;
    engine::Routine RequestScene(std::string SceneName, bool IsAddtive, SceneCallback callback) override;
    engine::Routine RequestCharacter(std::string characterName, SceneObjectCallback callback) override;
    engine::Routine RequestTable(std::string name, TableCallback callback) override;
    engine::Routine RequestLua(LuaCallback callback) override;

    std::shared_ptr<engine::Sprite> FetchIcon(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchUI(std::string_view name) override;
    ObjectTemplatePtr FetchHero(std::string_view name) override;
    ObjectTemplatePtr FetchBio(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchCharacter(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchItem(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchPrefab(std::string_view name) override;
    ObjectTemplatePtr FetchEffect(std::string_view name) override;
    AssetHandle FetchWorldData(std::string_view name) override;
    std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) override;
    std::shared_ptr<engine::AudioClip> FetchAudio(std::string_view name) override;
    std::shared_ptr<CutscenePack> FetchCutscenePack(std::string_view name) override;

    std::shared_ptr<IAsyncRequestLoad> AsyncRequestLoad(bool bNewLoadQueue) override;
    void SetBioTexture(engine::Ref<engine::SceneObject> model, std::string_view modelName,
                       std::string_view variantName) override;
    engine::Routine WaitLoading() override;
    bool IsReady() const override { return m_Queue.empty(); }
    void CancelRequestIcon() override {}

private:
    void Enqueue(const std::shared_ptr<AsyncRequestAssets>& batch);
    void Load(RequestItem& item);
    AssetHandle LoadTable(const std::string& name);
    AssetHandle LoadTemplate(const std::string& name);
    AssetHandle LoadAudio(const std::string& name);
    void LoadScripts();

    std::filesystem::path m_Root;
    std::map<LoadingType, std::filesystem::path> m_Folders;
    std::shared_ptr<AsyncRequestAssets> m_Default;
    std::deque<std::shared_ptr<AsyncRequestAssets>> m_Queue;
    std::map<std::string, std::shared_ptr<IQueryTableInfo>, std::less<>> m_Tables;
    std::map<std::string, ObjectTemplatePtr, std::less<>> m_Templates;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> m_Clips;
    LuaScriptTable m_Scripts;
    bool m_ScriptsLoaded = false;
    std::vector<std::string> m_LoadLog;
};
