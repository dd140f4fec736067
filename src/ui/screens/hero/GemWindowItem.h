#pragma once
// TzUI::GemWindowItem: the gem bag's panel under a pressed gem: its name
// ("txt_title") and tip ("txt_tip"), its four buff lines ("buff0N" with
// "buff0N/txt_buff0N"), the wearer's avatar ("area_equip") and the actions.
// In the free bag: refine (the refine screen), remove (text 112) for a worn
// gem or use (text 111: the hero roster and text 3156) for a loose one, and
// lock. In the inlay bag: inlay into the bag's piece, or remove for a worn
// gem, and lock. Crush ("btn_decompose") shows for a gem neither locked nor
// worn, in both bags, and asks first (text 3044; text 3046 when the dust
// would pass parameter 73).
#include <any>
#include <array>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/WindowItem.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class GemUI;

class GemWindowItem : public WindowItem {
public:
    static constexpr int kBuffLines = 4;

    GemWindowItem() = default;
    GemWindowItem(const GemWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void Refresh() override;
    // The panel's gem is worn and the piece at its GemEmbed location exists.
    bool CheckGemEquip() const;

    void ClickDecomposeBtn();
    void ClickRefineBtn();
    void ClickRemoveBtn();
    void ClickInlayBtn();
    void ClickLockBtn();

    engine::SceneObject* Button(const char* name) const;
    GemUI* Owner() const;

protected:
    void GetChilds() override;

private:
    static void GoDecompose(std::any carrier);
    std::shared_ptr<::ItemData> Gem() const;
    std::shared_ptr<::ItemData> HoldingPiece() const;
    int ItemId() const;

    engine::Ref<engine::SceneObject> m_BtnDecompose, m_BtnRefine, m_BtnRemove, m_BtnInlay, m_BtnLock;
    engine::Ref<engine::Text> m_TxtRemove;
    engine::Ref<engine::SceneObject> m_AreaEquip;
    engine::Ref<engine::Image> m_IconAvatar, m_ClassImage, m_ClassFrame;
    std::array<engine::Ref<engine::Text>, kBuffLines> m_TextBuff;
    std::array<engine::Ref<engine::SceneObject>, kBuffLines> m_BuffBars;
    engine::Ref<GemUI> m_GemUI;
};

}  // namespace TzUI
