#pragma once
// CvBatteryLevelPlugin: shows the battery level in a text field through the
// Android battery class "com.corvane.plugin.Battery". It sits on a screen
// template, which names its text ("BatteryText": a path below its object);
// its operations are entry points for the template and the Android side.
// Without the Android handle (another platform, or the class missing) they
// change nothing and IsBatteryCharging() is false.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class CvBatteryLevelPlugin : public engine::Component {
public:
    static constexpr const char* kBatteryClass = "com.corvane.plugin.Battery";

    engine::Ref<engine::Text> BatteryText;

    // Shows the battery's charge in percent ("{0}%").
    void UpdateBatteryLevel();
    // Shows the given text as the percentage.
    void SetBatteryLevel(const std::string& _kBatteryPct);
    bool IsBatteryCharging();

    int BatteryPlugin() const { return m_BatteryPlugin; }

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string m_BatteryTextPath;
    int m_BatteryPlugin = 0;
};
