#pragma once
// Observable data: a subject keeps a list of observers and tells each of them
// when it has changed (NotifyAll).
//
// Besides each subject's list, one process-wide map records for every observer
// the subjects it observes, so RemoveGlobalSubjectRef detaches it from all of them
// in one call. The map shares ownership of what it lists: while an observer is
// observing, the map keeps it alive (an IDotNetObserver owned by a std::shared_ptr)
// and keeps alive the subjects it observes (subjects owned by a std::shared_ptr).
// Subjects or observers not owned by a std::shared_ptr are tracked weakly and
// detached when they are destroyed.
//
// Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/IDataObserver.h"

class ISubject : public std::enable_shared_from_this<ISubject> {
public:
    ISubject() = default;
    // A copy has no observers.
    ISubject(const ISubject&) : std::enable_shared_from_this<ISubject>() {}
    ISubject& operator=(const ISubject&) { return *this; }
    // Runs RemoveAllObserver.
    virtual ~ISubject();

    // Adds the observer once and records this subject under it in the map.
    void AddObserver(IDataObserver* observer);
    // Removes the observer from this subject; if it was there, detaches it from
    // all its subjects (RemoveGlobalSubjectRef).
    void RemoveObserver(IDataObserver* observer);
    // Removes the observers one by one, first entry first.
    void RemoveAllObserver();
    // Calls Notify(this) on every observer. The walk goes by index over the list
    // as it changes: an observer that removes itself makes the next one skipped in
    // this round; one added behind the current index is reached.
    void NotifyAll();

    // Detaches the observer from every subject it observes, forgets it and calls
    // its ReleaseResource (once per nesting level of the detachment).
    static void RemoveGlobalSubjectRef(IDataObserver* observer);

    // The observers in list order (null for one that has been destroyed).
    std::vector<IDataObserver*> Observers() const;
    // Whether the observer is a key of the process-wide map.
    static bool IsObserving(const IDataObserver* observer);
    // The subjects recorded under an observer, in the order they were added.
    static std::vector<ISubject*> SubjectsOf(const IDataObserver* observer);

private:
    friend class IDataObserver;
    struct ObserverLink {
        IDataObserver* observer;
        std::weak_ptr<IDataObserver*> life;
    };
    static void Detach(IDataObserver* observer);

    // The observer list and the subject's life token, made at the first
    // AddObserver (most subjects are never observed, and a subject is the
    // base of many small records); kept until the subject goes.
    struct Observed {
        std::vector<ObserverLink> list;
        std::shared_ptr<ISubject*> life;
    };
    std::unique_ptr<Observed> m_Observed;
};
