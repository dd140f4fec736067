/*
 * Gathers small helpers that screens call to open common windows, fill the guild header and reach
 * the login connection. The window helpers hand MainUI a callback that fills the window once it is
 * ready, so they capture their arguments by value and check then whether the owner still exists.
 * The other helpers act at once.
 */
#include "ui/framework/UtilWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Service.h"
#include "data/local/ITutorialGuide.h"
#include "data/player/GuildData.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ReconnectWorld.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowTip.h"

namespace Util {

using TzUI::MainUI;
using TzUI::WindowCheck;
using EUI = TzUI::UIName::EUI;

void OpenCheckWindow(const TzUI::PromptData& data, engine::Ref<engine::SceneObject> owner) {
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [data, owner](WindowCheck* box) {
        if (box == nullptr) return;
        if (!owner) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        // WindowType has to be set before InitWindow, which reads it to decide whether "{0}" in
        // the content is replaced by the cost.
        box->WindowType = data.m_WindowType;
        box->GemNotEnough = !data.m_IsGemEnough;
        // Without a carried object or a handler in the record, the box keeps what it already has.
        if (data.m_CarrierObj.has_value()) box->CarrierObject = data.m_CarrierObj;
        if (data.m_EventCheck) box->m_EventTriggerCheck = data.m_EventCheck;
        box->InitWindow(data.m_Title, WindowCheck::ETextType::eTT_MidText, data.m_Content, data.m_CostType, data.m_Cost,
                        data.m_BtnType);
    });
}

void ShowUnderConstruction() {
    MainUI::ShowMessageCheckBox(GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                GetTextIndex(ETextIndex::eTI_3013_FunctionNotOpen), WindowCheck::EBtnType::eBT_Yes);
}

void ShowTip(engine::Ref<engine::SceneObject> owner, engine::Ref<engine::RectTransform> clickItem,
             const std::string& title, const std::string& tip, float offsetHeight, bool invert) {
    if (title.empty() || tip.empty()) return;
    MainUI::LoadWindowUI<TzUI::WindowTip>(
        EUI::window_tip, [owner, clickItem, title, tip, offsetHeight, invert](TzUI::WindowTip* window) {
            // The owner is tested here and not at the call, because it may be destroyed while the
            // window loads.
            if (window == nullptr || !owner) return;
            window->TipTitle = title;
            window->TipContent = tip;
            window->ClickItem = clickItem;
            window->OffsetHeight = offsetHeight;
            window->InvertPosition = invert;
            window->Init();
        });
}

// Each widget may be null and is then skipped. The guild's experience is compared with the
// difference between two level rows, so it counts from the start of the current level: with rows
// at 1000 and 3000 and 500 experience, the span is 2000 and the text "25%".
void SetGuildInfoUI(const GuildData& guild, engine::Text* nameText, engine::Text* levelText, engine::Slider* slider,
                    engine::Text* percentText) {
    const int level = guild.Lv();
    if (nameText != nullptr) nameText->SetText(TzUI::UIText::Plain(guild.Name()));
    if (levelText != nullptr) levelText->SetText(std::to_string(level));
    // The level itself is the fallback for the maximum. Then, as at the real maximum, next is the
    // same row as now.
    int maxLevel = level;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        parameters->GetIntValue(EParamIndex::e67_MaxLevel, maxLevel);
    const LevelQueryTable* levels = QueryDB::Level();
    const LevelQueryRow* now = levels != nullptr ? levels->GetDataByID(level) : nullptr;
    const LevelQueryRow* next = levels != nullptr ? levels->GetDataByID(std::min(maxLevel, level + 1)) : nullptr;
    int percent = 0;
    if (now == nullptr || next == nullptr) {
        // Both rows are expected; without them the bar stays empty.
        if (slider != nullptr) slider->SetValue(0.0f);
    } else if (next->m_FamilyExp == 0) {
        if (slider != nullptr) slider->SetValue(0.0f);
    } else {
        const float span = static_cast<float>(next->m_FamilyExp - now->m_FamilyExp);
        // A zero span means there is no further level, which counts as 100 percent, and the test
        // also avoids dividing by zero. The cast cuts off decimals, so 1999 of 2000 shows 99.
        percent = std::fabs(span) < 1e-6f ? 100 : static_cast<int>(static_cast<float>(guild.EXP()) * 100.0f / span);
        if (slider != nullptr) {
            slider->SetMaxValue(span);
            slider->SetValue(static_cast<float>(guild.EXP()));
        }
    }
    if (percentText != nullptr) percentText->SetText(engine::Format("{0}%", percent));
}

bool IsNoviceTeachingValid() { return Service<ITutorialGuide>::Get().IsNoviceTeachingValid(); }

void CheckLoginServeConnect() { NativeBridge::CallLuaScript("CheckLogin", {}); }

void RetrunLogin() {
    // Does nothing when there is no ReconnectWorld instance.
    if (ReconnectWorld* reconnect = ReconnectWorld::Instance()) reconnect->ReturnLogin();
}

}  // namespace Util
