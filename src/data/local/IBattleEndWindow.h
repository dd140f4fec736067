#pragma once
// What the stage flow asks of the battle's end window ("window_end", the
// battle HUD's TzUI::WindowEnd): that it open on a page, its end type set
// before it initialises. Reached through Service<IBattleEndWindow>; the
// shell wires the battle HUD's opener. Unwired, no window opens.
#include <cstdint>
#include <string_view>

// The end window's pages (TzUI::WindowEnd::EEndType).
enum class EWindowEndType : std::int32_t { eET_Leave = 0, eET_BattleLeave = 1, eET_Dead = 2, eET_ExpedtiionFaild = 3 };

class IBattleEndWindow {
public:
    static constexpr std::string_view kProvider = "TzUI::BattleEndWindowLink (src/ui/screens/battle), wired by the shell";
    virtual ~IBattleEndWindow() = default;

    // Loads the end window; once it arrives it takes the page and
    // initialises itself.
    virtual void OpenEndWindow(EWindowEndType page) { (void)page; }
};
