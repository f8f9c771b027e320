/*
 * Mirrors one scene bank as a fixed set of rows and carries out the scene operations of the pages.
 * reload() builds the rows from the bank's scene list, and the row methods then work through the
 * handles it left in them, so a change made in the list shows up in the rows mostly after the next
 * reload(). The static methods need no rows: they find the list by bank or by the first letter of
 * a number. Fade values pass through an edit buffer, which the push methods copy out and the pull
 * methods copy in, both driven by one table.
 */
#include "TavrinGUI/Scene/SceneItemCacheList.h"

#include <cstdio>
#include <cstring>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Scene/ItemCacheSources.h"
#include "TavrinGUI/Scene/ScenePrivate.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// One fade parameter: its address in the scene information and in a stored
// scene, its working copy on the fade-time page, and the page's unit.
struct FadingRow {
    const char* address;
    const char* buffer;
    unsigned int channels;
    // Buffer value divided by this gives the stored value, and the way back multiplies. With 100,
    // a buffer value of 2550 is stored as 25 and comes back as 2500, since the integer division
    // drops the rest.
    unsigned int divisor;
};

// Every copy between buffer, scene information and stored scene walks this table, so a row added
// here takes part in all of them. The channel count must fit both addresses of the row.
const FadingRow kFading[] = {
    {"Fading/FadeTime", "GUI/View_ServiceScene/Fading/FadeTime", 1, 100},
    {"Fading/On", "GUI/View_ServiceScene/Fading/On", 1, 1},
    {"Fading/InputChannel/On", "GUI/View_ServiceScene/Fading/InputChannel/On", 40, 1},
    {"Fading/StInChannel/On", "GUI/View_ServiceScene/Fading/StInChannel/On", 4, 1},
    {"Fading/FxRtnChannel/On", "GUI/View_ServiceScene/Fading/FxRtnChannel/On", 4, 1},
    {"Fading/Group/On", "GUI/View_ServiceScene/Fading/Group/On", 16, 1},
    {"Fading/Mix/On", "GUI/View_ServiceScene/Fading/Mix/On", 8, 1},
    {"Fading/StMix/On", "GUI/View_ServiceScene/Fading/StMix/On", 12, 1},
    {"Fading/Matrix/On", "GUI/View_ServiceScene/Fading/Matrix/On", 4, 1},
    {"Fading/FxBus/On", "GUI/View_ServiceScene/Fading/FxBus/On", 4, 1},
    {"Fading/Stereo/On", "GUI/View_ServiceScene/Fading/Stereo/On", 2, 1},
    {"Fading/Mono/On", "GUI/View_ServiceScene/Fading/Mono/On", 1, 1},
    {"Fading/DCA/On", "GUI/View_ServiceScene/Fading/DCA/On", 8, 1},
};
const unsigned int kChannelPosition = 1;
// The buffer paths have two more leading parts, GUI and View_ServiceScene, which moves the channel
// position from 1 to 3.
const unsigned int kBufferPosition = kChannelPosition + 2;

// A parameter of the console's own fields at one channel.
class FieldValue {
public:
    // The steps depend on each other and stop at the first failure: the address is set, checked,
    // and only then given its channel. The outcome is kept in m_ok, so read() and write() return
    // false instead of using a half-built address.
    FieldValue(unsigned int field, const char* path, unsigned int position, unsigned int channel)
    {
        m_ok = !failed(m_address.setAddress(&m_fields, field, nullptr, path)) && m_address.isValid() &&
               !failed(m_address.setCh(position, channel));
    }
    bool read(JVariant& value) const { return m_ok && !failed(m_address.getValue(value)); }
    bool write(const JVariant& value) { return m_ok && !failed(m_address.setValue(value)); }

private:
    // Declared before m_address, which is given a pointer to it: members are destroyed in reverse
    // order, so the fields outlive the address.
    MMSFUNC::FieldCollectionForZQ m_fields;
    MMSFUNC::MMSAddress m_address;
    bool m_ok;
};

bool readBuffer(const FadingRow& row, unsigned int channel, JVariant& value)
{
    return FieldValue(MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS, row.buffer, kBufferPosition, channel)
        .read(value);
}

bool writeBuffer(const FadingRow& row, unsigned int channel, unsigned int value)
{
    return FieldValue(MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS, row.buffer, kBufferPosition, channel)
        .write(JVariant(value));
}

// Copies every fade value of the page's edit buffer into a stored scene;
// false when a read or a write failed.
bool writeBufferToScene(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle)
{
    // A failure is remembered but does not stop the loop, so the remaining values still reach the
    // scene. Both callers open the edit with beginEditPrm() before this and close it afterwards.
    bool ok = true;
    for (const FadingRow& row : kFading) {
        for (unsigned int c = 0; c < row.channels; ++c) {
            JVariant value;
            if (!readBuffer(row, c, value)) {
                ok = false;
                continue;
            }
            // The channel goes into the second of two indices: channel 5 gives {0, 5}.
            unsigned int indices[2];
            (void)SceneItemCacheList::setChVector(indices, 2, c, 1);
            if (failed(list.setInfoPrm(handle, row.address, indices, 2, JVariant(value.toUInt32() / row.divisor),
                                       0))) {
                ok = false;
            }
        }
    }
    return ok;
}

// The stored time counts tenths of a second: 25 with precision 1 gives "2.5s", and 27 with
// precision 0 gives "3s".
std::string fadeText(unsigned int stored, int precision)
{
    char text[32];
    (void)std::snprintf(text, sizeof(text), "%.*fs", precision, static_cast<double>(stored) / 10.0);
    return text;
}

bool sameText(const JVariant& a, const char* b)
{
    return std::strcmp(itemcache::textOf(a), b != nullptr ? b : "") == 0;
}

}  // namespace

SceneItemCacheList::SceneItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
    : ItemCacheListT<SceneItemCache>(count, dateType, timeType), m_bank(BANK_A)
{
}

// Changes only the bank the later calls use. The rows still hold the former bank's handles, so
// reload() has to follow before a row is used.
int SceneItemCacheList::setBank(Bank bank)
{
    m_bank = bank;
    return 0;
}

// Swapping the rows up front reverses every rule below, including the place of the empty slots.
int SceneItemCacheList::sortCore(unsigned int key, bool reverse, const SceneItemCache& first,
                                 const SceneItemCache& second, bool primary) const
{
    const SceneItemCache& a = reverse ? second : first;
    const SceneItemCache& b = reverse ? first : second;
    switch (key) {
    case SORT_NUMBER:
        return itemcache::compareTexts(a.number, b.number);
    case SORT_TITLE:
        return itemcache::compareTexts(a.title, b.title);
    case SORT_FADETIME:
        // Empty slots are split off first, then scenes with the fade off, and only then do the
        // times count. From the positive end the order is: fade on from short to long, fade off,
        // empty.
        if (a.isEmpty() != b.isEmpty()) {
            return a.isEmpty() ? -1 : 1;
        }
        if (a.isEmpty()) {
            return 0;
        }
        if (a.fadeOn != b.fadeOn) {
            return a.fadeOn ? 1 : -1;
        }
        return a.fadeTime < b.fadeTime ? 1 : (a.fadeTime > b.fadeTime ? -1 : 0);
    case SORT_COMMENT:
        return itemcache::compareTexts(a.comment, b.comment);
    case SORT_LOCK:
        // The lock state separates rows only as the primary key; as a further key it leaves them
        // equal.
        if (!primary) {
            return 0;
        }
        return a.status < b.status ? 1 : (a.status > b.status ? -1 : 0);
    case SORT_TIMESTAMP:
        return itemcache::compareDateTimes(a.dateTime(), b.dateTime());
    default:
        return static_cast<int>(kUndefinedKey);
    }
}

unsigned int SceneItemCacheList::getSortModeEnum() const
{
    const unsigned int key = sortKey();
    return key <= SORT_TIMESTAMP ? key : 0u;
}

// Rebuilds all rows of the current bank and returns in handle the first listed scene that the old
// rows did not know, for example one just stored. The handle stays cleared when there is none.
// Without a scene list the call fails and the old rows remain.
unsigned int SceneItemCacheList::reload(MMSFUNC::ListItemHandle& handle, const char* lastScene)
{
    (void)handle.clear();
    MMSFUNC::ISceneList* list = getSceneList(m_bank);
    if (list == nullptr) {
        return kFail;
    }
    const unsigned int n = list->size();
    // This search compares file names with the old rows, so it has to run before clear(). When
    // there are no rows yet, the first valid entry counts as new.
    for (unsigned int j = 0; j < n; ++j) {
        const MMSFUNC::ListItemHandle entry = list->item(j);
        if (!entry.isValid()) {
            continue;
        }
        bool known = false;
        for (const SceneItemCache& item : *this) {
            if (item.handle.isValid() && item.handle.fileName() == entry.fileName()) {
                known = true;
                break;
            }
        }
        if (!known) {
            handle = entry;
            break;
        }
    }

    clear();
    reserve(SceneMaxCount);
    // Every number gets a row before any scene is read, so row k carries number k and unused
    // numbers stay visible as empty slots.
    for (unsigned int k = 0; k < SceneMaxCount; ++k) {
        SceneItemCache item(static_cast<ItemCacheListT<SceneItemCache>*>(this));
        item.number = makeNumber(m_bank, k);
        push_back(item);
    }
    MMSFUNC::ListItemHandle last;
    if (lastScene != nullptr) {
        last = list->find(lastScene);
    }
    for (unsigned int j = 0; j < n; ++j) {
        const MMSFUNC::ListItemHandle entry = list->item(j);
        if (!entry.isValid()) {
            continue;
        }
        const std::string numberText = list->numberString(entry);
        if (numberText.empty()) {
            continue;
        }
        // Scenes are placed by their number text, not by their position in the list. A scene whose
        // number matches no row is left out, and of two scenes with the same number the later one
        // takes the row.
        SceneItemCache* slot = searchItemCache(JVariant(numberText.c_str(), JVariant::kMaxStringBlock));
        if (slot == nullptr) {
            continue;
        }
        slot->handle = entry;
        slot->lastScene = last.isValid() && last == entry;
        JVariant protect;
        JVariant fadeTime;
        JVariant fadeOn;
        // The result codes are gathered with OR, so one failed read does not keep the others from
        // running; the check below then sees a failure of any of them.
        unsigned int rc = list->getInfoPrm(entry, "Info/Title", nullptr, 0, slot->title, 0);
        rc |= list->getInfoPrm(entry, "Info/Comment", nullptr, 0, slot->comment, 0);
        rc |= list->dateTime(entry, slot->dateTime(), true);
        rc |= list->getInfoPrm(entry, "Info/Protect", nullptr, 0, protect, 0);
        rc |= list->getInfoPrm(entry, "Fading/FadeTime", nullptr, 0, fadeTime, 0);
        rc |= list->getInfoPrm(entry, "Fading/On", nullptr, 0, fadeOn, 0);
        slot->fadeTimeText = JVariant(fadeText(fadeTime.toUInt32(), 1).c_str(), 32);
        // Brings tenths to the scale of the edit buffer: a stored 25 becomes 2500 here and "2.5s"
        // in the text.
        slot->fadeTime = fadeTime.toUInt32() * 100u;
        slot->fadeOn = fadeOn.toUInt32() != 0;
        // Status and date text are set only when every read succeeded; otherwise the row keeps the
        // values it was created with.
        if (!failed(rc)) {
            slot->status = protect.toUInt32() != 0 ? SceneItemCache::STATUS_PROTECTED : SceneItemCache::STATUS_STORED;
            slot->dateTimeText = dateTime(slot->dateTime());
            slot->setSelected(false);
        }
    }
    return 0;
}

// The match is exact, so "a05" does not find the row "A05". The pointer leads into the list itself
// and must not be kept across a reload(), which clears the rows.
SceneItemCache* SceneItemCacheList::searchItemCache(const JVariant& number)
{
    if (number.toString() == nullptr) {
        return nullptr;
    }
    for (SceneItemCache& item : *this) {
        if (item.number.toString() != nullptr && sameText(item.number, number.toString())) {
            return &item;
        }
    }
    return nullptr;
}

const SceneItemCache& SceneItemCacheList::getSceneItemCache(unsigned int index) const
{
    return index < size() ? (*this)[index] : nullItemCache();
}

// At most one row ends up marked. An index past the end, such as the 0xFFFFFFFF that
// getLastScene() reports for no mark, clears them all.
int SceneItemCacheList::setLastSceneMark(unsigned int index)
{
    for (unsigned int i = 0; i < size(); ++i) {
        (*this)[i].lastScene = i == index;
    }
    return 0;
}

const SceneItemCache& SceneItemCacheList::getLastScene(unsigned int& index) const
{
    for (unsigned int i = 0; i < size(); ++i) {
        if ((*this)[i].lastScene) {
            index = i;
            return (*this)[i];
        }
    }
    index = 0xFFFFFFFFu;
    return nullItemCache();
}

// Returns 0 or kFail bits only. The range test comes first in the condition because the handle
// test already reads the row.
unsigned int SceneItemCacheList::changeProtect(unsigned int index, bool protect)
{
    MMSFUNC::ISceneList* list = getSceneList(m_bank);
    if (index >= size() || list == nullptr || !(*this)[index].handle.isValid()) {
        return kFail;
    }
    SceneItemCache& item = (*this)[index];
    if (failed(list->beginEditPrm(item.handle))) {
        return kFail;
    }
    const unsigned int set =
        list->setInfoPrm(item.handle, "Info/Protect", nullptr, 0, JVariant(static_cast<unsigned char>(protect)), 0);
    // The edit is closed even when setting the flag failed, and a failure of either step fails the
    // call.
    const unsigned int rc = (set | list->endEditPrm(item.handle)) & kFail;
    // The row shows the new state only once the scene holds it.
    if (rc == 0 && list->isOperatable()) {
        item.status = protect ? SceneItemCache::STATUS_PROTECTED : SceneItemCache::STATUS_STORED;
    }
    return rc;
}

unsigned int SceneItemCacheList::recall(unsigned int index)
{
    if (index >= size()) {
        return kFail;
    }
    return recall(m_bank, (*this)[index].handle);
}

unsigned int SceneItemCacheList::remove(const SceneItemCache& item)
{
    return remove(getSceneList(m_bank), item.handle);
}

// Numbers the scenes without gaps in list order: with valid entries at places 0 and 2 they become
// 00 and 01 of the bank. A failed change does not stop the loop, and its number is not given out
// again. The rows keep their old numbers until reload().
unsigned int SceneItemCacheList::renumber()
{
    MMSFUNC::ISceneList* list = getSceneList(m_bank);
    if (list == nullptr) {
        return kFail;
    }
    unsigned int rc = 0;
    unsigned int next = 0;
    const unsigned int n = list->size();
    for (unsigned int i = 0; i < n; ++i) {
        // A deleted scene leaves its place empty: it takes no number.
        const MMSFUNC::ListItemHandle entry = list->item(i);
        if (entry.isValid()) {
            // The temporary number lives until the end of this statement, so its text stays valid
            // during the call.
            rc |= list->changeNumber(entry, itemcache::textOf(makeNumber(m_bank, next++)));
        }
    }
    return rc & kFail;
}

// Pads to at least two digits: index 7 in bank A gives "A07", while 100 would give "A100".
JVariant SceneItemCacheList::makeNumber(Bank bank, unsigned int index)
{
    char text[16];
    (void)std::snprintf(text, sizeof(text), bank == BANK_A ? "A%02u" : "B%02u", index);
    return JVariant(text, sizeof(text));
}

// Tells whether a scene in the bank already uses the number. The comparison is exact, including
// the case of the letter.
bool SceneItemCacheList::isNumberOfBank(Bank bank, const JVariant& number)
{
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (list == nullptr || number.toString() == nullptr) {
        return false;
    }
    const unsigned int n = list->size();
    for (unsigned int j = 0; j < n; ++j) {
        const MMSFUNC::ListItemHandle entry = list->item(j);
        if (!entry.isValid()) {
            continue;
        }
        const std::string text = list->numberString(entry);
        if (!text.empty() && text == number.toString()) {
            return true;
        }
    }
    return false;
}

JVariant SceneItemCacheList::getNumberFromHand(Bank bank, const MMSFUNC::ListItemHandle& handle)
{
    MMSFUNC::ISceneList* list = getSceneList(bank);
    const std::string text = list != nullptr ? list->numberString(handle) : std::string();
    return JVariant(text.c_str(), JVariant::kMaxStringBlock);
}

// Only the first letter decides, in either case; the digits are not checked here. Null, empty text
// or another letter gives null, which callers must test for.
MMSFUNC::ISceneList* SceneItemCacheList::getSceneList(const JVariant& number)
{
    const char* text = number.toString();
    if (text == nullptr) {
        return nullptr;
    }
    switch (text[0]) {
    case 'A':
    case 'a':
        return itemcache::sceneListOf(BANK_A);
    case 'B':
    case 'b':
        return itemcache::sceneListOf(BANK_B);
    default:
        return nullptr;
    }
}

MMSFUNC::ISceneList* SceneItemCacheList::getSceneList(Bank bank)
{
    return itemcache::sceneListOf(static_cast<unsigned int>(bank));
}

MMSFUNC::ListItemHandle SceneItemCacheList::getHandle(const JVariant& number)
{
    MMSFUNC::ISceneList* list = getSceneList(number);
    if (list == nullptr || number.toString() == nullptr) {
        return MMSFUNC::ListItemHandle();
    }
    return list->find(number.toString());
}

unsigned int SceneItemCacheList::getTitleComment(const JVariant& number, JVariant& title, JVariant& comment)
{
    // Both results are invalidated first, so a number without a scene cannot leave the caller with
    // the texts of an earlier one.
    title.invalid();
    comment.invalid();
    MMSFUNC::ISceneList* list = getSceneList(number);
    const MMSFUNC::ListItemHandle handle = getHandle(number);
    if (list == nullptr || !handle.isValid()) {
        return kFail;
    }
    // The single | evaluates both sides, so the comment is read even when the title fails.
    const unsigned int rc = list->getInfoPrm(handle, "Info/Title", nullptr, 0, title, 0) |
                            list->getInfoPrm(handle, "Info/Comment", nullptr, 0, comment, 0);
    return rc & kFail;
}

unsigned int SceneItemCacheList::getFadingParams(const JVariant& number, JVariant& fadeTimeText,
                                                 unsigned int& fadeTime, bool& fadeOn)
{
    // These defaults, a time of 1000 (one second) with the fade off, are what the caller gets
    // along with kFail when the bank or the scene is not found.
    fadeTimeText = JVariant("", 1);
    fadeTime = 1000;
    fadeOn = false;
    MMSFUNC::ISceneList* list = getSceneList(number);
    const MMSFUNC::ListItemHandle handle = getHandle(number);
    if (list == nullptr || !handle.isValid()) {
        return kFail;
    }
    JVariant time;
    JVariant on;
    const unsigned int rc = list->getInfoPrm(handle, "Fading/FadeTime", nullptr, 0, time, 0) |
                            list->getInfoPrm(handle, "Fading/On", nullptr, 0, on, 0);
    fadeTimeText = JVariant(fadeText(time.toUInt32(), 0).c_str(), 32);
    fadeTime = time.toUInt32() * 100u;
    fadeOn = on.toUInt32() != 0;
    return rc & kFail;
}

unsigned int SceneItemCacheList::store(Bank bank, const char* number, const char* title, const char* comment)
{
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (number == nullptr || title == nullptr || list == nullptr) {
        return kFail;
    }
    // The page's fade values go into the scene information before the store, because the call
    // below is passed only the number and the texts. A null comment is handed on as it is, while a
    // null number or title is refused.
    const unsigned int pushed = pushFadingParams();
    const unsigned int stored = list->store(number, title, comment, nullptr, 0, 0, nullptr, nullptr);
    // A protected scene's refusal keeps its own code: the page names the scene.
    return (stored & kFail) != 0 ? stored : pushed & kFail;
}

void SceneItemCacheList::warnStoreFailure(unsigned int result, const char* number)
{
    // Compares the whole code, which is why store() returns a failure unmasked. Without a number
    // to name, even this code gets the general message.
    if (result == 0x80000007u && number != nullptr) {
        (void)WMSG::requestWarningMessage("WMID_READONLY_SCENE",
                                          JVariant(number, static_cast<unsigned int>(std::strlen(number))));
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
}

unsigned int SceneItemCacheList::recall(Bank bank, const MMSFUNC::ListItemHandle& handle)
{
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (list == nullptr) {
        return kFail;
    }
    return list->recall(handle, 0, nullptr, nullptr) & kFail;
}

unsigned int SceneItemCacheList::remove(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle)
{
    if (list == nullptr || !handle.isValid()) {
        return kFail;
    }
    return list->remove(handle) & kFail;
}

unsigned int SceneItemCacheList::remove(Bank bank, const MMSFUNC::ListItemHandle& handle)
{
    return remove(getSceneList(bank), handle);
}

namespace {

// Title and comment in one edit of the scene, with the fade settings of the
// page's edit buffer when asked; the texts and the end of the edit decide.
unsigned int editTitleComment(SceneItemCacheList::Bank bank, const MMSFUNC::ListItemHandle& handle, const char* title,
                              const char* comment, bool withFading)
{
    MMSFUNC::ISceneList* list = SceneItemCacheList::getSceneList(bank);
    // beginEditPrm() stands last in the condition, so an edit is opened only when all arguments
    // are usable. From there on every path reaches endEditPrm().
    if (!handle.isValid() || title == nullptr || comment == nullptr || list == nullptr ||
        failed(list->beginEditPrm(handle))) {
        return kFail;
    }
    unsigned int rc = list->setInfoStringPrm(handle, "Info/Title", nullptr, 0, title, 0);
    if (!failed(rc)) {
        rc = list->setInfoStringPrm(handle, "Info/Comment", nullptr, 0, comment, 0);
    }
    // Runs even when a text could not be set, and its result is dropped: a failed fade value does
    // not fail the edit.
    if (withFading) {
        (void)writeBufferToScene(*list, handle);
    }
    const unsigned int ended = list->endEditPrm(handle);
    return failed(rc) ? rc : ended;
}

}  // namespace

unsigned int SceneItemCacheList::changeTitleComment(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                    const char* title, const char* comment)
{
    return editTitleComment(bank, handle, title, comment, false);
}

unsigned int SceneItemCacheList::changeTitleCommentWithFadingParams(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                                    const char* title, const char* comment)
{
    return editTitleComment(bank, handle, title, comment, true);
}

// Fills the vector with zeros except for one place: length 2, value 7 and position 1 give {0, 7}.
// A null vector or a position past the end returns kFail and writes nothing.
unsigned int SceneItemCacheList::setChVector(unsigned int* vector, unsigned int length, unsigned int value,
                                             unsigned int position)
{
    if (vector == nullptr || position >= length) {
        return kFail;
    }
    for (unsigned int i = 0; i < length; ++i) {
        vector[i] = i == position ? value : 0u;
    }
    return 0;
}

// A value that cannot be read from the buffer is skipped, so the scene information keeps its own.
// Failed writes are ignored too, and the result is always 0.
unsigned int SceneItemCacheList::pushFadingParams()
{
    for (const FadingRow& row : kFading) {
        for (unsigned int c = 0; c < row.channels; ++c) {
            JVariant value;
            if (readBuffer(row, c, value)) {
                (void)FieldValue(MMSFUNC::FieldCollectionForZQ::FIELD_SCENEINFO, row.address, kChannelPosition, c)
                    .write(JVariant(value.toUInt32() / row.divisor));
            }
        }
    }
    return 0;
}

// The way back from the scene information: a stored time of 25 arrives in the buffer as 2500.
// Values that cannot be read leave the buffer unchanged.
unsigned int SceneItemCacheList::pullFadingParams()
{
    for (const FadingRow& row : kFading) {
        for (unsigned int c = 0; c < row.channels; ++c) {
            JVariant value;
            if (FieldValue(MMSFUNC::FieldCollectionForZQ::FIELD_SCENEINFO, row.address, kChannelPosition, c)
                    .read(value)) {
                (void)writeBuffer(row, c, value.toUInt32() * row.divisor);
            }
        }
    }
    return 0;
}

unsigned int SceneItemCacheList::pushFadingParams(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle)
{
    if (list == nullptr || failed(list->beginEditPrm(handle))) {
        return kFail;
    }
    // The edit is ended whatever the copy returned. Unlike the edit of title and comment, a single
    // failed value makes this call fail, although the other values have been written.
    const bool ok = writeBufferToScene(*list, handle);
    const unsigned int ended = list->endEditPrm(handle);
    return ok ? ended : kFail;
}

unsigned int SceneItemCacheList::pullFadingParams(MMSFUNC::ISceneList* list, const MMSFUNC::ListItemHandle& handle)
{
    if (list == nullptr) {
        return kFail;
    }
    // A value that cannot be read leaves the buffer as it is: a zero there
    // would be written back into the scene by the next edit with fading.
    for (const FadingRow& row : kFading) {
        for (unsigned int c = 0; c < row.channels; ++c) {
            unsigned int indices[2];
            (void)setChVector(indices, 2, c, 1);
            JVariant value;
            // Both tests are needed before the write: the read must succeed and must also have
            // delivered a value.
            if (!failed(list->getInfoPrm(handle, row.address, indices, 2, value, 0)) && value.isValid()) {
                (void)writeBuffer(row, c, value.toUInt32() * row.divisor);
            }
        }
    }
    return 0;
}

}  // namespace TAVRIN
