#pragma once
// What the receivers ask of the gacha presentation, reached through
// Service<IGachaStage>. Unwired, no presentation plays.
#include <string_view>
#include <vector>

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
    // The same for the heroes of a draw, in draw order.
    virtual void ShowHeroes(std::vector<int> heroIds, std::vector<int> heroStars, bool gachaAgain) {
        (void)heroIds;
        (void)heroStars;
        (void)gachaAgain;
    }
    // The item presentation of a draw (GachaController.CreateGachaItemController).
    virtual void ShowItems(std::vector<int> itemIds, std::vector<int> itemStars, bool gachaAgain) {
        (void)itemIds;
        (void)itemStars;
        (void)gachaAgain;
    }
};
