// Completion flag shared by the byte containers: set once a constructor
// has obtained the storage; every operation that needs the storage asks it.
#ifndef COMCMN_INITIALIZATION_H
#define COMCMN_INITIALIZATION_H

namespace Comcmn {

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
