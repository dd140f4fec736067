#include "core/ISubject.h"

#include <unordered_map>

#include "core/IDotNetObserver.h"
#include "core/Resettable.h"
#include "engine/App.h"

namespace {

struct SubjectLink {
    ISubject* subject;
    std::weak_ptr<ISubject*> life;
    std::shared_ptr<ISubject> keep;  // set when the subject is owned by a shared_ptr
};
using SubjectList = std::vector<SubjectLink>;

struct ObserverEntry {
    std::shared_ptr<IDataObserver> keep;  // set for an IDotNetObserver owned by a shared_ptr
    // Shared so that nested detachments walk the same list while the entry goes.
    std::shared_ptr<SubjectList> subjects;
};
using Mapping = std::unordered_map<const IDataObserver*, ObserverEntry>;

// Set when the map is being destroyed at process exit; trivially constructed.
constinit bool g_MappingGone = false;

struct ObserverMap {
    Mapping map;
};

// Made after the map, so it goes first at exit: observers destroyed with the
// map find it gone.
struct MappingExitGuard {
    ~MappingExitGuard() { g_MappingGone = true; }
};

// Reset with the world: the entries are dropped from a map already fresh, so
// an observer kept alive only by the map may run its destructor, which looks
// the map up again (Resettable).
Mapping& ms_GlobalObserverMapping() {
    Mapping& map = Resettable<ObserverMap>::Get().map;
    static MappingExitGuard guard;
    return map;
}

Mapping* MappingIfAlive() { return g_MappingGone ? nullptr : &ms_GlobalObserverMapping(); }

}  // namespace

IDataObserver::~IDataObserver() {
    m_ObserverDying = true;
    if (m_ObserverLife) ISubject::Detach(this);
    m_ObserverLife.reset();
}

ISubject::~ISubject() {
    if (m_Observed == nullptr) return;
    if (!m_Observed->list.empty()) RemoveAllObserver();
    m_Observed->life.reset();
}

void ISubject::AddObserver(IDataObserver* observer) {
    if (observer == nullptr) return;
    if (m_Observed == nullptr) m_Observed = std::make_unique<Observed>();
    for (const ObserverLink& link : m_Observed->list)
        if (link.observer == observer && !link.life.expired()) return;

    if (!observer->m_ObserverLife) observer->m_ObserverLife = std::make_shared<IDataObserver*>(observer);
    if (!m_Observed->life) m_Observed->life = std::make_shared<ISubject*>(this);
    m_Observed->list.push_back({observer, observer->m_ObserverLife});

    Mapping& map = ms_GlobalObserverMapping();
    auto it = map.find(observer);
    if (it == map.end()) {
        ObserverEntry entry;
        if (auto* plain = dynamic_cast<IDotNetObserver*>(observer)) entry.keep = plain->weak_from_this().lock();
        entry.subjects = std::make_shared<SubjectList>();
        it = map.emplace(observer, std::move(entry)).first;
    }
    SubjectList& subjects = *it->second.subjects;
    for (const SubjectLink& link : subjects)
        if (link.subject == this && !link.life.expired()) return;
    subjects.push_back({this, m_Observed->life, weak_from_this().lock()});
}

void ISubject::RemoveObserver(IDataObserver* observer) {
    if (m_Observed == nullptr) return;
    std::vector<ObserverLink>& list = m_Observed->list;
    bool found = false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->observer == observer) {
            found = !it->life.expired();
            list.erase(it);
            break;
        }
    }
    if (found) RemoveGlobalSubjectRef(observer);
}

void ISubject::RemoveAllObserver() {
    if (m_Observed == nullptr) return;
    std::vector<ObserverLink>& list = m_Observed->list;
    while (!list.empty()) {
        ObserverLink first = list.front();
        if (first.life.expired()) list.erase(list.begin());
        else RemoveObserver(first.observer);
    }
}

void ISubject::NotifyAll() {
    if (m_Observed == nullptr) return;
    // The list is walked through its holder by index: it may change (and
    // move) under the walk, the holder does not.
    for (std::size_t i = 0; i < m_Observed->list.size(); ++i) {
        std::shared_ptr<IDataObserver*> alive = m_Observed->list[i].life.lock();
        if (alive) (*alive)->Notify(this);
    }
}

void ISubject::RemoveGlobalSubjectRef(IDataObserver* observer) {
    if (observer == nullptr) return;
    Mapping* map = MappingIfAlive();
    if (map == nullptr) return;
    auto it = map->find(observer);
    if (it == map->end()) return;
    // Hold the list and the observer: the entry (and with it the map's share of the
    // observer) may go during the walk.
    const std::shared_ptr<SubjectList> subjects = it->second.subjects;
    const std::shared_ptr<IDataObserver> keep = it->second.keep;
    for (std::size_t i = 0; i < subjects->size(); ++i) {
        SubjectLink link = (*subjects)[i];
        std::shared_ptr<ISubject*> alive = link.life.lock();
        if (alive) (*alive)->RemoveObserver(observer);
    }
    map = MappingIfAlive();
    if (map != nullptr) map->erase(observer);
    if (!observer->m_ObserverDying) observer->ReleaseResource();
}

void ISubject::Detach(IDataObserver* observer) { RemoveGlobalSubjectRef(observer); }

std::vector<IDataObserver*> ISubject::Observers() const {
    std::vector<IDataObserver*> out;
    if (m_Observed == nullptr) return out;
    out.reserve(m_Observed->list.size());
    for (const ObserverLink& link : m_Observed->list) out.push_back(link.life.expired() ? nullptr : link.observer);
    return out;
}

bool ISubject::IsObserving(const IDataObserver* observer) {
    Mapping* map = MappingIfAlive();
    return map != nullptr && map->count(observer) != 0;
}

std::vector<ISubject*> ISubject::SubjectsOf(const IDataObserver* observer) {
    std::vector<ISubject*> out;
    Mapping* map = MappingIfAlive();
    if (map == nullptr) return out;
    auto it = map->find(observer);
    if (it == map->end()) return out;
    for (const SubjectLink& link : *it->second.subjects)
        out.push_back(link.life.expired() ? nullptr : link.subject);
    return out;
}
