#pragma once
// TzUI::WindowPoint: the notice window "window_point". It lists every pending
// notice of the point manager as a row (ElementPoint: icon, text, go button);
// the go button opens the screen the notice is about through the hub's
// entries (by the point row's link) and marks the notice as seen on the
// server; clear-all marks them all; the hide toggle keeps the window from
// opening by itself until the next daily reset (05:00 server time).
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class PointQueryRow;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementPointData {
public:
    int m_ID = 0;  // the point id
};

class SlotPoint : public IElement {
public:
    SlotPoint() = default;
    SlotPoint(const SlotPoint&) = default;

    int m_ID = 0;
    const PointQueryRow* PointQuery = nullptr;

    void Clear() {
        m_ID = 0;
        PointQuery = nullptr;
    }
    // Looks the id up in the point table; true when found.
    bool SetData() override;
};

class ElementPoint : public SlotPoint {
public:
    ElementPoint() = default;
    ElementPoint(const ElementPoint&) = default;

    engine::Ref<engine::Image> m_HintIcon;   // "area_hint/icon_hint"
    engine::Ref<engine::Text> m_HintText;    // "area_tip/txt_tip"
    engine::Ref<engine::Button> m_BtnGo;     // "btn_go"

    bool SetData() override;
    void SetText();
    void LoadData(ILoadAdapter* loader) override;
    // Opens what the notice is about (by its link) and clears it.
    void ClickGO();

protected:
    void Awake() override;
};

class PointItemTableViewCell : public TableViewCell<ElementPointData> {
public:
    PointItemTableViewCell() = default;
    PointItemTableViewCell(const PointItemTableViewCell&) = default;
    void UpdateContent(ElementPointData itemData) override;
};

class PointItemTableViewController : public TableViewController<ElementPointData> {
public:
    PointItemTableViewController() = default;
    PointItemTableViewController(const PointItemTableViewController&) = default;
    void Init();
    void SetData();
};

class WindowPoint : public WindowUI {
public:
    WindowPoint() = default;
    WindowPoint(const WindowPoint&) = default;

    engine::Ref<PointItemTableViewController> m_Items;
    engine::Ref<engine::Text> m_TxtPointNum;
    engine::Ref<engine::Button> m_BtnClear;
    engine::Ref<engine::Toggle> m_HidePoint;

    void GetChilds() override;
    void Init() override;
    void ClickClear(int type, int id);
    void ClickClearAll();
    void SelectHide(bool isOn);
};

}  // namespace TzUI
