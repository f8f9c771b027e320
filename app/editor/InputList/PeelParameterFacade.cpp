/*
 * Ties a fixed table of parameter paths to live addresses and reports their changes to observers.
 * initialize resolves each row and registers it in two maps: one by module and parameter, from
 * which accessors are handed out, and one by address, which recognises incoming changes.
 * forwardChanges drains the device facades into onChangeMMSParam, which finds the row, aims an
 * accessor at the changed channel and tells the subscribed observers under the mutex. finalize
 * undoes this in a fixed order, since the maps, rows and addresses refer to one another. Accessors
 * and single subscriptions are available only between the two calls.
 */
#include "InputList/PeelParameterFacade.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <new>

#include "devctrl/devctrl_IFacade.h"
#include "Expression/PEELExpressionCollection.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TMS/TMSMutex.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "jlib/jlib_log.h"

namespace PEEL {

namespace {

const unsigned int kFailure = 0x80000000u;

// Fills just the constant part of a row. Address, attribute and accessor wait for initialize,
// because the field collection does not exist at start-up. A position of -1 means that the
// parameter has no such index.
ParameterInfo makeRow(const char* path, unsigned int field, ModuleType module, ParameterType parameter, int pos0,
                      int pos1)
{
    ParameterInfo row;
    row.fieldIndex = field;
    row.path = path;
    row.moduleType = module;
    row.parameterType = parameter;
    row.indexPos0 = pos0;
    row.indexPos1 = pos1;
    return row;
}

// Built at start-up, destroyed at exit, last row first.
ParameterInfo s_ParameterInfoTable[kParameterCount] = {
    makeRow("BuiltIn/InputPort/HeadAmp/Gain", 1, MODTYPE_NONE, PRMTYPE_HA_GAIN, 1, -1),
    makeRow("BuiltIn/InputPort/HeadAmp/48V", 1, MODTYPE_NONE, PRMTYPE_BUILDIN_HA_48V, 1, -1),
    makeRow("BuiltIn/OutputPort/Patch/Source", 1, MODTYPE_NONE, PRMTYPE_PATCH_OUTPUT, 1, -1),
    makeRow("Slot/InputPort/HeadAmp/48V", 1, MODTYPE_NONE, PRMTYPE_SLOT_HA_48V, 1, -1),
    makeRow("InputChannel/Label/Name", 0, MODTYPE_INPUT, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("InputChannel/Label/Color", 0, MODTYPE_INPUT, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("InputChannel/Label/Icon", 0, MODTYPE_INPUT, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("InputChannel/Patch/Select", 0, MODTYPE_INPUT, PRMTYPE_PATCH_INPUT, 0, -1),
    makeRow("InputChannel/PEQ/Bank/HPF/On", 0, MODTYPE_INPUT, PRMTYPE_PEQ_HPF_ON, 0, -1),
    makeRow("InputChannel/ToStereo/Pan", 0, MODTYPE_INPUT, PRMTYPE_TO_STEREO_PAN, 0, -1),
    makeRow("InputChannel/DCAGroup/Assign", 0, MODTYPE_INPUT, PRMTYPE_DCA_ASSIGN, 0, 1),
    makeRow("StInChannel/Label/Name", 0, MODTYPE_STIN, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("StInChannel/Label/Color", 0, MODTYPE_STIN, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("StInChannel/Label/Icon", 0, MODTYPE_STIN, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("StInChannel/Patch/Select", 0, MODTYPE_STIN, PRMTYPE_PATCH_INPUT, 0, -1),
    makeRow("StInChannel/DCAGroup/Assign", 0, MODTYPE_STIN, PRMTYPE_DCA_ASSIGN, 0, 1),
    makeRow("Mix/Label/Category", 0, MODTYPE_MIX, PRMTYPE_LABEL_CATEGORY, 0, -1),
    makeRow("Mix/Label/Name", 0, MODTYPE_MIX, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("Mix/Label/Color", 0, MODTYPE_MIX, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("Mix/Label/Icon", 0, MODTYPE_MIX, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("StMix/Label/Category", 0, MODTYPE_STMIX, PRMTYPE_LABEL_CATEGORY, 0, -1),
    makeRow("StMix/Label/Name", 0, MODTYPE_STMIX, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("StMix/Label/Color", 0, MODTYPE_STMIX, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("StMix/Label/Icon", 0, MODTYPE_STMIX, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("Matrix/Label/Name", 0, MODTYPE_MATRIX, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("Matrix/Label/Icon", 0, MODTYPE_MATRIX, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("Matrix/Label/Color", 0, MODTYPE_MATRIX, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("Stereo/Label/Category", 0, MODTYPE_STEREO, PRMTYPE_LABEL_CATEGORY, 0, -1),
    makeRow("Stereo/Label/Name", 0, MODTYPE_STEREO, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("Stereo/Label/Color", 0, MODTYPE_STEREO, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("Stereo/Label/Icon", 0, MODTYPE_STEREO, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("Mono/Label/Name", 0, MODTYPE_MONO, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("Mono/Label/Icon", 0, MODTYPE_MONO, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("Mono/Label/Color", 0, MODTYPE_MONO, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("DCA/Label/Name", 0, MODTYPE_DCA, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("DCA/Label/Color", 0, MODTYPE_DCA, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("DCA/Label/Icon", 0, MODTYPE_DCA, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("FxRtnChannel/Label/Name", 0, MODTYPE_FXRTN, PRMTYPE_LABEL_NAME, 0, -1),
    makeRow("FxRtnChannel/Label/Icon", 0, MODTYPE_FXRTN, PRMTYPE_LABEL_ICON, 0, -1),
    makeRow("FxRtnChannel/Label/Color", 0, MODTYPE_FXRTN, PRMTYPE_LABEL_COLOR, 0, -1),
    makeRow("FxRtnChannel/DCAGroup/Assign", 0, MODTYPE_FXRTN, PRMTYPE_DCA_ASSIGN, 0, 1),
    makeRow("InputChannel/Signal/Relation", 0, MODTYPE_INPUT, PRMTYPE_STEREO_LINK, 0, -1),
    makeRow("Mix/Signal/Relation", 0, MODTYPE_MIX, PRMTYPE_STEREO_LINK, 0, -1),
    makeRow("Matrix/Signal/Relation", 0, MODTYPE_MATRIX, PRMTYPE_STEREO_LINK, 0, -1),
    makeRow("HAControl/On", 3, MODTYPE_NONE, PRMTYPE_HA_CONTROL, 0, -1),
    makeRow("Slot/InputPort/HeadAmp/Enable", 7, MODTYPE_NONE, PRMTYPE_HA_ENABLE, 1, -1),
};

// Points into the static table, so nothing here is freed. insert keeps an existing entry: if two
// rows shared a module and parameter, the first one would stay.
std::map<std::pair<ModuleType, ParameterType>, ParameterInfo*> s_ParameterInfoMap;
// The keys borrow the address vectors of the rows, so a row's address must not change while its
// key is in the map.
std::map<MMSAddressInfo, ParameterInfo*, CompareMMSAddressInfo> s_AddressInfoMap;

} // namespace

// Orders by field, then length, then level by level. Field 0 with {9} comes before field 0 with
// {2, 5} because it is shorter, and both come before anything in field 1. The contents are
// compared, not the pointers, so a key built on a caller's array finds the registered row.
bool CompareMMSAddressInfo::operator()(const MMSAddressInfo& a, const MMSAddressInfo& b) const
{
    if (a.addrVector == nullptr || b.addrVector == nullptr) {
        return false;
    }
    if (a.fieldIndex != b.fieldIndex) {
        return a.fieldIndex < b.fieldIndex;
    }
    // Settling the length first also keeps the loop below within both vectors.
    if (a.length != b.length) {
        return a.length < b.length;
    }
    for (unsigned int level = 0; level < a.length; ++level) {
        if (a.addrVector[level] != b.addrVector[level]) {
            return a.addrVector[level] < b.addrVector[level];
        }
    }
    return false;
}

// Works only after initialize, as the check uses the map filled there. Adding a pair twice stores
// it twice, which does not change what hasSubscription answers.
unsigned int ParameterSubscription::add(ModuleType module, ParameterType parameter)
{
    if (!ParameterFacade::isRegistered(module, parameter)) {
        return kFailure;
    }
    // A multimap keeps equal keys in insertion order.
    m_entries.insert(std::make_pair(module, parameter));
    return 0;
}

// Goes through the table, not the map, so it also works before initialize and includes rows whose
// path did not resolve.
unsigned int ParameterSubscription::addAll()
{
    for (const ParameterInfo& row : s_ParameterInfoTable) {
        m_entries.insert(std::make_pair(row.moduleType, row.parameterType));
    }
    return 0;
}

bool ParameterSubscription::hasSubscription(ModuleType module, ParameterType parameter) const
{
    // Only the entries of one module are searched, so the cost grows with that module's
    // subscriptions.
    const auto range = m_entries.equal_range(module);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == parameter) {
            return true;
        }
    }
    return false;
}

// Null m_fields marks the layer as stopped for initialize, and null m_mutex does so for
// removeObserver.
ParameterFacade::ParameterFacade() : m_mutex(nullptr), m_fields(nullptr) {}

ParameterFacade::~ParameterFacade() = default;

ParameterFacade* ParameterFacade::getInstance()
{
    static ParameterFacade instance;
    return &instance;
}

// The first of kParameterCount rows. The path and type columns can be used at any time, the
// addresses only while the layer runs.
const ParameterInfo* ParameterFacade::table()
{
    return s_ParameterInfoTable;
}

// True only for a pair whose path resolved in initialize; before that and after finalize it is
// false for every pair.
bool ParameterFacade::isRegistered(ModuleType module, ParameterType parameter)
{
    return s_ParameterInfoMap.count(std::make_pair(module, parameter)) != 0;
}

unsigned int ParameterFacade::initialize()
{
    // A second start without finalize between is refused, since the registered rows are bound to
    // the existing field collection.
    if (m_fields != nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return kFailure;
    }
    // A mutex left from an earlier attempt that failed below is used again.
    if (m_mutex == nullptr) {
        m_mutex = new (std::nothrow) TMS::TMSMutex(nullptr);
        if (m_mutex == nullptr) {
            return kFailure;
        }
    }
    m_fields = new (std::nothrow) MMSFUNC::FieldCollectionForZQ();
    if (m_fields == nullptr) {
        return kFailure;
    }
    Expression::IExpressionCollection& expressions = getExpressionCollection();
    for (ParameterInfo& row : s_ParameterInfoTable) {
        if ((row.address.setAddress(m_fields, row.fieldIndex, nullptr, row.path) & 0x80000000u) != 0 ||
            !row.address.isValid()) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            // A row that does not resolve is left out of both maps and the others go on. The
            // return value stays 0, so a missing parameter shows only in the assertion and in
            // isRegistered.
            continue;
        }
        unsigned int kind = 0;
        Expression::IExpression* expression = nullptr;
        // The address's kind selects the converter between values and text. If the kind cannot be
        // read, expression stays null.
        if ((row.address.getKind(kind) & 0x80000000u) == 0) {
            expression = expressions.get(kind);
        }
        // Refers to the row itself, not to a local, because the accessor keeps a pointer to it.
        // The table is static, so that pointer stays good for every copy handed out.
        Expression::PrmAttribute& attribute = row.attribute;
        (void)row.address.getMinimum(attribute.minimum);
        (void)row.address.getMaximum(attribute.maximum);
        (void)row.address.getNominal(attribute.nominal);
        (void)row.address.getDefault(attribute.defaultValue);
        (void)row.address.getStep(attribute.step);
        (void)row.address.getScale(attribute.scaling);
        attribute.unitLength = 0;
        std::memset(attribute.unit, 0, Expression::PrmAttribute::kUnitSize);
        (void)row.accessor.initialize(&row.address, expression, &attribute, row.moduleType, row.parameterType,
                                      row.indexPos0, row.indexPos1);
        (void)s_ParameterInfoMap.insert(std::make_pair(std::make_pair(row.moduleType, row.parameterType), &row));
        // Built from the resolved address, so a change is recognised by its numeric address and
        // the path text is not needed again.
        const MMSAddressInfo key = {row.fieldIndex, row.address.addrVector(), row.address.vectorLen()};
        (void)s_AddressInfoMap.insert(std::make_pair(key, &row));
    }
    return 0;
}

// Stop listeners are told first, while accessors and addresses still work. Then the maps, the rows
// and the field collection go, in that order. The listeners themselves stay in their list, so they
// are told again after a restart.
unsigned int ParameterFacade::finalize()
{
    // Listeners may remove themselves while told.
    const std::vector<IStopListener*> listeners = m_stopListeners;
    // Runs over a copy, because a removal would invalidate iterators of the live list. The live
    // list is still checked before each call, so a listener that an earlier one removed, and
    // perhaps destroyed, is not called.
    for (IStopListener* listener : listeners) {
        if (std::find(m_stopListeners.begin(), m_stopListeners.end(), listener) != m_stopListeners.end()) {
            listener->onParameterLayerStopping();
        }
    }
    // The address keys point into the rows: the registries go first.
    s_AddressInfoMap.clear();
    s_ParameterInfoMap.clear();
    for (ParameterInfo& row : s_ParameterInfoTable) {
        (void)row.address.clear();
        row.attribute = Expression::PrmAttribute();
        // The registered copy reads through its own address: emptied so
        // that no later copy reaches a released field.
        row.accessor = ParameterAccessor();
    }
    // Comes after the loop above because the rows' addresses were resolved against this
    // collection.
    delete m_fields;
    m_fields = nullptr;
    {
        // The inner block ends the lock before the mutex is deleted below.
        TMS::TMSMutexLocker lock(m_mutex);
        m_observers.clear();
    }
    delete m_mutex;
    // Tells removeObserver that there is nothing left to remove, and makes the next initialize
    // create a new mutex.
    m_mutex = nullptr;
    return 0;
}

// Hands out a copy, so callers aim their own accessor and not the registered one. An unknown pair,
// or a stopped layer, gives an empty accessor whose conversions fail.
ParameterAccessor ParameterFacade::accessor(ModuleType module, ParameterType parameter) const
{
    const auto found = s_ParameterInfoMap.find(std::make_pair(module, parameter));
    if (found == s_ParameterInfoMap.end()) {
        // The message says that there is no such combination of key and value.
        qDebug() << "Key & Valueの組み合わせはありません。";
        return ParameterAccessor();
    }
    return found->second->accessor;
}

// No check for duplicates: an observer added twice has two records and is told twice when both
// subscriptions match. That also lets one observer hold several subscriptions.
unsigned int ParameterFacade::addObserver(IParameterObserver* observer, const ParameterSubscription& subscription)
{
    if (observer == nullptr) {
        return kFailure;
    }
    TMS::TMSMutexLocker lock(m_mutex);
    m_observers.push_back(Observer{observer, subscription});
    return 0;
}

unsigned int ParameterFacade::removeObserver(IParameterObserver* observer)
{
    if (observer == nullptr) {
        return kFailure;
    }
    // A stopped layer keeps no observers (a window may let its tables go
    // only after the layer stopped).
    if (m_mutex == nullptr) {
        return 0;
    }
    TMS::TMSMutexLocker lock(m_mutex);
    // Removes every record that matches the observer, so one call undoes several addObserver
    // calls.
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [observer](const Observer& record) { return CompareObserver()(record, observer); }),
                      m_observers.end());
    return 0;
}

// Unlike observers, a listener is kept once however often it is added, so one removal is enough.
unsigned int ParameterFacade::addStopListener(IStopListener* listener)
{
    if (listener == nullptr) {
        return kFailure;
    }
    if (std::find(m_stopListeners.begin(), m_stopListeners.end(), listener) == m_stopListeners.end()) {
        m_stopListeners.push_back(listener);
    }
    return 0;
}

// A pointer that is not in the list, null included, changes nothing and still returns 0.
unsigned int ParameterFacade::removeStopListener(IStopListener* listener)
{
    m_stopListeners.erase(std::remove(m_stopListeners.begin(), m_stopListeners.end(), listener),
                          m_stopListeners.end());
    return 0;
}

// Turns a raw change into a call with a ready accessor. The row is found by field and address
// numbers; rootName is only checked for null. kFailure is also the answer for a parameter that the
// table does not hold, which is ordinary for changes the input list has no use for.
unsigned int ParameterFacade::onChangeMMSParam(unsigned int fieldIndex, const char* rootName,
                                               const unsigned int* addrVector, const unsigned int* chVector,
                                               unsigned int length)
{
    if (rootName == nullptr || addrVector == nullptr || chVector == nullptr || length == 0) {
        return kFailure;
    }
    const MMSAddressInfo key = {fieldIndex, addrVector, length};
    const auto found = s_AddressInfoMap.find(key);
    if (found == s_AddressInfoMap.end()) {
        return kFailure;
    }
    const ParameterInfo& row = *found->second;
    // The row says which entry of chVector is the channel. For "BuiltIn/InputPort/HeadAmp/Gain" it
    // is position 1, so {0, 4, 0} gives index 4.
    const unsigned int index0 =
        static_cast<unsigned int>(row.indexPos0) < length ? chVector[row.indexPos0] : 0;
    // A position of -1 becomes 4294967295 when cast, which is never below length, so rows without
    // a second index get 0 and chVector is not read at -1.
    const unsigned int index1 =
        static_cast<unsigned int>(row.indexPos1) < length ? chVector[row.indexPos1] : 0;
    ParameterAccessor changed = accessor(row.moduleType, row.parameterType);
    (void)changed.setIndex(index0, 0);
    // For a row with one index, setIndex on level 1 would only return kFailure.
    if (row.indexPos1 >= 0) {
        (void)changed.setIndex(index1, 1);
    }
    // Held through all the calls below, so the list stays as it is while observers run, and a slow
    // observer delays anyone waiting to add or remove one.
    TMS::TMSMutexLocker lock(m_mutex);
    // Walked by index: an observer must not change the list, but a stale
    // size must not read past its end either.
    for (std::size_t i = 0; i < m_observers.size(); ++i) {
        const Observer& record = m_observers[i];
        // Each observer gets its own temporary accessor, so aiming it elsewhere does not affect
        // the next observer.
        if (record.observer != nullptr && record.subscription.hasSubscription(row.moduleType, row.parameterType)) {
            (void)record.observer->onValueChanged(ParameterAccessor(changed));
        }
    }
    return 0;
}

// Empties the changes of every root of every facade into onChangeMMSParam. The facade's number is
// passed as the field index, so facade order has to agree with the fieldIndex column of the table:
// changes from facade 3 can match only the "HAControl/On" row. Results are ignored, as many
// changes may concern parameters outside the table.
unsigned int ParameterFacade::forwardChanges(TAVRIN::TavrinFacadeCollection& facades)
{
    for (unsigned int i = 0; i < TAVRIN::TavrinFacadeCollection::getFacadeNum(); ++i) {
        DeviceControl::IFacade* facade = facades.getFacade(i);
        if (facade == nullptr) {
            // Skipped without renumbering, so the later facades keep their field index.
            continue;
        }
        // Stays 0 if the facade does not fill it in, and the loop over the roots is then skipped.
        unsigned int roots = 0;
        (void)facade->getRootNum(&roots);
        for (unsigned int r = 0; r < roots; ++r) {
            char root[32] = {0};
            if ((facade->getRootIdentifier(root, r) & 0x80000000u) != 0) {
                // A root without a name is passed over and its changes are not fetched.
                continue;
            }
            // Each round fetches one change. The loop has no limit of its own: it runs until the
            // facade answers with a failure code, which is how an empty queue ends it.
            for (;;) {
                // Five levels, matching the capacity passed to the call below. The arrays are
                // declared inside the loop so that a shorter address does not keep levels of the
                // one before.
                unsigned int nodes[5] = {0};
                unsigned int channels[5] = {0};
                unsigned int depth = 0;
                if ((facade->getChangedPrmAddrFast(nodes, channels, &depth, 5, nullptr, nullptr, nullptr, 0, 1) &
                     0x80000000u) != 0) {
                    break;
                }
                (void)onChangeMMSParam(i, root, nodes, channels, depth);
            }
        }
    }
    return 0;
}

} // namespace PEEL
