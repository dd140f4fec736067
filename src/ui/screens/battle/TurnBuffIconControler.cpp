/*
 * Draws a combatant's buffs into a fixed row of image slots. A notification from a buff controller
 * leads to RefBuffUI, which collects the buffs that have an icon name and deals them to the slots
 * from the front. Leftover slots are disabled, and buffs beyond the last slot are not drawn. The
 * icon name decides both whether a buff takes a slot and what the slot shows.
 */
#include "ui/screens/battle/TurnBuffIconControler.h"

#include <cmath>

#include "battle/rules/BuffCommand.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffHelper.h"
#include "data/tables/BuffQueryTable.h"
#include "ui/screens/battle/HUDNodes.h"
#include "ui/screens/battle/HUDTables.h"

namespace TzTurnBattle {

void TurnBuffIconControler::Init(engine::Transform* root) {
    m_BuffIconList.clear();
    // The order of the paths is the order of filling. A path without an image is left out, so
    // later slots move up and the list may be shorter than six.
    for (const char* path : {"buff/buff01", "buff/buff02", "buff/buff03", "buff/debuff01", "buff/debuff02",
                             "buff/debuff03"})
        if (engine::Ref<engine::Image> image = HUDNodes::Get<engine::Image>(root, path)) m_BuffIconList.push_back(image);
}

void TurnBuffIconControler::Notify(ISubject* subject) {
    if (auto* controller = dynamic_cast<BuffController*>(subject)) RefBuffUI(controller);
}

// The returned pointers are borrowed from the controller's shared pointers, so use them at once
// and do not store them.
std::vector<BuffCommand*> TurnBuffIconControler::GetNeedShowIconBuffCommandList(const BuffController& controller) {
    std::vector<BuffCommand*> shown;
    for (const std::shared_ptr<BuffCommand>& command : controller.GetAllBuffCommand())
        if (command && !GetBuffIconName(command.get()).empty()) shown.push_back(command.get());
    return shown;
}

// An empty name means the buff gets no slot: it has no data, is flagged hidden, has no table row,
// or its row leaves the icon blank.
std::string TurnBuffIconControler::GetBuffIconName(const BuffCommand* command) {
    if (command == nullptr || !command->buffCommandData()) return {};
    const BuffCommandData& data = *command->buffCommandData();
    if (data.HasFlag(eBF_HideBuff)) return {};
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(data.buffID);
    if (row == nullptr) return {};
    return data.isTransferBuff ? row->m_TransIcon : row->m_Icon;
}

float TurnBuffIconControler::GetBuffIconAlpha(const BuffCommand* command) {
    if (command == nullptr || !command->buffCommandData()) return 1.0f;
    const BuffCommandData& data = *command->buffCommandData();
    if (data.HasFlag(eBF_NoFlicker)) return 1.0f;
    const float twinkle = HUDTables::ParamFloat(EParamIndex::e93_BuffTwinkleTime);
    // Below the twinkle time the alpha swings between 1 and 0 and back over every 10 units of
    // remaining time: 10 gives 1, 7.5 gives 0.5, 5 gives 0, and 12 gives |2 / 5 - 1| = 0.6.
    if (data.buffRemainTime < twinkle) return std::fabs(std::fmod(data.buffRemainTime, 10.0f) / 5.0f - 1.0f);
    return 1.0f;
}

void TurnBuffIconControler::RefBuffUI(BuffController* controller) {
    if (controller == nullptr) return;
    const std::vector<BuffCommand*> shown = GetNeedShowIconBuffCommandList(*controller);
    for (std::size_t i = 0; i < m_BuffIconList.size(); ++i) {
        if (!m_BuffIconList[i]) continue;  // the row's nodes are going away
        engine::Image& slot = *m_BuffIconList[i];
        if (i < shown.size()) {
            HUDTables::RequestIcon(GetBuffIconName(shown[i]), m_BuffIconList[i]);
            slot.SetEnabled(true);
        } else {
            slot.transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            slot.SetEnabled(false);
        }
    }
}

}  // namespace TzTurnBattle
