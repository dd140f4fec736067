/*
 * Finds the text field and creates the Android battery object when the component starts, then
 * writes percentages into the field on request. A handle of 0 means there is no battery object,
 * and the Java calls are skipped then.
 */
#include "platform/sdk/CvBatteryLevelPlugin.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "native/sdk/AndroidJava.h"

namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

void CvBatteryLevelPlugin::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("BatteryText"); it != fields.end() && it->is_string())
        m_BatteryTextPath = it->get<std::string>();
}

void CvBatteryLevelPlugin::Start() {
    // A text assigned beforehand wins over the configured path. If the path leads nowhere, the
    // field stays empty and later updates are ignored.
    if (!BatteryText && !m_BatteryTextPath.empty()) {
        if (engine::Ref<engine::Transform> node = transform()->Find(m_BatteryTextPath))
            BatteryText = node->gameObject()->GetComponent<engine::Text>();
    }
    if (!OnAndroid()) return;
    m_BatteryPlugin = native::AndroidJava::NewObject(kBatteryClass, "currentActivity");
}

void CvBatteryLevelPlugin::OnDestroy() {
    if (!OnAndroid() || m_BatteryPlugin == 0) return;
    native::AndroidJava::Call(m_BatteryPlugin, "onDestroy");
    engine::Log::Info("CvBatteryLevelPlugin OnDestroy");
}

void CvBatteryLevelPlugin::UpdateBatteryLevel() {
    if (!OnAndroid() || !BatteryText || m_BatteryPlugin == 0) return;
    // The Java side reports a fraction, so 0.5 becomes 50.
    const float pct = native::AndroidJava::CallFloat(m_BatteryPlugin, "GetBatteryPct") * 100.0f;
    BatteryText->SetText(engine::Format("{0}%", pct));
}

void CvBatteryLevelPlugin::SetBatteryLevel(const std::string& _kBatteryPct) {
    // Needs no battery object, so it works on other platforms too.
    if (BatteryText) BatteryText->SetText(engine::Format("{0}%", _kBatteryPct));
}

bool CvBatteryLevelPlugin::IsBatteryCharging() {
    if (!OnAndroid() || m_BatteryPlugin == 0) return false;
    return native::AndroidJava::CallBool(m_BatteryPlugin, "IsBatteryCharging");
}
