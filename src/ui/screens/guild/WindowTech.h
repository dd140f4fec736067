#pragma once
// TzUI::WindowTech: the pop-up under a guild skill row: mark it as the
// guild's next skill, research it (while researching: finish at once for
// gems), use it (orders only; while cooling down: clear the cool-down for
// gems). A speed-up costs P gems for each hour begun: P * ((end - now) /
// 3600 + 1) with P the parameter e77, now the server clock; the server
// decides what is charged. Each action is confirmed and sent; the screen
// changes when the guild's skills come back (refresh 51). Spent gems reach
// analytics once the speed-up is confirmed.
#include <any>
#include <memory>
#include <string>

#include "data/player/GuildSkillData.h"
#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

class GuildData;
class GuildSkillQueryRow;

namespace TzUI {

class WindowTech : public WindowUI {
public:
    WindowTech() = default;
    WindowTech(const WindowTech& other) : WindowUI(other) {}

    std::shared_ptr<GuildSkillData> m_GuildSkillData;
    const GuildSkillQueryRow* guildSkillQuery = nullptr;
    std::shared_ptr<::GuildData> m_GuildData;
    int m_UseGemTotal = 0;

    void SetData();
    static std::string GetLastTimeText(int end);
    // The gem price of speeding up to `end`.
    static int SpeedUpPrice(int end);

    void MarkBtnClick();
    void ResearchBtnClick();
    void StartBtnClick();
    void CheckResearchSkill(std::any carried);
    void DoSpeedupResearch(std::any carried);
    void CheckUseSkill(std::any carried);
    void DoSpeedupCD(std::any carried);

protected:
    void Awake() override;

private:
    int Group() const { return m_GuildSkillData ? m_GuildSkillData->GroupID() : 0; }
    // The speed-up box (enough gems) or the shortage box for the price to `end`.
    // The guild gold shortage box when the guild holds less than `price`.
    bool GoldShort(int price);
    void SpeedUp(int end, ETextIndex ask, void (WindowTech::*confirm)(std::any));

    engine::Ref<engine::Button> m_BtnMark, m_BtnResearch, m_BtnStart;
    engine::Ref<engine::Text> m_MarkTime, m_ResearchTime, m_StartTime;
    engine::Ref<engine::SceneObject> m_ResearchSpeedUp, m_StartSpeedUp;
};

}  // namespace TzUI
