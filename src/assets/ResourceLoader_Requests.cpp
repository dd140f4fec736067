// The request and fetch operations of the resource loader.
#include <nlohmann/json.hpp>

#include "assets/AudioGenerator.h"
#include "assets/BiologyGenerator.h"
#include "assets/CharacterGenerator.h"
#include "assets/CutsceneGenerator.h"
#include "assets/DBGenerator.h"
#include "assets/EffectGenerator.h"
#include "assets/HeroGenerator.h"
#include "assets/ItemGenerator.h"
#include "assets/LuaGenerator.h"
#include "assets/NoviceTeachingDataGenerator.h"
#include "assets/PrefabGenerator.h"
#include "assets/ResourceLoader.h"
#include "assets/SceneGenerator.h"
#include "assets/SceneWorldDataGenerator.h"
#include "assets/UIGenerator.h"
#include "assets/UIIconGenerator.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

// Every caller passes its own method name first, so a failed lookup of "sword" in FetchIcon is
// logged as "FetchIcon: sword no find."
void NoFind(std::string_view operation, std::string_view name) {
    engine::Log::Error(engine::Format("{0}: {1} no find.", operation, name));
}

// A template can be null even after a lookup that reported success, so the null case yields an
// empty reference here rather than a dereference of nothing. Callers that hand out instances go
// through this; those that hand out the template itself do not.
engine::Ref<engine::SceneObject> Clone(const ObjectTemplatePtr& tpl) {
    return tpl ? engine::Object::Instantiate(*tpl) : engine::Ref<engine::SceneObject>();
}

}  // namespace

// ---------------------------------------------------------------- requests

void ResourceLoader::RequestIcon(std::string_view name, engine::Ref<engine::Image> image) {
    // An empty name ends the request with nothing queued, so the image keeps whatever sprite it
    // shows.
    if (name.empty()) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (m_iconGenerator->GetLoadedObj(name, sprite)) {
        // The reference may be empty, so the target is checked before the sprite is set. The
        // request counts as answered either way and nothing is queued.
        if (engine::Image* target = image.get()) target->SetSprite(sprite);
        return;
    }
    m_requestIcon->Add(name, std::move(image));
    // The batch is handed over only while its state is None. Once it has left that state, a
    // further icon just joins it through Add, and handing it over again would submit the same
    // batch twice.
    if (m_requestIcon->State() == RequestState::None) SetLoadRequest(m_requestIcon);
}

void ResourceLoader::RequestUI(TzUI::UIName::EUI uiType, TemplateCallback callback) {
    RequestUI(std::string_view(TzUI::UIName::GetUIName(uiType)), std::move(callback));
}

// A UI template that is already loaded is passed to the callback before this method returns;
// otherwise the callback runs later, when the batch is done. Callers must therefore cope with
// being called back from inside their own request.
void ResourceLoader::RequestUI(std::string_view name, TemplateCallback callback) {
    if (name.empty()) return;
    ObjectTemplatePtr tpl;
    if (m_uiGenerator->GetLoadedObj(name, tpl)) {
        if (callback) callback(tpl);
        return;
    }
    std::shared_ptr<AsyncRequestAssets> batch = m_requestAsset;
    // The shared batch is used for as long as it carries no callback. When it has one and this
    // request brings its own, a fresh batch is made, so that the SetCallback below does not touch
    // the earlier requester's callback.
    if (callback && batch->GetCallback()) batch = std::make_shared<AsyncRequestAssets>();
    batch->Add(name, LoadingType::UI);
    // The name arrives as a view that may be gone by the time the batch completes, so the lambda
    // owns a string copy and looks its item up by that. A missing item or an empty prefab leaves
    // the callback uncalled.
    batch->SetCallback([key = std::string(name), callback](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        if (!item || !callback) return;
        if (ObjectTemplatePtr prefab = item->Prefab()) callback(prefab);
    });
    if (batch->State() == RequestState::None) SetLoadRequest(batch);
}

void ResourceLoader::RequestCharaItem(std::string_view name, SceneObjectCallback callback) {
    ObjectTemplatePtr tpl;
    if (!name.empty() && m_itemGenerator->GetLoadedObj(name, tpl)) {
        if (callback) callback(Clone(tpl));
        return;
    }
    // Each request that misses the cache gets a batch of its own, so its callback cannot collide
    // with that of another character item.
    auto batch = std::make_shared<AsyncRequestAssets>();
    batch->Add(name, LoadingType::CharItem);
    batch->SetCallback([key = std::string(name), callback](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        if (!item || !callback) return;
        // The callback receives an instance made for this request, named after the requested key.
        // If no instance can be made it is not called at all, so callers must not count on an
        // answer.
        engine::Ref<engine::SceneObject> clone = item->InstancePrefab();
        if (!clone) return;
        clone->SetName(key);
        callback(clone);
    });
    if (batch->State() == RequestState::None) SetLoadRequest(batch);
}

void ResourceLoader::RequestAudio(std::string_view name, AudioCallback callback) {
    if (name.empty()) return;
    std::shared_ptr<engine::AudioClip> clip;
    // A clip that is already loaded is delivered at once, within this call, and the shared batch
    // stays untouched.
    if (m_audioGenerator->GetLoadedObj(name, clip)) {
        if (callback) callback(clip);
        return;
    }
    m_requestAsset->Add(name, LoadingType::Audio);
    m_requestAsset->SetCallback([key = std::string(name), callback](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        if (!item || !callback) return;
        // The cast gives null when the item's asset is no audio clip, and the callback is then
        // skipped just as for a missing item.
        if (std::shared_ptr<engine::AudioClip> loaded = item->Cast<engine::AudioClip>()) callback(loaded);
    });
    if (m_requestAsset->State() == RequestState::None) SetLoadRequest(m_requestAsset);
}

void ResourceLoader::RequestNoviceTeaching(std::string_view loadName, NoviceTeachingCallback callback) {
    if (loadName.empty()) return;
    // A tutorial part that is already loaded is answered here, before the reset below, so such a
    // request does not disturb one still under way.
    if (AssetHandle part = m_noviceTeachingDataGenerator->GetLoadedPart(loadName)) {
        if (callback) callback(part);
        return;
    }
    // One tutorial request at a time: an earlier one that has not completed is dropped.
    m_requestNovice->Reset(0);
    m_requestNovice->Add(loadName, LoadingType::NoviceTeachingData);
    m_requestNovice->SetCallback([key = std::string(loadName), callback](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(key));
        // The tutorial generator loads only tutorial parts; a part that could
        // not be loaded is answered empty, so the caller can give up on it.
        if (callback) callback(item ? item->asset : AssetHandle());
    });
    // No state check is needed as in the other requests, because the batch has just been reset and
    // refilled for this one part.
    SetLoadRequest(m_requestNovice);
}

// Shared path of RequestHero and RequestBiology, which differ only in the loading type. The name
// is taken by value because a coroutine can outlive the caller's string. An empty name ends the
// routine without queueing anything or calling back.
engine::Routine ResourceLoader::RequestModel(std::string name, LoadingType type, bool waitSingle,
                                             SceneObjectCallback callback) {
    // The local lives in the coroutine frame and keeps the loader alive across the waits below.
    // The loader must be owned by a shared_ptr for this; otherwise shared_from_this throws.
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    if (name.empty()) co_return;
    // Only the first four characters identify the model: "1203_red" is requested, looked up and
    // named as "1203". A shorter name is kept whole. The same id must serve for Add and for the
    // lookup in the callback, or the item would not be found.
    const std::string id = name.substr(0, 4);
    m_requestAsset->Add(id, type);
    if (callback) {
        m_requestAsset->SetCallback([id, callback](IRequestAsset& done) {
            std::shared_ptr<RequestItem> item = done.Item(std::string_view(id));
            if (!item) return;
            engine::Ref<engine::SceneObject> clone = item->InstancePrefab();
            if (!clone) return;
            clone->SetName(id);
            callback(clone);
        });
    }
    if (m_requestAsset->State() == RequestState::None) SetLoadRequest(m_requestAsset);
    // With waitSingle the routine waits on UntilIdle, not on this batch alone. Without it the
    // routine ends after one frame, possibly before the model has arrived, so the callback is the
    // only sign of completion.
    if (waitSingle) co_await UntilIdle();
    else co_await engine::NextFrame{};
}

engine::Routine ResourceLoader::RequestHero(std::string name, bool waitSingle, SceneObjectCallback callback) {
    return RequestModel(std::move(name), LoadingType::Hero, waitSingle, std::move(callback));
}

engine::Routine ResourceLoader::RequestBiology(std::string name, bool waitSingle, SceneObjectCallback callback) {
    return RequestModel(std::move(name), LoadingType::Bio, waitSingle, std::move(callback));
}

// The scene is looked up by name once the batch completes, and the callback gets the result even
// when no scene matched; it must test the scene for validity. Unlike the other routines here, this
// one waits for its own batch and not for UntilIdle.
engine::Routine ResourceLoader::RequestScene(std::string SceneName, bool IsAddtive, SceneCallback callback) {
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(false);
    batch->AddScene(SceneName, IsAddtive);
    if (callback) {
        batch->SetCallback([SceneName, IsAddtive, callback](IRequestAsset&) {
            callback(SceneGenerator::SetActiveScene(SceneName, IsAddtive));
        });
    }
    // The local keeps the batch (a captured copy in the awaited wait would be released twice by g++ 12).
    IAsyncRequestLoad* waiting = batch.get();
    co_await engine::WaitUntil([waiting] { return waiting->IsReady(); });
}

// An empty name queues nothing, yet the routine still waits on UntilIdle before it ends.
engine::Routine ResourceLoader::RequestCharacter(std::string characterName, SceneObjectCallback callback) {
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    if (!characterName.empty()) {
        std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(true);
        batch->AddCharacter(characterName);
        if (callback) {
            // A character item holds the model its generator built (not a clone).
            batch->SetCallback([characterName, callback](IRequestAsset& done) {
                std::shared_ptr<RequestItem> item = done.Item(std::string_view(characterName));
                if (!item) return;
                // The asset is a shared pointer to a reference, so there are two ways to have no
                // model: the cast can give null, or the reference inside can be empty. Both are
                // tested before the model is used.
                std::shared_ptr<engine::Ref<engine::SceneObject>> model =
                    item->Cast<engine::Ref<engine::SceneObject>>();
                if (!model || !*model) return;
                // Root motion is switched on before the callback sees the model. A model without
                // an animator is still delivered.
                if (engine::Ref<engine::Animator> animator = (*model)->GetComponent<engine::Animator>())
                    animator->applyRootMotion = true;
                callback(*model);
            });
        }
    }
    co_await UntilIdle();
}

// Once its batch completes, the callback is called even when the item is missing, with an empty
// handle, so the caller can tell a failed table from one still loading.
engine::Routine ResourceLoader::RequestTable(std::string name, TableCallback callback) {
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(false);
    batch->Add(name, LoadingType::Table);
    batch->SetCallback([name, callback](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(name));
        if (callback) callback(item ? item->asset : AssetHandle());
    });
    co_await UntilIdle();
}

engine::Routine ResourceLoader::RequestLua(LuaCallback callback) {
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(true);
    batch->Add(Ky_LuaBundle, LoadingType::Lua);
    batch->SetCallback([callback](IRequestAsset&) {
        // Both tables are filled by the generator from what it holds, not from the batch item.
        // They are locals of this lambda, so a callback that wants the scripts later must keep its
        // own copy.
        LuaScriptTable scripts;
        LuaScriptTable second;
        LuaGenerator::ProcessLuaFile(scripts, second);
        if (callback) callback(scripts, second);
    });
    co_await UntilIdle();
}

void ResourceLoader::CancelRequestIcon() { m_requestIcon->Reset(0); }

void ResourceLoader::SetBioTexture(engine::Ref<engine::SceneObject> model, std::string_view modelName,
                                   std::string_view variantName) {
    m_biologyGenerator->SetBioTexture(model, modelName, variantName);
}

// ---------------------------------------------------------------- fetches

std::shared_ptr<engine::Sprite> ResourceLoader::FetchIcon(std::string_view name) {
    // The fetch methods answer at once from what a generator already holds and queue no load, so
    // the asset must have been requested beforehand. A sprite that is found but null is logged as
    // a miss as well.
    std::shared_ptr<engine::Sprite> sprite;
    if (!m_iconGenerator->GetLoadedObj(name, sprite) || !sprite) {
        NoFind("FetchIcon", name);
        return nullptr;
    }
    return sprite;
}

engine::Ref<engine::SceneObject> ResourceLoader::FetchUI(std::string_view name) {
    ObjectTemplatePtr tpl;
    if (!m_uiGenerator->GetLoadedObj(name, tpl)) {
        NoFind("FetchUI", name);
        return nullptr;
    }
    return Clone(tpl);
}

// Returns the template itself, not an instance as FetchUI, FetchItem and FetchPrefab do. Callers
// share it and must instantiate it before changing anything.
ObjectTemplatePtr ResourceLoader::FetchHero(std::string_view name) {
    ObjectTemplatePtr tpl;
    if (!m_heroGenerator->GetLoadedObj(name, tpl)) {
        NoFind("FetchHero", name);
        return nullptr;
    }
    return tpl;
}

ObjectTemplatePtr ResourceLoader::FetchBio(std::string_view name) {
    std::string variant;
    float scale = 1.0f;
    // BiologyName returns the id and fills in the variant; the lookup needs both. The scale is
    // filled in too but plays no part here, and a miss is logged under the id, not under the name
    // passed in.
    const std::string id = BiologyName(name, variant, scale);
    ObjectTemplatePtr tpl;
    if (!m_biologyGenerator->GetLoadedObj(id, variant, tpl)) {
        NoFind("FetchBio", id);
        return nullptr;
    }
    return tpl;
}

engine::Ref<engine::SceneObject> ResourceLoader::FetchCharacter(std::string_view name) {
    std::shared_ptr<CharacterGenerator> generator = m_characterGenerator->CreateWithConfigure(name, m_KyCharacterFolder);
    engine::Ref<engine::SceneObject> model;
    if (generator) {
        // The elements must be loaded before Generate builds the model from them. A null generator
        // and an empty model end in the same logged miss.
        generator->LoadConfigCharacterElement();
        model = generator->Generate();
    }
    if (!model) {
        NoFind("FetchCharacter", name);
        return nullptr;
    }
    model->SetName(std::string(name));
    return model;
}

engine::Ref<engine::SceneObject> ResourceLoader::FetchItem(std::string_view name) {
    ObjectTemplatePtr tpl;
    if (!m_itemGenerator->GetLoadedObj(name, tpl)) {
        NoFind("FetchItem", name);
        return nullptr;
    }
    return Clone(tpl);
}

engine::Ref<engine::SceneObject> ResourceLoader::FetchPrefab(std::string_view name) {
    ObjectTemplatePtr tpl;
    if (!m_prefabGenerator->GetLoadedObj(name, tpl)) {
        NoFind("FetchPrefab", name);
        return nullptr;
    }
    return Clone(tpl);
}

ObjectTemplatePtr ResourceLoader::FetchEffect(std::string_view name) {
    ObjectTemplatePtr tpl;
    if (!m_effectGenerator->GetLoadedObj(name, tpl)) {
        NoFind("FetchEffect", name);
        return nullptr;
    }
    return tpl;
}

AssetHandle ResourceLoader::FetchWorldData(std::string_view name) {
    // The caller gets a copy of the cached data, so replacing or releasing its handle leaves the
    // cache entry in place.
    AssetHandle copy = m_sceneWorldDataGenerator->GetLoadedCopy(name);
    if (!copy) NoFind("FetchWorldData", name);
    return copy;
}

std::shared_ptr<IQueryTableInfo> ResourceLoader::FetchTable(std::string_view typeName) {
    std::shared_ptr<IQueryTableInfo> table;
    if (!m_dbGenerator->GetLoadedObj(typeName, table)) {
        NoFind("FetchTable", typeName);
        return nullptr;
    }
    return table;  // null without a log when the loaded asset is no table
}

// A miss is not logged, unlike in most of the other fetches; callers just see the clip as null.
std::shared_ptr<engine::AudioClip> ResourceLoader::FetchAudio(std::string_view name) {
    std::shared_ptr<engine::AudioClip> clip;
    m_audioGenerator->GetLoadedObj(name, clip);
    return clip;
}

std::shared_ptr<CutscenePack> ResourceLoader::FetchCutscenePack(std::string_view name) {
    return m_cutsceneGenerator->GetCutscenePack(name);
}
