/*
 * Builds console link events as two strings, an event name and its argument text. A builder resets
 * both strings through begin, then chains its fields on a Writer, which passes them to appendText
 * or appendNumber and from there to append. The first field that fails stops the ones after it,
 * and its code becomes the result. The fields written before it stay in args, so a caller should
 * use the strings only when the result is 0.
 */
#include "TavrinCore/TavrinEventMaker.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinInternal.h"
#include "comctrl/Core/comctrl_EventText.h"

#include <cstdio>

namespace TAVRIN {

namespace {

const size_t kFieldMax = 255;  // a field and its terminator fit 256 bytes

// Null and empty keys are refused. appendNumber writes the key as it stands, so a blank or colon
// inside it would blur where the field and its value begin.
bool validKey(const char* key)
{
    if (key == nullptr || *key == '\0') {
        return false;
    }
    for (const char* c = key; *c != '\0'; ++c) {
        // Plain range tests do not depend on the locale and are well defined for negative char
        // values, which isalpha is not.
        const bool letter = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z');
        if (!letter && !(*c >= '0' && *c <= '9')) {
            return false;
        }
    }
    return true;
}

unsigned int append(std::string& args, const std::string& field)
{
    // The longest field that passes has 254 characters. The test comes before args is touched, so
    // a refused field leaves the earlier ones intact.
    if (field.size() >= kFieldMax) {
        return kFailed;
    }
    // The blank goes in front of a field, so the text neither starts nor ends with a separator:
    // "SCN0INI:12" followed by "SCN0REQ:3" gives "SCN0INI:12 SCN0REQ:3".
    if (!args.empty()) {
        args += ' ';
    }
    args += field;
    return 0;
}

unsigned int begin(std::string& name, std::string& args, const char* eventName)
{
    name = eventName;
    // append adds to whatever args holds, so text left from an earlier event would otherwise be
    // sent with this one.
    args.clear();
    return 0;
}

// Fields written one after the other; the first failure ends the event.
struct Writer {
    // Refers to the caller's string, which must outlive the Writer.
    std::string& args;
    // 0 while all is well. Once it holds a failure, text and number do nothing more, so the code
    // of the first failure survives the rest of the chain.
    unsigned int result;
    // With onlyWhenGiven an empty value drops the whole field, key included; without it the empty
    // value still goes to appendText.
    Writer& text(const char* key, const std::string& value, bool onlyWhenGiven = false)
    {
        if (result == 0 && !(onlyWhenGiven && value.empty())) {
            result = TavrinEventMaker::appendText(args, key, value);
        }
        return *this;
    }
    Writer& number(const char* key, unsigned int value)
    {
        if (result == 0) {
            result = TavrinEventMaker::appendNumber(args, key, value);
        }
        return *this;
    }
};

}  // namespace

unsigned int TavrinEventMaker::appendText(std::string& args, const char* key, const std::string& value)
{
    if (!validKey(key)) {
        return kFailed;
    }
    // The link's own item writer; it leaves two of the 256 bytes free.
    char field[kFieldMax + 1];
    unsigned int length = 0;
    // Only the top bit of the encoder's result means failure. The string is then cut by the length
    // the encoder reports, not by looking for a terminator.
    if ((ComControl::evtpEncodeStringEx(field, sizeof(field), key, value.c_str(),
                                        static_cast<unsigned int>(value.size()), &length) &
         0x80000000u) != 0) {
        return kFailed;
    }
    return append(args, std::string(field, length));
}

unsigned int TavrinEventMaker::appendNumber(std::string& args, const char* key, unsigned int value)
{
    if (!validKey(key)) {
        return kFailed;
    }
    // A checked key and decimal digits need no escaping, so the encoder is bypassed: "CHINFO" and
    // 5 give "CHINFO:5".
    return append(args, std::string(key) + ":" + std::to_string(value));
}

unsigned int TavrinEventMaker::setClientTypeEvent(std::string& name, std::string& args, unsigned int clientType,
                                                  unsigned int syncDirection)
{
    (void)begin(name, args, "SetClientType");
    const char* const kTypes[] = {"Editor", "Tabmira"};
    // Must stay ahead of the table access, since kTypes has entries for 0 and 1 only. On this
    // failure the name is already set and args is empty.
    if (clientType > CLIENT_TABMIRA) {
        return kFailed;
    }
    return Writer{args, 0}.text("TYPE", kTypes[clientType]).number("SYNCDIR", syncDirection).result;
}

unsigned int TavrinEventMaker::keepAliveEvent(std::string& name, std::string& args)
{
    return begin(name, args, "KeepAlive");
}

unsigned int TavrinEventMaker::recallSceneEvent(std::string& name, std::string& args, const std::string& number)
{
    (void)begin(name, args, "RecallScene");
    return Writer{args, 0}.text("NUMBER", number).result;
}

unsigned int TavrinEventMaker::transportEvent(std::string& name, std::string& args, const std::string& operation,
                                              const std::string& fileName, const std::string& number)
{
    (void)begin(name, args, "Transport");
    // OPERATE is written in any case, while an empty file name or number leaves its field out.
    return Writer{args, 0}.text("OPERATE", operation).text("FILENAME", fileName, true).text("NUMBER", number, true)
        .result;
}

// The PlayList builders share one event name and differ in the OPERATE value, which they write
// first.
unsigned int TavrinEventMaker::playListSortEvent(std::string& name, std::string& args, const std::string& mode,
                                                 const std::string& direction)
{
    (void)begin(name, args, "PlayList");
    return Writer{args, 0}.text("OPERATE", "Sort").text("MODE", mode, true).text("DIR", direction, true).result;
}

unsigned int TavrinEventMaker::playListChangeDirectoryEvent(std::string& name, std::string& args,
                                                            const std::string& directory, const std::string& number)
{
    (void)begin(name, args, "PlayList");
    return Writer{args, 0}
        .text("OPERATE", "ChangeDirectory")
        .text("DIRNAME", directory, true)
        .text("NUMBER", number, true)
        .result;
}

unsigned int TavrinEventMaker::playListMarkEvent(std::string& name, std::string& args, const std::string& kind,
                                                 const std::string& fileName, const std::string& number)
{
    (void)begin(name, args, "PlayList");
    return Writer{args, 0}
        .text("OPERATE", "Mark")
        .text("KIND", kind, true)
        .text("FILENAME", fileName, true)
        .text("NUMBER", number, true)
        .result;
}

// Reads the current selection from the parameter store and leaves the formatting to the overload
// below. When the read fails, the name is set and args is empty.
unsigned int TavrinEventMaker::changeSelectedChEvent(std::string& name, std::string& args)
{
    (void)begin(name, args, "ChangeSelectedCH");
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::MMSAddress selected(&collection, 15, nullptr, "Common/SelectedCH");
    JVariant value;
    if ((selected.getValue(value) & kFailed) != 0) {
        return kFailed;
    }
    return changeSelectedChEvent(name, args, value.toUInt32());
}

unsigned int TavrinEventMaker::changeSelectedChEvent(std::string& name, std::string& args, unsigned int channel)
{
    (void)begin(name, args, "ChangeSelectedCH");
    // The whole word is sent as one unsigned decimal, upper bits included: 0x01000005 becomes
    // "CHINFO:16777221".
    return Writer{args, 0}.number("CHINFO", channel).result;
}

unsigned int TavrinEventMaker::notifySyncStatus(std::string& name, std::string& args, const SyncStatusInfo& status)
{
    (void)begin(name, args, "NotifySyncStatus");
    Writer writer{args, 0};
    // The rows must follow the order of SyncStatusInfo::dirs, with the initial count's key first
    // and the requested count's second. If DIR_NUM grew without new rows here, the missing keys
    // would be null and validKey would make the event fail.
    const char* const kKeys[SyncStatusInfo::DIR_NUM][2] = {
        {"SCN0INI", "SCN0REQ"}, {"SCN1INI", "SCN1REQ"}, {"LIB0INI", "LIB0REQ"}, {"LIB1INI", "LIB1REQ"}};
    for (unsigned int d = 0; d < SyncStatusInfo::DIR_NUM; ++d) {
        writer.number(kKeys[d][0], status.dirs[d].initSyncNum).number(kKeys[d][1], status.dirs[d].requestedNum);
    }
    return writer.result;
}

unsigned int TavrinEventMaker::onSetClientType(std::string& name, std::string& args)
{
    // There are no fields to add, so the 0 from begin is the result.
    return begin(name, args, "onSetClientType");
}

unsigned int TavrinEventMaker::onRecalledScene(std::string& name, std::string& args, const std::string& status,
                                               const std::string& number)
{
    (void)begin(name, args, "onRecalledScene");
    return Writer{args, 0}.text("STATUS", status).text("NUMBER", number).result;
}

unsigned int TavrinEventMaker::onStoredScene(std::string& name, std::string& args, const std::string& status,
                                             const std::string& number)
{
    (void)begin(name, args, "onStoredScene");
    return Writer{args, 0}.text("STATUS", status).text("NUMBER", number).result;
}

unsigned int TavrinEventMaker::onSetWarningMessage(std::string& name, std::string& args, const char* id,
                                                   const char* message)
{
    // Tested before the chain because building a std::string from a null pointer is undefined. It
    // also precedes begin, so here, unlike in the other failures, name and args keep what the
    // caller had in them.
    if (id == nullptr || message == nullptr) {
        return kFailed;
    }
    (void)begin(name, args, "onSetWarningMessage");
    return Writer{args, 0}.text("ID", id).text("MESSAGE", message).result;
}

}  // namespace TAVRIN
