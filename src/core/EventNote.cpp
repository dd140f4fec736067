/*
 * Holds the non-template half of the event bus: no-value subscription, handler counts and the two
 * failure reports. Add and Remove find the key in the shared noValue map and edit its chain in
 * place, while the header's templates do the same for oneValue and call Mismatch or EmptyHandler
 * from here. An empty handler is logged and dropped, whereas a wrong value type throws.
 */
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
    // __cxa_demangle returns a malloc'ed buffer, hence std::free; if it fails, the raw type name
    // is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void EventNote::Mismatch(std::string_view key, const std::type_info& stored, const std::type_info& used) {
    throw EventNoteTypeMismatch("EventNote key \"" + std::string(key) + "\" carries " + TypeName(stored) +
                                ", not " + TypeName(used));
}

void EventNote::EmptyHandler(const char* op, std::string_view key) {
    engine::Log::Error(std::string("EventNote.") + op + ": empty handler for key " + std::string(key));
}

void EventNote::Add(const EventKey& key, const Message<>& handler) {
    if (!handler) {
        EmptyHandler("Add", key);
        return;
    }
    auto& map = State().noValue;
    if (engine::DelegateChain<void()>* chain = map.Find(key)) chain->Append(handler);
    else map.Insert(key, engine::DelegateChain<void()>(handler));
}

void EventNote::Remove(const EventKey& key, const Message<>& handler) {
    auto& map = State().noValue;
    engine::DelegateChain<void()>* chain = map.Find(key);
    if (chain == nullptr) return;
    chain->RemoveLast(handler);
    // Erase shifts slots within the table, so chain must not be used after it.
    if (chain->Empty() && !key.constant()) map.Erase(key);
}

std::size_t EventNote::HandlerCount(const EventKey& key) {
    const engine::DelegateChain<void()>* chain = State().noValue.Find(key);
    return chain == nullptr ? 0 : chain->Count();
}

std::size_t EventNote::ValueHandlerCount(const EventKey& key) {
    ValueEntry* entry = State().oneValue.Find(key);
    return entry == nullptr ? 0 : entry->count(*entry);
}
