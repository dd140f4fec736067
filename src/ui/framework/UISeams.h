#pragma once
// Where the screen manager and the common windows reach parts of the client
// that are built elsewhere and not wired in yet. Each seam is one callback,
// empty until the part that provides it sets it (at start-up, or a test); an
// empty seam does nothing (or gives the stated default). All are reset with
// the world.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"

class ILoadAdapter;

namespace engine {
class Component;
}

namespace TzUI {

class UISeams {
public:
    // The resource loader (ResourceLoader::Adapter); null when empty.
    static std::function<ILoadAdapter*()>& LoadAdapter();
    // The wait indicator (LoadingRoll::ShowWaitLoading(bool)).
    static std::function<void(bool)>& ShowWaitLoading();
    // The wait spinner's own calls back into it (LoadingRoll::CloseWaitLoading,
    // LoadingRoll::ShowWaitLoading(closeAfterSeconds)).
    static std::function<void()>& CloseWaitLoading();
    static std::function<void(float)>& ShowWaitLoadingFor();
    // The blocking wait overlay (WaitScreen::StopWait).
    static std::function<void()>& StopWaitScreen();
    // Stand-ins for the text table (tests): whether it is loaded, and a text
    // by index; empty: the table holder is asked (QueryDB, Util::GetTextIndex).
    static std::function<bool()>& TablesReady();
    static std::function<std::string(int)>& GetTextIndex();
    // The world-server choice request (SendData::luaSelectServer).
    static std::function<void(int)>& SelectServer();
    // Whether a battle stage is running (BattleStageAdapt); empty: yes.
    static std::function<bool()>& BattleStageActive();
    // Opens the shop screen "ui_shop" on its currency tab for `requester` (the
    // screen that asked, or null), destroying it unopened when the requester
    // is gone by the time it arrives.
    static std::function<void(engine::Ref<engine::Component> requester)>& OpenCurrencyShop();
    // The guild's skill order: whether one is in use and has not ended, and
    // the request that uses the carried skill (SendData::luaUseSkill with the
    // group of the carried GuildSkillData).
    static std::function<bool()>& GuildOrderInUse();
    static std::function<void(const std::any& carrier)>& UseGuildSkill();
    // An object template of the application's built-in resources ("UI/HintUI"); null when missing.
    static std::function<std::shared_ptr<const nlohmann::json>(const std::string& path)>& BuiltInTemplate();
    // Stand-in for whether the character has an appearance; empty: the
    // character record is asked (CharData::HasCharacterStyle).
    static std::function<bool()>& HasCharacterStyle();
    // While the awakening stage plays, model turning is off (AwakeController::IsValid).
    static std::function<bool()>& AwakeStageValid();
};

}  // namespace TzUI
