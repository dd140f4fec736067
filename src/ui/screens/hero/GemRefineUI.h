#pragma once
// TzUI::GemRefineUI: the gem refine screen "ui_gem_refine" of the gem at
// GemUID in the gem container. The player picks one of the gem's four buff
// lines ("bottom/area_buff/buff0N"), refines it for gem dust (parameters
// 41-44 by the gem's level) or, when the dust is short, for diamonds
// (parameter 45), compares the line's buff with the one the server rolled
// ("bottom/area_buffchange/buffbefore", "buffafter") and may accept the new
// one. Each currency is confirmed once per screen (texts 3047, 3048; 3092
// when both are short). The cost line shows the currency that pays the next
// refine; diamonds are reported spent when the server confirms a refine they
// paid. A refused refine or accept gives the buttons back. The info button
// of a line opens "window_info" on its combination text.
#include <array>
#include <memory>

#include "data/tables/EParamIndex.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemData;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class GemRefineUI : public MainMenu {
public:
    enum EGemBuff : int32_t { eGB_One = 0, eGB_Two = 1, eGB_Three = 2, eGB_Four = 3, eGB_Max = 4 };
    enum EGemBuffChange : int32_t { eGBC_Original = 0, eGBC_Change = 1 };

    GemRefineUI() = default;
    GemRefineUI(const GemRefineUI&) = default;

    static constexpr std::array<EParamIndex, eGB_Max> DustIndex = {e41_RefineR1GemDust, e42_RefineR2GemDust,
                                                                    e43_RefineR3GemDust, e44_RefineR4GemDust};
    int GemUID = 0;

    // Loads the screen for the gem at that location and shows it; when
    // `opener` is gone by then, the screen is destroyed instead.
    static void OpenFor(engine::Component* opener, int gemLocation);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetRefineIndex(EGemBuff index);
    void ClickInfoBtn(EGemBuff index);
    void RefineGem();
    void AgreeNewGemBuff();
    void DustReinfeOk();
    void DiamondReinfeOk();
    void ServerNewGemBuff();
    void CallGemRefineBuff();
    // The server refused the refine or the accept: the buttons come back.
    void RefineRefused();

    void SetText();
    void SetBuffTip();
    void SetBuffChangeTip();
    void LoadInfoWindow(EGemBuff index);
    void DoRefine();

    EGemBuff RefineIndex() const { return m_refineIndex; }
    engine::Button* RefineButton() const { return m_BtnRefine.get(); }
    engine::Button* ApplyButton() const { return m_BtnApply.get(); }
    const std::shared_ptr<::ItemData>& Gem() const { return m_itemData; }

protected:
    void Awake() override;

private:
    static GemRefineUI* Screen();
    // The next refine is paid with diamonds (the dust is short).
    bool PaysWithDiamonds() const;

    engine::Ref<engine::Image> m_IconGem;
    std::array<engine::Ref<engine::Toggle>, eGB_Max> m_ToggleStar;
    std::array<engine::Ref<engine::Toggle>, eGB_Max> m_ToggleBuff;
    std::array<engine::Ref<engine::Button>, eGB_Max> m_BtnBuff;
    std::array<engine::Ref<engine::Text>, eGB_Max> m_TextBuff;
    std::array<engine::Ref<engine::Text>, 2> m_TextBuffChange;
    engine::Ref<engine::Text> m_TextDiamond, m_TextDust;
    engine::Ref<engine::SceneObject> m_CostDiamond, m_CostDust;
    engine::Ref<engine::Text> m_TextCostDiamond, m_TextCostDust;
    engine::Ref<engine::Button> m_BtnApply, m_BtnRefine;
    engine::Ref<engine::SceneObject> m_RefineEffect;
    std::shared_ptr<::ItemData> m_itemData;
    EGemBuff m_refineIndex = eGB_One;
    bool m_AcceptPayDust = false;
    bool m_AcceptPayDiamond = false;
    int m_RefineCost = 0;
    int m_RefineDustCost = 0;
    // Diamonds a refine sent has paid, reported once the server confirms it.
    int m_PendingSpent = 0;
};

}  // namespace TzUI
