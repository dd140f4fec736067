/*
 * Keeps a fixed pool of images and maps the controller's buffs onto it by index.
 * GenEmptyBuffIconList must fill the pool before a redraw can show anything; after that both
 * Notify and InitBuffData end in RefBuffUI, which rewrites the slots from a fresh buff list. Icon
 * names and alpha come from TurnBuffIconControler, with a fallback name added here.
 */
#include "ui/screens/battle/BuffIconControler.h"

#include "battle/rules/BuffCommand.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/BuffHelper.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "ui/screens/battle/HUDTables.h"
#include "ui/screens/battle/TurnBuffIconControler.h"

namespace TzTurnBattle {

namespace {

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color;
    color.a = alpha;
    image.color = color;
}

}  // namespace

void BuffIconControler::GenEmptyBuffIconList() {
    m_BuffIconList.clear();
    engine::Transform* node = transform();
    // The child must still be the only one at this point. The list is already empty here, so an
    // early return leaves a pool without slots and later redraws do nothing.
    if (node->childCount() != 1) return;
    engine::Transform* first = node->GetChild(0);
    engine::Ref<engine::Image> image = first->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    first->gameObject()->SetActive(false);
    m_BuffIconList.push_back(image);
    for (int i = 1; i < MAX_BUFF_ICON; ++i) {
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(first->gameObject(), node);
        // Gives the copy a neutral scale; RefBuffUI sets the smaller size when the slot is used.
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(false);
        m_BuffIconList.push_back(copy->GetComponent<engine::Image>());
    }
    gameObject()->SetActive(true);
}

void BuffIconControler::Notify(ISubject* subject) {
    if (auto* controller = dynamic_cast<BuffController*>(subject)) RefBuffUI(controller);
}

std::string BuffIconControler::GetBuffIconName(const BuffCommand* command) {
    std::string name = TurnBuffIconControler::GetBuffIconName(command);
    if (!name.empty() || command == nullptr || !command->buffCommandData()) return name;
    const BuffCommandData& data = *command->buffCommandData();
    // The hidden flag is tested before the fallback, so such a buff keeps its empty name and
    // RefBuffUI blanks its slot. A buff without a query row gets no fallback either.
    if (data.HasFlag(eBF_HideBuff)) return name;
    if (BuffHelper::GetBuffDataFromQueryRowAndTempData(data.buffID) == nullptr) return name;
    return DEFAULT_BUFFICON_NAME;
}

float BuffIconControler::GetBuffIconAlpha(const BuffCommand* command) {
    return TurnBuffIconControler::GetBuffIconAlpha(command);
}

void BuffIconControler::RefBuffUI(BuffController* controller) {
    if (controller == nullptr) return;
    const auto buffs = controller->GetAllBuffCommand();
    for (std::size_t i = 0; i < m_BuffIconList.size(); ++i) {
        if (!m_BuffIconList[i]) continue;  // the row's nodes are going away
        engine::Image& slot = *m_BuffIconList[i];
        // Buffs past the pool size are dropped: with eight buffs and six slots, the last two are
        // not drawn.
        if (i < buffs.size()) {
            const std::string name = GetBuffIconName(buffs[i].get());
            if (name.empty()) {
                // The slot stays blank and later buffs do not move up to fill the gap, because
                // slot and buff share the index.
                slot.gameObject()->SetActive(false);
                continue;
            }
            HUDTables::RequestIcon(name, m_BuffIconList[i]);
            slot.transform()->SetLocalScale({ICON_SCALE, ICON_SCALE, ICON_SCALE});
            SetAlpha(slot, GetBuffIconAlpha(buffs[i].get()));
            slot.gameObject()->SetActive(true);
        } else {
            slot.transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            SetAlpha(slot, 1.0f);
            slot.gameObject()->SetActive(false);
        }
    }
}

}  // namespace TzTurnBattle
