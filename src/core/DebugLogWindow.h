#pragma once
// An on-screen log window that collects tagged lines. It keeps the inputs a
// drawing would use (position, size, font size, scroll offset, shown text);
// it draws nothing itself.
#include <string>
#include <string_view>
#include <vector>

#include "core/LogText.h"
#include "core/MonoSingleton.h"
#include "engine/Vector2.h"

class DebugLogWindow : public MonoSingleton<DebugLogWindow> {
public:
    DebugLogWindow();

    // Whether the window is shown (class-level, initially false).
    static bool& m_DebugLogEnable();

    // Class-level operations; they act on the singleton instance.
    static void SetVisible(bool visible);
    static void SetWindowPos(int posX, int posY);
    static void SetWindowSize(int width, int height);
    static void Clear();
    static void Log(std::string_view logStr, EDebugLogTag tag);

    // Rebuilds the shown text from every collected line of the shown tag.
    void ReGenText();
    const std::vector<LogText>& LogTextList() const { return m_DebugTextList; }

    EDebugLogTag m_NowTag = eAll;
    int m_DefaultFontSize = 18;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_WindowStartPosX = 0.0f;
    float m_WindowStartPosY = 0.0f;
    engine::Vector2 m_ScrollPostiion;
    std::string m_TotalText;
    std::vector<LogText> m_DebugTextList;

protected:
    void OnInitialize() override;

private:
    bool Shows(EDebugLogTag tag) const { return m_NowTag == eAll || m_NowTag == tag; }
    // Follows the newest line unless the view is scrolled further down.
    void ScrollToEnd();
};
