// Completion flag shared by the byte containers: set once a constructor
// has obtained the storage; every operation that needs the storage asks it.
#ifndef COMCMN_INITIALIZATION_H
#define COMCMN_INITIALIZATION_H

#include <new>

namespace Comcmn {

// Container storage: a zero-byte allocation is refused, a failed one is null.
inline unsigned char* allocateStorage(unsigned int size)
{
    return size == 0 ? nullptr : new (std::nothrow) unsigned char[size];
}

class Initialization {
public:
    Initialization() : m_Complete(false) {}

    unsigned int complete()
    {
        m_Complete = true;
        return 0;
    }
    bool isComplete() const { return m_Complete; }

private:
    bool m_Complete;
};

}  // namespace Comcmn

#endif  // COMCMN_INITIALIZATION_H
