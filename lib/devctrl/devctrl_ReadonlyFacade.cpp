/*
 * Wraps a parameter field for one subscriber: reads are forwarded with the facade's own subscriber
 * id filled in where the field asks for one, while value writes, imports and dump loads are
 * refused with kReadOnly. Single value, minimum and maximum reads are first offered to the link
 * framework, if there is one, and fall to the field when it does not take them. Text addresses are
 * turned into node indices for that route. Calls that need the field answer kNoField without one,
 * but the helpers descName and toFast leave that test to their callers. A separate copy of the
 * field can also be built, filled and subscribed.
 */
#include "devctrl/devctrl_ReadonlyFacade.h"
#include "devctrl/devctrl_Results.h"
#include "jlib/jlib_result.h"

#include <cstring>
#include <new>

#include "MMS/Core/Field.h"
#include "MMS/Core/IField.h"
#include "MMS/Core/SharedRootInfo.h"
#include "devctrl/devctrl_ILinkFramework.h"

namespace DeviceControl {

namespace {

// The one answer of createAlternateField for any failed build step; the step's own code is not
// passed on.
const unsigned int kFailure = 0x80000000u;
// Longest root name provided for. Buffers are declared one byte larger and zeroed, so a name of 24
// characters still ends in a terminator at index 24.
const unsigned int kNameSize = 24;


// Fills the copy root by root and returns nothing: if the root count cannot be read no value is
// copied, and fillAlternateField goes on to subscribe the copy all the same.
void copyValues(MMS::IField* copy, MMS::IField* source, unsigned int subscriberId, unsigned char flag)
{
    unsigned int roots = 0;
    if (resultFailed(source->getRootNum(&roots))) {
        return;
    }
    for (unsigned int index = 0; index < roots; ++index) {
        char name[kNameSize + 1] = {0};
        // The name of root 0 is not read, because that root is addressed by a null name below.
        // With two roots, the first pass copies under null and the second under the name read for
        // index 1.
        if (index != 0 && resultFailed(source->getRootIdentifier(name, index))) {
            // Drops whatever a failed read may have left in the buffer, so that half a name is not
            // taken for a root.
            name[0] = '\0';
        }
        const char* root = index == 0 ? nullptr : name;
        // A root that cannot be copied keeps the copy's own values.
        (void)source->copyPrm(root, copy, root, flag, subscriberId);
    }
}

// Builds the copy over the source's roots, copies the values and
// subscribes the copy; 0 or the first failure.
unsigned int fillAlternateField(MMS::IField* copy, MMS::IField* source, unsigned int subscriberId)
{
    // Read once and used as the loop bound, so the build expects the source's set of roots to stay
    // the same until the loop ends.
    unsigned int roots = 0;
    unsigned int rc = source->getRootNum(&roots);
    if (resultFailed(rc)) {
        return rc;
    }
    // Opens the build that finishBuild closes. The early returns after this point leave it open,
    // which is acceptable because createAlternateField deletes the copy on any failure.
    rc = copy->startBuild();
    if (resultFailed(rc)) {
        return rc;
    }
    for (unsigned int index = 0; index < roots; ++index) {
        char name[kNameSize + 1] = {0};
        // Unlike in copyValues, root 0 is read by name too, since the join needs a name for the
        // new root, and a failed read ends the build instead of being skipped.
        rc = source->getRootIdentifier(name, index);
        if (resultFailed(rc)) {
            return rc;
        }
        MMS::sharedRootInfo info;
        // Cleared for each root, so that nothing is carried over from the previous pass and
        // members the share call does not fill are zero.
        std::memset(&info, 0, sizeof(info));
        // Depth 0 means there are no indices to read, hence the two null arrays: the root as a
        // whole is shared.
        rc = source->shareRootFast(&info, name, nullptr, nullptr, 0);
        if (resultFailed(rc)) {
            return rc;
        }
        // The join runs under the source's ctrl hold when the source has a lock. The hold is given
        // back before the result is tested, so a failed join cannot return with it still taken.
        MMS::IMutex* lock = source->getMutex();
        if (lock != nullptr) {
            (void)lock->ctrlLock();
        }
        rc = copy->jointRoot(name, info, 0);
        if (lock != nullptr) {
            (void)lock->ctrlUnlock();
        }
        if (resultFailed(rc)) {
            return rc;
        }
    }
    // The build must be closed before values are copied, because copyValues addresses the roots
    // that were joined above.
    rc = copy->finishBuild(1);
    if (resultFailed(rc)) {
        return rc;
    }
    // Values go in before the subscription is made, so the first fill is over by the time the
    // subscriber is registered with the copy.
    copyValues(copy, source, subscriberId, 0);
    rc = copy->subscribe(0, subscriberId, 1, false);
    // A result that is not a failure is flattened to 0, whatever its value was.
    return resultFailed(rc) ? rc : 0;
}

}  // namespace

// The shorter constructors all end in the five-argument one, so members are set up in one place.
// Built this way the facade has no field, and calls that need one answer kNoField.
ReadonlyFacade::ReadonlyFacade() : ReadonlyFacade(nullptr, 0, nullptr, nullptr, 0) {}

// Without a framework, reads go straight to the field and the unit name stays empty, as it is used
// just for the framework.
ReadonlyFacade::ReadonlyFacade(MMS::IField* field, unsigned int subscriberId)
    : ReadonlyFacade(field, subscriberId, nullptr, nullptr, 0)
{
}

// Gives the framework an empty unit name with each offer; use the five-argument form when the
// links tell units apart by name.
ReadonlyFacade::ReadonlyFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework)
    : ReadonlyFacade(field, subscriberId, framework, nullptr, 0)
{
}

// Stores the pointers and does not subscribe; that takes a separate call to subscribe. The field
// is not owned and may still be called by the destructor, so it must outlive the facade.
ReadonlyFacade::ReadonlyFacade(MMS::IField* field, unsigned int subscriberId, ParameterProc::ILinkFramework* framework,
                               const char* unitName, unsigned int unitNameLength)
    : m_Field(field), m_SubscriberId(subscriberId), m_Subscribed(false), m_Framework(framework)
{
    std::memset(m_UnitName, 0, sizeof(m_UnitName));
    // The strict comparison leaves at least one zeroed byte as terminator. A name of
    // UNIT_NAME_SIZE characters or more is dropped whole, not cut, and the unit name stays empty.
    if (unitName != nullptr && unitNameLength < UNIT_NAME_SIZE) {
        std::memcpy(m_UnitName, unitName, unitNameLength);
    }
}

ReadonlyFacade::~ReadonlyFacade()
{
    // Ends just a subscription made through this facade. One made elsewhere under the same id does
    // not set the flag and is left alone.
    if (m_Subscribed) {
        (void)unsubscribe();
    }
}

// Registers the facade's own id with the field; the caller chooses mode and areas but cannot
// subscribe for somebody else.
unsigned int ReadonlyFacade::subscribe(unsigned int mode, unsigned int areas, bool raiseAll)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    const unsigned int rc = m_Field->subscribe(mode, m_SubscriberId, areas, raiseAll);
    // A failed call leaves the flag as it was, so if an earlier subscription had succeeded the
    // destructor still ends it.
    if (!resultFailed(rc)) {
        m_Subscribed = true;
    }
    return rc;
}

unsigned int ReadonlyFacade::unsubscribe()
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    const unsigned int rc = m_Field->unsubscribe(m_SubscriberId);
    // After a failure the flag stays set, so the destructor tries once more.
    if (!resultFailed(rc)) {
        m_Subscribed = false;
    }
    return rc;
}

// Passes the facade's id, so the answer concerns this subscriber. As in the other one-line
// forwarders, the field's result comes back unchanged.
unsigned int ReadonlyFacade::exchangeSettingDirtyArea()
{
    return m_Field == nullptr ? kNoField : m_Field->exchangeSettingDirtyArea(m_SubscriberId);
}

// The getting counterpart of exchangeSettingDirtyArea, asked under the same id.
unsigned int ReadonlyFacade::exchangeGettingDirtyArea()
{
    return m_Field == nullptr ? kNoField : m_Field->exchangeGettingDirtyArea(m_SubscriberId);
}

// Builds a second field over the roots of the wrapped one, with the same event trigger, and
// subscribes it under the facade's id. *out is written on success alone, so a caller must not read
// it after a failure. The new field belongs to the caller, who gives it back through
// destroyAlternateField.
unsigned int ReadonlyFacade::createAlternateField(MMS::IField** out)
{
    if (out == nullptr) {
        return kNullArgument;
    }
    if (m_Field == nullptr) {
        return kNoField;
    }
    MMS::Field* copy = new (std::nothrow) MMS::Field(m_Field->getEventTrigger(), nullptr, nullptr, nullptr, nullptr);
    if (copy == nullptr) {
        return kNoMemory;
    }
    if (resultFailed(fillAlternateField(copy, m_Field, m_SubscriberId))) {
        // The copy may be half built here, with some roots joined and the build still open; nobody
        // else has seen the pointer yet, so it can be deleted at once.
        delete copy;
        return kFailure;
    }
    *out = copy;
    return 0;
}

// Meant for a field from createAlternateField. Null is accepted, since deleting null does nothing,
// and the wrapped field is not needed for the call. Passing the wrapped field itself would leave
// m_Field dangling.
unsigned int ReadonlyFacade::destroyAlternateField(MMS::IField* field)
{
    delete field;
    return 0;
}

// Reads the descriptor name under which the framework knows the root. The array reference fixes
// the buffer size at compile time, and clearing it first means callers may pass an uninitialised
// array. m_Field is used without a test, so callers check it first.
bool ReadonlyFacade::descName(char (&name)[UNIT_NAME_SIZE], const char* root) const
{
    std::memset(name, 0, sizeof(name));
    return !resultFailed(m_Field->getDescName(name, root));
}

// Turns a text address into node indices for the framework route. The capacity 5 must match the
// array size in the signature. A false answer is not reported as an error: callers then use the
// field's text call, which judges the address itself.
bool ReadonlyFacade::toFast(unsigned int (&nodes)[5], unsigned int* depth, const char* root, const char* address,
                            unsigned int length) const
{
    *depth = 0;
    return !resultFailed(m_Field->cnvStrToFastAddr(nodes, depth, 5, root, address, length));
}

// Offers the read to the framework first and asks the field if it is not taken. Both get the same
// arguments and the facade's id, so the caller cannot see which of them answered.
unsigned int ReadonlyFacade::getPrmFast(JVariant* value, unsigned char* setTag, const char* root,
                                        const unsigned int* nodeIndex, const unsigned int* chIndex,
                                        unsigned int depth, unsigned char clear)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    char desc[UNIT_NAME_SIZE];
    // The order of the tests matters: desc is filled by descName, which must succeed before the
    // name is handed on. A root whose descriptor name cannot be read is served by the field.
    if (m_Framework != nullptr && descName(desc, root) &&
        ParameterProc::ILinkFramework::isTaken(m_Framework->getPrmFast(value, setTag, m_UnitName, desc, root,
                                                                       nodeIndex, chIndex, depth, clear,
                                                                       m_SubscriberId))) {
        // A taken read answers plain 0; the framework's own code is not passed to the caller.
        return 0;
    }
    return m_Field->getPrmFast(value, setTag, root, nodeIndex, chIndex, depth, clear, m_SubscriberId);
}

// Text form of getPrmFast. The address is converted just when there is a framework to offer it to;
// otherwise the field gets the text directly and the conversion is saved.
unsigned int ReadonlyFacade::getPrm(JVariant* value, unsigned char* setTag, const char* root, const char* address,
                                    unsigned int length, const unsigned int* chIndex, unsigned int chCount,
                                    unsigned char clear)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    // Zeroed so that unused levels have a defined value: an address that gives two indices sets
    // depth to 2 and leaves nodes[2] to nodes[4] at 0.
    unsigned int nodes[5] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    if (m_Framework == nullptr || !toFast(nodes, &depth, root, address, length)) {
        return m_Field->getPrm(value, setTag, root, address, length, chIndex, chCount, clear, m_SubscriberId);
    }
    // The converted address takes the whole fast route, so the link offer and the fallback to the
    // field are written once.
    return getPrmFast(value, setTag, root, nodes, chIndex, depth, clear);
}

// Shared body of the minimum and maximum reads, with max choosing the call on both the framework
// and the field. It keeps the order of getPrmFast: framework first, then field.
unsigned int ReadonlyFacade::limitFast(bool max, JVariant* value, const char* root, const unsigned int* nodeIndex,
                                       unsigned int depth)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    char desc[UNIT_NAME_SIZE];
    if (m_Framework != nullptr && descName(desc, root)) {
        const unsigned int rc = max ? m_Framework->getPrmMaxFast(value, m_UnitName, desc, root, nodeIndex, depth)
                                    : m_Framework->getPrmMinFast(value, m_UnitName, desc, root, nodeIndex, depth);
        // An offer that was not taken is no error; its code is dropped and the field's answer
        // counts.
        if (ParameterProc::ILinkFramework::isTaken(rc)) {
            return 0;
        }
    }
    return max ? m_Field->getPrmMaxFast(value, root, nodeIndex, depth)
               : m_Field->getPrmMinFast(value, root, nodeIndex, depth);
}

// Text form of limitFast, built like getPrm: without a framework, or when the address does not
// convert, the field's own text call answers.
unsigned int ReadonlyFacade::limitText(bool max, JVariant* value, const char* root, const char* address,
                                       unsigned int length)
{
    if (m_Field == nullptr) {
        return kNoField;
    }
    unsigned int nodes[5] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    if (m_Framework == nullptr || !toFast(nodes, &depth, root, address, length)) {
        return max ? m_Field->getPrmMax(value, root, address, length) : m_Field->getPrmMin(value, root, address, length);
    }
    return limitFast(max, value, root, nodes, depth);
}

// Minimum by node indices; false selects the minimum in the shared body.
unsigned int ReadonlyFacade::getPrmMinFast(JVariant* value, const char* root, const unsigned int* nodeIndex,
                                           unsigned int depth)
{
    return limitFast(false, value, root, nodeIndex, depth);
}

// Minimum by text address, which may still end in the framework through limitText and limitFast.
unsigned int ReadonlyFacade::getPrmMin(JVariant* value, const char* root, const char* address, unsigned int length)
{
    return limitText(false, value, root, address, length);
}

// Maximum by node indices; true selects the maximum in the shared body.
unsigned int ReadonlyFacade::getPrmMaxFast(JVariant* value, const char* root, const unsigned int* nodeIndex,
                                           unsigned int depth)
{
    return limitFast(true, value, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmMax(JVariant* value, const char* root, const char* address, unsigned int length)
{
    return limitText(true, value, root, address, length);
}

// Defaults come from the field alone. The framework is not asked, although it may supply the
// value, minimum and maximum of the same parameter.
unsigned int ReadonlyFacade::getPrmDefFast(JVariant* value, const char* root, const unsigned int* nodeIndex,
                                           unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmDefFast(value, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmDef(JVariant* value, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmDef(value, root, address, length);
}

unsigned int ReadonlyFacade::getStatus(unsigned char* status)
{
    return m_Field == nullptr ? kNoField : m_Field->getStatus(status);
}

unsigned int ReadonlyFacade::getRootStatus(const char* root, unsigned char* status)
{
    return m_Field == nullptr ? kNoField : m_Field->getRootStatus(root, status);
}

// Let through in spite of the read-only role: it hands a notification table to the field and sets
// no parameter value.
unsigned int ReadonlyFacade::attachOrderedNotify(const char* root, void* table)
{
    return m_Field == nullptr ? kNoField : m_Field->attachOrderedNotify(root, table);
}

// Here the caller supplies the array and its capacity, where toFast always works with five
// entries.
unsigned int ReadonlyFacade::cnvStrToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvStrToFastAddr(nodeIndex, depth, capacity, root, address, length);
}

// The last argument is fixed at 0 and cannot be chosen through the facade. getStrAddrSize fixes
// its own at 0 as well, so change the two together or the size may no longer fit the text.
unsigned int ReadonlyFacade::cnvFastToStrAddr(char* out, unsigned int size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvFastToStrAddr(out, size, root, nodeIndex, depth, 0);
}

unsigned int ReadonlyFacade::cnvScalarToFastAddr(unsigned int* nodeIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int scalar)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvScalarToFastAddr(nodeIndex, depth, capacity, root, scalar);
}

unsigned int ReadonlyFacade::cnvFastToScalarAddr(unsigned int* scalar, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvFastToScalarAddr(scalar, root, nodeIndex, depth);
}

// One capacity is passed for both nodeIndex and chIndex, so each array needs room for that many
// entries.
unsigned int ReadonlyFacade::cnvPrmIndexToFastAddr(unsigned int* nodeIndex, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvPrmIndexToFastAddr(nodeIndex, chIndex, depth, capacity, root, prmIndex);
}

// Two separate bounds apply: size is for the text in out, capacity for the entries in chIndex.
unsigned int ReadonlyFacade::cnvPrmIndexToStrAddr(char* out, unsigned int size, unsigned int* chIndex, unsigned int* depth, unsigned int capacity, const char* root, unsigned int prmIndex)
{
    return m_Field == nullptr ? kNoField : m_Field->cnvPrmIndexToStrAddr(out, size, chIndex, depth, capacity, root, prmIndex, 0);
}

// First of the refused calls. They leave their parameters unnamed because none is read, and they
// answer kReadOnly even when there is no field, so a caller does not learn from them whether one
// is set.
unsigned int ReadonlyFacade::importDataUsingMuchMemoryFast(const void*, unsigned int, const void*, unsigned int, const char*, const unsigned int*, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::importDataUsingMuchMemory(const void*, unsigned int, const void*, unsigned int, const char*, const char*, unsigned int, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::importDataFast(void*, unsigned int, const void*, unsigned int, const char*, const unsigned int*, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::importData(void*, unsigned int, const void*, unsigned int, const char*, const char*, unsigned int, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

// Loading a dump would replace values, so it is refused, while getDumpFast still lets a dump be
// taken.
unsigned int ReadonlyFacade::setDumpUsingMuchMemoryFast(const void*, unsigned int, const void*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::setDumpFast(void*, unsigned int, const void*, unsigned int, unsigned char, unsigned char, unsigned char, const MMS::ISetChecker*)
{
    return kReadOnly;
}

// Single writes are refused before any check of value or address; a caller who wants a value
// judged can use checkPrmFast.
unsigned int ReadonlyFacade::setPrmFast(const JVariant&, const char*, const unsigned int*, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned short, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::setPrm(const JVariant&, const char*, const char*, unsigned int, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned short, const MMS::ISetChecker*)
{
    return kReadOnly;
}

// The array forms are refused as a whole, so no element is written before the answer.
unsigned int ReadonlyFacade::setPrmArrayFast(const JVariantArray&, const char*, const unsigned int*, const unsigned int*, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, unsigned short, const MMS::ISetChecker*)
{
    return kReadOnly;
}

unsigned int ReadonlyFacade::setPrmArray(const JVariantArray&, const char*, const char*, unsigned int, const unsigned int*, const unsigned int*, unsigned int, unsigned char, unsigned char, unsigned char, unsigned short, const MMS::ISetChecker*)
{
    return kReadOnly;
}

// Going back to defaults changes values too and is therefore a write here.
unsigned int ReadonlyFacade::setDefaultPrms(const char*, unsigned char, unsigned char)
{
    return kReadOnly;
}

// Checking sets no parameter through the facade and is forwarded. The value goes in by non-const
// pointer, so the caller's variable is open to the field.
unsigned int ReadonlyFacade::checkPrmFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned short checkOption)
{
    return m_Field == nullptr ? kNoField : m_Field->checkPrmFast(value, root, nodeIndex, depth, checkOption);
}

unsigned int ReadonlyFacade::checkPrm(JVariant* value, const char* root, const char* address, unsigned int length, unsigned short checkOption)
{
    return m_Field == nullptr ? kNoField : m_Field->checkPrm(value, root, address, length, checkOption);
}

// Asks about changes as seen by this subscriber. The clear flag is passed on as given, so
// read-only covers the parameter values, not the marks kept for the subscriber.
unsigned int ReadonlyFacade::isChangedFast(unsigned char* changed, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->isChangedFast(changed, root, nodeIndex, chIndex, depth, clear, m_SubscriberId);
}

unsigned int ReadonlyFacade::isChanged(unsigned char* changed, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->isChanged(changed, root, address, length, chIndex, chCount, clear, m_SubscriberId);
}

// Works like isChangedFast, but for imports: same id, same handling of the clear flag.
unsigned int ReadonlyFacade::isImportedFast(unsigned char* imported, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->isImportedFast(imported, root, nodeIndex, chIndex, depth, clear, m_SubscriberId);
}

unsigned int ReadonlyFacade::isImported(unsigned char* imported, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->isImported(imported, root, address, length, chIndex, chCount, clear, m_SubscriberId);
}

unsigned int ReadonlyFacade::getRootNum(unsigned int* count)
{
    return m_Field == nullptr ? kNoField : m_Field->getRootNum(count);
}

// No size goes with the buffer, so the caller must provide enough room; fillAlternateField gives
// the same call 25 zeroed bytes.
unsigned int ReadonlyFacade::getRootIdentifier(char* name, unsigned int index)
{
    return m_Field == nullptr ? kNoField : m_Field->getRootIdentifier(name, index);
}

// Public form of descName: it tests for the field and returns the full result code, but does not
// clear the caller's buffer first.
unsigned int ReadonlyFacade::getDescName(char* name, const char* root)
{
    return m_Field == nullptr ? kNoField : m_Field->getDescName(name, root);
}

unsigned int ReadonlyFacade::getDepth(unsigned int* depth, const char* root)
{
    return m_Field == nullptr ? kNoField : m_Field->getDepth(depth, root);
}

unsigned int ReadonlyFacade::getPrmNum(unsigned int* count, const char* root)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmNum(count, root);
}

// Gives the size of the text address, to be asked before cnvFastToStrAddr with the same root and
// indices.
unsigned int ReadonlyFacade::getStrAddrSize(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getStrAddrSize(size, root, nodeIndex, depth, 0);
}

// The subscriber id is added here, so the answer is this subscriber's and not a general state of
// the root.
unsigned int ReadonlyFacade::getTransactionDirty(unsigned char* dirty, const char* root)
{
    return m_Field == nullptr ? kNoField : m_Field->getTransactionDirty(dirty, root, m_SubscriberId);
}

// Pass the same wholeArray value here as in the export that follows, or the size may describe a
// different amount of data.
unsigned int ReadonlyFacade::getExportDataSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth, unsigned char wholeArray)
{
    return m_Field == nullptr ? kNoField : m_Field->getExportDataSizeFast(size, root, nodeIndex, depth, wholeArray);
}

unsigned int ReadonlyFacade::getExportDataSize(unsigned int* size, const char* root, const char* address, unsigned int length, unsigned char wholeArray)
{
    return m_Field == nullptr ? kNoField : m_Field->getExportDataSize(size, root, address, length, wholeArray);
}

unsigned int ReadonlyFacade::getPrmAttribFast(MMS::T_PRM_ATTRIB* attrib, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmAttribFast(attrib, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmAttrib(MMS::T_PRM_ATTRIB* attrib, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmAttrib(attrib, root, address, length);
}

// The id is slotted in between byteOrder and clearImport, not at the end. The neighbouring
// arguments are plain integers, so a swapped pair would still compile; keep the order in step with
// the field's signature.
unsigned int ReadonlyFacade::exportDataFast(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag)
{
    return m_Field == nullptr ? kNoField : m_Field->exportDataFast(buffer, size, capacity, root, nodeIndex, chIndex, depth, wholeArray, clearDirty, byteOrder, m_SubscriberId, clearImport, setTag);
}

// Text form of the export, with chCount in the place where the fast form has depth. The id again
// stands before clearImport.
unsigned int ReadonlyFacade::exportData(void* buffer, unsigned int* size, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char wholeArray, unsigned char clearDirty, unsigned char byteOrder, unsigned char clearImport, unsigned char* setTag)
{
    return m_Field == nullptr ? kNoField : m_Field->exportData(buffer, size, capacity, root, address, length, chIndex, chCount, wholeArray, clearDirty, byteOrder, m_SubscriberId, clearImport, setTag);
}

unsigned int ReadonlyFacade::getDumpSizeFast(unsigned int* size)
{
    return m_Field == nullptr ? kNoField : m_Field->getDumpSizeFast(size);
}

// Taking a dump is allowed, and clearDirty is forwarded with the id, so the call can ask for dirty
// marks to be cleared although values stay as they are.
unsigned int ReadonlyFacade::getDumpFast(void* buffer, unsigned int* size, unsigned int capacity, unsigned char clearDirty, unsigned char byteOrder)
{
    return m_Field == nullptr ? kNoField : m_Field->getDumpFast(buffer, size, capacity, clearDirty, byteOrder, m_SubscriberId);
}

// Array reads go to the field directly. They are not offered to the framework, so for a parameter
// that a link serves, the result can differ from that of getPrmFast.
unsigned int ReadonlyFacade::getPrmArrayFast(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const unsigned int* nodeIndex, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int depth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmArrayFast(values, setTags, setTagCount, root, nodeIndex, firstCh, lastCh, depth, clear, m_SubscriberId);
}

unsigned int ReadonlyFacade::getPrmArray(JVariantArray* values, unsigned char* setTags, unsigned int setTagCount, const char* root, const char* address, unsigned int length, const unsigned int* firstCh, const unsigned int* lastCh, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmArray(values, setTags, setTagCount, root, address, length, firstCh, lastCh, chCount, clear, m_SubscriberId);
}

// The start arrays say where the search begins and the out arrays receive the place found, so a
// caller can feed one result into the next call to walk through the changes.
unsigned int ReadonlyFacade::getChangedPrmAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getChangedPrmAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, m_SubscriberId);
}

// Two values end the call: the facade's id and then a fixed 0. The fast form has no such last
// argument, so the two calls cannot be copied from each other unchanged.
unsigned int ReadonlyFacade::getChangedPrmAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getChangedPrmAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, m_SubscriberId, 0);
}

// Gives back channel indices without node indices: the caller already names the node and looks for
// changes within it.
unsigned int ReadonlyFacade::getChangedPrmChFast(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getChangedPrmChFast(chOut, depthOut, capacity, root, nodeIndex, chIndex, depth, clear, m_SubscriberId);
}

unsigned int ReadonlyFacade::getChangedPrmCh(unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* chIndex, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getChangedPrmCh(chOut, depthOut, capacity, root, address, length, chIndex, chCount, clear, m_SubscriberId);
}

// Import counterpart of getChangedPrmAddrFast, with the same argument order and the id last.
unsigned int ReadonlyFacade::getImportedCollectionAddrFast(unsigned int* nodeOut, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const unsigned int* startNode, const unsigned int* startCh, unsigned int startDepth, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getImportedCollectionAddrFast(nodeOut, chOut, depthOut, capacity, root, startNode, startCh, startDepth, clear, m_SubscriberId);
}

// Ends in the id and a fixed 0, like getChangedPrmAddr.
unsigned int ReadonlyFacade::getImportedCollectionAddr(char* out, unsigned int size, unsigned int* chOut, unsigned int* depthOut, unsigned int capacity, const char* root, const char* address, unsigned int length, const unsigned int* startCh, unsigned int chCount, unsigned char clear)
{
    return m_Field == nullptr ? kNoField : m_Field->getImportedCollectionAddr(out, size, chOut, depthOut, capacity, root, address, length, startCh, chCount, clear, m_SubscriberId, 0);
}

// From here on the calls describe the tree and its parameters; they carry no subscriber id, so the
// answers do not depend on who asks.
unsigned int ReadonlyFacade::getNumOfChildNodesFast(unsigned int* count, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getNumOfChildNodesFast(count, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getNumOfChildNodes(unsigned int* count, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getNumOfChildNodes(count, root, address, length);
}

// Names the node that the indices point at, while getChildNodeName takes the parent's text address
// and a child number. Neither passes a buffer size, so the caller must provide the room.
unsigned int ReadonlyFacade::getNodeNameFast(char* name, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getNodeNameFast(name, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getChildNodeName(char* name, const char* root, const char* address, unsigned int length, unsigned int child)
{
    return m_Field == nullptr ? kNoField : m_Field->getChildNodeName(name, root, address, length, child);
}

unsigned int ReadonlyFacade::getNodeArraySizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getNodeArraySizeFast(size, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getNodeArraySize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getNodeArraySize(size, root, address, length);
}

unsigned int ReadonlyFacade::getNodeCategoryFast(unsigned char* category, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getNodeCategoryFast(category, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getNodeCategory(unsigned char* category, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getNodeCategory(category, root, address, length);
}

unsigned int ReadonlyFacade::getPrmTypeFast(unsigned int* type, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmTypeFast(type, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmType(unsigned int* type, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmType(type, root, address, length);
}

// Step, nominal value, unit, scaling and kind come from the field alone, even for a parameter
// whose minimum and maximum a link supplies.
unsigned int ReadonlyFacade::getPrmStepFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmStepFast(value, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmStep(JVariant* value, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmStep(value, root, address, length);
}

unsigned int ReadonlyFacade::getPrmNominalFast(JVariant* value, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmNominalFast(value, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmNominal(JVariant* value, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmNominal(value, root, address, length);
}

// Ask for this before getPrmUnitFast, which receives a bare pointer and no capacity.
unsigned int ReadonlyFacade::getPrmUnitSizeFast(unsigned int* size, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmUnitSizeFast(size, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmUnitSize(unsigned int* size, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmUnitSize(size, root, address, length);
}

unsigned int ReadonlyFacade::getPrmUnitFast(char* unit, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmUnitFast(unit, root, nodeIndex, depth);
}

// Writes into the caller's buffer without a bound in the call; getPrmUnitSize with the same
// address tells how much room to provide.
unsigned int ReadonlyFacade::getPrmUnit(char* unit, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmUnit(unit, root, address, length);
}

unsigned int ReadonlyFacade::getPrmScalingFast(unsigned int* scaling, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmScalingFast(scaling, root, nodeIndex, depth);
}

unsigned int ReadonlyFacade::getPrmScaling(unsigned int* scaling, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmScaling(scaling, root, address, length);
}

unsigned int ReadonlyFacade::getPrmKindFast(unsigned int* kind, const char* root, const unsigned int* nodeIndex, unsigned int depth)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmKindFast(kind, root, nodeIndex, depth);
}

// As in the other text forms of this group, the address goes to the field unconverted, so a bad
// address is reported by the field's own code.
unsigned int ReadonlyFacade::getPrmKind(unsigned int* kind, const char* root, const char* address, unsigned int length)
{
    return m_Field == nullptr ? kNoField : m_Field->getPrmKind(kind, root, address, length);
}
}  // namespace DeviceControl
