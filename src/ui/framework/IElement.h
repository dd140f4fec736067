#pragma once
// TzUI::IElement: base of the list element views. Init runs SetData and, when
// that succeeds, LoadData with the given loader (the common loader when none).
#include "engine/Component.h"
#include "ui/framework/IUI.h"

class ILoadAdapter;

namespace TzUI {

class IElement : public engine::Component, public IUI {
public:
    IElement() = default;
    IElement(const IElement&) = default;

    engine::Transform* GetTransform() override { return transform(); }

    // SetData; when it fails, logs "IEement SetData Error." and answers false;
    // otherwise LoadData and true.
    virtual bool Init(ILoadAdapter* loader);
    // Fills the element from its data (true by default).
    virtual bool SetData() { return true; }
    // Requests the element's icons and templates; the base only checks that
    // the element's object still exists ("gameObject null." when it does not).
    virtual void LoadData(ILoadAdapter* loader);
};

}  // namespace TzUI
