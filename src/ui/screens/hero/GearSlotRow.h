#pragma once
// TzUI::GearSlotRow: the row of a hero's six gear slots at the top of the
// gear screens ("top/area_equip/equip_weapon" .. "equip_accessory02"): the
// four levelled pieces with their icon, level "{0:D2}", level frame and gem
// marker, the two accessories with their icon, and the slot selection
// tweens "tweener_weapon" .. "tweener_accessory02" (disabled when found).
#include <array>
#include <functional>
#include <memory>

#include "data/player/EHeroEquipType.h"
#include "data/player/EItemContainerType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class HeroData;
class ItemData;
class ItemQueryRow;
class ILoadAdapter;

namespace engine {
class Image;
class Text;
class UITweener;
}  // namespace engine

namespace TzUI {

class GearSlotRow {
public:
    static constexpr int kSlots = 6;
    static constexpr int kLevelled = 4;

    // Finds the nodes below `root`; a tap on a slot node (or, with
    // `tapOnIcon`, on its icon) calls `onTap` with its position.
    void Find(engine::SceneObject* root, bool tapOnIcon, std::function<void(EHeroEquipType)> onTap);
    // The slot icons, levels and frames of the hero's gear. An accessory slot
    // without its accessory shows "txt_accessory" with `markEmptyAccessory`,
    // and otherwise no icon.
    void SetEquip(const HeroData& hero, bool markEmptyAccessory, ILoadAdapter* loader);
    // The gem markers of the four pieces: the gem's icon, hidden without one.
    void SetEquipGemData(const HeroData& hero, ILoadAdapter* loader);
    // The selected slot's tween plays forwards, the others backwards.
    void OnTweener(int selected);

    // The item of a slot id in a container of the player's items (null none),
    // and the item table's row of an item id.
    static std::shared_ptr<ItemData> HeldItem(EItemContainerType type, int uid);
    static const ItemQueryRow* ItemRow(int id);

    engine::SceneObject* Slot(int pos) const { return m_Slots[static_cast<std::size_t>(pos)].get(); }
    const engine::Ref<engine::Image>& Icon(int pos) const { return m_Icons[static_cast<std::size_t>(pos)]; }

private:
    std::array<engine::Ref<engine::SceneObject>, kSlots> m_Slots;
    std::array<engine::Ref<engine::Image>, kSlots> m_Icons;
    std::array<engine::Ref<engine::UITweener>, kSlots> m_Tweeners;
    std::array<engine::Ref<engine::SceneObject>, kLevelled> m_Gems;
    std::array<engine::Ref<engine::Text>, kLevelled> m_Levels;
    std::array<engine::Ref<engine::Image>, kLevelled> m_Frames;
};

}  // namespace TzUI
