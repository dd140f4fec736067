#pragma once
// A state machine over shared, stateless states: each state is one instance
// (reached through its static Instance) that gets the owner by reference, so
// everything per owner lives in the owner.
//
// ChangeState: previous = current, the current state's Exit, then current =
// the new state and its Enter. Execute: the global state's Execute when one
// is set, then the current state's.
template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter(T& owner) { (void)owner; }
    virtual void Execute(T& owner) { (void)owner; }
    virtual void Exit(T& owner) { (void)owner; }
};

template <class T>
class StateMachine {
public:
    explicit StateMachine(T& owner) : m_owner(&owner) {}

    IState<T>* CurrentState() const { return m_current; }
    IState<T>* PreviousState() const { return m_previous; }
    IState<T>* GlobalState() const { return m_global; }
    void SetGlobalState(IState<T>* state) { m_global = state; }

    void ChangeState(IState<T>* state) {
        if (state == nullptr) return;
        m_previous = m_current;
        if (m_current != nullptr) m_current->Exit(*m_owner);
        m_current = state;
        m_current->Enter(*m_owner);
    }
    void Execute() {
        if (m_global != nullptr) m_global->Execute(*m_owner);
        if (m_current != nullptr) m_current->Execute(*m_owner);
    }
    bool IsInState(const IState<T>* state) const { return m_current == state; }

private:
    T* m_owner;
    IState<T>* m_current = nullptr;
    IState<T>* m_previous = nullptr;
    IState<T>* m_global = nullptr;
};
