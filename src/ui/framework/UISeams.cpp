/*
 * Keeps all the callbacks in one record that is built on first use, and hands out references to
 * its fields. The same accessor therefore serves to set a callback and to call it. Calling an
 * empty std::function throws std::bad_function_call, so a caller has to test the seam first. A
 * world reset empties the whole record at once.
 */
#include "ui/framework/UISeams.h"

#include <string>

#include "engine/App.h"

namespace TzUI {

namespace {
struct Seams {
    std::function<ILoadAdapter*()> loadAdapter;
    std::function<void(bool)> showWaitLoading;
    std::function<void()> closeWaitLoading;
    std::function<void(float)> showWaitLoadingFor;
    std::function<void()> stopWaitScreen;
    std::function<bool()> tablesReady;
    std::function<std::string(int)> getTextIndex;
    std::function<void(int)> selectServer;
    std::function<bool()> battleStageActive;
    std::function<void(engine::Ref<engine::Component> requester)> openCurrencyShop;
    std::function<bool()> guildOrderInUse;
    std::function<void(const std::any& carrier)> useGuildSkill;
    std::function<std::shared_ptr<const nlohmann::json>(const std::string& path)> builtInTemplate;
    std::function<bool()> hasCharacterStyle;
    std::function<bool()> awakeStageValid;
};
// The initialiser runs once, at the first access to any seam, so the reset is registered once as
// well.
Seams& State() {
    static Seams seams = [] {
        // The reset assigns into the existing record, so references taken earlier stay valid but
        // then refer to empty callbacks. It calls State() itself and so must not run before this
        // initialiser has returned.
        engine::App::RegisterReset([] { State() = Seams{}; });
        return Seams{};
    }();
    return seams;
}
}  // namespace

std::function<ILoadAdapter*()>& UISeams::LoadAdapter() { return State().loadAdapter; }
std::function<void(bool)>& UISeams::ShowWaitLoading() { return State().showWaitLoading; }
std::function<void()>& UISeams::CloseWaitLoading() { return State().closeWaitLoading; }
std::function<void(float)>& UISeams::ShowWaitLoadingFor() { return State().showWaitLoadingFor; }
std::function<void()>& UISeams::StopWaitScreen() { return State().stopWaitScreen; }
std::function<bool()>& UISeams::TablesReady() { return State().tablesReady; }
std::function<std::string(int)>& UISeams::GetTextIndex() { return State().getTextIndex; }
std::function<void(int)>& UISeams::SelectServer() { return State().selectServer; }
std::function<bool()>& UISeams::BattleStageActive() { return State().battleStageActive; }
std::function<void(engine::Ref<engine::Component> requester)>& UISeams::OpenCurrencyShop() { return State().openCurrencyShop; }
std::function<bool()>& UISeams::GuildOrderInUse() { return State().guildOrderInUse; }
std::function<void(const std::any& carrier)>& UISeams::UseGuildSkill() { return State().useGuildSkill; }
std::function<std::shared_ptr<const nlohmann::json>(const std::string& path)>& UISeams::BuiltInTemplate() {
    return State().builtInTemplate;
}
std::function<bool()>& UISeams::HasCharacterStyle() { return State().hasCharacterStyle; }
std::function<bool()>& UISeams::AwakeStageValid() { return State().awakeStageValid; }

}  // namespace TzUI
