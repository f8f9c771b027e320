/*
 * Forwards a global paste to one owned implementation that initialize creates; until then refresh
 * and paste return 0x80000000.
 */
#include "MMSFunc/mmsf_GlobalPaste.h"

#include <new>

#include "MMSFunc/config/mmsf_GlobalPasteImplForZQ.h"

namespace MMSFUNC {

GlobalPaste::GlobalPaste() : m_Impl(nullptr) {}

GlobalPaste::~GlobalPaste()
{
    delete m_Impl;
}

unsigned int GlobalPaste::initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField)
{
    // A repeated initialize drops the earlier implementation and its state; the next line replaces
    // the pointer even when allocation fails, so it never dangles.
    delete m_Impl;
    m_Impl = new (std::nothrow) GlobalPasteImplForZQ;
    if (m_Impl == nullptr) {
        return 0x80000000u;
    }
    // Only the top bit means failure: 0x80000005 becomes 0x80000000, while 1 becomes 0. The
    // implementation stays in place either way.
    return (m_Impl->initialize(collection, field, sceneField) & 0x80000000u) != 0 ? 0x80000000u : 0;
}

unsigned int GlobalPaste::refresh(bool flag)
{
    return m_Impl != nullptr ? m_Impl->refresh(flag) : 0x80000000u;
}

unsigned int GlobalPaste::paste(const char* sceneFilePath)
{
    return m_Impl != nullptr ? m_Impl->paste(sceneFilePath) : 0x80000000u;
}

unsigned int GlobalPaste::uncache()
{
    return 0;
}

} // namespace MMSFUNC
