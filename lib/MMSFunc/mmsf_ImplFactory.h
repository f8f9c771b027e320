// Where a thin owner gets the console family's implementation behind its
// interface. The family registers a maker per interface and kind (set);
// create() answers null while none is registered, which the owners treat
// like a failed allocation.
#ifndef MMSFUNC_MMSF_IMPLFACTORY_H
#define MMSFUNC_MMSF_IMPLFACTORY_H

#include <atomic>

namespace MMSFUNC {

// Kinds of one interface with several implementations.
enum ImplKind : int {
    IMPL_DEFAULT = 0,
    IMPL_FOCUS_RECALL = 1,
    IMPL_ISOLATE = 2,
    IMPL_LIBRARY_FILTER = 3,
    IMPL_RECALL_SAFE = 4
};

template <class Interface, int Kind = IMPL_DEFAULT>
class ImplFactory {
public:
    typedef Interface* (*Maker)();

    static void set(Maker maker) { slot().store(maker); }
    static Interface* create()
    {
        const Maker maker = slot().load();
        return maker != nullptr ? maker() : nullptr;
    }

private:
    static std::atomic<Maker>& slot()
    {
        static std::atomic<Maker> maker{defaultMaker()};
        return maker;
    }
    // Specialised where the family's implementation is part of this library.
    static Maker defaultMaker() { return nullptr; }
};

} // namespace MMSFUNC

#endif
