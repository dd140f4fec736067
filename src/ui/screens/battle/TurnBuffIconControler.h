#pragma once
// TzTurnBattle::TurnBuffIconControler: the buff icon row of a battle bar: six
// fixed image slots ("buff/buff01" .. "buff/debuff03") filled, in the buff
// controller's order (positive buffs first), with the icons of the buffs that
// have one; a buff flagged hidden has none. It observes a buff controller.
#include <string>
#include <vector>

#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/screens/battle/IBattleUIPiece.h"

class BuffCommand;
class BuffController;

namespace TzTurnBattle {

class TurnBuffIconControler : public IMonoObserver, public IBattleUIPiece {
public:
    static constexpr int MAX_BUFF_ICON = 6;
    static constexpr const char* DEFAULT_BUFFICON_NAME = "unknown_skill";

    TurnBuffIconControler() = default;
    TurnBuffIconControler(const TurnBuffIconControler&) = delete;

    void Init(engine::Transform* root) override;
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}

    void InitBuffData(BuffController* controller) { RefBuffUI(controller); }
    void RefBuffUI(BuffController* controller);
    static std::vector<BuffCommand*> GetNeedShowIconBuffCommandList(const BuffController& controller);
    static std::string GetBuffIconName(const BuffCommand* command);
    static float GetBuffIconAlpha(const BuffCommand* command);

    const std::vector<engine::Ref<engine::Image>>& BuffIconList() const { return m_BuffIconList; }

private:
    std::vector<engine::Ref<engine::Image>> m_BuffIconList;
};

}  // namespace TzTurnBattle
