#pragma once
// A request batch under construction: items are added by kind, the batch is
// loaded by the loader's queue, and its completion callback gets the finished
// batch as IRequestAsset.
#include <functional>
#include <memory>
#include <string_view>

#include "assets/LoadingType.h"
#include "assets/RequestItem.h"
#include "ui/framework/UIName.h"

class IRequestAsset;

class IAsyncRequestLoad {
public:
    using Callback = std::function<void(IRequestAsset&)>;

    virtual ~IAsyncRequestLoad() = default;

    // Adds an item, or shares the first item of that name when it has the same
    // kind; an empty name adds nothing and answers null. An item of the same
    // name but another kind is appended as a second item.
    virtual std::shared_ptr<RequestItem> Add(std::string_view name, LoadingType loadingType) = 0;
    virtual void AddUI(TzUI::UIName::EUI eUI) = 0;  // Add(template name of eUI, UI)
    virtual void AddUI(std::string_view name) = 0;  // Add(name, UI)
    virtual void AddIcon(std::string_view name) = 0;      // UIIcon
    virtual void AddItem(std::string_view name) = 0;      // CharItem
    virtual void AddHero(std::string_view name) = 0;      // Hero
    virtual void AddBiology(std::string_view name) = 0;   // Bio
    virtual void AddPrefab(std::string_view name) = 0;    // Prefab
    virtual void AddEffect(std::string_view name) = 0;    // Effect
    virtual void AddAudio(std::string_view name) = 0;     // Audio
    virtual void AddCutscene(std::string_view name) = 0;  // Cutscene
    virtual std::shared_ptr<RequestItem> AddCharacter(std::string_view name) = 0;          // Character
    virtual std::shared_ptr<RequestItem> AddCharacterItem(std::string_view name) = 0;      // CharItem
    virtual std::shared_ptr<RequestItem> AddWordData(std::string_view name) = 0;           // WorldData
    virtual std::shared_ptr<RequestItem> AddNoviceTeachingData(std::string_view name) = 0;  // NoviceTeachingData
    // A new scene item every time (scene items are not shared); appended only
    // when the name is not empty, and answered either way.
    virtual std::shared_ptr<RequestScene> AddScene(std::string_view name, bool isAddtive) = 0;
    // True exactly while the batch is idle (RequestState::None).
    virtual bool IsReady() const = 0;
    // Sets the completion callback (the last one set before completion runs;
    // replacing a set callback by another logs " m_Callback override by: {0} ").
    virtual void SetCallback(Callback callback) = 0;
};
