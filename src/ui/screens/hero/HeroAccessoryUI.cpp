/*
 * Shows one accessory slot of a hero and leads from it to the gear screen, the accessory bag and
 * the composer. Init looks up the hero by HeroID, and SetData draws the slot row and then the
 * accessory at HeroEquipPos. Taps and the bag move HeroEquipPos and keep the earlier slot in
 * m_preHeroEquipPos, to which GetEquip falls back when the current slot is empty. HeroID and
 * HeroEquipPos must therefore be set before Init runs, as OpenFor does.
 */
#include "ui/screens/hero/HeroAccessoryUI.h"

#include <string>

#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/hero/AccessoryComposeUI.h"
#include "ui/screens/hero/AccessoryUI.h"
#include "ui/screens/hero/HeroEquipUI.h"
#include "ui/screens/hero/HeroViewUtil.h"

namespace TzUI {

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void HeroAccessoryUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_SlotRow.Find(root, true, [this](EHeroEquipType pos) {
        // Relies on the enum order: positions below eHET_TrophyLeft are gear pieces, the rest
        // accessories.
        if (pos < eHET_TrophyLeft) ClickEquip(pos);
        else ClickTrophy(pos);
    });
    m_NowIconEquip = heroview::Find<engine::Image>(root, "top/area_icon");
    m_TextName = heroview::Find<engine::Text>(root, "top/txt_name");
    m_TextExplanation = heroview::Find<engine::Text>(root, "bottom/area_explantion/txt_explantion");
    m_TextType = heroview::Find<engine::Text>(root, "bottom/area_buff/txt_type");
    m_TextTipTip = heroview::Find<engine::Text>(root, "bottom/area_buff/txt_tip");
    m_TextTipBuff = heroview::Find<engine::Text>(root, "bottom/area_buff/txt_buff");
    m_btnChange = heroview::Find<engine::Button>(root, "bottom/btn_change");
    m_btnCompose = heroview::Find<engine::Button>(root, "bottom/btn_compose");
    if (m_btnChange)
        m_btnChange->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroAccessoryUI::ClickChange));
    if (m_btnCompose)
        m_btnCompose->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &HeroAccessoryUI::ClickCompose));
    // Covers slots 0 to 3, the gear pieces; the accessory slots 4 and 5 get no level-up marker.
    for (int s = 0; s < DF_LV_EQUIP_AMOUNT; ++s)
        m_redPoint.AddRedPoint(RedPoint::ERedPointType::EquipLevelUp, m_SlotRow.Slot(s));
    SetMenuShow(false, false, false, true, false);
}

bool HeroAccessoryUI::Init(IRequestAsset&) {
    // The hub's own set-up is not this screen's (see HeroEquipUI::Init).
    HeroDB* heroes = CharacterManager::GetHeroDB();
    m_heroData = heroes != nullptr ? heroes->GetHeroDataByID(HeroID) : nullptr;
    // Refuses to open for an unknown hero or a slot without a record. A record with LocID 0, an
    // empty slot, still passes and is handled by SetNowEquipData.
    if (!m_heroData || !m_heroData->GetEquip(HeroEquipPos)) return false;
    // Coming back from the bag without wearing anything shows the slot the
    // screen opened on.
    m_preHeroEquipPos = HeroEquipPos;
    SetData();
    return true;
}

// The row is drawn first because SetNowEquipData takes the large icon's sprite from it.
void HeroAccessoryUI::SetData() {
    if (!m_heroData) return;
    m_SlotRow.SetEquip(*m_heroData, true, IALoader);
    m_SlotRow.SetEquipGemData(*m_heroData, IALoader);
    SetNowEquipData();
}

void HeroAccessoryUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        // Coming back and changed data both need a full redraw, since the bag may have altered
        // what the slot holds. A power change is merely passed on as an event.
        case ERefresh::eER_BackRefresh:
        case ERefresh::eER_HeroAccessory_ChangeData: SetData(); break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

// Not a plain getter: it can move HeroEquipPos. Showing slot 4 and tapping an empty slot 5 opens
// the bag with 5 current and 4 remembered; if nothing is worn, LocID stays 0 and this sets the
// slot back to 4. The fallback may be empty too, so callers still check LocID.
std::shared_ptr<IEquipData> HeroAccessoryUI::GetEquip() {
    if (!m_heroData) return nullptr;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(HeroEquipPos);
    if (piece && piece->LocID > 0) return piece;
    HeroEquipPos = m_preHeroEquipPos;
    return m_heroData->GetEquip(HeroEquipPos);
}

// Leaves the explanation label alone, as its text is the same for any accessory. Compose stays off
// until SetNowEquipData has found an item below its top level.
void HeroAccessoryUI::ClearAccessoryData() {
    ShowOf(m_NowIconEquip, false);
    for (const engine::Ref<engine::Text>& t : {m_TextName, m_TextType, m_TextTipTip, m_TextTipBuff}) SetLabel(t, "");
    if (m_btnCompose) m_btnCompose->SetInteractable(false);
}

void HeroAccessoryUI::SetNowEquipData() {
    // Cleared first, so each early return below leaves an empty display and not the previous
    // accessory.
    ClearAccessoryData();
    std::shared_ptr<IEquipData> piece = GetEquip();
    if (!piece || piece->LocID < 1) return;
    std::shared_ptr<ItemData> item = GearSlotRow::HeldItem(EItemContainerType::eICT_Trophy, piece->LocID);
    const ItemQueryRow* row = item ? item->m_ItemQueryRow : nullptr;
    if (row == nullptr) return;
    if (m_NowIconEquip) {
        ShowOf(m_NowIconEquip, true);
        if (const engine::Ref<engine::Image>& icon = m_SlotRow.Icon(HeroEquipPos)) m_NowIconEquip->SetSprite(icon->sprite());
    }
    SetLabel(m_TextName, std::string(row->m_Name.view()));
    SetLabel(m_TextExplanation, Util::GetTextIndex(eTI_145_TrophyHelpTxt));
    SetLabel(m_TextType, "");
    SetLabel(m_TextTipTip, std::string(row->m_Tip.view()));
    // The test for an empty list must come before index 0 is read. Without a buff the label stays
    // blank from the clearing above.
    if (row->m_BuffAddID > 0 && !item->Buff().empty()) {
        const BuffQueryTable* buffs = QueryDB::Buff();
        if (const BuffQueryRow* buff = buffs != nullptr ? buffs->GetDataByID(item->Buff()[0]) : nullptr)
            SetLabel(m_TextTipBuff, std::string(buff->m_Tip.view()));
    }
    engine::Log::Warning("accessoryItemData.LV " + std::to_string(item->LV));
    engine::Log::Warning("accessoryItemData Max Lv " + std::to_string(row->m_ExtVar2));
    // m_ExtVar2 is the accessory's top level: LV 4 of 5 enables compose, 5 of 5 does not.
    if (m_btnCompose) m_btnCompose->SetInteractable(item->LV < row->m_ExtVar2);
    // Uses HeroEquipPos after GetEquip has run, so the animated slot is the one really shown, even
    // after a fallback.
    m_SlotRow.OnTweener(HeroEquipPos);
}

void HeroAccessoryUI::OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos) {
    // The hero and slot are captured by value because the callback runs when the screen is there,
    // not during this call.
    heroview::OpenScreenFor<HeroAccessoryUI>(opener, UIName::EUI::ui_hero_accessory, [heroID, pos](HeroAccessoryUI& screen) {
        screen.HeroID = heroID;
        screen.HeroEquipPos = pos;
    });
}

void HeroAccessoryUI::ClickEquip(EHeroEquipType equipPos) { HeroEquipUI::OpenFor(this, HeroID, equipPos); }

// An empty slot opens the bag, the slot already shown does nothing, and another filled slot
// becomes current. The last case redraws just the accessory part, since the row itself has not
// changed.
void HeroAccessoryUI::ClickTrophy(EHeroEquipType equipPos) {
    if (!m_heroData) return;
    std::shared_ptr<IEquipData> piece = m_heroData->GetEquip(equipPos);
    if (!piece || piece->LocID < 1) {
        OpenBag(equipPos, true);
        return;
    }
    if (equipPos == HeroEquipPos) return;
    m_preHeroEquipPos = HeroEquipPos;
    HeroEquipPos = equipPos;
    SetNowEquipData();
}

// The bag opens for the slot already shown, so the remembered slot must stay as it is.
void HeroAccessoryUI::ClickChange() { OpenBag(HeroEquipPos, false); }

void HeroAccessoryUI::OpenBag(EHeroEquipType pos, bool remember) {
    // Removes a bag that is still open before a new one is loaded.
    MainUI::DestroyUI(UIName::EUI::ui_accessory);
    engine::Ref<HeroAccessoryUI> self(this);
    const int heroID = HeroID;
    MainUI::LoadUI<AccessoryUI>(UIName::EUI::ui_accessory, false, [self, heroID, pos, remember](AccessoryUI* screen) {
        if (screen == nullptr) return;
        // The load may finish after this screen is gone; the Ref then tests false and the new bag
        // is destroyed, as nobody is left to use it.
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        // The slots move only once the bag has loaded, so a failed load leaves the display's state
        // untouched. The old slot has to be saved before it is overwritten.
        if (remember) {
            self->m_preHeroEquipPos = self->HeroEquipPos;
            self->HeroEquipPos = pos;
        }
        screen->HeroID = heroID;
        screen->HeroEquipPos = pos;
        MainUI::SetUI(screen);
    });
}

void HeroAccessoryUI::ClickCompose() {
    MainUI::DestroyUI(UIName::EUI::ui_accessory);
    // Reads the record directly and not through GetEquip, which could switch the slot as a side
    // effect.
    std::shared_ptr<IEquipData> piece = m_heroData ? m_heroData->GetEquip(HeroEquipPos) : nullptr;
    if (!piece || piece->LocID < 1) return;
    AccessoryComposeUI::OpenFor(this, piece->LocID);
}

void HeroAccessoryUI::Update() {
    MainMenu::Update();
    // The condition is checked again on each update, so the markers follow changes without a
    // Refresh.
    m_redPoint.Show(RedPoint::ERedPointType::EquipLevelUp,
                    RedPoint::CheckRedPoint(RedPoint::ERedPointType::EquipLevelUp, nullptr));
}

}  // namespace TzUI
