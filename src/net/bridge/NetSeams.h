#pragma once
// Where the script bridge and the server event dispatcher reach parts of the
// client that are built elsewhere and not wired in yet. Each seam is one
// callback, empty until the part that provides it sets it (at start-up, or a
// test); an empty seam does nothing (or gives an empty value). All are reset
// with the world.
#include <functional>
#include <string>

#include "ui/framework/ERefresh.h"

class ILoadAdapter;

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

class NetSeams {
public:
    // The screen manager's refresh broadcast (MainUI::OnRefresh).
    static std::function<void(TzUI::ERefresh)>& OnRefresh();
    // The system hint pop-up (HintUI::CallHintUI).
    static std::function<void(const std::string&)>& CallHintUI();
    // The item-mall data's purchase platform id (ItemmallData::PlatformID).
    static std::function<void(int)>& SetPlatformID();
    // The platform SDK: device id, automatic login, purchase retry.
    static std::function<std::string()>& GetDeviceID();
    static std::function<void()>& AutoLogin();
    static std::function<void()>& IAPOrderRetry();
    // The character's server clock (CharData::ServerTime, ServerSecondOfDay,
    // ServerDayOfWeek through the character manager).
    static std::function<void(double serverTime, int secondOfDay, int dayOfWeek)>& SetServerTime();
    // The start-up component: the component on "MainObj" that hosts the
    // script loading routine (StartGame), or null when the object has none;
    // and its hand-over once the scripts run (StartGame::InitNetworkComplete).
    static std::function<engine::Component*(engine::SceneObject&)>& StartUpComponent();
    static std::function<void()>& InitNetworkComplete();
    // The resource loader (ResourceLoader::Adapter).
    static std::function<ILoadAdapter*()>& LoadAdapter();
};
