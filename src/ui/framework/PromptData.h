#pragma once
// TzUI::PromptData: the description of a message box to open (title, text,
// buttons, window type, cost line, confirm action and carried object).
#include <any>
#include <string>

#include "ui/framework/WindowCheck.h"

namespace TzUI {

class PromptData {
public:
    PromptData() = default;
    PromptData(std::string title, std::string content, WindowCheck::EBtnType buttons, WindowCheck::EWindowType type)
        : m_Title(std::move(title)), m_Content(std::move(content)), m_BtnType(buttons), m_WindowType(type) {}

    // The cost line, and whether the player has enough gems for it.
    void SetCost(WindowCheck::ECostType type, std::string amount, bool isGemEnough) {
        m_CostType = type;
        m_Cost = std::move(amount);
        m_IsGemEnough = isGemEnough;
    }
    // The confirm action and the object handed to it.
    void SetEventTrigger(WindowCheck::EventTriggerCheck action, std::any carried) {
        m_EventCheck = std::move(action);
        m_CarrierObj = std::move(carried);
    }

    std::string m_Title;
    std::string m_Content;
    WindowCheck::ECostType m_CostType = WindowCheck::ECostType::eCT_None;
    std::string m_Cost;
    WindowCheck::EBtnType m_BtnType = WindowCheck::EBtnType::eBT_Yes;
    WindowCheck::EWindowType m_WindowType = WindowCheck::EWindowType::eWT_None;
    WindowCheck::EventTriggerCheck m_EventCheck;
    std::any m_CarrierObj;
    bool m_IsGemEnough = true;
};

}  // namespace TzUI
