#pragma once
// TzUI::WindowItem: base of the in-grid item detail panels (the node
// "viewport/content/window_item" of a grid). Hidden when made; then GetChilds
// finds the closing tween "tweener_window_item" at the screen root (when it
// has run back to its start the panel hides and raises eER_WindowItem_Close)
// and binds the close button "btn_close".
//
// Nodes: "txt_name", "txt_tip", the amount slider "slider", the amount text
// "txt_number" (text 2 formatted with the slider value and the owned amount), and the
// step buttons "btn_minus" / "btn_plus" (a press steps by 1, and a press
// held longer than 0.5 s of real time steps again every frame).
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class ItemData;

namespace engine {
class Slider;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class WindowItem : public engine::Component {
public:
    WindowItem() = default;
    WindowItem(const WindowItem&) = default;

    // The slot index in the grid and the item's slot id of the shown item.
    int ID = 0;
    int UID = 0;
    std::shared_ptr<::ItemData> ItemData;

    // Shows the item of that item id and slot id: name, tip, the slider
    // from 0 to the owned amount at 1. A missing item logs
    // "[WindowItem](UID):({0}) get Error." and shows nothing.
    virtual void SetData(int itemID, int iD, int uID);
    // Keeps the slider at 1 or more and writes the amount text (a panel of
    // its own adds to it; every slider change and step runs it).
    virtual void SetNumber();
    void SetMinus(bool down);
    void SetPlus(bool down);
    void SetSlider(int step);
    // Redraws after a change of the item (nothing in the base).
    virtual void Refresh() {}
    // Closes the panel: runs the closing tween back, or hides at once.
    void Close();
    // The slider's value (the amount chosen).
    int Number() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    virtual void GetChilds();
    engine::Ref<engine::Text> Text(const char* path) const;

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<engine::Text> m_TxtTip;
    engine::Ref<engine::Text> m_TxtNumber;
    engine::Ref<engine::UITweener> m_Tweener;

private:
    void OnTweenFinished();
    void Hide();

    int m_Held = 0;  // -1 minus, +1 plus, 0 none
    float m_HeldSince = 0.0f;
    bool m_Made = false;
};

}  // namespace TzUI
