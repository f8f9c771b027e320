// The input list's parameter layer, as far as the GUI root drives it: it is
// started when the parameter tree is ready, stopped when the tree goes or
// the last window closes, and handed every changed parameter of the
// editor's facades. The input list window's accessors are not part of this
// build; a listener stands in for them.
#ifndef APP_EDITOR_INPUTLIST_PEELPARAMETERFACADE_H
#define APP_EDITOR_INPUTLIST_PEELPARAMETERFACADE_H

#include <functional>
#include <mutex>

namespace PEEL {

class ParameterFacade {
public:
    typedef std::function<void(unsigned int facadeIndex, const char* rootName, const unsigned int* nodeIndices,
                               const unsigned int* arrayIndices, unsigned int depth)>
        Listener;

    static ParameterFacade* getInstance();

    unsigned int initialize();
    // Stopping a stopped layer raises a soft assertion and does nothing.
    unsigned int finalize();
    bool isInitialized() const;
    // 0x80000000 on null arguments or while stopped.
    unsigned int onChangeMMSParam(unsigned int facadeIndex, const char* rootName, const unsigned int* nodeIndices,
                                  const unsigned int* arrayIndices, unsigned int depth);
    // Who hears the changes; an empty one hears nothing.
    void setListener(const Listener& listener);

private:
    ParameterFacade() : m_Initialized(false) {}
    ParameterFacade(const ParameterFacade&) = delete;
    ParameterFacade& operator=(const ParameterFacade&) = delete;

    mutable std::mutex m_Mutex;
    bool m_Initialized;
    Listener m_Listener;
};

} // namespace PEEL

#endif
