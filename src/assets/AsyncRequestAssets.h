/*
 * Offers one named method per asset kind on top of a common Add, so that callers need not choose a
 * LoadingType themselves. The methods pass the name on unchanged, and Add decides whether an
 * existing item is shared or a new one appended. The items and the callback live in
 * RequestAssetBase, while IAsyncRequestLoad is the interface that callers fill the batch through.
 */
#pragma once
// The general request batch: items of any kind, shared by name and kind.
#include <memory>
#include <string_view>

#include "assets/RequestAssetBase.h"

class AsyncRequestAssets : public RequestAssetBase, public IAsyncRequestLoad {
public:
    using Callback = RequestAssetBase::Callback;
    AsyncRequestAssets() = default;
    // A batch holding one item and the callback.
    AsyncRequestAssets(std::string_view name, LoadingType type, Callback callback);

    // Clears the callback and removes every item, whatever startIndex is.
    void Reset(int startIndex) override;

    // ---- IAsyncRequestLoad ----
    std::shared_ptr<RequestItem> Add(std::string_view name, LoadingType loadingType) override;
    // Turns the enum into its name first, so both AddUI forms reach the same item for the same
    // window.
    void AddUI(TzUI::UIName::EUI eUI) override;
    void AddUI(std::string_view name) override { Add(name, LoadingType::UI); }
    void AddIcon(std::string_view name) override { Add(name, LoadingType::UIIcon); }
    // Uses the same kind as AddCharacterItem; a name given to both yields one shared item. The
    // difference is that this form does not hand the item back.
    void AddItem(std::string_view name) override { Add(name, LoadingType::CharItem); }
    void AddHero(std::string_view name) override { Add(name, LoadingType::Hero); }
    void AddBiology(std::string_view name) override { Add(name, LoadingType::Bio); }
    void AddPrefab(std::string_view name) override { Add(name, LoadingType::Prefab); }
    void AddEffect(std::string_view name) override { Add(name, LoadingType::Effect); }
    void AddAudio(std::string_view name) override { Add(name, LoadingType::Audio); }
    void AddCutscene(std::string_view name) override { Add(name, LoadingType::Cutscene); }
    std::shared_ptr<RequestItem> AddCharacter(std::string_view name) override { return Add(name, LoadingType::Character); }
    std::shared_ptr<RequestItem> AddCharacterItem(std::string_view name) override {
        return Add(name, LoadingType::CharItem);
    }
    std::shared_ptr<RequestItem> AddWordData(std::string_view name) override { return Add(name, LoadingType::WorldData); }
    std::shared_ptr<RequestItem> AddNoviceTeachingData(std::string_view name) override {
        return Add(name, LoadingType::NoviceTeachingData);
    }
    std::shared_ptr<RequestScene> AddScene(std::string_view name, bool isAddtive) override;
    // The interface and the base both offer readiness and the callback; these two overrides tie
    // the interface's calls to the base's single state.
    bool IsReady() const override { return RequestAssetBase::IsReady(); }
    void SetCallback(Callback callback) override { RequestAssetBase::SetCallback(std::move(callback)); }
};
