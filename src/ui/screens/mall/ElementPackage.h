#pragma once
// The carousel pages of the package windows and of the accumulated purchase
// window, each a list element that finds its nodes when it is created:
// - ElementPackage01 (limited bags), ElementPackage02 / 05 (general and
//   continuous bags), ElementPackage03 (growing bags): the offer's picture,
//   its time left, its price in gold, gems or cash; 01 also its sold-out tag,
//   product icon (a press shows the offer's tip), name and hint.
// - ElementPackage04: a monthly card group's days left, picture and hint.
// - ElementPageCount: a deposit campaign's picture, time left, the amount
//   accumulated in gems or cash, and its tip.
#include <string>

#include "engine/Ref.h"
#include "ui/screens/mall/SlotPackage.h"

class ILoadAdapter;

namespace engine {
class Text;
}

namespace TzUI {

// The shared offer page; its kind gives the node paths.
class ElementPackage : public SlotPackage {
public:
    ElementPackage() = default;
    ElementPackage(const ElementPackage&) = default;

    PageParts m_Parts;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetTimeLeftString();
    void Awake() override;

protected:
    virtual const PagePaths& Paths() const = 0;
    // What a kind adds to SetData and LoadData (the limited bag's extras).
    virtual void SetExtra() {}
    virtual void LoadExtra(ILoadAdapter* loader) { (void)loader; }

    TimeLeftTicker m_Ticker;
};

class ElementPackage01 : public ElementPackage {
public:
    ElementPackage01() = default;
    ElementPackage01(const ElementPackage01&) = default;

    engine::Ref<engine::SceneObject> m_ObjTag;
    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::Text> m_TxtItem, m_TxtItemHint;

    void Awake() override;
    // The product icon's press: the tip of the offer shown now.
    void ClickItem();

protected:
    const PagePaths& Paths() const override;
    void SetExtra() override;
    void LoadExtra(ILoadAdapter* loader) override;
};

class ElementPackage02 : public ElementPackage {
public:
    ElementPackage02() = default;
    ElementPackage02(const ElementPackage02&) = default;

protected:
    const PagePaths& Paths() const override;
};

class ElementPackage05 : public ElementPackage02 {
public:
    ElementPackage05() = default;
    ElementPackage05(const ElementPackage05&) = default;
};

class ElementPackage03 : public ElementPackage {
public:
    ElementPackage03() = default;
    ElementPackage03(const ElementPackage03&) = default;

protected:
    const PagePaths& Paths() const override;
};

class ElementPackage04 : public SlotPackage {
public:
    ElementPackage04() = default;
    ElementPackage04(const ElementPackage04&) = default;

    engine::Ref<engine::Text> m_NumDays, m_TxtHint;
    engine::Ref<engine::Image> m_ImgMain;

    void Awake() override;
    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // Days left of the group: whole days, a rest of more than 3 s counting one more.
    int GetNowDays() const;
};

class ElementPageCount : public SlotPageCount {
public:
    ElementPageCount() = default;
    ElementPageCount(const ElementPageCount&) = default;

    PageParts m_Parts;
    engine::Ref<engine::Text> m_ActTip;

    void Awake() override;
    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void SetTimeLeftString();

private:
    TimeLeftTicker m_Ticker;
};

}  // namespace TzUI
