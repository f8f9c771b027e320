/*
 * Holds one client's facades and communication filters in two arrays that share the field number
 * as index. initialize has to come first, because buildFacade and releaseFacade fail while the
 * owner name is null. buildFacade releases the old set and then fills the slots through
 * forEachRow, and the destructor releases whatever is left. The remaining methods read the slots,
 * to hand out facades and filters or to query, clear and log changed parameters.
 */
#include "TavrinCore/TavrinFacadeCollection.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/ThreadLogger.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "devctrl/devctrl_IFacade.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"

#include <cstdarg>
#include <string>
#include <new>

namespace TAVRIN {

TavrinFacadeCollection::TavrinFacadeCollection() : m_ownerName(nullptr), m_logger(nullptr)
{
    // A null slot means nothing is held there; building, releasing and the getters all rely on
    // that.
    for (unsigned int i = 0; i < FACADE_NUM; ++i) {
        m_facades[i] = nullptr;
        m_commFilters[i] = nullptr;
    }
}

TavrinFacadeCollection::~TavrinFacadeCollection()
{
    (void)releaseFacade();
}

unsigned int TavrinFacadeCollection::initialize(const char* ownerName, TMS::ThreadLogger* logger)
{
    // Both pointers are kept as given, so the name and the logger must outlive this object, whose
    // destructor still logs through them.
    m_ownerName = ownerName;
    m_logger = logger;
    return 0;
}

// A field that fails does not stop the others, and nothing is rolled back: after a failure the
// facades already obtained stay in their slots until releaseFacade.
unsigned int TavrinFacadeCollection::buildFacade(bool subscribe, unsigned int eventBits, unsigned int subscriberId,
                                                 bool withFilters)
{
    if (m_ownerName == nullptr) {
        return kFailed;
    }
    (void)releaseFacade();
    const unsigned int result = forEachRow("buildFacade", [&](unsigned int i, const TavrinMMSConfig* row) {
        // A slot still filled at this point is one the release above could not give back. It is
        // kept, since overwriting it would lose the pointer.
        if (m_facades[i] == nullptr) {
            const unsigned int got =
                getMMSBroker().getFacade(&m_facades[i], row->name, subscribe, eventBits, 1, subscriberId);
            if (failed(got)) {
                // Keeps releaseFacade from handing the broker a pointer that was never properly
                // obtained.
                m_facades[i] = nullptr;
                outputLog("[E] TavrinFacadeCollection[%s]::buildFacade - Cannot get 'MMS Facade[%s]'!\n",
                          m_ownerName, row->name);
                return kFailed;
            }
        }
        // Fields without listed addresses get no filter; getCommFilter then returns null and
        // getCommFilterSize 0.
        if (withFilters && m_commFilters[i] == nullptr && row->filterAddressNum != 0) {
            return makeFilter(i);
        }
        return 0u;
    });
    if (!failed(result)) {
        outputLog("[i] TavrinFacadeCollection[%s]::buildFacade - got all MMS Facade [subscribeID = %08X].\n",
                  m_ownerName, subscriberId);
    }
    return result;
}

unsigned int TavrinFacadeCollection::makeFilter(unsigned int index)
{
    // No null test is needed, because buildFacade passes an index whose row forEachRow has already
    // checked.
    const TavrinMMSConfig* row = getMMSConfig(index);
    MMSFUNC::AbstractFilter* filter = new (std::nothrow) MMSFUNC::AbstractFilter();
    if (filter == nullptr) {
        outputLog("[E] TavrinFacadeCollection[%s]::buildFacade - Cannot make 'MMS Comm Filter[%s]'!\n", m_ownerName,
                  row->name);
        return kFailed;
    }
    // One collection serves the filters of all instances. Being static, it lives until the program
    // ends and so outlasts the filters initialized with it.
    static MMSFUNC::FieldCollectionForZQ collection;
    // Kind 1 starts the filter with false and sets the listed addresses; another kind starts it
    // with true and clears them. The start flag and the loop below must therefore change together.
    const bool selectListed = row->filterKind == 1;
    (void)filter->initialize(&collection, index, !selectListed);
    for (unsigned int a = 0; a < row->filterAddressNum; ++a) {
        MMSFUNC::MMSAddress address(&collection, index, nullptr, row->filterAddresses[a]);
        (void)address.setAnyChAll();
        (void)(selectListed ? filter->set(address) : filter->clear(address));
    }
    // From here the slot owns the filter, and releaseFacade deletes it.
    m_commFilters[index] = filter;
    return 0;
}

// Can be called repeatedly, as empty slots are skipped. On an object that was never initialized it
// fails without touching anything.
unsigned int TavrinFacadeCollection::releaseFacade()
{
    if (m_ownerName == nullptr) {
        return kFailed;
    }
    return forEachRow("releaseFacade", [&](unsigned int i, const TavrinMMSConfig* row) {
        unsigned int result = 0;
        if (m_facades[i] != nullptr) {
            if (failed(getMMSBroker().releaseFacade(&m_facades[i], row->name))) {
                outputLog("[E] TavrinFacadeCollection[%s]::releaseFacade - Cannot release 'MMS Facade[%s]'!\n",
                          m_ownerName, row->name);
                result |= kFailed;
            } else {
                outputLog("[i] TavrinFacadeCollection[%s]::releaseFacade - 'MMS Facade[%s]' was released.\n",
                          m_ownerName, row->name);
                // Cleared only after a successful release, so a facade that could not be released
                // is tried again on the next call.
                m_facades[i] = nullptr;
            }
        }
        // The filter goes even when its facade could not be released; deleting a null pointer does
        // nothing.
        delete m_commFilters[i];
        m_commFilters[i] = nullptr;
        return result;
    });
}

// Results are combined with OR, so if field 3 fails, fields 4 to 17 are still handled and the
// failure still reaches the caller. Defined in this source file, the template can be used only
// here.
template <class Op>
unsigned int TavrinFacadeCollection::forEachRow(const char* operation, Op op)
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < FACADE_NUM; ++i) {
        const TavrinMMSConfig* row = getMMSConfig(i);
        // A field without a row is passed over and does not count as a failure.
        if (row == nullptr) {
            continue;
        }
        // op stores under i but takes the name from the row, so a misplaced row would put a facade
        // in another field's slot.
        if (row->index != i) {
            outputLog("[E] TavrinFacadeCollection[%s]::%s - MMS configuration is wrong!.\n", m_ownerName, operation);
            result |= kFailed;
            continue;
        }
        result |= op(i, row);
    }
    return result;
}

// Null stands for both an index out of range and a facade not built. The pointer is borrowed and
// ends with releaseFacade.
DeviceControl::IFacade* TavrinFacadeCollection::getFacade(unsigned int index) const
{
    return index < FACADE_NUM ? m_facades[index] : nullptr;
}

const char* TavrinFacadeCollection::getFacadeName(unsigned int index)
{
    const TavrinMMSConfig* row = index < FACADE_NUM ? getMMSConfig(index) : nullptr;
    return row != nullptr ? row->name : nullptr;
}

// The data belongs to the filter object, which releaseFacade and a new buildFacade delete, so
// fetch it again after either.
const unsigned char* TavrinFacadeCollection::getCommFilter(unsigned int index) const
{
    return index < FACADE_NUM && m_commFilters[index] != nullptr ? m_commFilters[index]->filter() : nullptr;
}

unsigned int TavrinFacadeCollection::getCommFilterSize(unsigned int index) const
{
    return index < FACADE_NUM && m_commFilters[index] != nullptr ? m_commFilters[index]->filterSize() : 0;
}

// A missing facade counts as unchanged. Although the method is const, clear asks the facade to
// reset its own change state.
bool TavrinFacadeCollection::isFacadeChanged(unsigned int index, bool clear) const
{
    DeviceControl::IFacade* facade = getFacade(index);
    if (facade == nullptr) {
        return false;
    }
    unsigned char changed = 0;
    (void)facade->isChangedFast(&changed, nullptr, nullptr, nullptr, 0, clear ? 1 : 0);
    return changed != 0;
}

unsigned int TavrinFacadeCollection::clearAllDirty()
{
    // Runs the query for its clearing effect and drops the answer; missing facades are skipped
    // inside isFacadeChanged.
    for (unsigned int i = 0; i < FACADE_NUM; ++i) {
        (void)isFacadeChanged(i, true);
    }
    return 0;
}

// Walks the roots of one facade and, within a root, steps from one changed address to the next,
// logging the value of each.
unsigned int TavrinFacadeCollection::outputChangedParam(unsigned int index, bool clear)
{
    DeviceControl::IFacade* facade = getFacade(index);
    if (facade == nullptr || m_ownerName == nullptr) {
        return kFailed;
    }
    unsigned int roots = 0;
    if (failed(facade->getRootNum(&roots))) {
        return kFailed;
    }
    for (unsigned int r = 0; r < roots; ++r) {
        char root[24] = {};
        if (failed(facade->getRootIdentifier(root, r))) {
            // Ends the whole dump, not just this root, and still reports success.
            return 0;
        }
        // The empty address starts the search at the beginning of the root.
        char address[120] = {};
        unsigned int channels[5] = {};
        for (;;) {
            unsigned int depth = 0;
            char next[120] = {};
            // Lengths count the terminator, so the empty start address has length 1.
            const unsigned int length = static_cast<unsigned int>(std::char_traits<char>::length(address)) + 1;
            // channels is both the position to search from and the place for the channels found.
            // Any nonzero result, not only the failure bit, ends this root.
            if (facade->getChangedPrmAddr(next, sizeof(next), channels, &depth, 5, root, address, length, channels,
                                          5, clear ? 1 : 0) != 0) {
                break;
            }
            JVariant value;
            unsigned char factor = 0;
            const unsigned int nextLength = static_cast<unsigned int>(std::char_traits<char>::length(next)) + 1;
            if (facade->getPrm(&value, &factor, root, next, nextLength, channels, 5, 0) != 0) {
                break;
            }
            // The value is printed as signed, so 0xFFFFFFFF appears as -1.
            outputLog("[i] Dirty: \"%s\" %d %d %d %d %d = %d [factor=%d]\n", next, channels[0], channels[1],
                      channels[2], channels[3], channels[4], static_cast<int>(value.toUInt32()), factor);
            // The address just found becomes the next starting point. Both buffers have 120 bytes
            // and next was zero-filled, so the full copy leaves no remains of the old address.
            std::char_traits<char>::copy(address, next, sizeof(address));
        }
    }
    return 0;
}

DeviceControl::MMSInstanceBroker& TavrinFacadeCollection::getMMSBroker()
{
    return DeviceControl::MMSInstanceBroker::getInstance();
}

// Without a logger the message is dropped and kFailed returned; the callers here ignore that, so
// logging never changes their outcome.
unsigned int TavrinFacadeCollection::outputLog(const char* format, ...)
{
    if (m_logger == nullptr) {
        return kFailed;
    }
    va_list args;
    va_start(args, format);
    const unsigned int result = static_cast<unsigned int>(m_logger->add(format, args));
    va_end(args);
    return result;
}

}  // namespace TAVRIN
