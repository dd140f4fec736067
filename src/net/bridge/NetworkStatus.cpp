/*
 * Dispatches network flow codes and holds the shared status. UpdateNetFlow tells the observer,
 * marks the code as current, then either handles it in its own case or passes it with the Lua
 * stack to the d_UpdateNetworkData() listeners; the current code returns to eNone afterwards.
 * Names and receivers of the codes come from a table built from TZ_NET_FLOW_LIST, whose order is
 * checked at compile time.
 */
#include "net/bridge/NetworkStatus.h"

#include <cstddef>
#include <iterator>

#include "core/LOG.h"
#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"

namespace {

struct StatusState {
    NetworkStatus::ENetStatus status = NetworkStatus::ENetStatus::eNone;
    NetworkStatus::ENetFlow flow = NetworkStatus::ENetFlow::eNone;
    NetworkStatus::delegate_Function createCharacter;
    engine::DelegateChain<void(NetworkStatus::ENetFlow, lua_State*)> updateNetworkData;
    std::function<void(NetworkStatus::ENetFlow)> observer;
};

StatusState& State() { return Resettable<StatusState>::Get(); }

struct FlowRow {
    std::int32_t code;
    const char* name;
    const char* receiver;
};
// A list entry (name, value, receiver) becomes the row {value, "name", receiver}; #name makes the
// text from the identifier.
constexpr FlowRow kFlows[] = {
#define TZ_NET_FLOW_ROW(name, value, receiver) {value, #name, receiver},
    TZ_NET_FLOW_LIST(TZ_NET_FLOW_ROW)
#undef TZ_NET_FLOW_ROW
};
constexpr bool CodesRunInOrder() {
    for (std::size_t i = 0; i < std::size(kFlows); ++i)
        if (kFlows[i].code != static_cast<std::int32_t>(i)) return false;
    return true;
}
static_assert(CodesRunInOrder(), "the codes of the list run from 0 without a gap");
// Ties the last index to eMax: were eMax 5, the table would need the six rows 0 to 5. With the
// check above, a code can serve directly as an index.
static_assert(std::size(kFlows) == static_cast<std::size_t>(NetworkStatus::ENetFlow::eMax) + 1);

// Gives null for a negative code or one past eMax, so the name lookups answer with an empty text.
const FlowRow* RowOf(NetworkStatus::ENetFlow code) {
    auto k = static_cast<std::int32_t>(code);
    return k >= 0 && k < static_cast<std::int32_t>(std::size(kFlows)) ? &kFlows[k] : nullptr;
}

// Puts the current code back to eNone however the handling ends.
struct FlowScope {
    explicit FlowScope(NetworkStatus::ENetFlow code) { State().flow = code; }
    ~FlowScope() { State().flow = NetworkStatus::ENetFlow::eNone; }
    FlowScope(const FlowScope&) = delete;
    FlowScope& operator=(const FlowScope&) = delete;
};

}  // namespace

NetworkStatus::ENetStatus& NetworkStatus::m_eStatus() { return State().status; }
NetworkStatus::ENetFlow NetworkStatus::m_eFlow() { return State().flow; }
NetworkStatus::delegate_Function& NetworkStatus::d_CreateCharacter() { return State().createCharacter; }
engine::DelegateChain<void(NetworkStatus::ENetFlow, lua_State*)>& NetworkStatus::d_UpdateNetworkData() {
    return State().updateNetworkData;
}

const char* NetworkStatus::FlowName(ENetFlow code) {
    const FlowRow* row = RowOf(code);
    return row != nullptr ? row->name : "";
}

const char* NetworkStatus::ReceiverName(ENetFlow code) {
    const FlowRow* row = RowOf(code);
    return row != nullptr ? row->receiver : "";
}

std::function<void(NetworkStatus::ENetFlow)>& NetworkStatus::FlowObserver() { return State().observer; }

void NetworkStatus::UpdateNetFlow(ENetFlow code, lua_State* L) {
    // The copy lets the observer replace or clear FlowObserver() while it runs. It is called
    // before the scope opens, so m_eFlow() has not been set to this code yet.
    if (const auto observer = State().observer) observer(code);
    FlowScope scope(code);
    switch (code) {
        case ENetFlow::eCheckName:
            LOG::logD("<color=magenta> UpdateNetFlow : eCheckName </color>");
            RefreshBroadcast::Raise(TzUI::ERefresh::eER_Check_Name);
            break;
        case ENetFlow::eLoginToRequestAccount: {
            LOG::logD("<color=magenta> UpdateNetFlow : eLoginToRequestAccount </color>");
            const delegate_Function handler = State().createCharacter;
            if (handler) handler();
            break;
        }
        case ENetFlow::eDiskCannotWriteOrRead:
            LOG::logD("<color=magenta> UpdateNetFlow : eDiskCannotWriteOrRead </color>");
            break;
        case ENetFlow::eLoginFail: {
            LOG::logD("<color=magenta> UpdateNetFlow : eLoginFail </color>");
            // Position 1 holds the flow code, so the values that came with it start at 2.
            std::int32_t error = LuaRead::Int(L, 2);
            // Narrowed to 16 bits: 65537 is logged as 1.
            auto encrypted = static_cast<std::int16_t>(LuaRead::Int(L, 3));
            LOG::logD(engine::Format("OnServerLoginFail! ErrorCode:{0} nIsEnCrypt:{1}", error, encrypted));
            break;
        }
        case ENetFlow::eInputNameTooShort:
            LOG::logD("<color=magenta> UpdateNetFlow : eInputNameTooShort </color>");
            break;
        default: {
            // Listeners are called from a copy, so one that subscribes or unsubscribes meanwhile
            // changes the stored chain and not the running one.
            const auto handlers = State().updateNetworkData;
            handlers(code, L);
            break;
        }
    }
}
