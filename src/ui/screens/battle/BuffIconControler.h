#pragma once
// TzTurnBattle::BuffIconControler: the buff icon row outside battle (the
// field overlay's "area_scenebuff"): six slots made from the node's one
// template image, every buff of the observed buff controller shown in its
// order (positive buffs first; a buff whose row has no icon shows
// "unknown_skill", a buff flagged hidden none), at 60 % size, the icons of
// buffs about to run out pulsing in transparency. It redraws on every notice
// of the controller; BuffController::AddBuffObserver draws it at once.
#include <string>
#include <vector>

#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class BuffCommand;
class BuffController;

namespace TzTurnBattle {

class BuffIconControler : public IMonoObserver {
public:
    static constexpr int MAX_BUFF_ICON = 6;
    static constexpr const char* DEFAULT_BUFFICON_NAME = "unknown_skill";
    static constexpr float ICON_SCALE = 0.6f;

    // The slots from the node's one child image (it and five hidden copies),
    // then the node shown; with any other number of children no slot is made
    // and nothing is shown.
    void GenEmptyBuffIconList();
    void Notify(ISubject* subject) override;
    // Empties the slot list.
    void ReleaseResource() override { m_BuffIconList.clear(); }

    void InitBuffData(BuffController* controller) { RefBuffUI(controller); }
    void RefBuffUI(BuffController* controller);
    // The battle row's name, except that a buff whose row has no icon shows
    // the default icon.
    static std::string GetBuffIconName(const BuffCommand* command);
    static float GetBuffIconAlpha(const BuffCommand* command);

    const std::vector<engine::Ref<engine::Image>>& BuffIconList() const { return m_BuffIconList; }

private:
    std::vector<engine::Ref<engine::Image>> m_BuffIconList;
};

}  // namespace TzTurnBattle
