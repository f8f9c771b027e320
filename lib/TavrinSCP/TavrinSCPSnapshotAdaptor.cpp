/*
 * Translates between SCP snapshots and the console's scene lists, and steps the console through
 * its stored scenes. A request goes from category name to bank number to scene list, and from
 * index to a text such as "A05" to the handle of the scene; the way back splits such a text into
 * letter and number. The current scene is read from the console's setup, for the adaptor through
 * two addresses that initialize() must have set. The step functions are static, so they read the
 * setup anew and do without those addresses.
 */
#include "TavrinSCP/TavrinSCPSnapshotAdaptor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_SceneItemImplForZQ.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "WMSG/WarningRequest.h"
#include <algorithm>
#include <string>

namespace TAVRIN {

namespace {

// All these codes carry the high bit, which is also how results from the scene lists and addresses
// are tested here.
const uint32_t kSsFailure = 0x80000000u;
const uint32_t kSsBadIndex = 0x80000004u;
const uint32_t kSsReadOnly = 0x80000009u;
const uint32_t kSsNoPermission = 0x8000000Au;
// Numbers of the rights asked of the user level facade, together with the bank, so a right can
// differ between the two banks.
const unsigned int kSsRightSceneEdit = 0;
const unsigned int kSsRightSceneRecall = 1;

// A value that is not a string, or has none, becomes an empty text, which splitNumberString() then
// refuses.
std::string ssTextOf(const JVariant& value)
{
    const char* text = value.getType() == JVariant::TYPE_STRING ? value.toString() : nullptr;
    return text != nullptr ? std::string(text) : std::string();
}

// The length passed is in bytes, not characters, as UTF-8 may use several bytes for one character.
void ssSetText(SCPMMS::JString& out, const std::string& text)
{
    out.clear();
    (void)out.fromUTF8(reinterpret_cast<const unsigned char*>(text.c_str()), static_cast<unsigned int>(text.size()));
}

// The result code is dropped: a field that yields no string simply reads as empty text.
std::string ssInfoText(const MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle, const char* path)
{
    JVariant value;
    (void)list.getInfoPrm(handle, path, nullptr, 0, value, 0);
    return ssTextOf(value);
}

// If the path does not give a valid address, the value is returned as it was constructed.
JVariant ssReadSetup(const char* path)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", path);
    JVariant value;
    if (address.isValid()) {
        (void)address.getValue(value);
    }
    return value;
}

bool ssPermitted(unsigned int right, uint32_t bank)
{
    TavrinUserLevelFacade rights;
    return rights.isPermitted(right, bank);
}

}  // namespace

uint32_t TavrinSCPSnapshotAdaptor::initialize()
{
    MMSFUNC::FieldCollectionForZQ fields;
    const uint32_t a =
        m_lastScene.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "Scene/LastScene");
    const uint32_t b =
        m_editFlag.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "Scene/EditFlag");
    // Both addresses are set even if the first one fails. The codes are combined by OR, so one
    // with the high bit is enough: 0 and 0x80000004 give 0x80000004, which is answered as
    // kSsFailure.
    return ((a | b) & 0x80000000u) != 0 ? kSsFailure : 0u;
}

// An unknown name gives 2, which is no bank: getSceneList() answers it with null, and the callers
// turn that into kSsBadIndex or a count of 0.
uint32_t TavrinSCPSnapshotAdaptor::getCategory(const SCPMMS::JString& category)
{
    if (category == "scene_a") {
        return 0;
    }
    return category == "scene_b" ? 1u : 2u;
}

MMSFUNC::ISceneList* TavrinSCPSnapshotAdaptor::getSceneList(uint32_t bank)
{
    if (bank > 1) {
        return nullptr;
    }
    TavrinSceneListFacade facade;
    // The bank is cast straight to the list category, so 0 and 1 must stay the values of the
    // categories for banks A and B. Callers use the list without freeing it.
    return facade.sceneList(static_cast<TavrinSceneListFacade::SceneListCategory>(bank));
}

uint32_t TavrinSCPSnapshotAdaptor::index2string(std::string& text, uint32_t bank, uint32_t index)
{
    // Keeps the number at two digits, so the result has three characters and fits the buffer. Bank
    // 1 with index 7 gives "B07"; index 100 is refused and leaves the text as it was, while a bad
    // bank clears it.
    if (index >= MAX_TAVRIN_SCENE_NUM) {
        return kSsFailure;
    }
    if (bank > 1) {
        text.clear();
        return kSsFailure;
    }
    char buffer[8];
    (void)std::snprintf(buffer, sizeof buffer, "%c%02u", bank == 0 ? 'A' : 'B', index);
    text = buffer;
    return 0;
}

// A missing list, a bad bank or an index above 99 gives a default handle; callers must ask
// isValid() before they use the result.
MMSFUNC::ListItemHandle TavrinSCPSnapshotAdaptor::getHandle(uint32_t bank, const MMSFUNC::ISceneList* list,
                                                            uint32_t index)
{
    std::string text;
    if (list == nullptr || index2string(text, bank, index) != 0) {
        return MMSFUNC::ListItemHandle();
    }
    return list->find(text.c_str());
}

// Splits "A05" with length 3 into 'A' and 5. The length counts the letter, so at least two
// characters are needed. The letter is passed on as found, for the caller to judge, and the
// outputs are written only on success.
uint32_t TavrinSCPSnapshotAdaptor::splitNumberString(char& letter, int32_t& number, const char* text,
                                                     uint32_t length)
{
    if (text == nullptr || length <= 1) {
        return kSsFailure;
    }
    // The digits are copied so that strtol() cannot read past the given length: "A0512" with
    // length 3 is read as "05".
    const size_t digits = std::min<size_t>(length - 1, std::strlen(text + 1));
    if (digits == 0) {
        return kSsFailure;
    }
    const std::string tail(text + 1, digits);
    char* end = nullptr;
    const long parsed = std::strtol(tail.c_str(), &end, 10);
    // The rest must be a number to its end; "A5x" stops at the x and fails.
    if (end == tail.c_str() || *end != '\0') {
        return kSsFailure;
    }
    letter = text[0];
    number = static_cast<int32_t>(parsed);
    return 0;
}

// For an unknown category, bank 2, no letter matches.
bool TavrinSCPSnapshotAdaptor::isEqualCategory(uint32_t bank, char letter)
{
    return (bank == 0 && letter == 'A') || (bank == 1 && letter == 'B');
}

uint32_t TavrinSCPSnapshotAdaptor::getSnapshotIndex(SCPMMS::JString& category, uint32_t& index, const char* text,
                                                    uint32_t length)
{
    char letter = 0;
    int32_t number = 0;
    if (splitNumberString(letter, number, text, length) != 0) {
        return kSsFailure;
    }
    // Written before the letter is judged, so index may have changed even when the call fails; use
    // it only when the result is 0.
    index = static_cast<uint32_t>(number);
    if (letter != 'A' && letter != 'B') {
        return kSsFailure;
    }
    return getSnapshotCategory(category, letter == 'A' ? 0 : 1);
}

uint32_t TavrinSCPSnapshotAdaptor::getSnapshotCategory(SCPMMS::JString& category, uint32_t bank)
{
    if (bank > 1) {
        return kSsFailure;
    }
    category.clear();
    (void)category.fromAscii(bank == 0 ? "scene_a" : "scene_b", 0xFFFFFFFFu);
    return 0;
}

uint32_t TavrinSCPSnapshotAdaptor::getSnapshotNum(const SCPMMS::JString& category) const
{
    // Counts the places in a bank, not the stored scenes: 100 for a known category, 0 for an
    // unknown one.
    return getSceneList(getCategory(category)) != nullptr ? MAX_TAVRIN_SCENE_NUM : 0u;
}

uint32_t TavrinSCPSnapshotAdaptor::getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const SCPMMS::JString& category,
                                                     uint32_t index) const
{
    (void)attrib.clear();
    const uint32_t bank = getCategory(category);
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (list == nullptr) {
        return kSsBadIndex;
    }
    const MMSFUNC::ListItemHandle handle = getHandle(bank, list, index);
    // A stored scene is described from the list. An empty place is no error: it is answered with
    // 0, its number text and ATTRIB_EMPTY, so a caller can go through the whole bank.
    if (list->isValid(handle)) {
        ssSetText(attrib.numberText, list->numberString(handle));
        ssSetText(attrib.title, ssInfoText(*list, handle, MMSFUNC::SceneItemImplForZQ::ADDR_TITLE));
        ssSetText(attrib.comment, ssInfoText(*list, handle, MMSFUNC::SceneItemImplForZQ::ADDR_COMMENT));
        attrib.attrib = SCP::ScpSnapshotAttrib::ATTRIB_USER;
        return 0;
    }
    std::string number;
    // Here an index above 99 ends up, as getHandle() gave it only a default handle.
    if (index2string(number, bank, index) != 0) {
        return kSsBadIndex;
    }
    ssSetText(attrib.numberText, number);
    attrib.attrib = SCP::ScpSnapshotAttrib::ATTRIB_EMPTY;
    return 0;
}

// There is one last scene for both banks. If it is "B07", a question about "scene_b" gives index
// 7, and one about "scene_a" gives kSsBadIndex. The outputs are written only on success.
uint32_t TavrinSCPSnapshotAdaptor::getCurrentSnapshot(uint32_t& index, bool& modified,
                                                      const SCPMMS::JString& category) const
{
    JVariant last;
    if (!m_lastScene.isValid() || (m_lastScene.getValue(last) & 0x80000000u) != 0) {
        return kSsFailure;
    }
    const std::string text = ssTextOf(last);
    char letter = 0;
    int32_t number = 0;
    if (splitNumberString(letter, number, text.c_str(), static_cast<uint32_t>(text.size())) != 0) {
        return kSsFailure;
    }
    if (!isEqualCategory(getCategory(category), letter)) {
        return kSsBadIndex;
    }
    JVariant flag;
    (void)m_editFlag.getValue(flag);
    index = static_cast<uint32_t>(number);
    modified = flag.toUInt32() != 0;
    return 0;
}

uint32_t TavrinSCPSnapshotAdaptor::recallSnapshot(uint32_t factor, const SCPMMS::JString& category, uint32_t index)
{
    const uint32_t bank = getCategory(category);
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (list == nullptr) {
        return kSsBadIndex;
    }
    const MMSFUNC::ListItemHandle handle = getHandle(bank, list, index);
    // Tested before the right, so an empty place is answered as a bad index even to a user who may
    // not recall.
    if (!list->isValid(handle)) {
        return kSsBadIndex;
    }
    // An outside recall needs the same right as one from the console.
    if (!ssPermitted(kSsRightSceneRecall, bank)) {
        return kSsNoPermission;
    }
    return (list->recall(handle, factor, nullptr, nullptr) & 0x80000000u) != 0 ? kSsFailure : 0u;
}

// Stores into the given place under the title, comment and owner of the last scene, not those of
// the target. With last scene "A05", an update of "scene_b" index 7 stores "B07" with the texts of
// "A05". The target may be empty.
uint32_t TavrinSCPSnapshotAdaptor::updateSnapshot(uint32_t factor, const SCPMMS::JString& category, uint32_t index)
{
    const uint32_t bank = getCategory(category);
    MMSFUNC::ISceneList* list = getSceneList(bank);
    if (list == nullptr) {
        return kSsBadIndex;
    }
    const MMSFUNC::ListItemHandle target = getHandle(bank, list, index);
    // Only a stored scene can be protected, so an empty place skips this test.
    if (list->isValid(target)) {
        JVariant protect;
        (void)list->getInfoPrm(target, MMSFUNC::SceneItemImplForZQ::ADDR_PROTECT, nullptr, 0, protect, 0);
        if (protect.toUInt32() != 0) {
            return kSsReadOnly;
        }
    }
    std::string number;
    if (index2string(number, bank, index) != 0) {
        return kSsBadIndex;
    }
    if (!ssPermitted(kSsRightSceneEdit, bank)) {
        return kSsNoPermission;
    }
    JVariant last;
    if (!m_lastScene.isValid() || (m_lastScene.getValue(last) & 0x80000000u) != 0) {
        return kSsFailure;
    }
    const std::string lastText = ssTextOf(last);
    char letter = 0;
    int32_t lastNumber = 0;
    if (splitNumberString(letter, lastNumber, lastText.c_str(), static_cast<uint32_t>(lastText.size())) != 0) {
        return kSsFailure;
    }
    // The last scene may lie in the other bank than the target, so its list is looked up by its
    // own letter.
    MMSFUNC::ISceneList* lastList = getSceneList(letter == 'A' ? 0 : 1);
    if (lastList == nullptr) {
        return kSsFailure;
    }
    // These stay empty if the last scene is no longer in its list; the store is made all the same.
    std::string title, comment, owner;
    const MMSFUNC::ListItemHandle source = lastList->find(lastText.c_str());
    if (lastList->isValid(source)) {
        title = ssInfoText(*lastList, source, MMSFUNC::SceneItemImplForZQ::ADDR_TITLE);
        comment = ssInfoText(*lastList, source, MMSFUNC::SceneItemImplForZQ::ADDR_COMMENT);
        owner = ssInfoText(*lastList, source, MMSFUNC::SceneItemImplForZQ::ADDR_OWNERNAME);
    }
    return (list->store(number.c_str(), title.c_str(), comment.c_str(), owner.c_str(), 0, factor, nullptr, nullptr) &
            0x80000000u) != 0
               ? kSsFailure
               : 0u;
}

// ---------------------------------------------------------------- scene steps

uint32_t TavrinSCPScene::incRecall() { return step(1); }
uint32_t TavrinSCPScene::decRecall() { return step(-1); }

// Recalls the nearest stored scene above or below the last one in the same bank. It neither wraps
// around nor goes on into the other bank.
uint32_t TavrinSCPScene::step(int direction)
{
    const std::string last = ssTextOf(ssReadSetup("Scene/LastScene"));
    uint32_t bank = 0;
    int number = 0;
    // Without a usable last scene the step starts from bank A, number 0: a step up then begins its
    // search at A01, and a step down finds nothing and fails.
    if (last.size() > 2 && (last[0] == 'A' || last[0] == 'B')) {
        bank = last[0] == 'A' ? 0 : 1;
        number = std::atoi(last.substr(1, 2).c_str());
    }
    // A refused or empty step is answered as such, not as done.
    if (!ssPermitted(kSsRightSceneRecall, bank)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return kSsNoPermission;
    }
    MMSFUNC::ISceneList* list = TavrinSCPSnapshotAdaptor::getSceneList(bank);
    if (list == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kSsFailure;
    }
    // Empty numbers are passed over. With last scene A05 and only A02 and A09 stored, a step up
    // tries A06 to A08 in vain and recalls A09. If the loop runs out, the user is warned and the
    // step fails.
    for (int n = number + direction; n >= 0 && n <= 99; n += direction) {
        std::string text;
        (void)TavrinSCPSnapshotAdaptor::index2string(text, bank, static_cast<uint32_t>(n));
        const unsigned int count = list->size();
        for (unsigned int position = 0; position < count; ++position) {
            const MMSFUNC::ListItemHandle handle = list->item(position);
            if (!list->isValid(handle)) {
                continue;
            }
            const std::string found = list->numberString(handle);
            // The scene is found by comparing number texts, so index2string() must write them just
            // as the list does.
            if (found.size() <= 2 || found != text) {
                continue;
            }
            const uint32_t result = list->recall(handle, 0, nullptr, nullptr);
            // A failed recall ends the step; the search does not go on to the next stored scene.
            if ((result & 0x80000000u) != 0) {
                (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
                return kSsFailure;
            }
            // Moves the console's selection along with the recall, and only after it worked, so a
            // failed step leaves the selection alone.
            MMSFUNC::FieldCollectionForZQ fields;
            MMSFUNC::MMSAddress selected(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, "ConsoleSetup",
                                         "Scene/SelectedScene");
            (void)selected.setValueStr(text.c_str(), 0, 1, 0, 0);
            return result;
        }
    }
    (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
    return kSsFailure;
}

}  // namespace TAVRIN
