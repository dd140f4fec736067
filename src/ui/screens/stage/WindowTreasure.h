#pragma once
// TzUI::WindowTreasure (template "window_default"): asks whether to open a
// gem chest met on the field, priced by what the player can pay with: the
// treasure key (at least parameter 140 of item 18026), else gems (parameter
// 101), else nothing (only the acknowledge button). Its opener sets both
// answers and the chest's generate id before Init; OK answers (generate id,
// the gems it costs: parameter 101 when gems pay, 0 when keys do), the close
// buttons and a tap outside answer close; either destroys the window. The
// window sends nothing itself.
#include <cstdint>

#include "engine/Delegate.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/WindowMessageNodes.h"

namespace TzUI {

class WindowTreasure : public WindowUI {
public:
    enum class ECostType : std::int32_t { eCT_None = 0, eCT_Key = 1, eCT_Gem = 2 };
    using EventOK = engine::Delegate<void(int generateID, int costGem)>;
    using EventClose = engine::Delegate<void()>;
    static constexpr int kTreasureKey = 18026;
    static constexpr float kDefaultIconScale = 0.85f;

    WindowTreasure() = default;
    WindowTreasure(const WindowTreasure&) = delete;

    void GetChilds() override;
    void OnPreLoad(IAsyncRequestLoad& request) override;
    void Init() override;
    void CloseBtnClick() override;
    void OnOk();

    static ECostType GetCostType();

    int GenerateID = 0;
    EventOK m_eventOK;
    EventClose m_eventClose;
    int CostGemNum() const { return m_CostGemNum; }
    const WindowMessageNodes& Nodes() const { return m_Nodes; }

private:
    void ShowContent(ECostType type);
    void Close();

    WindowMessageNodes m_Nodes;
    int m_CostGemNum = 0;
    ECostType m_CostType = ECostType::eCT_None;
};

}  // namespace TzUI
