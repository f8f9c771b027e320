/*
 * Forwards each write to the field that the read-only base holds and adds the base's subscriber
 * id, so that the field knows which client wrote. Each write first tests m_Field and answers
 * kNoField when there is none. A single-value write may end at the link framework instead: setPrm
 * turns a text address into node indexes and hands them to setPrmFast, the one place that asks the
 * framework. Imports, dumps, arrays and defaults go straight to the field, even when a framework
 * is set.
 */
#include "devctrl/devctrl_ReadwriteFacade.h"

#include "MMS/Core/IField.h"
#include "devctrl/devctrl_ILinkFramework.h"

namespace DeviceControl {

// A facade made this way has no field, so its writes answer kNoField (0x80000004) instead of
// failing on a null pointer.
ReadwriteFacade::ReadwriteFacade() : ReadonlyFacade() {}

ReadwriteFacade::ReadwriteFacade(MMS::IField* field, unsigned int subscriberId) : ReadonlyFacade(field, subscriberId)
{
}

ReadwriteFacade::ReadwriteFacade(MMS::IField* field, unsigned int subscriberId,
                                 ParameterProc::ILinkFramework* framework)
    : ReadonlyFacade(field, subscriberId, framework)
{
}

// The name is taken by its length, not by a terminator. The facade tests fix the limit: 23
// characters are kept, while a length of 24 leaves the unit name empty rather than cut.
ReadwriteFacade::ReadwriteFacade(MMS::IField* field, unsigned int subscriberId,
                                 ParameterProc::ILinkFramework* framework, const char* unitName,
                                 unsigned int unitNameLength)
    : ReadonlyFacade(field, subscriberId, framework, unitName, unitNameLength)
{
}

ReadwriteFacade::~ReadwriteFacade() {}

// Returns 0 when the framework takes the write, otherwise the field's own code unchanged. In the
// facade tests a framework answer of 1 counts as taken and 4 as declined.
unsigned int ReadwriteFacade::setPrmFast(const JVariant& value, const char* root, const unsigned int* nodeIndex,
                                         const unsigned int* chIndex, unsigned int depth, unsigned char setTag,
                                         unsigned char markOwn, unsigned short checkOption,
                                         const MMS::ISetChecker* checker)
{
    // This test comes first, so a facade without a field never reaches the framework either.
    if (m_Field == nullptr) {
        return kNoField;
    }
    // Receives the descriptor name of the root, for example "mms_Test" for a null root in the
    // tests. It lives on the stack, so a framework that wants to keep the name must copy it during
    // the call.
    char desc[UNIT_NAME_SIZE];
    // The order matters: desc is read only after descName has filled it. If the name can't be
    // found, the framework is passed over and the field decides.
    if (m_Framework != nullptr && descName(desc, root) &&
        ParameterProc::ILinkFramework::isTaken(m_Framework->setPrmFast(value, m_UnitName, desc, root, nodeIndex,
                                                                       chIndex, depth, setTag, markOwn,
                                                                       checkOption, m_SubscriberId, checker))) {
        // The framework's own code is dropped here and the field isn't written by this facade, so
        // its old value stays.
        return 0;
    }
    return m_Field->setPrmFast(value, root, nodeIndex, chIndex, depth, setTag, markOwn, checkOption,
                               m_SubscriberId, checker);
}

unsigned int ReadwriteFacade::setPrm(const JVariant& value, const char* root, const char* address,
                                     unsigned int length, const unsigned int* chIndex, unsigned int chCount,
                                     unsigned char setTag, unsigned char markOwn, unsigned short checkOption,
                                     const MMS::ISetChecker* checker)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    // Room for five levels, filled from the text by toFast. "Channel/Level" becomes the nodes {1,
    // 0} with depth 2.
    unsigned int nodes[5] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    // The conversion serves only the framework, so without one the text goes to the field as it
    // is. A text that can't be converted goes the same way, which lets the field give its own
    // error for it.
    if (m_Framework == nullptr || !toFast(nodes, &depth, root, address, length)) {
        return m_Field->setPrm(value, root, address, length, chIndex, chCount, setTag, markOwn, checkOption,
                               m_SubscriberId, checker);
    }
    return setPrmFast(value, root, nodes, chIndex, depth, setTag, markOwn, checkOption, checker);
}

// The data is const here, while importDataFast takes a writable buffer. Callers that must keep
// their data unchanged have to mind which of the two they call.
unsigned int ReadwriteFacade::importDataUsingMuchMemoryFast(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->importDataUsingMuchMemoryFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, m_SubscriberId, checker);
}

// The text address isn't converted first, because no framework is asked and the field accepts text
// itself.
unsigned int ReadwriteFacade::importDataUsingMuchMemory(const void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->importDataUsingMuchMemory(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, m_SubscriberId, checker);
}

unsigned int ReadwriteFacade::importDataFast(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->importDataFast(data, size, filter, filterSize, root, nodeIndex, chIndex, depth, setTag, markOwn, option, m_SubscriberId, checker);
}

unsigned int ReadwriteFacade::importData(void* data, unsigned int size, const void* filter, unsigned int filterSize, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->importData(data, size, filter, filterSize, root, address, length, chIndex, chCount, setTag, markOwn, option, m_SubscriberId, checker);
}

// Takes no root and no address, unlike the imports; a filter is the only selection passed.
unsigned int ReadwriteFacade::setDumpUsingMuchMemoryFast(const void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->setDumpUsingMuchMemoryFast(dump, size, filter, filterSize, setTag, markOwn, option, m_SubscriberId, checker);
}

unsigned int ReadwriteFacade::setDumpFast(void* dump, unsigned int size, const void* filter, unsigned int filterSize, unsigned char setTag, unsigned char markOwn, unsigned char option, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->setDumpFast(dump, size, filter, filterSize, setTag, markOwn, option, m_SubscriberId, checker);
}

// A pair of index arrays, firstCh and lastCh, replaces the single chIndex of setPrmFast.
unsigned int ReadwriteFacade::setPrmArrayFast(const JVariantArray& values, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->setPrmArrayFast(values, root, nodeIndex, firstCh, lastCh, depth, setTag, sameValue, markOwn, checkOption, m_SubscriberId, checker);
}

unsigned int ReadwriteFacade::setPrmArray(const JVariantArray& values, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char setTag, unsigned char sameValue, unsigned char markOwn, unsigned short checkOption, const MMS::ISetChecker* checker)
{
    return m_Field == nullptr ? kNoField : m_Field->setPrmArray(values, root, address, length, firstCh, lastCh, chCount, setTag, sameValue, markOwn, checkOption, m_SubscriberId, checker);
}

// Neither a check option nor a checker is passed, so a caller can't have the defaults vetted
// through this call.
unsigned int ReadwriteFacade::setDefaultPrms(const char* root, unsigned char setTag, unsigned char markOwn)
{
    return m_Field == nullptr ? kNoField : m_Field->setDefaultPrms(root, setTag, markOwn, m_SubscriberId);
}
}  // namespace DeviceControl
