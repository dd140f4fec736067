/*
 * Forwards object queries to the owning scene object, and keeps a per-component table of methods
 * callable by name. Messages, direct calls and timers refer to a method by that name. Routines and
 * timers themselves live outside the component, which holds only a count of each; the counts let
 * the stop, cancel and query calls return early when nothing is pending. A component without an
 * object answers with null, empty text or false.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Component::Component() = default;

// The owner, the lifecycle flags and both counts keep their defaults, so the copy starts with no
// timers or routines counted. The method table can be shared by value because each thunk is given
// its target at call time.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_), methods_(other.methods_) {}

Component::~Component() = default;

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

const std::string& Component::name() const {
    // Gives the returned reference something that outlives the call.
    static const std::string none;
    return object_ ? object_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return object_ ? object_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return object_ && object_->CompareTag(tag); }

const std::string& Component::GetTypeName() const { return TypeNameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    // A transform cannot be disabled.
    if (isTransform_) return;
    if (enabled_ == enabled) return;
    // Stored before the early return, so a component not yet attached remembers the choice.
    enabled_ = enabled;
    if (!IsAlive() || !object_) return;
    auto& w = detail::World::Get();
    if (enabled) w.Wake(this);
    else if (EnableCalled()) w.DisableNow(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return detail::RoutineControl::Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle) detail::RoutineControl::Stop(handle.id());
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) detail::RoutineControl::StopAllOf(this);
}

void Component::AddMethod(std::string name, MethodThunk thunk, const void* member, size_t size) {
    Method m;
    m.name = std::move(name);
    m.thunk = thunk;
    // A member pointer may be smaller than the buffer; the rest is zeroed so no byte stays
    // uninitialized. RegisterMethod checks at compile time that it fits.
    std::fill(std::begin(m.member), std::end(m.member), static_cast<unsigned char>(0));
    std::memcpy(m.member, member, size);
    // Names stay unique: registering one again replaces the earlier entry in place, so a derived
    // type can take over a base type's name.
    for (Method& existing : methods_)
        if (existing.name == m.name) {
            existing = m;
            return;
        }
    methods_.push_back(std::move(m));
}

bool Component::HasMethod(std::string_view name) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const Method& m) { return m.name == name; });
}

const std::string& Component::TextOf(const MethodArgument& a) {
    static const std::string none;
    return a.text ? *a.text : none;
}

bool Component::CallMethod(std::string_view name, const std::string& argument) {
    // The numbers stay 0, so a method taking an int or a float gets 0 whatever the text says.
    MethodArgument a;
    a.text = &argument;
    return CallMethod(name, a);
}

bool Component::CallMethod(std::string_view name, const MethodArgument& argument) {
    for (const Method& m : methods_)
        if (m.name == name) {
            // Growing methods_ could move its entries while the thunk still reads member, hence
            // the copy.
            Method copy = m;  // the call may register methods
            copy.thunk(*this, copy.member, argument);
            return true;
        }
    return false;
}

void Component::SendMessage(std::string_view method, std::string_view argument, SendMessageOptions options) {
    if (object_) object_->SendMessage(method, argument, options);
}

void Component::Invoke(std::string_view method, float delay) {
    if (!IsAlive()) return;
    if (!HasMethod(method)) {
        Log::Error("Trying to Invoke method: " + GetTypeName() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    auto& w = detail::World::Get();
    // Due at an absolute scaled time: a delay of 1.5 at time 12 falls due at 13.5. The count must
    // rise with every timer added, or CancelInvoke and IsInvoking would overlook it.
    w.timers.push_back({Ref<Component>(this), std::string(method), Time::timeAsDouble() + delay, 0.0, false, false});
    ++invokeCount_;
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (!IsAlive()) return;
    // Written as a negation so that a NaN rate is refused too.
    if (!(rate > 0.00001f)) {
        Log::Error("Invoke repeat rate has to be larger than 0.00001 (" + GetTypeName() + "." + std::string(method) +
                   ").");
        return;
    }
    if (!HasMethod(method)) {
        Log::Error("Trying to Invoke method: " + GetTypeName() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    auto& w = detail::World::Get();
    // Here the delay sets only the first call; rate spaces the later ones.
    w.timers.push_back({Ref<Component>(this), std::string(method), Time::timeAsDouble() + delay, rate, true, false});
    ++invokeCount_;
}

void Component::CancelInvoke() {
    if (invokeCount_ > 0) detail::World::Get().CancelTimers(this, {}, true);
}

void Component::CancelInvoke(std::string_view method) {
    if (invokeCount_ > 0) detail::World::Get().CancelTimers(this, method, false);
}

bool Component::IsInvoking() const { return invokeCount_ > 0; }

bool Component::IsInvoking(std::string_view method) const {
    if (invokeCount_ <= 0) return false;
    // The list holds the timers of all components and may still contain cancelled ones, so owner,
    // name and flag are all compared.
    for (const detail::Timer& t : detail::World::Get().timers)
        if (!t.cancelled && t.owner.get() == this && t.method == method) return true;
    return false;
}

}  // namespace engine
