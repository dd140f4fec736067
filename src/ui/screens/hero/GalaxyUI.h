#pragma once
// TzUI::GalaxyUI: the astrolabe screen "ui_galaxy". A hero has four
// astrolabes (tank, melee, ranger, healer pages) of ten stars; star s of
// page a is the hero astrolabe row a * 10 + s + 1, costs up to five kinds of
// star stones (the star-stone container) and adds fixed amounts to the
// hero's base attributes. Stars are lit in order. The screen shows the
// hero's name, job and model, its five attribute sums, the selected star's
// cost and (while unlit) the attributes it would bring, and the upgrade
// button, which sends "UIHeroAstrolabe"(hero, star id) only for the next
// star and only while the stones are held. The item reply 30 lights the star
// through SublimateSuccess (IHeroScreens, wired by the shell).
//
// AstrolabeInfo: one page, its ten StarInfo, its selection (-1 none) and the
// effects its lighting spawned. StarInfo: a star node, its lit toggle (shown
// only, not pressed), its tip and arrow position; a tap selects it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/hero/WindowElement.h"
#include "ui/screens/mainmenu/MainMenu.h"

class HeroAstrolabeRow;
class HeroData;
class ModelHelper;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class AstrolabeInfo;

class StarInfo {
public:
    StarInfo(AstrolabeInfo* parentBoard, engine::SceneObject* starTs, int index);

    // Switches the lit toggle on; with the effect, spawns the opening effect
    // on the star and answers its instance id (0 when none).
    int SetOn(bool showEffect);
    bool IsOn() const { return m_toggleStar && m_toggleStar->isOn(); }

    engine::Ref<engine::SceneObject> m_tsStar;
    engine::Ref<engine::Toggle> m_toggleStar;
    engine::Ref<engine::Text> m_textTip;
    AstrolabeInfo* m_parentBoard = nullptr;
    engine::Ref<engine::SceneObject> m_tsArrowPos;
    int m_index = 0;
};

class AstrolabeInfo {
public:
    using Refresh = std::function<void(bool)>;

    AstrolabeInfo(engine::SceneObject* pageTs, Refresh refresh);

    int SelectedStar() const { return m_selectedStar; }
    void SetSelectedStar(int value) { m_selectedStar = value; }
    // Selection cleared, then the screen refreshed with auto-select.
    void Reset();
    void SelectWithRefresh(int index, bool autoSelectAvailable);
    void SetStarOn(int index, bool showOpenEffect);
    // Raises "REMOVE_EFFECT_BY_ID" for every effect the page spawned.
    void ReleaseEffects();

    StarInfo* Star(int index);

    engine::Ref<engine::SceneObject> m_tsPage;
    std::vector<std::shared_ptr<StarInfo>> m_starInfo;
    Refresh m_refresh;
    std::vector<int> m_effectInstanceIDs;

private:
    int m_selectedStar = -1;
};

class GalaxyUI : public MainMenu {
public:
    static constexpr int INVALID_INDEX = -1;
    static constexpr int ASTROLABE_AMOUNT = 4;
    static constexpr int STAR_AMOUNT = 10;
    static constexpr int ATTRIBUTE_AMOUNT = 5;
    static constexpr int DEMAND_AMOUNT = 5;
    static constexpr int ARROW_IMG_AMOUNT = 10;
    static constexpr const char* STAR_OPEN_EFFECT = "s70023";

    GalaxyUI();
    GalaxyUI(const GalaxyUI&) = default;

    // The hero shown, set by the opener.
    std::shared_ptr<::HeroData> HeroData;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void RefreshDynamicData(bool autoSelectAvailble);
    void ResetUIElements();
    void RefreshGainAttr(const HeroAstrolabeRow* row);
    bool DemandElements(const HeroAstrolabeRow* row);
    void ButtonEventElementWindow();
    void ButtonEventSublimate();
    void SublimateSuccess(int starID);
    static int GetStarID(int astrolabeIndex, int starIndex) { return astrolabeIndex * 10 + starIndex + 1; }

    int SelectedAstrolabe() const { return m_selectedAstrolabe; }
    void SelectAstrolabe(int page);
    AstrolabeInfo* Page(int index) const;
    engine::Button* SublimateButton() const { return m_btnSublimate.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<std::string, 4> m_jobType{"tank", "melee", "ranger", "healer"};
    engine::Ref<engine::Text> m_textTitle, m_textRole;
    engine::Ref<engine::Image> m_imgRole;
    std::vector<DemandElement> m_demandElements;
    std::vector<engine::Ref<engine::Text>> m_sumAttrValues, m_gainAttrValues;
    std::vector<std::shared_ptr<AstrolabeInfo>> m_goPages;
    std::vector<engine::Ref<engine::Toggle>> m_togglePages;
    engine::Ref<engine::Button> m_btnElementWindow, m_btnSublimate;
    engine::Ref<engine::SceneObject> m_goArrow;
    engine::Ref<engine::SceneObject> m_tsHeroModel;
    std::shared_ptr<ModelHelper> m_modelHelper;
    ObjectTemplatePtr m_arrowPrefab;
    int m_selectedAstrolabe = 0;
};

}  // namespace TzUI
