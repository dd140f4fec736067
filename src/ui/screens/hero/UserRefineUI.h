#pragma once
// TzUI::UserRefineUI: the character refine screen "ui_user_refine". The
// character's buffs sit in four parts (special, head, body, back) of four
// ranks each (CharData::m_FashionBuff[part][rank], 0 = not unlocked); a part
// opens as many ranks as its Parameter (233-236) says, in order. An open rank
// after a rank with a buff is unlocked once for diamonds (Parameters 253-256,
// "UIHandleBuffRefine" 0); refining an unlocked rank costs Parameter 232 and
// has the server roll a candidate (m_RefineBuff, sub-command 1), which apply
// makes the rank's buff (sub-command 2). The first refine of a run asks
// first (text 3022); later ones go after 0.8 s. The diamonds are reported
// spent when the server's player-buff update answering that unlock or
// refine arrives (SpendReports), not with the request.
#include <any>
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/mainmenu/MainMenu.h"

class CharData;

namespace engine {
class Text;
}  // namespace engine

namespace TzUI {

class UserRefineUI : public MainMenu {
public:
    static constexpr int RANKS = 4;
    static constexpr int PARTS = 4;

    // One rank's nodes.
    struct BuffRank {
        engine::Ref<engine::SceneObject> m_RankBuff, m_On;
        engine::Ref<engine::Text> m_BuffText;
        engine::Ref<engine::SceneObject> m_info;
        engine::Ref<engine::Button> m_infoBtn;
        engine::Ref<engine::SceneObject> m_icon_UnRelease, m_click_area_unlock;
    };

    UserRefineUI() = default;
    UserRefineUI(const UserRefineUI&) = default;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void ClickPart(int nPart, bool bChecked);
    void ClickRank(int nRank);
    void InfoClick(int nRank);
    void RefineClick();
    void ApplyClick();
    static void UnlockOk(std::any carrier_obj);
    static void RefineOk(std::any carrier_obj);
    static void ApplyOK(std::any carrier_obj);
    void CallHandleCharacterRefine();

    void UpdateRankUI();
    void SetUIState(int nRank, bool bOn, bool b_area_unlock, bool b_released, bool b_m_info);
    void SetBuffTip();
    static std::string GetBuffTip(int nBuffID);
    void SetBuffChangeTip();

    // The first-refine question is asked again (a new run of the client).
    static void ResetFirstRefineAsk() { ms_AskFirstRefine = true; }
    static bool AskFirstRefine() { return ms_AskFirstRefine; }
    int SelectedPart() const { return m_SelectedPart; }
    int SelectedRank() const { return m_SelectedRank; }

protected:
    void Awake() override;
    void Start() override;

private:
    static UserRefineUI* Screen();
    void Spend(int amount, const char* kind);

    static inline bool ms_AskFirstRefine = true;

    std::shared_ptr<CharData> m_charData;
    int m_SelectedPart = 0;
    int m_SelectedRank = 0;
    std::array<int, PARTS> m_ReleaseRank{};
    std::array<int, RANKS> m_UnlockRankCost{};
    int m_RefineCost = 0;
    std::array<engine::Ref<engine::Toggle>, PARTS> m_ToggleBtns;
    engine::Ref<engine::Text> m_NumDimondText, m_SelectedPartText;
    std::array<BuffRank, RANKS> m_BuffRankObjs;
    engine::Ref<engine::SceneObject> m_RefineArea, m_RefineAreaHint;
    engine::Ref<engine::Text> m_BuffbeforeText, m_BuffAfterText;
    engine::Ref<engine::Button> m_RefineBtn;
    engine::Ref<engine::Text> m_RefineCostDiamondText;
    engine::Ref<engine::SceneObject> m_Apply;
    engine::Ref<engine::Button> m_ApplyBtn;
};

}  // namespace TzUI
