#pragma once
// What the receivers ask of the gacha presentation, reached through
// Service<IGachaStage>. Unwired, no presentation plays.
#include <string_view>

class IGachaStage {
public:
    static constexpr std::string_view kProvider = "GachaController, the gacha stage (src/presentation/staging)";
    virtual ~IGachaStage() = default;

    // Creates the hero presentation and, when it is valid, starts it
    // (GachaController.CreateGachaController, then WaitAndStartGacha).
    virtual void ShowHero(int heroId, int heroStar, bool gachaAgain) {
        (void)heroId;
        (void)heroStar;
        (void)gachaAgain;
    }
};
