#pragma once
// The resource loader's interface: the one entry through which the client
// loads, fetches and waits for run-time assets.
//
// Three ways to use it:
// - a request operation (RequestUI, RequestIcon, ...) delivers one asset
//   through a callback: at once when it is already loaded, else once a batch
//   has loaded it;
// - a batch from AsyncRequestLoad is filled with any number of items and
//   completes through its callback, or is waited for with WaitLoading;
// - a fetch operation (FetchUI, FetchTable, ...) returns an asset that is
//   already loaded, or null; it never loads or queues.
// Operations marked "routine" return an engine::Routine that does nothing
// until the caller steps it (usually by co_await from a routine of its own).
//
// Scripts (kind Lua) are code: a loader delivers them only from a script
// bundle whose hash matched the manifest it was listed in; a bundle that fails
// that check gives no scripts at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetHandle.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/RequestItem.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "ui/framework/UIName.h"

namespace engine {
class SceneObject;
class Image;
class Sprite;
class AudioClip;
}  // namespace engine

class IQueryTableInfo;
class CutscenePack;

// Script name (asset file name without its last extension) to script bytes,
// in bundle order.
using LuaScriptTable = engine::OrderedMap<std::string, std::vector<uint8_t>>;

class ILoadAdapter {
public:
    using SceneObjectCallback = std::function<void(engine::Ref<engine::SceneObject>)>;
    using TemplateCallback = std::function<void(ObjectTemplatePtr)>;
    using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    // The tutorial part (a data asset of the type "NoviceTeachingPart", which
    // the guided tutorial defines): take it with As<NoviceTeachingPart>(); an
    // empty handle when it could not be loaded.
    using NoviceTeachingCallback = std::function<void(AssetHandle)>;
    using SceneCallback = std::function<void(engine::Scene)>;
    using TableCallback = std::function<void(AssetHandle)>;
    using LuaCallback = std::function<void(const LuaScriptTable& scripts, const LuaScriptTable& second)>;

    virtual ~ILoadAdapter() = default;

    // ---- requests ----
    // Sets the image's sprite to the named icon (at once when loaded, else
    // when the icon batch has loaded it); an empty name does nothing.
    virtual void RequestIcon(std::string_view name, engine::Ref<engine::Image> image) = 0;
    // Loads the UI template named after the screen and passes the template
    // itself to the callback; an empty name does nothing.
    virtual void RequestUI(TzUI::UIName::EUI uiType, TemplateCallback callback) = 0;
    virtual void RequestUI(std::string_view name, TemplateCallback callback) = 0;
    // Passes a new clone of the costume item.
    virtual void RequestCharaItem(std::string_view name, SceneObjectCallback callback) = 0;
    virtual void RequestAudio(std::string_view name, AudioCallback callback) = 0;
    virtual void RequestNoviceTeaching(std::string_view loadName, NoviceTeachingCallback callback) = 0;
    // Routines: the model id is the first 4 characters of name; the callback
    // gets a clone named after the id. With waitSingle the routine waits until
    // the loader is idle, else one frame.
    virtual engine::Routine RequestHero(std::string name, bool waitSingle, SceneObjectCallback callback) = 0;
    virtual engine::Routine RequestBiology(std::string name, bool waitSingle, SceneObjectCallback callback) = 0;
    // Routine: loads the scene (added to the open ones when IsAddtive), makes
    // it the active scene and passes it to the callback.
    virtual engine::Routine RequestScene(std::string SceneName, bool IsAddtive, SceneCallback callback) = 0;
    // Routine: loads the player-character model for a look code.
    virtual engine::Routine RequestCharacter(std::string characterName, SceneObjectCallback callback) = 0;
    // Routine: loads one table asset and passes it (empty when none).
    virtual engine::Routine RequestTable(std::string name, TableCallback callback) = 0;
    // Routine: loads the script bundle "luasrc" and passes its scripts (the
    // second table stays empty); the callback runs in every case.
    virtual engine::Routine RequestLua(LuaCallback callback) = 0;

    // ---- fetches (never load; a miss logs "<Fetch...>: {0} no find." unless noted) ----
    virtual std::shared_ptr<engine::Sprite> FetchIcon(std::string_view name) = 0;
    // A new clone of the loaded UI template.
    virtual engine::Ref<engine::SceneObject> FetchUI(std::string_view name) = 0;
    // The loaded model template itself.
    virtual ObjectTemplatePtr FetchHero(std::string_view name) = 0;
    // The loaded monster model template itself (name: model id, variant, scale).
    virtual ObjectTemplatePtr FetchBio(std::string_view name) = 0;
    virtual engine::Ref<engine::SceneObject> FetchCharacter(std::string_view name) = 0;
    virtual engine::Ref<engine::SceneObject> FetchItem(std::string_view name) = 0;
    virtual engine::Ref<engine::SceneObject> FetchPrefab(std::string_view name) = 0;
    // The loaded effect template itself.
    virtual ObjectTemplatePtr FetchEffect(std::string_view name) = 0;
    // A new copy of the loaded world data (a data asset of the type
    // "WorldData", which the field world defines: take it with As<WorldData>()).
    virtual AssetHandle FetchWorldData(std::string_view name) = 0;
    // The loaded table filed under that name (its class name, such as
    // "ParameterQueryTable", or its asset name); a miss logs
    // "FetchTable: {0} no find." and gives null.
    virtual std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) = 0;
    // The loaded clip, or null (no log).
    virtual std::shared_ptr<engine::AudioClip> FetchAudio(std::string_view name) = 0;
    virtual std::shared_ptr<CutscenePack> FetchCutscenePack(std::string_view name) = 0;

    // ---- batches and waiting ----
    // With false the loader's shared default batch, with true a new batch; an
    // idle batch is put on the loading queue when it is handed out.
    virtual std::shared_ptr<IAsyncRequestLoad> AsyncRequestLoad(bool bNewLoadQueue) = 0;
    // Gives a spawned monster model the textures of a variant.
    virtual void SetBioTexture(engine::Ref<engine::SceneObject> model, std::string_view modelName,
                               std::string_view variantName) = 0;
    // Routine that ends as soon as the loader has no queued or running loads.
    virtual engine::Routine WaitLoading() = 0;
    virtual bool IsReady() const = 0;
    // Drops the icon requests that have not been served.
    virtual void CancelRequestIcon() = 0;
};
