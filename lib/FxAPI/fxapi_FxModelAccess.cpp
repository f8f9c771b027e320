/*
 * Gives access to the parameters of one effect slot at a time through numbers, with ranges and
 * units taken from the records of the effect type it currently runs. initialize supplies the model
 * collection, then changeFxId resolves the slot's plug-in name and bank values, loads the matching
 * records and registers as observer. From then on reads and writes go to the held bank entries,
 * and changes come back through dataChanged. The held pointers and the converter's type are shared
 * by nearly all methods, and release gives the pointers back.
 */
#include "FxAPI/fxapi_FxModelAccess.h"

#include <cstdio>
#include <cstring>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"
#include "jlib/jlib_log.h"

namespace FXAPI {

namespace {

const char kModelAccessSource[] = "lib/FxAPI/fxapi_FxModelAccess";
const unsigned int kFailure = 0x80000000u;
// The longest address, an insert bank value with two ten-digit numbers, has 52 characters plus the
// terminator.
const unsigned int kAddressSize = 64;
// The library name keeps the first 24 characters of the plug-in name.
const unsigned int kLibraryNameMax = 24;

// Address patterns for snprintf. The first two take the slot number; bankValue takes the slot and
// then the value's index, so both sets must keep this argument order.
struct SlotFormats {
    const char* pluginName;
    const char* libraryName;
    const char* bankValue;
};

const SlotFormats kSend = {"/FX/FX:%u/Param:0/PluginName:0", "/FX/FX:%u/Param:0/LibraryName:0",
                           "/FX/FX:%u/Param:0/Bank:0/Value:%u"};
const SlotFormats kInsert = {"/FX/InsFX:%u/Param:0/PluginName:0", "/FX/InsFX:%u/Param:0/LibraryName:0",
                             "/FX/InsFX:%u/Param:0/Bank:0/Value:%u"};

// Only the top bit decides, so a non-zero status without it counts as success.
bool failed(unsigned int rc)
{
    return (rc & kFailure) != 0;
}

// Held model data of an address, or null.
ModelFramework::IModelData* resolve(ModelFramework::IModelDataCollection& collection, const char* address)
{
    ModelFramework::IModelData* data = nullptr;
    // Each non-null result has to be given back with release(), whether it is kept in a member or
    // used once.
    if (failed(collection.getModelData(data, address, std::strlen(address)))) {
        return nullptr;
    }
    return data;
}

// A record's field as a value; out untouched without a record.
unsigned int readField(const FxParamInfo* info, int FxParamInfo::*field, JVariant& out)
{
    if (info == nullptr) {
        return kFailure;
    }
    out = JVariant(info->*field);
    return 0;
}

// Value type codes to the model's: byte width, plus 256 when unsigned.
const unsigned int kModelTypes[] = {257, 258, 260, 1, 2, 4};

}  // namespace

// m_bank() sets all entries to null, which release() relies on when no slot was ever chosen.
FxModelAccess::FxModelAccess()
    : m_collection(nullptr), m_callback(nullptr), m_pluginName(nullptr), m_bank(), m_isInsert(false), m_number(0)
{
}

// Unregisters the observer, so that the model does not notify a destroyed object.
FxModelAccess::~FxModelAccess()
{
    (void)release();
}

// Clears the callback, so setCallback has to be called after this.
unsigned int FxModelAccess::initialize(ModelFramework::IModelDataCollection* collection)
{
    m_collection = collection;
    m_callback = nullptr;
    return 0;
}

// Switches to another slot. The old one is released first, so after a failure past that point no
// slot is held at all.
unsigned int FxModelAccess::changeFxId(bool isInsert, unsigned int number)
{
    if (m_collection == nullptr) {
        return kFailure;
    }
    (void)release();
    const SlotFormats& formats = isInsert ? kInsert : kSend;
    char address[kAddressSize];
    std::snprintf(address, sizeof(address), formats.pluginName, number);
    m_pluginName = resolve(*m_collection, address);
    for (unsigned int i = 0; i < kBankNum; ++i) {
        std::snprintf(address, sizeof(address), formats.bankValue, number, i);
        // A bank value that cannot be resolved stays null and is tolerated; the other methods
        // check for it.
        m_bank[i] = resolve(*m_collection, address);
    }
    // Without the plug-in name the effect type is unknown, so the bank entries just resolved are
    // given back too.
    if (m_pluginName == nullptr) {
        jlib_cfg_dbgbrk(kModelAccessSource, 109);
        (void)release();
        return kFailure;
    }
    m_isInsert = isInsert;
    m_number = number;
    bool ok = false;
    // The variant is a named local so that it lives as long as the text pointer taken from it.
    const JVariant held = m_pluginName->value(false, nullptr, nullptr);
    const char* name = held.toString(&ok);
    (void)m_converter.changeFxType(ok ? name : nullptr);
    // Observers are registered only after the converter has the new type, so a notification finds
    // matching records.
    for (unsigned int i = 0; i < kBankNum; ++i) {
        if (m_bank[i] != nullptr) {
            (void)m_bank[i]->registerObserver(*this);
        }
    }
    (void)m_pluginName->registerObserver(*this);
    return 0;
}

unsigned int FxModelAccess::changeFxId(bool isInsert, unsigned int number, bool reset,
                                       ModelFramework::uint8 userLevel)
{
    const unsigned int rc = changeFxId(isInsert, number);
    if (failed(rc) || !reset) {
        return rc;
    }
    return resetToDefaults(userLevel);
}

// Requires a slot held by a successful changeFxId, with the converter already on the type whose
// defaults are wanted. One failed write does not stop the others; it only makes the final result a
// failure.
unsigned int FxModelAccess::resetToDefaults(ModelFramework::uint8 userLevel)
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < kBankNum; ++i) {
        if (m_bank[i] == nullptr) {
            continue;
        }
        const FxParamInfo* info = record(i);
        // Bank entries that this effect type does not use are set to 0, so no values of the
        // previous type remain.
        if (failed(m_bank[i]->setValue(JVariant(info != nullptr ? info->defaultValue : 0), userLevel))) {
            result = kFailure;
        }
    }
    char address[kAddressSize];
    std::snprintf(address, sizeof(address), (m_isInsert ? kInsert : kSend).libraryName, m_number);
    ModelFramework::IModelData* library = resolve(*m_collection, address);
    // The library name is needed only for this write, so it is resolved and released here without
    // an observer. If it does not resolve, the reset still succeeds.
    if (library != nullptr) {
        bool ok = false;
        const JVariant held = m_pluginName->value(false, nullptr, nullptr);
        const char* name = held.toString(&ok);
        if (failed(library->setValue(JVariant(ok ? name : "", kLibraryNameMax), userLevel))) {
            result = kFailure;
        }
        (void)library->release();
    }
    return result;
}

// The new name is checked before anything is written, then stored, and only then is the slot
// opened. changeFxId reads the name back to choose the records, so the order decides which
// defaults are written.
unsigned int FxModelAccess::changeFxType(bool isInsert, unsigned int number, const char* pluginName,
                                         ModelFramework::uint8 userLevel)
{
    if (m_collection == nullptr || getFxTypeIndex(pluginName) < 0) {
        return kFailure;
    }
    char address[kAddressSize];
    std::snprintf(address, sizeof(address), (isInsert ? kInsert : kSend).pluginName, number);
    ModelFramework::IModelData* name = resolve(*m_collection, address);
    if (name == nullptr) {
        return kFailure;
    }
    const unsigned int written = name->setValue(JVariant(pluginName, kFxNameMax), userLevel);
    (void)name->release();
    // A refused name leaves the slot's values as they were.
    if (failed(written)) {
        return kFailure;
    }
    return changeFxId(isInsert, number, true, userLevel);
}

// Reloads only the converter. The bank entries stay valid because their addresses depend on the
// slot, not on the effect type.
unsigned int FxModelAccess::refreshFxType()
{
    if (m_pluginName == nullptr) {
        return kFailure;
    }
    bool ok = false;
    const JVariant held = m_pluginName->value(false, nullptr, nullptr);
    const char* name = held.toString(&ok);
    return m_converter.changeFxType(ok ? name : nullptr);
}

// Each entry is unregistered while it is still held, then released and set to null, so a second
// call finds nothing to do.
unsigned int FxModelAccess::release()
{
    if (m_pluginName != nullptr) {
        (void)m_pluginName->unregisterObserver(*this);
        (void)m_pluginName->release();
        m_pluginName = nullptr;
    }
    // Iterates by reference, so that the null below is stored in the array and not in a copy.
    for (ModelFramework::IModelData*& data : m_bank) {
        if (data != nullptr) {
            (void)data->unregisterObserver(*this);
            (void)data->release();
            data = nullptr;
        }
    }
    return 0;
}

// Its range check also protects the callers that index m_bank with the same number.
const FxParamInfo* FxModelAccess::record(unsigned int n) const
{
    return n < kBankNum ? m_converter.addressInfo(static_cast<int>(n)) : nullptr;
}

void FxModelAccess::setCallback(ModelFramework::ISimpleModelAccessCallback* callback)
{
    m_callback = callback;
}

const char* FxModelAccess::modelName() const
{
    return "FxModel";
}

// On failure number becomes 0, which is also a valid parameter number, so callers must look at the
// status.
unsigned int FxModelAccess::convertAddress(unsigned int& number, const char* text) const
{
    const int id = m_converter.paramId(text);
    number = id < 0 ? 0 : static_cast<unsigned int>(id);
    return id < 0 ? kFailure : 0;
}

unsigned int FxModelAccess::convertMeterAddress(unsigned int& number, const char* text) const
{
    const int id = m_converter.meterId(text);
    number = id < 0 ? 0 : static_cast<unsigned int>(id);
    return id < 0 ? kFailure : 0;
}

unsigned int FxModelAccess::addressNum() const
{
    return kBankNum;
}

const char* FxModelAccess::address(unsigned int number) const
{
    const FxParamInfo* info = record(number);
    return info != nullptr ? info->name : nullptr;
}

unsigned int FxModelAccess::type(unsigned int number) const
{
    const FxParamInfo* info = record(number);
    return info != nullptr && info->valueType < sizeof(kModelTypes) / sizeof(kModelTypes[0])
               ? kModelTypes[info->valueType]
               : 0;
}

unsigned int FxModelAccess::minimumValue(unsigned int number, JVariant& out) const
{
    return readField(record(number), &FxParamInfo::minimum, out);
}

unsigned int FxModelAccess::maximumValue(unsigned int number, JVariant& out) const
{
    return readField(record(number), &FxParamInfo::maximum, out);
}

unsigned int FxModelAccess::defaultValue(unsigned int number, JVariant& out) const
{
    return readField(record(number), &FxParamInfo::defaultValue, out);
}

unsigned int FxModelAccess::nominalValue(unsigned int number, JVariant& out) const
{
    const FxParamInfo* info = record(number);
    // A record may exist without a nominal value; out is then left untouched, as in the other
    // value getters.
    if (info == nullptr || !info->hasNominal) {
        return kFailure;
    }
    out = JVariant(info->nominal);
    return 0;
}

unsigned int FxModelAccess::scaleValue(unsigned int number, unsigned int& out) const
{
    const FxParamInfo* info = record(number);
    if (info == nullptr) {
        // Here out is written on failure too, so a caller that multiplies or divides by the scale
        // has a usable 1.
        out = 1;
        return kFailure;
    }
    out = info->scale;
    return 0;
}

unsigned int FxModelAccess::stepValue(unsigned int number, JVariant& out) const
{
    return readField(record(number), &FxParamInfo::step, out);
}

const char* FxModelAccess::unitString(unsigned int number) const
{
    const FxParamInfo* info = record(number);
    return info != nullptr ? info->unit : nullptr;
}

unsigned int FxModelAccess::kind(unsigned int number, unsigned int& out) const
{
    const FxParamInfo* info = record(number);
    if (info == nullptr) {
        out = 0;
        return kFailure;
    }
    out = info->expression;
    return 0;
}

unsigned int FxModelAccess::setValue(unsigned int number, const JVariant& value, ModelFramework::uint8 userLevel,
                                     bool withHandler)
{
    const FxParamInfo* info = m_collection != nullptr ? record(number) : nullptr;
    if (info == nullptr) {
        return kFailure;
    }
    // Handlers and the tree see only values of the parameter's range.
    bool ok = false;
    int v = value.toInt32(&ok);
    if (!ok) {
        return kFailure;
    }
    // An unsigned value above 0x7FFFFFFF does not fit an int and could arrive negative, which the
    // clamp would turn into the minimum. 4000000000 therefore becomes the maximum.
    if (info->valueType == FX_UINT32 && value.getType() == JVariant::TYPE_UINT32 && value.toUInt32() > 0x7FFFFFFFu) {
        v = info->maximum;
    }
    // With a range of 0 to 100, 130 is stored as 100 and -5 as 0; neither is an error.
    v = v < info->minimum ? info->minimum : (v > info->maximum ? info->maximum : v);
    // The handler runs before the write, gets the clamped value and can refuse it. Passing
    // withHandler as false writes the value directly.
    if (withHandler && info->onSet != nullptr && !info->onSet(*this, number, v, userLevel)) {
        // The write did not happen; say so, and leave a trace of which one.
        J_DEVICELOG("[W] FXAPI::FxModelAccess::setValue - %s/%s: %d refused by its link handler\n",
                    m_converter.fxType(), info->name, v);
        return kFailure;
    }
    if (m_bank[number] == nullptr) {
        return kFailure;
    }
    return failed(m_bank[number]->setValue(JVariant(v), userLevel)) ? kFailure : 0;
}

// out is assigned even when the read reports an error, but stays untouched when there is no record
// or bank entry.
unsigned int FxModelAccess::value(unsigned int number, JVariant& out, ModelFramework::uint8* state) const
{
    if (m_collection == nullptr || record(number) == nullptr || m_bank[number] == nullptr) {
        return kFailure;
    }
    unsigned int err = 0;
    out = m_bank[number]->value(false, state, &err);
    return failed(err) ? kFailure : 0;
}

// Entries are recognised by object identity. A changed plug-in name reloads the converter and is
// not passed on; a changed bank value reaches the callback as its index, the same number that
// value() and setValue() take.
unsigned int FxModelAccess::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    if (&data == m_pluginName) {
        (void)refreshFxType();
        return 0;
    }
    if (m_callback == nullptr) {
        return 0;
    }
    for (unsigned int i = 0; i < kBankNum; ++i) {
        if (m_bank[i] == &data) {
            (void)m_callback->onSimpleModelDataChanged(i);
            break;
        }
    }
    return 0;
}

}  // namespace FXAPI
