#pragma once
// TzUI::HeroAccessoryUI: the screen "ui_hero_accessory" of one of a hero's
// two worn accessories (HeroEquipPos 4 or 5), on the hub's menu bar (back
// button only). The top shows the hero's six gear slots as the gear screen
// does; below, the accessory's name, the fixed explanation, its tip and its
// buff, with change (the accessory bag on this slot) and compose (the
// composer for this accessory, enabled below the accessory's top level).
// A piece's slot goes to the gear screen; the other accessory slot shows
// that accessory, or opens the bag when it is empty. The slot the screen
// showed before (at first the one it opened on) is remembered: coming back
// from the bag without wearing anything shows it again.
#include "data/player/EHeroEquipType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/GearSlotRow.h"
#include "ui/screens/hero/RedPoint.h"
#include "ui/screens/mainmenu/MainMenu.h"

#include <memory>

class HeroData;
class IEquipData;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class HeroAccessoryUI : public MainMenu {
public:
    static constexpr int DF_ALL_EQUIP_AMOUNT = 6;
    static constexpr int DF_LV_EQUIP_AMOUNT = 4;

    HeroAccessoryUI() = default;
    HeroAccessoryUI(const HeroAccessoryUI&) = default;

    int HeroID = 0;
    EHeroEquipType HeroEquipPos = eHET_TrophyLeft;

    // Loads the screen, sets the hero and the slot and shows it; when the
    // opener is gone by then, the screen is destroyed instead.
    static void OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    // Draws the slot row, the gem markers and the accessory again.
    void SetData();
    // The record to show: the one at HeroEquipPos when it holds an
    // accessory, else (HeroEquipPos set back) the one of the slot shown before.
    std::shared_ptr<IEquipData> GetEquip();

    void ClickEquip(EHeroEquipType equipPos);
    void ClickTrophy(EHeroEquipType equipPos);
    void ClickChange();
    void ClickCompose();

    EHeroEquipType PreviousPos() const { return m_preHeroEquipPos; }
    engine::Button* ComposeButton() const { return m_btnCompose.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetNowEquipData();
    void ClearAccessoryData();
    void OpenBag(EHeroEquipType pos, bool remember);

    EHeroEquipType m_preHeroEquipPos = eHET_Weapon;
    std::shared_ptr<HeroData> m_heroData;
    RedPoint m_redPoint;
    GearSlotRow m_SlotRow;
    engine::Ref<engine::Image> m_NowIconEquip;
    engine::Ref<engine::Text> m_TextName, m_TextExplanation, m_TextType, m_TextTipTip, m_TextTipBuff;
    engine::Ref<engine::Button> m_btnChange, m_btnCompose;
};

}  // namespace TzUI
