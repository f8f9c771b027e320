/*
 * Carries out the commands and notices that a unit sends as argument text. Each handler that takes
 * arguments parses them with TavrinEventArguments and then works on a scene list, on addressed
 * values, on the recorder or through a message to another thread. The scene commands share one
 * path: resolveSceneNumber finds bank and item, writableList refuses protected items before a
 * change, and reportOutcome tells the sending unit how it ended. Results are tested with kFailed
 * as a mask, not compared with zero. The recorder pointer is shared state and has to be set
 * through setRecorder before transport and playList can do anything but fail.
 */
#include "TavrinCore/TavrinEventExecutor.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/ITavrinRecorderControl.h"
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinEventArguments.h"
#include "TavrinCore/TavrinInternal.h"
#include "WMSG/WarningRequest.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace TAVRIN {

namespace {

// Reaches the recorder when NUMBER is absent or not a number. A unit that sends -1 or 4294967295
// produces the same value.
const unsigned int kNoNumber = 0xFFFFFFFFu;

// Not owned. The atomic protects the pointer and not the object behind it, so a recorder must
// outlive any handler that has already loaded it.
std::atomic<ITavrinRecorderControl*> g_recorder{nullptr};

// Turns a unit id into a zero-based index: kFirstUnitId gives 0. For an id outside the range,
// index is left as it was.
bool unitIndex(unsigned int unitId, unsigned int& index)
{
    if (unitId < TavrinEventExecutor::kFirstUnitId || unitId > TavrinEventExecutor::kLastUnitId) {
        return false;
    }
    index = unitId - TavrinEventExecutor::kFirstUnitId;
    return true;
}

// The warning is handed to the "Sync" thread, with the unit it concerns in Factor. The send result
// is dropped, so a warning that cannot be delivered does not change what the handler returns.
void sendWarningToRemote(unsigned int unitId, const char* id, const std::string& text)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "SendWarningMessage");
    (void)message.addData("Id", id);
    (void)message.addData("Message", text.c_str());
    (void)message.addData("Factor", unitId);
    (void)message.sendWithWaiting("Sync");
}

std::string sceneText(const char* format, const std::string& number)
{
    // The number comes from the unit and can be longer than the buffer; snprintf then cuts the
    // text at 63 characters and still terminates it. The format must hold exactly one %s.
    char text[64];
    (void)std::snprintf(text, sizeof(text), format, number.c_str());
    return text;
}

// The reports of the scene handlers for a number that did not resolve.
unsigned int unresolved(unsigned int unitId, bool notFound, const std::string& number, const char* otherId,
                        const char* otherText)
{
    // notFound means that the bank was searched and has no such item. A number without a bank
    // letter, or a bank without a list, gets the caller's own warning instead.
    if (notFound) {
        sendWarningToRemote(unitId, "WMID_EMPTY_SCENE", sceneText("SCENE #%s is Empty!", number));
    } else {
        sendWarningToRemote(unitId, otherId, otherText);
    }
    return kFailed;
}

bool isProtected(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle)
{
    JVariant value;
    // A flag that cannot be read counts as not protected.
    return list.getInfoPrm(handle, "Info/Protect", nullptr, 0, value, 0) == 0 && value.toUInt32() != 0;
}

// The bank's list when it exists and the item (when given) is not
// protected; otherwise the refusal goes to the unit and the answer is null.
MMSFUNC::ISceneList* writableList(unsigned int unitId, unsigned int bank, const MMSFUNC::ListItemHandle* handle,
                                  const std::string& number, const char* missingId, const char* missingText)
{
    MMSFUNC::ISceneList* list = TavrinDeviceControlThread::sceneList(bank);
    if (list == nullptr) {
        sendWarningToRemote(unitId, missingId, missingText);
        return nullptr;
    }
    // A null handle means there is no existing item to protect, as when storeScene fills an empty
    // place.
    if (handle != nullptr && isProtected(*list, *handle)) {
        sendWarningToRemote(unitId, "WMID_READONLY_SCENE", sceneText("SCENE #%s is Read Only!", number));
        return nullptr;
    }
    return list;
}

// Tells the unit how an operation ended and passes its result on.
unsigned int reportOutcome(unsigned int unitId, unsigned int result, const char* failId, const char* failText,
                           const char* doneId, const char* doneText)
{
    // The kFailed bit alone decides which warning is sent; other bits count as done but still
    // reach the caller in the result.
    if ((result & kFailed) != 0) {
        sendWarningToRemote(unitId, failId, failText);
    } else {
        sendWarningToRemote(unitId, doneId, doneText);
    }
    return result;
}

// The warning ids that onSetWarningMessage lets a unit raise here. The match is exact, so a new id
// has to be added to this list before it shows.
const char* const kRemoteWarnings[] = {"WMID_RECALLED_SCENE",        "WMID_WRONG_WC",
                                       "WMID_SYNC_ERROR",            "WMID_USB_MISMATCH_WC_44100",
                                       "WMID_USB_MISMATCH_WC_48000", "WMID_DANTE_SYNC_WORDCLOCK_SUM"};

// One OPERATE word and the command posted for it. withFile says whether FILENAME and NUMBER are
// checked and passed along.
struct TransportRow {
    const char* operate;
    unsigned int command;
    bool withFile;
};
const TransportRow kTransport[] = {{"Stop", 2, false},        {"Play", 7, true},     {"Pause", 8, false},
                                   {"PlayOrPause", 1, false}, {"Next", 4, false},    {"Prev", 3, false},
                                   {"Rec", 5, false},         {"AutoRec", 10, false}, {"RecAndStart", 11, false},
                                   {"SmartPlay", 12, true}};
// The position in this table is the sort key given to the recorder, so "Title" posts 2. Reordering
// the names changes what is sorted.
const char* const kSortModes[] = {"Check", "Type", "Title", "Artist", "Time"};
// Has to stay outside the indexes of kSortModes, now 0 to 4; with seven names the last one would
// be taken for a refusal.
const unsigned int kSortRefused = 6;

}  // namespace

// Passing null detaches the recorder; transport and playList then return kFailed.
void TavrinEventExecutor::setRecorder(ITavrinRecorderControl* recorder)
{
    g_recorder.store(recorder);
}

// Accepts a single name, not a path: a slash, two dots in a row (even inside "a..b") and control
// characters are refused. An empty name passes, so a caller that needs one must test for it.
bool TavrinEventExecutor::isSafeName(const std::string& name)
{
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        return false;
    }
    // unsigned char matters here: with a signed char, the bytes of UTF-8 letters would be negative
    // and fail as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// The first letter picks the bank and the whole text, letter included, is looked up: "b07"
// searches bank 1 for "b07". The outputs are reset first, so on failure the handle is empty, and
// notFound is true only if a list was searched.
bool TavrinEventExecutor::resolveSceneNumber(const std::string& number, unsigned int& bank,
                                             MMSFUNC::ListItemHandle& handle, bool& notFound)
{
    bank = 0;
    notFound = false;
    (void)handle.clear();
    if (number.empty()) {
        return false;
    }
    const char first = number[0];
    if (first == 'A' || first == 'a') {
        bank = 0;
    } else if (first == 'B' || first == 'b') {
        bank = 1;
    } else {
        return false;
    }
    MMSFUNC::ISceneList* list = TavrinDeviceControlThread::sceneList(bank);
    if (list == nullptr) {
        return false;
    }
    handle = list->find(number.c_str());
    notFound = !handle.isValid();
    return handle.isValid();
}

unsigned int TavrinEventExecutor::keepAlive(unsigned int, const char*, bool)
{
    return 0;
}

// With flag set, the change is taken over only while the ConsoleToEditor setting can be read and
// is not zero. Input that is ignored still returns 0, so the caller cannot tell it from a change.
unsigned int TavrinEventExecutor::changeSelectedCh(unsigned int unitId, const char* args, bool flag)
{
    const TavrinEventArguments fields(args);
    const std::string value = fields.raw("CHINFO");
    // Values of one or two characters are dropped before parsing: "12" leaves the selection alone,
    // "256" goes on.
    if (value.size() <= 2) {
        return 0;
    }
    MMSFUNC::FieldCollectionForZQ collection;
    if (flag) {
        MMSFUNC::MMSAddress follow(&collection, 4, nullptr, "Editor/Synchronize/SyncSelectedCH/ConsoleToEditor");
        JVariant on;
        if (follow.getValue(on) != 0 || on.toUInt32() == 0) {
            return 0;
        }
    }
    unsigned int channel = 0;
    if (!TavrinEventArguments::parseNumber(value, channel)) {
        return 0;
    }
    MMSFUNC::MMSAddress selected(&collection, 15, nullptr, "Common/SelectedCH");
    JVariant current;
    // Writes only if the current channel could be read and differs, so repeating the same
    // selection causes no new write. The unit id is narrowed to 8 bits for the call.
    if (selected.getValue(current) == 0 && current.toUInt32() != channel) {
        (void)selected.setValue(JVariant(channel), static_cast<unsigned char>(unitId));
    }
    return 0;
}

// Collects counts from keys of seven characters: three for the kind, a digit 0 or 1, then INI or
// REQ. Several counts can come in one notice, and they are written together at the end for the
// unit's index.
unsigned int TavrinEventExecutor::notifySyncStatus(unsigned int unitId, const char* args, bool)
{
    unsigned int unit = 0;
    if (!unitIndex(unitId, unit)) {
        return kFailed;
    }
    SyncStatusInfo status;
    const TavrinEventArguments fields(args);
    for (const TavrinEventArguments::Field& field : fields.fields()) {
        const std::string& key = field.key;
        unsigned int count = 0;
        // The length is tested first so that key[3] exists. A field that does not fit is skipped
        // and the others still count.
        if (key.size() != 7 || (key[3] != '0' && key[3] != '1') || !TavrinEventArguments::parseNumber(field.raw, count)) {
            continue;
        }
        const std::string kind = key.substr(0, 3);
        const std::string which = key.substr(4, 3);
        if ((kind != "SCN" && kind != "LIB") || (which != "INI" && which != "REQ")) {
            continue;
        }
        // SCN0 and SCN1 use entries 0 and 1, LIB0 and LIB1 entries 2 and 3. "LIB1REQ:5" therefore
        // sets requestedNum of entry 3 to 5.
        DirSyncStatusInfo& dir = status.dirs[(kind == "LIB" ? 2 : 0) + static_cast<unsigned int>(key[3] - '0')];
        (which == "INI" ? dir.initSyncNum : dir.requestedNum) = count;
    }
    (void)status.setToMMS(unit, true);
    return 0;
}

// Passes a recall reported by a unit on to the "DeviceControl" thread instead of recalling
// anything itself. The number is resolved here, so the message carries bank, list index and file
// name. A number that does not resolve fails without a warning to the unit.
unsigned int TavrinEventExecutor::onRecalledScene(unsigned int unitId, const char* args)
{
    const TavrinEventArguments fields(args);
    unsigned int bank = 0;
    MMSFUNC::ListItemHandle handle;
    bool notFound = false;
    if (!resolveSceneNumber(fields.raw("NUMBER"), bank, handle, notFound)) {
        return kFailed;
    }
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "Scene");
    (void)message.addData("Operation", "Recall");
    (void)message.addData("Status", fields.raw("STATUS").c_str());
    (void)message.addData("Factor", unitId);
    (void)message.addData("Category", static_cast<int>(bank));
    (void)message.addData("ListIndex", handle.index());
    (void)message.addData("FileName", handle.fileName().c_str());
    return message.send("DeviceControl") == 0 ? 0 : kFailed;
}

unsigned int TavrinEventExecutor::onSetWarningMessage(unsigned int, const char* args)
{
    const TavrinEventArguments fields(args);
    const std::string id = fields.raw("ID");
    std::string text;
    // The id is used raw, while the message is unescaped and so is also refused when it is too
    // long.
    if (id.empty() || !fields.text("MESSAGE", text) || text.empty()) {
        return kFailed;
    }
    // An id that is not listed is dropped quietly, and the handler still returns 0.
    for (const char* permitted : kRemoteWarnings) {
        if (id == permitted) {
            (void)WMSG::requestWarningString(id.c_str(), text.c_str());
        }
    }
    return 0;
}

unsigned int TavrinEventExecutor::setClientType(unsigned int unitId, const char* args)
{
    unsigned int unit = 0;
    if (!unitIndex(unitId, unit)) {
        return kFailed;
    }
    const TavrinEventArguments fields(args);
    const std::string type = fields.raw("TYPE");
    // Stays 0 when SYNCDIR is absent or not a number, so the test below refuses that just like a
    // sent 0.
    unsigned int direction = 0;
    (void)fields.number("SYNCDIR", direction);
    if (type.empty() || direction == 0) {
        return kFailed;
    }
    // The session values are written before PrepareToSync is sent, so they are already in place
    // when the other thread handles the message.
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::MMSAddress clientType(&collection, 9, nullptr, "Status/CommSession/ClientType");
    MMSFUNC::MMSAddress syncDirection(&collection, 9, nullptr, "Status/CommSession/SyncDirection");
    (void)clientType.setCh(1, unit);
    (void)syncDirection.setCh(1, unit);
    (void)clientType.setValueStr(type.c_str());
    (void)syncDirection.setValue(JVariant(direction == 1 || direction == 2 ? direction : 0u));
    // UnitId carries the zero-based index here, unlike Factor in the other messages, which carries
    // the unit id itself. Direction 1 goes out as ClientToServer, 2 as ServerToClient.
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)message.addData("CommandName", "PrepareToSync");
    (void)message.addData("UnitId", unit);
    (void)message.addData("SyncDirection", direction == 1 ? "ClientToServer" : "ServerToClient");
    (void)message.sendWithWaiting("DeviceControl");
    return 0;
}

// A failed recall is reported to the unit; a successful one sends no warning from here. Protection
// is not checked, since recalling does not go through writableList.
unsigned int TavrinEventExecutor::recallScene(unsigned int unitId, const char* args)
{
    const std::string number = TavrinEventArguments(args).raw("NUMBER");
    unsigned int bank = 0;
    MMSFUNC::ListItemHandle handle;
    bool notFound = false;
    if (!resolveSceneNumber(number, bank, handle, notFound)) {
        return unresolved(unitId, notFound, number, "WMID_CANNOT_RECALL", "Cannot Recall!");
    }
    // resolveSceneNumber hands back the bank and not the list, so the list is fetched again and
    // tested for null again.
    MMSFUNC::ISceneList* list = TavrinDeviceControlThread::sceneList(bank);
    const unsigned int result = list != nullptr ? list->recall(handle, unitId, nullptr, nullptr) : kFailed;
    if ((result & kFailed) != 0) {
        sendWarningToRemote(unitId, "WMID_CANNOT_RECALL", "Cannot Recall!");
    }
    return result;
}

unsigned int TavrinEventExecutor::storeScene(unsigned int unitId, const char* args)
{
    const TavrinEventArguments fields(args);
    std::string number, title, comment;
    (void)fields.text("NUMBER", number);
    (void)fields.text("COMMENT", comment);
    // text is false for a missing, badly escaped or too long title. The refusal comes before any
    // list is touched.
    if (!fields.text("TITLE", title) || title.empty()) {
        sendWarningToRemote(unitId, "WMID_INVALID_NAME", "Invalid Name!");
        return kFailed;
    }
    unsigned int bank = 0;
    MMSFUNC::ListItemHandle handle;
    bool notFound = false;
    // Unlike in the other scene commands, a number with no item is no error here: it means a new
    // scene, and the protection check is skipped for it.
    const bool exists = resolveSceneNumber(number, bank, handle, notFound);
    MMSFUNC::ISceneList* list =
        writableList(unitId, bank, exists ? &handle : nullptr, number, "WMID_CANNOT_STORE", "Cannot Store!");
    if (list == nullptr) {
        return kFailed;
    }
    // store is given the number text and not the handle, because an empty place has no valid
    // handle.
    return reportOutcome(unitId, list->store(number.c_str(), title.c_str(), comment.c_str(), "", 0, unitId, nullptr, nullptr),
                         "WMID_CANNOT_STORE", "Cannot Store!", "WMID_STORED_SCENE", "SCENE Stored");
}

unsigned int TavrinEventExecutor::removeScene(unsigned int unitId, const char* args)
{
    const std::string number = TavrinEventArguments(args).raw("NUMBER");
    unsigned int bank = 0;
    MMSFUNC::ListItemHandle handle;
    bool notFound = false;
    if (!resolveSceneNumber(number, bank, handle, notFound)) {
        return unresolved(unitId, notFound, number, "WMID_OPERATION_FAILED", "Operation Failed!");
    }
    // Checked before remove, so a protected scene is answered with the read-only warning and stays
    // in the list.
    MMSFUNC::ISceneList* list =
        writableList(unitId, bank, &handle, number, "WMID_OPERATION_FAILED", "Operation Failed!");
    if (list == nullptr) {
        return kFailed;
    }
    return reportOutcome(unitId, list->remove(handle), "WMID_OPERATION_FAILED", "Operation Failed!",
                         "WMID_MENU_GENERIC_DELETE", "Deleted");
}

unsigned int TavrinEventExecutor::editScene(unsigned int unitId, const char* args)
{
    const TavrinEventArguments fields(args);
    std::string number, title, comment;
    (void)fields.text("NUMBER", number);
    (void)fields.text("COMMENT", comment);
    unsigned int bank = 0;
    MMSFUNC::ListItemHandle handle;
    bool notFound = false;
    // The number is checked before the title, so an empty place with a bad title is reported as
    // empty.
    if (!resolveSceneNumber(number, bank, handle, notFound)) {
        return unresolved(unitId, notFound, number, "WMID_OPERATION_FAILED", "Operation Failed!");
    }
    if (!fields.text("TITLE", title) || title.empty()) {
        sendWarningToRemote(unitId, "WMID_INVALID_NAME", "Invalid Name!");
        return kFailed;
    }
    MMSFUNC::ISceneList* list =
        writableList(unitId, bank, &handle, number, "WMID_OPERATION_FAILED", "Operation Failed!");
    if (list == nullptr) {
        return kFailed;
    }
    // endEditPrm runs whenever beginEditPrm succeeded, even after a failed set, so an edit is not
    // left open; a return added in between would break that. The results are ORed, so a kFailed
    // bit from any step survives. A missing COMMENT is written as an empty text.
    unsigned int result = list->beginEditPrm(handle);
    if ((result & kFailed) == 0) {
        result |= list->setInfoStringPrm(handle, "Info/Title", nullptr, 0, title.c_str(), 0);
        result |= list->setInfoStringPrm(handle, "Info/Comment", nullptr, 0, comment.c_str(), 0);
        result |= list->endEditPrm(handle);
    }
    return reportOutcome(unitId, result, "WMID_OPERATION_FAILED", "Operation Failed!", "WMID_GENERIC_DONE", "Done");
}

// Looks OPERATE up in kTransport and posts the command of the matching row. An unknown word, a
// missing recorder or a refused file name gives kFailed.
unsigned int TavrinEventExecutor::transport(unsigned int, const char* args)
{
    const TavrinEventArguments fields(args);
    const std::string operate = fields.raw("OPERATE");
    std::string fileName;
    (void)fields.text("FILENAME", fileName);
    unsigned int number = kNoNumber;
    (void)fields.number("NUMBER", number);
    ITavrinRecorderControl* recorder = g_recorder.load();
    for (const TransportRow& row : kTransport) {
        if (operate != row.operate) {
            continue;
        }
        // The name is checked just for rows that pass it on, so a "Stop" with an odd FILENAME
        // still goes through.
        if (recorder == nullptr || (row.withFile && !isSafeName(fileName))) {
            return kFailed;
        }
        // Rows without a file post an empty name and 0, not kNoNumber, even if the unit sent a
        // NUMBER.
        return row.withFile ? recorder->postTransportCommand(row.command, fileName.c_str(), number)
                            : recorder->postTransportCommand(row.command, "", 0);
    }
    return kFailed;
}

// Handles Sort, Mark and ChangeDirectory; any other OPERATE gives kFailed. The recorder is loaded
// once, so one call works with the same recorder throughout, even if setRecorder runs meanwhile.
unsigned int TavrinEventExecutor::playList(unsigned int, const char* args)
{
    const TavrinEventArguments fields(args);
    const std::string operate = fields.raw("OPERATE");
    ITavrinRecorderControl* recorder = g_recorder.load();
    if (recorder == nullptr) {
        return kFailed;
    }
    unsigned int number = kNoNumber;
    (void)fields.number("NUMBER", number);
    if (operate == "Sort") {
        const std::string mode = fields.raw("MODE");
        unsigned int key = kSortRefused;
        for (unsigned int i = 0; i < sizeof(kSortModes) / sizeof(kSortModes[0]); ++i) {
            if (mode == kSortModes[i]) {
                key = i;
            }
        }
        unsigned int direction = kNoNumber;
        // MODE and DIR are both required. "MODE:Artist DIR:1" posts key 3 with true, and "DIR:0"
        // posts false.
        if (key == kSortRefused || !fields.number("DIR", direction)) {
            return kFailed;
        }
        return recorder->postSort(key, direction != 0);
    }
    if (operate == "Mark") {
        unsigned int kind = kNoNumber;
        std::string fileName;
        (void)fields.text("FILENAME", fileName);
        // KIND is required, and a value other than 0 is posted as true. NUMBER is optional and
        // stays kNoNumber when it is missing.
        if (!fields.number("KIND", kind) || !isSafeName(fileName)) {
            return kFailed;
        }
        return recorder->postSetPlayListMark(kind != 0, fileName.c_str(), number);
    }
    if (operate == "ChangeDirectory") {
        std::string directory;
        (void)fields.text("DIRNAME", directory);
        // DIRNAME can name one folder but not a path, because a slash or ".." is refused. A
        // missing DIRNAME passes the check and is posted as an empty text.
        if (!isSafeName(directory)) {
            return kFailed;
        }
        return recorder->postChangeDirectory(directory.c_str(), number);
    }
    return kFailed;
}

}  // namespace TAVRIN
