#include "MMSFunc/mmsf_RecallSafe.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_RecallSafeImplForZQ.h"
#include "MMSFunc/mmsf_ISceneFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "jlib/jlib_log.h"

#include <new>

namespace MMSFUNC {

namespace {
// Stands for a borrowed implementation, so that the holder deletes only
// this stand-in.
class BorrowedFilterImpl : public ISceneFilterImpl {
public:
    explicit BorrowedFilterImpl(ISceneFilterImpl& impl) : m_Impl(impl) {}
    // Succeeds without touching the borrowed object, so adopt goes straight on to refresh, which
    // is forwarded.
    unsigned int initialize(FieldCollection&, MMS::IField*, MMS::IField*) override { return 0; }
    unsigned int refresh(const ExternalInput* input) override { return m_Impl.refresh(input); }
    unsigned int import(unsigned int index, const void* data, unsigned int size) override
    {
        return m_Impl.import(index, data, size);
    }
    bool isUsed() const override { return constImpl().isUsed(); }
    bool isUsedFor(unsigned int index) const override { return constImpl().isUsedFor(index); }
    const AbstractFilter& filter(unsigned int index) const override { return constImpl().filter(index); }
    AbstractFilter& filter(unsigned int index) override { return m_Impl.filter(index); }
    unsigned int uncache() override { return m_Impl.uncache(); }

private:
    // m_Impl is a non-const reference even inside const methods; going through this const view
    // selects the const overload of filter.
    const ISceneFilterImpl& constImpl() const { return m_Impl; }
    ISceneFilterImpl& m_Impl;
};
} // namespace

RecallSafe::RecallSafe() : SceneFilterHolder(emptyFilterOf<RecallSafe>()) {}

RecallSafe::~RecallSafe() {}

unsigned int RecallSafe::initialize(unsigned int type, FieldCollection& collection, MMS::IField* field,
                                    MMS::IField* sceneField)
{
    // Must come before adopt, which deletes whatever implementation is held.
    if (hasImplementation()) {
        return 0x80000000u;
    }
    ISceneFilterImpl* impl = nullptr;
    if (type == RECALL_SAFE) {
        impl = new (std::nothrow) RecallSafeImplForZQ;
    } else if (type == LIBRARY_FILTER) {
        impl = ImplFactory<ISceneFilterImpl, IMPL_LIBRARY_FILTER>::create();
    }
    // A type such as 2 matches neither branch and arrives here as null, like a failed allocation;
    // adopt then asserts and returns the failure.
    return adopt(impl, true, collection, field, sceneField);
}

unsigned int RecallSafe::initialize(ISceneFilterImpl* borrowed)
{
    if (hasImplementation()) {
        return 0x80000000u;
    }
    if (borrowed == nullptr) {
        jlib_cfg_dbgbrk("lib/MMSFunc/mmsf_RecallSafe", __LINE__);
        return 0x80000000u;
    }
    // The stand-in ignores the collection; the family's costs nothing.
    static FieldCollectionForZQ unused;
    return adopt(new (std::nothrow) BorrowedFilterImpl(*borrowed), true, unused, nullptr, nullptr);
}

unsigned int RecallSafe::refresh()
{
    return refreshImpl(nullptr);
}

} // namespace MMSFUNC
