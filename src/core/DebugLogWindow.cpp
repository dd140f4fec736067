/*
 * Collects tagged lines in the singleton window and keeps the joined text of those that match the
 * current tag. Log appends to that text directly, while a change of m_NowTag shows only after
 * ReGenText. The class-level calls do nothing to a window that does not exist yet.
 */
#include "core/DebugLogWindow.h"

#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/ui/Screen.h"

DebugLogWindow::DebugLogWindow()
    : m_Width(static_cast<float>(engine::Screen::width())), m_Height(static_cast<float>(engine::Screen::height())) {}

namespace {
struct LogWindowSwitch {
    bool enable = false;
};
}  // namespace

bool& DebugLogWindow::m_DebugLogEnable() { return Resettable<LogWindowSwitch>::Get().enable; }

void DebugLogWindow::OnInitialize() { SetVisible(m_DebugLogEnable()); }

// The flag is stored even without a window, and OnInitialize applies it when one comes up.
void DebugLogWindow::SetVisible(bool visible) {
    if (DebugLogWindow* window = instance()) window->SetEnabled(visible);
    m_DebugLogEnable() = visible;
}

void DebugLogWindow::SetWindowPos(int posX, int posY) {
    if (DebugLogWindow* window = instance()) {
        window->m_WindowStartPosX = static_cast<float>(posX);
        window->m_WindowStartPosY = static_cast<float>(posY);
    }
}

void DebugLogWindow::SetWindowSize(int width, int height) {
    if (DebugLogWindow* window = instance()) {
        window->m_Width = static_cast<float>(width);
        window->m_Height = static_cast<float>(height);
    }
}

void DebugLogWindow::Clear() {
    if (DebugLogWindow* window = instance()) {
        window->m_DebugTextList.clear();
        window->m_TotalText.clear();
        window->m_NowTag = eAll;
    }
}

// A line hidden by the current tag is still collected, so ReGenText can bring it back later.
void DebugLogWindow::Log(std::string_view logStr, EDebugLogTag tag) {
    DebugLogWindow* window = instance();
    if (window == nullptr) return;
    window->m_DebugTextList.emplace_back(tag, std::string(logStr));
    if (window->Shows(tag)) {
        window->m_TotalText.append(logStr);
        window->m_TotalText.push_back('\n');
        window->ScrollToEnd();
    }
}

void DebugLogWindow::ReGenText() {
    m_TotalText.clear();
    for (const LogText& line : m_DebugTextList) {
        if (!Shows(line.m_DebugLogTag)) continue;
        m_TotalText += line.m_Text;
        m_TotalText.push_back('\n');
    }
    ScrollToEnd();
}

void DebugLogWindow::ScrollToEnd() {
    // One font size per collected line: 10 lines at size 18 give 180. An offset already beyond
    // that is kept.
    const float end = static_cast<float>(static_cast<int>(m_DebugTextList.size()) * m_DefaultFontSize);
    if (m_ScrollPostiion.y < end) m_ScrollPostiion.y = end;
}
