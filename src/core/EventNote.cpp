#include "core/EventNote.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

EventNote::Maps& EventNote::State() { return Resettable<Maps>::Get(); }

void EventNote::Mismatch(std::string_view key, const std::type_info& stored, const std::type_info& used) {
    throw EventNoteTypeMismatch("EventNote key \"" + std::string(key) + "\" carries " + TypeName(stored) +
                                ", not " + TypeName(used));
}

void EventNote::EmptyHandler(const char* op, std::string_view key) {
    engine::Log::Error(std::string("EventNote.") + op + ": empty handler for key " + std::string(key));
}

void EventNote::Add(std::string_view key, const Message<>& handler) {
    if (!handler) {
        EmptyHandler("Add", key);
        return;
    }
    auto& map = State().noValue;
    auto it = map.find(key);
    if (it == map.end()) map.emplace(std::string(key), engine::DelegateChain<void()>(handler));
    else it->second.Append(handler);
}

void EventNote::Remove(std::string_view key, const Message<>& handler) {
    auto& map = State().noValue;
    auto it = map.find(key);
    if (it == map.end()) return;
    it->second.RemoveLast(handler);
    if (it->second.Empty()) map.erase(it);
}

bool EventNote::Invoke(std::string_view key) {
    auto& map = State().noValue;
    auto it = map.find(key);
    if (it == map.end()) return false;
    const engine::DelegateChain<void()> chain = it->second;
    chain();
    return true;
}

std::size_t EventNote::HandlerCount(std::string_view key) {
    auto& map = State().noValue;
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.Count();
}

std::size_t EventNote::ValueHandlerCount(std::string_view key) {
    auto& map = State().oneValue;
    auto it = map.find(key);
    if (it == map.end()) return 0;
    return it->second.count(it->second.chain);
}
