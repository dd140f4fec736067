#pragma once
// What the receivers ask of the hero screens, reached through
// Service<IHeroScreens>. Each call acts only on a loaded screen; unwired,
// nothing happens.
#include <string_view>

class IHeroScreens {
public:
    static constexpr std::string_view kProvider =
        "GalaxyUI, HeroEquipUI and EquipUpGrade, the hero screens (src/ui/screens/hero)";
    virtual ~IHeroScreens() = default;

    // The astrolabe screen lights the star (GalaxyUI.SublimateSuccess).
    virtual void SublimateSuccess(int starId) { (void)starId; }
    // The strengthen window, when open: refreshed with eER_Equip_Change and
    // its item amount set again (EquipUpGrade.SetUseItemAmount).
    virtual void RefreshEquipUpgrade() {}
    // The hero equipment screen shows a strengthen result
    // (HeroEquipUI.ShowStrengthenResult; kind 0 success, 1 fail, 2 limit).
    virtual void ShowStrengthenResult(int kind, int level) {
        (void)kind;
        (void)level;
    }
    // The gem refine screen, when loaded, gets its buttons back after the
    // server refused a refine or an accept (GemRefineUI.RefineRefused).
    virtual void GemRefineRefused() {}
};
