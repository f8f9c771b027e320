// The observer array shared by data objects, model cores and the core
// collection: free entries are null, a walk arms every entry first and
// calls only armed ones, so observers that join during a walk wait for the
// next one and observers that leave are not called again.
#ifndef MODELFRAMEWORK_OBSERVERSLOTS_H
#define MODELFRAMEWORK_OBSERVERSLOTS_H

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ModelFramework {

// The list in lists under the key given in place (a view the map's
// comparator takes), made under makeKey() when there is none yet: a key is
// copied only for a new list.
template <typename Map, typename View, typename MakeKey>
typename Map::mapped_type& listFor(Map& lists, const View& view, MakeKey makeKey)
{
    auto it = lists.lower_bound(view);
    if (it == lists.end() || lists.key_comp()(view, it->first)) {
        it = lists.emplace_hint(it, makeKey(), typename Map::mapped_type());
    }
    return it->second;
}

template <typename Observer>
class ObserverSlots {
public:
    explicit ObserverSlots(size_t initialFree = 0) : m_Entries(initialFree), m_Walks(0) {}

    bool contains(const Observer* observer) const
    {
        if (m_Index && observer != nullptr) {
            return m_Index->count(observer) != 0;
        }
        for (const Entry& e : m_Entries) {
            if (e.observer == observer) {
                return true;
            }
        }
        return false;
    }

    // false when the observer is already present. A new observer takes the
    // last free entry; when none is free the array doubles (to 4 from
    // empty) and it takes the first new entry. It is stored unarmed.
    bool add(Observer* observer)
    {
        if (contains(observer)) {
            return false;
        }
        for (size_t i = m_Entries.size(); i > 0; --i) {
            if (m_Entries[i - 1].observer == nullptr) {
                place(i - 1, observer);
                return true;
            }
        }
        const size_t first = m_Entries.size();
        m_Entries.resize(first == 0 ? 4 : first * 2);
        if (!m_Index && m_Entries.size() >= kIndexFrom) {
            // Where each observer stands, once there are many: a data object
            // watched by every strip of a page is not scanned whole for each
            // new or leaving observer.
            m_Index.reset(new std::unordered_map<const Observer*, size_t>());
            for (size_t i = 0; i < first; ++i) {
                if (m_Entries[i].observer != nullptr) {
                    (*m_Index)[m_Entries[i].observer] = i;
                }
            }
        }
        place(first, observer);
        return true;
    }

    // Frees the first entry holding the observer; false when none does.
    bool remove(const Observer* observer)
    {
        if (m_Index && observer != nullptr) {
            const auto found = m_Index->find(observer);
            if (found == m_Index->end()) {
                return false;
            }
            m_Entries[found->second] = Entry{};
            m_Index->erase(found);
            return true;
        }
        for (Entry& e : m_Entries) {
            if (e.observer == observer) {
                e = Entry{};
                return true;
            }
        }
        return false;
    }

    // Frees every entry; a running walk skips them.
    void clear()
    {
        for (Entry& e : m_Entries) {
            e = Entry{};
        }
        if (m_Index) {
            m_Index->clear();
        }
    }

    bool allFree() const
    {
        for (const Entry& e : m_Entries) {
            if (e.observer != nullptr) {
                return false;
            }
        }
        return true;
    }

    bool walking() const { return m_Walks != 0; }
    size_t size() const { return m_Entries.size(); }

    // Calls call(observer) for every armed entry. The size is read again at
    // every step, since observers may join or leave from inside the call.
    template <typename Call>
    void walk(Call call)
    {
        ++m_Walks;
        for (Entry& e : m_Entries) {
            e.armed = true;
        }
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            Observer* observer = m_Entries[i].observer;
            if (observer != nullptr && m_Entries[i].armed) {
                m_Entries[i].armed = false;
                call(observer);
            }
        }
        --m_Walks;
    }

private:
    struct Entry {
        Observer* observer = nullptr;
        bool armed = false;
    };
    static constexpr size_t kIndexFrom = 64;

    void place(size_t at, Observer* observer)
    {
        m_Entries[at] = Entry{observer, false};
        if (m_Index && observer != nullptr) {
            (*m_Index)[observer] = at;
        }
    }

    std::vector<Entry> m_Entries;
    unsigned int m_Walks;
    std::unique_ptr<std::unordered_map<const Observer*, size_t>> m_Index;
};

} // namespace ModelFramework

#endif
