#pragma once
// TzUI::SlotAbyss / ElementAbyss: one layer of the abyss carousel. The
// element's own image shows the layer picture; it holds five floors made
// from the floor template on first use (scaled by parameter 136), places
// node i of the layer on floor i and hides the floors the layer has no node
// for. Releasing the pointer on a floor selects its stage on the abyss
// screen.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/screens/social/NodeMapData.h"

namespace engine {
class Image;
}

namespace TzUI {

class ElementFloor;

// The carousel's record of one layer: the floor template and the layer.
struct ElementAbyssData {
    engine::Ref<engine::SceneObject> m_ElementAbyssPrefab;
    LayerMapData m_LayerMapData;
};

class SlotAbyss : public IElement {
public:
    SlotAbyss() = default;
    SlotAbyss(const SlotAbyss& other) : IElement(other) {}

    LayerMapData m_LayerMapData;
    engine::Ref<engine::SceneObject> m_ElementAbyssPrefab;

    // True when the layer id is at least 1 and a floor template is set.
    bool SetData() override;
};

class ElementAbyss : public SlotAbyss {
public:
    static constexpr int kFloors = 5;

    ElementAbyss() = default;
    // A copied layer makes its own floors.
    ElementAbyss(const ElementAbyss& other) : SlotAbyss(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // Each floor's look by the selected stage.
    void SetState(int sceneID);
    // A floor released: its stage becomes the abyss screen's selected stage.
    void ClickUpSceneButton(engine::SceneObject* floor);

    const std::vector<engine::Ref<ElementFloor>>& Floors() const { return m_sceneGameObj; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_MapImage;
    float m_stageDefaultSize = 1.0f;
    std::vector<engine::Ref<ElementFloor>> m_sceneGameObj;
};

}  // namespace TzUI
