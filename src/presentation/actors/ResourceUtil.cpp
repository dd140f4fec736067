/*
 * The player's own model is requested ahead of time and later put together on an actor.
 * LoadMainChar and CreateChar derive the style from the same character data through the same item
 * rule and walk the same slot list, so the second step looks up what the first one asked for as
 * long as the costume has not changed in between. One shared flag keeps a repeated request from
 * being queued, and the loader's release event clears it.
 */
#include "presentation/actors/ResourceUtil.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/IRequestAsset.h"
#include "assets/ResourceLoader.h"
#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/CharacterItem.h"
#include "presentation/actors/ECostumeTabType.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/ModelHelper.h"

namespace {

struct MainCharState {
    bool loaded = false;
};

void ClearMainCharMark() { Resettable<MainCharState>::Get().loaded = false; }

}  // namespace

bool ResourceUtil::IsLoadMainChar() { return Resettable<MainCharState>::Get().loaded; }

void ResourceUtil::SetIsLoadMainChar(bool value) { Resettable<MainCharState>::Get().loaded = value; }

void ResourceUtil::LoadMainChar() {
    if (IsLoadMainChar()) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // The mark is still unset on this path, so a later call tries again once the loader and the
    // character data exist.
    if (!loader || !me) return;
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    const std::string style = ModelHelper::ApplyCharacterItemRule(me->CharacterStyle());
    batch->AddCharacter(style);
    for (ECostumeTabType slot : kWornItemSlots) {
        const std::string item = CharacterManager::GetCharCloset(static_cast<int>(slot));
        if (!item.empty()) batch->Add(item, LoadingType::CharItem);
    }
    // The style is captured by value because the callback may run after this function has
    // returned; it is also the key the character was added under.
    batch->SetCallback([style](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(style));
        if (!item) return;
        // Two tests are needed: the cast gives a null pointer for another type, and the Ref it
        // points to may itself be empty.
        if (auto model = item->Cast<engine::Ref<engine::SceneObject>>(); model && *model)
            engine::Object::DestroyImmediate(model->get());
    });
    // The loader's release of its unused resources clears the mark.
    const engine::Delegate<void()> clear(&ClearMainCharMark);
    // Removing the handler before appending it keeps repeated requests from piling up copies of it
    // on the event.
    ResourceLoader::OnReleaseUnUsed().RemoveLast(clear);
    ResourceLoader::OnReleaseUnUsed().Append(clear);
    // The mark means requested, not finished, which is why CreateChar tests the model itself
    // instead of this flag.
    SetIsLoadMainChar(true);
}

bool ResourceUtil::CreateChar(IActor* charIA) {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!charIA || !me) return false;
    const std::string style = ModelHelper::ApplyCharacterItemRule(me->CharacterStyle());
    engine::Ref<engine::SceneObject> model = charIA->GetCharActor(style);
    if (!model) return false;
    model->SetActive(true);
    engine::Ref<engine::Animator> animator = model->GetComponentInChildren<engine::Animator>();
    // Items are bound and SetCharActorData is called only for a model that has an animator.
    if (!animator) return false;
    animator->SetEnabled(true);
    animator->applyRootMotion = true;
    if (engine::Ref<engine::SkinnedMeshRenderer> skin = model->GetComponentInChildren<engine::SkinnedMeshRenderer>())
        skin->SetUpdateWhenOffscreen(true);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    for (ECostumeTabType slot : kWornItemSlots) {
        const std::string name = CharacterManager::GetCharCloset(static_cast<int>(slot));
        if (name.empty()) continue;
        // A missing loader gives an empty Ref and the build goes on; the item test after the bind
        // keeps Destroy from being handed null.
        engine::Ref<engine::SceneObject> item = loader ? loader->FetchItem(name) : engine::Ref<engine::SceneObject>();
        // A copy that finds no dummy would be left standing loose in the scene.
        if (!CharacterItem::BindCharacter(model.get(), item.get(), name) && item) engine::Object::Destroy(item.get());
    }
    // Comes after the loop so that the worn items have been handled before the actor takes over
    // the model.
    charIA->SetCharActorData();
    return true;
}
