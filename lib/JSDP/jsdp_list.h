// Fixed-capacity list of object pointers over one element array allocated
// at construction: nothing is allocated while the engine runs. A loop may
// remove its current object through the iterator and go on.
#ifndef JSDP_JSDP_LIST_H
#define JSDP_JSDP_LIST_H

#include <new>

namespace JSDP {

template <typename T>
class JsdpListElement {
public:
    JsdpListElement() : m_next(nullptr), m_object(nullptr) {}
    virtual ~JsdpListElement() {}

    JsdpListElement* m_next;
    T* m_object;
};

template <typename T>
class JsdpIterator : public JsdpListElement<T> {
public:
    JsdpIterator(const JsdpListElement<T>* element, unsigned int index, unsigned int count)
        : m_index(index), m_count(count), m_removed(false)
    {
        if (element != nullptr) {
            this->m_object = element->m_object;
            this->m_next = element->m_next;
        }
    }

    T* operator*() const { return this->m_object; }
    T* operator->() const { return this->m_object; }

    JsdpIterator& operator++()
    {
        if (m_index < m_count) {
            ++m_index;
        }
        const JsdpListElement<T>* next = this->m_next;
        this->m_object = next != nullptr ? next->m_object : nullptr;
        this->m_next = next != nullptr ? next->m_next : nullptr;
        if (m_removed) {
            m_removed = false;
            if (m_index > 0) {
                --m_index;
                --m_count;
            }
        }
        return *this;
    }

    bool operator!=(const JsdpIterator& other) const
    {
        return m_index != other.m_index || this->m_object != other.m_object || this->m_next != other.m_next;
    }
    bool operator==(const JsdpIterator& other) const { return !(*this != other); }

    void markRemoved() { m_removed = true; }

private:
    unsigned int m_index;
    unsigned int m_count;
    bool m_removed;
};

template <typename T>
class JsdpList {
public:
    typedef JsdpIterator<T> iterator;

    explicit JsdpList(unsigned int capacity) : JsdpList(nullptr, capacity) {}

    // With objects: element i holds object i, all on the used chain.
    JsdpList(T* objects, unsigned int capacity)
        : m_head(nullptr), m_tail(nullptr), m_elements(nullptr), m_freeHead(nullptr), m_freeTail(nullptr),
          m_size(0), m_capacity(0)
    {
        m_elements = new (std::nothrow) JsdpListElement<T>[capacity > 0 ? capacity : 1];
        if (m_elements == nullptr) {
            return;
        }
        m_capacity = capacity;
        for (unsigned int i = 0; i < capacity; ++i) {
            if (objects != nullptr) {
                m_elements[i].m_object = &objects[i];
                append(m_head, m_tail, &m_elements[i]);
                ++m_size;
            } else {
                append(m_freeHead, m_freeTail, &m_elements[i]);
            }
        }
    }

    virtual ~JsdpList() { delete[] m_elements; }

    unsigned int push(T* object)
    {
        if (static_cast<unsigned int>(m_size) >= m_capacity || m_freeHead == nullptr) {
            return 0x80000000u;
        }
        JsdpListElement<T>* e = m_freeHead;
        m_freeHead = e->m_next;
        if (m_freeHead == nullptr) {
            m_freeTail = nullptr;
        }
        e->m_next = nullptr;
        e->m_object = object;
        append(m_head, m_tail, e);
        ++m_size;
        return 0;
    }

    unsigned int pop()
    {
        if (m_head == nullptr) {
            return 0x80000000u;
        }
        unlink(nullptr, m_head);
        return 0;
    }

    T* front() const { return m_head != nullptr ? m_head->m_object : nullptr; }

    unsigned int remove(T* object)
    {
        JsdpListElement<T>* prev = nullptr;
        for (JsdpListElement<T>* e = m_head; e != nullptr; prev = e, e = e->m_next) {
            if (e->m_object == object) {
                unlink(prev, e);
                return 0;
            }
        }
        return 0x80000000u;
    }

    unsigned int remove(iterator& it)
    {
        const unsigned int result = remove(*it);
        if (result == 0) {
            it.markRemoved();
        }
        return result;
    }

    bool contains(const T* object) const
    {
        for (JsdpListElement<T>* e = m_head; e != nullptr; e = e->m_next) {
            if (e->m_object == object) {
                return true;
            }
        }
        return false;
    }

    int size() const { return m_size; }
    unsigned int capacity() const { return m_capacity; }
    iterator begin() const { return iterator(m_head, 0, static_cast<unsigned int>(m_size)); }
    iterator end() const
    {
        return iterator(nullptr, static_cast<unsigned int>(m_size), static_cast<unsigned int>(m_size));
    }

    JsdpList(const JsdpList&) = delete;
    JsdpList& operator=(const JsdpList&) = delete;

private:
    static void append(JsdpListElement<T>*& head, JsdpListElement<T>*& tail, JsdpListElement<T>* e)
    {
        e->m_next = nullptr;
        if (tail != nullptr) {
            tail->m_next = e;
        } else {
            head = e;
        }
        tail = e;
    }

    // Detaches e (whose predecessor is prev) and puts it on the free chain.
    void unlink(JsdpListElement<T>* prev, JsdpListElement<T>* e)
    {
        if (prev != nullptr) {
            prev->m_next = e->m_next;
        } else {
            m_head = e->m_next;
        }
        if (m_tail == e) {
            m_tail = prev;
        }
        e->m_object = nullptr;
        append(m_freeHead, m_freeTail, e);
        --m_size;
    }

    JsdpListElement<T>* m_head;
    JsdpListElement<T>* m_tail;
    JsdpListElement<T>* m_elements;
    JsdpListElement<T>* m_freeHead;
    JsdpListElement<T>* m_freeTail;
    int m_size;
    unsigned int m_capacity;
};

}  // namespace JSDP

#endif  // JSDP_JSDP_LIST_H
