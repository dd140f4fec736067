#pragma once
// An observer of subjects (see ISubject).
//
// Implemented by IMonoObserver (components), IDotNetObserver (plain objects) and
// by classes that observe directly. ReleaseResource may run more than once per
// detachment and must tolerate repeated calls.
#include <memory>

class ISubject;

class IDataObserver {
public:
    IDataObserver() = default;
    // A copy observes nothing.
    IDataObserver(const IDataObserver&) {}
    IDataObserver& operator=(const IDataObserver&) { return *this; }
    // Detaches the observer from every subject, without ReleaseResource (the
    // derived part is gone by then).
    virtual ~IDataObserver();

    virtual void Notify(ISubject* data) = 0;
    // The destruction operation: run when the observer goes away.
    virtual void OnDestroy() = 0;
    virtual void ReleaseResource() = 0;

private:
    friend class ISubject;
    // Created when the observer is first added to a subject; the links to it hold
    // it weakly and read null once the observer is destroyed.
    std::shared_ptr<IDataObserver*> m_ObserverLife;
    bool m_ObserverDying = false;
};
