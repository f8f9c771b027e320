/*
 * Answers a client's questions about the console and carries out its scene-step events. start
 * binds parameter addresses into globals shared by the whole file, so it has to run before
 * getDeviceInfo can report live values; stop clears the device information addresses again.
 * getDeviceInfo tries the bound parameters first, then the fixed texts, then the answers worked
 * out from model or mixer mode. runEvent looks the event up in a small table and passes it to
 * TavrinSCPScene. Results with the top bit set are failures, which is why calls are tested against
 * 0x80000000.
 */
#include "TavrinSCP/TavrinSCPDeviceController.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinSCP/TavrinSCPSnapshotAdaptor.h"

namespace TAVRIN {

namespace {

const uint32_t kDcFailure = 0x80000000u;
const uint32_t kDcWrongFormat = 0x80000003u;
const uint32_t kDcBadArgument = 0x80000004u;
const uint32_t kDcUnknownEvent = 0x80000006u;

struct InfoRow {
    const wchar_t* tag;
    const char* path;
};
// A row's position is also its index in g_infoAddresses: start binds by it and getDeviceInfo reads
// by it, so both loops must run over the same table.
const InfoRow kDcInfoRows[] = {
    {L"protocolver", "Specification/Unit/ProtocolVersion"}, {L"version", "Specification/Unit/FirmwareVersion"},
    {L"productname", "Specification/Unit/ProductName"},     {L"manufacturer", "Specification/Unit/ManufacturerName"},
    {L"serialno", "Specification/Unit/SerialNumber"},       {L"kcslot", "Specification/Slot/KC/SlotNum"},
    {L"hlslot", "Specification/Slot/HL/SlotNum"},           {L"hcslot", "Specification/Slot/HC/SlotNum"},
    {L"gpi", "Specification/Control/Port/GPIn"},            {L"gpo", "Specification/Control/Port/GPOut"},
};
const size_t kDcInfoRowNum = sizeof kDcInfoRows / sizeof kDcInfoRows[0];

struct FixedRow {
    const wchar_t* tag;
    const wchar_t* answer;
};
// Reached only for tags not found in kDcInfoRows; a tag present in both tables would be answered
// from the parameter. These answers are the same for every model and mode.
const FixedRow kDcFixedRows[] = {
    {L"paramsetver", L"ZQ:1.0.0,MIXER:1.0.0"}, {L"category", L"mixer"}, {L"deviceid", L"0"},
    {L"devicename", L""},                      {L"outputport", L"16"},  {L"stinputch", L"4"},
    {L"fxrtnch", L"4"},                        {L"mixbus", L"0"},       {L"matrixbus", L"4"},
    {L"fxbus", L"2"},                          {L"pcslot", L"0"},
};

// Bound by start on the server thread, read there only.
MMSFUNC::MMSAddress g_infoAddresses[kDcInfoRowNum];
MMSFUNC::MMSAddress g_modeAddress;

void dcSetAscii(SCP::ScpString& text, const char* value)
{
    text.clear();
    (void)text.fromAscii(value, 0xFFFFFFFFu);
}

// False also covers an unbound address, a failed read and a value that doesn't convert to an
// integer, so an unreadable mode is answered like a nonzero one: 12 group buses and 8 aux buses.
bool dcModeIsZero()
{
    JVariant mode;
    if (!g_modeAddress.isValid() || (g_modeAddress.getValue(mode) & 0x80000000u) != 0) {
        return false;
    }
    bool integer = false;
    const unsigned int value = mode.toUInt32(&integer);
    return integer && value == 0;
}

}  // namespace

const SCPEventDataItem* TavrinSCPEventDataTable::getEventDataItem(const SCP::ScpString& id)
{
    // Static because callers receive a pointer to a row and use it after this function has
    // returned.
    static const SCPEventDataItem rows[] = {
        SCPEventDataItem(L"MIXER:Lib/Scene/RecallInc", 0, 0),
        SCPEventDataItem(L"MIXER:Lib/Scene/RecallDec", 1, 0),
    };
    for (const SCPEventDataItem& row : rows) {
        if (id.compare(row.eventID(), JLIB::COMPARE_IGNORE_CASE)) {
            return &row;
        }
    }
    return nullptr;
}

uint32_t TavrinSCPDeviceController::initialize(SCP::IScpDeviceCallback* callback)
{
    return SCP::ScpDeviceController::initialize(callback);
}

// Binding results are dropped and 0 is returned regardless; an address that didn't bind shows up
// later, when its tag is answered with "0".
uint32_t TavrinSCPDeviceController::start()
{
    MMSFUNC::FieldCollectionForZQ fields;
    for (size_t i = 0; i < kDcInfoRowNum; ++i) {
        (void)g_infoAddresses[i].setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_PROPERTY, "Property",
                                            kDcInfoRows[i].path);
    }
    (void)g_modeAddress.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup",
                                   "MixerConfiguration/Mode");
    return 0;
}

uint32_t TavrinSCPDeviceController::stop()
{
    for (MMSFUNC::MMSAddress& address : g_infoAddresses) {
        (void)address.clear();
    }
    return 0;
}

// An unknown tag returns kDcBadArgument with the text left empty, as it is cleared first.
uint32_t TavrinSCPDeviceController::getDeviceInfo(SCP::ScpString& text, const SCP::ScpString& tag) const
{
    text.clear();
    for (size_t i = 0; i < kDcInfoRowNum; ++i) {
        if (!tag.compare(kDcInfoRows[i].tag, JLIB::COMPARE_IGNORE_CASE)) {
            continue;
        }
        JVariant value;
        // A known tag whose parameter can't be read still succeeds, with "0" as its text. The same
        // goes for a value that is neither string nor 32-bit integer.
        if (!g_infoAddresses[i].isValid() || (g_infoAddresses[i].getValue(value) & 0x80000000u) != 0) {
            dcSetAscii(text, "0");
        } else if (value.getType() == JVariant::TYPE_STRING && value.toString() != nullptr) {
            (void)text.fromUTF8(reinterpret_cast<const unsigned char*>(value.toString()),
                                static_cast<unsigned int>(std::strlen(value.toString())));
        } else if (value.getType() == JVariant::TYPE_INT32 || value.getType() == JVariant::TYPE_UINT32) {
            // The largest value, 4294967295, needs 10 digits and a terminator, so 16 is enough.
            char number[16];
            (void)std::snprintf(number, sizeof number, "%u", value.toUInt32());
            dcSetAscii(text, number);
        } else {
            dcSetAscii(text, "0");
        }
        return 0;
    }
    for (const FixedRow& row : kDcFixedRows) {
        if (tag.compare(row.tag, JLIB::COMPARE_IGNORE_CASE)) {
            (void)text.fromWChar(row.answer, 0xFFFFFFFFu);
            return 0;
        }
    }
    const unsigned int model = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT);
    if (tag == "inputport") {
        // Any model other than the three named gets "36".
        const char* ports = model == TavrinProductInfo::PRODUCT_ZQ6    ? "28"
                            : model == TavrinProductInfo::PRODUCT_ZQ4  ? "20"
                            : model == TavrinProductInfo::PRODUCT_ZQRACK ? "18"
                                                                         : "36";
        dcSetAscii(text, ports);
        return 0;
    }
    if (tag == "inputch") {
        // The input count every channel page uses for the model.
        char number[16];
        (void)std::snprintf(number, sizeof number, "%u", TavrinChInfo::getInputAllChNum());
        dcSetAscii(text, number);
        return 0;
    }
    if (tag == "groupbus") {
        dcSetAscii(text, dcModeIsZero() ? "0" : "12");
        return 0;
    }
    if (tag == "auxbus") {
        // Group and aux buses add up to 20 in either case: 0 + 20 in mode zero, 12 + 8 otherwise.
        // Change both answers together.
        dcSetAscii(text, dcModeIsZero() ? "20" : "8");
        return 0;
    }
    return kDcBadArgument;
}

uint32_t TavrinSCPDeviceController::getDeviceStatus(SCP::ScpString& text, const SCP::ScpString& tag) const
{
    text.clear();
    if (!(tag == "runmode")) {
        return kDcBadArgument;
    }
    TMS::AbstractThread* thread = TMS::getCurrentThread();
    JVariant state;
    if (thread != nullptr && thread->getSysParam(state, "ProductState", 0) == 0 && state.isValid()) {
        const unsigned int value = state.toUInt32();
        dcSetAscii(text, value == 0 ? "booting" : value == 1 ? "normal" : "????");
    }
    return 0;
}

// Changes no state here: an accepted mode is only passed on to the callback, and without a
// callback it's accepted with no effect.
uint32_t TavrinSCPDeviceController::changeDeviceMode(const SCP::ScpString& mode)
{
    if (!(mode == "normal") && !(mode == "emergency")) {
        return kDcBadArgument;
    }
    if (m_pCallback != nullptr) {
        // Exactly fits the longest accepted mode: "emergency" is 9 characters plus the terminator.
        // A longer mode name needs a larger buffer.
        wchar_t buffer[10] = {0};
        (void)mode.toWChar(buffer, 10, nullptr);
        (void)m_pCallback->onDeviceStatusChanged(L"runmode", buffer);
    }
    return 0;
}

uint32_t TavrinSCPDeviceController::runEvent(const SCP::ScpString& id, const SCP::ScpUnicodeStringTable& data)
{
    const SCPEventDataItem* item = TavrinSCPEventDataTable::getEventDataItem(id);
    if (item == nullptr) {
        return kDcUnknownEvent;
    }
    // Both table rows expect 0 data items, so an event sent with any data is refused before a
    // scene is touched.
    if (static_cast<int>(data.size()) != item->dataSize()) {
        return kDcWrongFormat;
    }
    uint32_t result;
    switch (item->eventKind()) {
    case 0:
        result = TavrinSCPScene::incRecall();
        break;
    case 1:
        result = TavrinSCPScene::decRecall();
        break;
    // Returns at once, since result has no value on this path. A new kind in the event table needs
    // its own case above.
    default:
        return kDcWrongFormat;
    }
    // A refused step keeps its own answer.
    if (result == 0x8000000Au) {
        return result;
    }
    // Other results are reduced to two: 0x80000004 becomes 0x80000000, and a success carrying
    // extra low bits, such as 0x800, becomes 0.
    return (result & 0x80000000u) != 0 ? kDcFailure : 0u;
}

}  // namespace TAVRIN
