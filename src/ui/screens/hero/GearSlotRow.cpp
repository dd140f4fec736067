/*
 * Finds the six gear slots below a screen's root once and keeps references to them, so the setters
 * can redraw without searching again. Find must therefore run first; a node it did not find stays
 * empty and is skipped later. SetEquip and SetEquipGemData read the hero's pieces and look items
 * up in the player's containers, while OnTweener only animates the selection. The slot number is
 * the EHeroEquipType value throughout, and numbers below kLevelled are the pieces with level,
 * frame and gem.
 */
#include "ui/screens/hero/GearSlotRow.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/Show.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

// The order has to follow EHeroEquipType, since the index is cast to it, with the four levelled
// pieces ahead of the accessories.
constexpr const char* kSlotNames[GearSlotRow::kSlots][2] = {
    {"equip_weapon", "icon_weapon"},           {"equip_head", "icon_head"},
    {"equip_clothes", "icon_clothes"},         {"equip_hand", "icon_hand"},
    {"equip_accessory01", "icon_accessory01"}, {"equip_accessory02", "icon_accessory02"}};
// The gem numbers do not follow the slot order: clothes, slot 2, use "gem04" and the hand piece,
// slot 3, uses "gem02".
constexpr const char* kGems[GearSlotRow::kLevelled] = {"gem01", "gem03", "gem04", "gem02"};
constexpr const char* kTweeners[GearSlotRow::kSlots] = {"weapon", "head", "clothes", "hand", "accessory01", "accessory02"};

}  // namespace

std::shared_ptr<ItemData> GearSlotRow::HeldItem(EItemContainerType type, int uid) {
    DB* db = DB::instance();
    // Without a player database or its item part the answer is null, the same as holding no item.
    return db != nullptr && db->ItemDB() != nullptr ? db->ItemDB()->GetItem(type, uid) : nullptr;
}

const ItemQueryRow* GearSlotRow::ItemRow(int id) {
    const ItemQueryTable* items = QueryDB::Item();
    return items != nullptr ? items->GetDataByID(id) : nullptr;
}

void GearSlotRow::Find(engine::SceneObject* root, bool tapOnIcon, std::function<void(EHeroEquipType)> onTap) {
    for (int s = 0; s < kSlots; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        const std::string slot = std::string("top/area_equip/") + kSlotNames[s][0];
        m_Slots[k] = root->FindChild(slot);
        engine::Ref<engine::SceneObject> icon = root->FindChild(slot + "/" + kSlotNames[s][1]);
        if (icon) m_Icons[k] = icon->GetComponent<engine::Image>();
        // Only one node per slot gets the handler, either the icon or the whole slot.
        engine::SceneObject* target = tapOnIcon ? icon.get() : m_Slots[k].get();
        if (target != nullptr && onTap)
            if (EventTriggerListener* tap = EventTriggerListener::Get(target)) {
                // Copied into the handler, so each slot reports its own position after the loop
                // has ended.
                const EHeroEquipType pos = static_cast<EHeroEquipType>(s);
                tap->onClick.Append(
                    EventTriggerListener::VoidDelegate::FromCallable([onTap, pos](engine::SceneObject*) { onTap(pos); }));
            }
        // The gem, level and frame arrays have only kLevelled entries, so accessories must not
        // reach them.
        if (s < kLevelled) {
            m_Gems[k] = root->FindChild(slot + "/" + kGems[s]);
            m_Levels[k] = heroview::Find<engine::Text>(root, slot + "/level/num_level");
            m_Frames[k] = heroview::Find<engine::Image>(root, slot + "/frame");
        }
        m_Tweeners[k] = heroview::Find<engine::UITweener>(root, std::string("tweener_") + kTweeners[s]);
        // Kept off so that no selection tween runs before OnTweener enables it.
        if (m_Tweeners[k]) m_Tweeners[k]->SetEnabled(false);
    }
}

void GearSlotRow::SetEquip(const HeroData& hero, bool markEmptyAccessory, ILoadAdapter* loader) {
    for (int s = 0; s < kSlots; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        std::shared_ptr<IEquipData> piece = hero.GetEquip(static_cast<EHeroEquipType>(s));
        // A slot for which the hero returns no piece keeps whatever it showed before.
        if (!piece) continue;
        std::string icon = "txt_accessory";
        // A levelled piece gets its icon from the item table by its ID. An accessory is looked up
        // in the trophy container by LocID, and a negative LocID counts as empty without a lookup.
        if (s < kLevelled) {
            if (const ItemQueryRow* row = ItemRow(piece->ID)) icon = std::string(row->m_Icon.view());
        } else if (std::shared_ptr<ItemData> item =
                       piece->LocID >= 0 ? HeldItem(EItemContainerType::eICT_Trophy, piece->LocID) : nullptr) {
            if (item->m_ItemQueryRow != nullptr) icon = std::string(item->m_ItemQueryRow->m_Icon.view());
        } else if (!markEmptyAccessory) {
            // An emptied slot shows nothing rather than what it wore before.
            if (m_Icons[k]) m_Icons[k]->SetSprite(nullptr);
            continue;
        }
        if (loader != nullptr && m_Icons[k]) loader->RequestIcon(icon, m_Icons[k]);
        // Accessories stop here, as they have no level text or frame.
        if (s >= kLevelled) continue;
        // Levels are padded to two digits, so 7 reads "07".
        if (m_Levels[k]) m_Levels[k]->SetText(engine::Format("{0:D2}", piece->Lv));
        if (loader != nullptr && m_Frames[k]) loader->RequestIcon(Util::GetEquipFrameName(piece->Lv), m_Frames[k]);
    }
}

void GearSlotRow::SetEquipGemData(const HeroData& hero, ILoadAdapter* loader) {
    for (int s = 0; s < kLevelled; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        std::shared_ptr<IEquipData> piece = hero.GetEquip(static_cast<EHeroEquipType>(s));
        const EquipData* equip = piece ? piece->AsEquipData() : nullptr;
        if (equip == nullptr) continue;
        std::shared_ptr<ItemData> gem = HeldItem(EItemContainerType::eICT_Gem, equip->GemLocID);
        // Set on every pass, so a marker disappears again once its gem has been taken out.
        Show(m_Gems[k], gem != nullptr);
        if (gem && gem->m_ItemQueryRow != nullptr && loader != nullptr && m_Gems[k])
            if (engine::Ref<engine::Image> image = m_Gems[k]->GetComponent<engine::Image>())
                loader->RequestIcon(gem->m_ItemQueryRow->m_Icon.view(), image);
    }
}

void GearSlotRow::OnTweener(int selected) {
    for (int s = 0; s < kSlots; ++s) {
        engine::UITweener* tween = m_Tweeners[static_cast<std::size_t>(s)].get();
        if (tween == nullptr) continue;
        tween->SetEnabled(true);
        // A number that matches no slot, such as -1, plays all six backwards and so clears the
        // selection.
        tween->Play(s == selected);
    }
}

}  // namespace TzUI
