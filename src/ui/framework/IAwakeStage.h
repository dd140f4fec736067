#pragma once
// What the model-turning trigger asks of the awakening stage, reached
// through Service<IAwakeStage>. Unwired: no awakening stage plays.
#include <string_view>

namespace TzUI {

class IAwakeStage {
public:
    static constexpr std::string_view kProvider = "AwakeController, the awakening stage (src/presentation/staging)";
    virtual ~IAwakeStage() = default;

    // Whether the awakening stage plays (AwakeController::IsValid); model
    // turning is off meanwhile.
    virtual bool IsValid() { return false; }
};

}  // namespace TzUI
