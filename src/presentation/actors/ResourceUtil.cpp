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
#include "presentation/actors/ECostumeTabType.h"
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
    if (!loader || !me) return;
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    const std::string style = ModelHelper::ApplyCharacterItemRule(me->CharacterStyle());
    batch->AddCharacter(style);
    for (ECostumeTabType slot : {ECostumeTabType::eCTT_Special, ECostumeTabType::eCTT_Head, ECostumeTabType::eCTT_Back}) {
        const std::string item = CharacterManager::GetCharCloset(static_cast<int>(slot));
        if (!item.empty()) batch->Add(item, LoadingType::CharItem);
    }
    batch->SetCallback([style](IRequestAsset& done) {
        std::shared_ptr<RequestItem> item = done.Item(std::string_view(style));
        if (!item) return;
        if (auto model = item->Cast<engine::Ref<engine::SceneObject>>(); model && *model)
            engine::Object::DestroyImmediate(model->get());
    });
    // The loader's release of its unused resources clears the mark.
    const engine::Delegate<void()> clear(&ClearMainCharMark);
    ResourceLoader::OnReleaseUnUsed().RemoveLast(clear);
    ResourceLoader::OnReleaseUnUsed().Append(clear);
    SetIsLoadMainChar(true);
}
