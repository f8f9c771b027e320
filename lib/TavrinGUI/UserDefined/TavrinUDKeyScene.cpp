/*
 * Carries out scene operations for a key: stepping the selection, storing, recalling, or handling
 * one fixed scene named in Parameter2. Scenes travel as text, a bank letter plus two digits, which
 * is parsed into bank and number and built again from them. Stepping, store and recall types act
 * in press(); a direct key waits for hold() or release(), which share m_held. Before a scene is
 * touched the code checks the user's right, gets the bank's list and looks up the handle. After
 * that it acts at once or opens a view that takes over, and the selected scene is written only
 * once a direct list call has succeeded.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyScene.h"

#include <QMap>
#include <QVariant>

#include <cstdlib>
#include <cstring>

#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewHolder.h"
#include "WMSG/WarningRequest.h"
#include "ossupport/OSSupport.h"

namespace TAVRIN {

namespace {

const char* const kLastScene = "/Setup/Scene:0/LastScene:0";
const char* const kSelectedScene = "/ConsoleSetup/Scene:0/SelectedScene:0";
const char* const kConfirmRecall = "/ConsoleSetup/Preference:0/Confirmation:0/Recall:0";
const char* const kConfirmStore = "/ConsoleSetup/Preference:0/Confirmation:0/Store:0";
// The right is passed to permitted() together with the bank: edit before a store, recall before a
// recall.
const unsigned int kEditRight = 0;
const unsigned int kRecallRight = 1;
// Valid numbers run from 0 to kSceneCount - 1 in each bank.
const unsigned int kSceneCount = SceneItemCacheList::SceneMaxCount;

// Views receive the bank in its encoded form, not as the raw enum value.
QVariant bankValue(SceneItemCacheList::Bank bank)
{
    return QVariant::fromValue(SceneItemCacheList::encodeBankEnum(bank));
}

}  // namespace

TavrinUDKeyScene::TavrinUDKeyScene(const UIWidgets::PanelId& id, unsigned int type) : TavrinUDKey(id, type)
{
    if (type == TYPE_DIRECT) {
        // Only a direct key shows the state of a scene, so only this type asks for refresh
        // callbacks.
        m_registered = TavrinSceneFacade::getInstance()->registCallback(*this) == 0;
    }
}

unsigned int TavrinUDKeyScene::initialize()
{
    if (m_type == TYPE_DIRECT) {
        (void)setLEDCondition();
    }
    return 0;
}

TavrinUDKeyScene::~TavrinUDKeyScene()
{
    (void)TavrinSceneFacade::getInstance()->unregistCallback(*this);
}

// Runs at initialize() for a direct key and again on each scene refresh, so the LED follows a
// scene that is stored or removed later.
unsigned int TavrinUDKeyScene::setLEDCondition()
{
    const QByteArray number = param2Text().toLatin1();
    return setLED(TavrinSceneFacade::getInstance()->isValid(std::string(number.constData())) ? LED_ON : LED_OFF);
}

// Bank B with number 5 gives "B05". The zero padding matters: getSceneNoFromStr() rejects text
// shorter than three characters. A bank other than B is written as A.
std::string TavrinUDKeyScene::generateSceneNoStr(Bank bank, unsigned int number) const
{
    return QStringLiteral("%1%2")
        .arg(QLatin1Char(bank == SceneItemCacheList::BANK_B ? 'B' : 'A'))
        .arg(number, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// Splits text such as "B07" into bank B and number 7. Both outputs are set to A and 0 before the
// first check, so a caller that ignores the result, as incDecRecall() does, still has defined
// values to work from.
unsigned int TavrinUDKeyScene::getSceneNoFromStr(const char* text, Bank& bank, unsigned int& number) const
{
    bank = SceneItemCacheList::BANK_A;
    number = 0;
    if (text == nullptr || std::strlen(text) < 3) {
        return kFail;
    }
    if (text[0] == 'B') {
        bank = SceneItemCacheList::BANK_B;
    } else if (text[0] != 'A') {
        return kFail;
    }
    // Copies just the two digits, so characters after the third do not affect the number.
    const char digits[3] = {text[1], text[2], '\0'};
    number = static_cast<unsigned int>(std::atoi(digits));
    return number < kSceneCount ? 0 : kFail;
}

bool TavrinUDKeyScene::isValidSceneNo(const char* text) const
{
    Bank bank;
    unsigned int number;
    return getSceneNoFromStr(text, bank, number) == 0;
}

std::string TavrinUDKeyScene::textOf(const char* address) const
{
    const JVariant value = readValue(QLatin1String(address));
    const char* text = value.toString();
    // A null text becomes an empty string, which getSceneNoFromStr() then rejects as too short.
    return text != nullptr ? std::string(text) : std::string();
}

unsigned int TavrinUDKeyScene::lastSceneNo(Bank& bank, unsigned int& number) const
{
    return getSceneNoFromStr(textOf(kLastScene).c_str(), bank, number);
}

unsigned int TavrinUDKeyScene::selectedSceneNo(Bank& bank, unsigned int& number) const
{
    return getSceneNoFromStr(textOf(kSelectedScene).c_str(), bank, number);
}

// Writes the selection as text, in the same form that selectedSceneNo() parses back.
unsigned int TavrinUDKeyScene::setSelectedSceneNo(Bank bank, unsigned int number)
{
    const std::string text = generateSceneNoStr(bank, number);
    return writeValue(QLatin1String(kSelectedScene), JVariant(text.c_str(), static_cast<unsigned int>(text.size())));
}

MMSFUNC::ListItemHandle TavrinUDKeyScene::searchSceneByNumber(MMSFUNC::ISceneList& list,
                                                              const std::string& number) const
{
    const MMSFUNC::ListItemHandle handle = list.find(number.c_str());
    // A number text of two characters or fewer yields an invalid handle, whatever the list found.
    return number.size() > 2 ? handle : MMSFUNC::ListItemHandle();
}

MMSFUNC::ISceneList* TavrinUDKeyScene::listOf(Bank bank)
{
    return TavrinSceneListFacade().sceneList(bank == SceneItemCacheList::BANK_B
                                                 ? TavrinSceneListFacade::SCENE_LIST_BANK_B
                                                 : TavrinSceneListFacade::SCENE_LIST_BANK_A);
}

bool TavrinUDKeyScene::permitted(unsigned int right, Bank bank)
{
    TavrinUserLevelFacade rights;
    // Rights are asked per bank, so a user may be allowed to recall from one bank and not from the
    // other.
    return rights.isPermitted(right, static_cast<unsigned int>(bank));
}

bool TavrinUDKeyScene::isProtected(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle,
                                   const std::string& text)
{
    JVariant protect;
    // A failed read is no protection: an empty scene has nothing to protect.
    if (list.getInfoPrm(handle, "Info/Protect", nullptr, 0, protect, 0) == 0 && protect.toUInt32() != 0) {
        (void)WMSG::requestWarningMessage("WMID_READONLY_SCENE", JVariant(text.c_str(), static_cast<unsigned int>(text.size())));
        // The user has been told by now, so callers return without raising a second message.
        return true;
    }
    return false;
}

unsigned int TavrinUDKeyScene::press()
{
    // Each press starts afresh, so a hold left over from an earlier press cannot suppress the
    // recall in release().
    m_held = false;
    unsigned int result = 0;
    switch (m_type) {
    case TYPE_INC:
    case TYPE_DEC:
        result = incDec(m_type == TYPE_INC);
        break;
    case TYPE_STORE:
        result = store();
        break;
    case TYPE_RECALL:
        result = recall();
        break;
    case TYPE_INC_RECALL:
    case TYPE_DEC_RECALL:
        result = incDecRecall(m_type == TYPE_INC_RECALL);
        break;
    case TYPE_DIRECT:
        // At this point a short press cannot be told from a hold, so a direct key decides later.
        // Returning here also skips the one-shot flash and leaves the LED showing the scene's
        // state.
        return 0;
    default:
        return kFail;
    }
    (void)setLED(LED_ONE_SHOT);
    return result;
}

unsigned int TavrinUDKeyScene::hold()
{
    // Tells release() that this press was a hold; without it a direct key would store the scene
    // and then recall it on letting go.
    m_held = true;
    return m_type == TYPE_DIRECT ? directRecallStore() : 0;
}

unsigned int TavrinUDKeyScene::release()
{
    unsigned int result = 0;
    if (m_type == TYPE_DIRECT && !m_held) {
        result = directRecall();
    }
    m_held = false;
    return result;
}

// Moves only the selection and recalls nothing; numbers without a stored scene are not skipped.
// The bank stays the same and the number wraps: up from the last number gives 0, down from 0 gives
// the last.
unsigned int TavrinUDKeyScene::incDec(bool up)
{
    Bank bank;
    unsigned int number;
    // Stepping from a scene the selection does not name starts at the last one.
    if (selectedSceneNo(bank, number) != 0) {
        (void)lastSceneNo(bank, number);
    }
    if (up) {
        number = number < kSceneCount - 1 ? number + 1 : 0;
    } else {
        // The test for 0 must come before the subtraction, because the number is unsigned and
        // would wrap to a huge value.
        number = number == 0 ? kSceneCount - 1 : number - 1;
    }
    return setSelectedSceneNo(bank, number);
}

// Does not store by itself: it ends by opening the scene keyboard view for the selected scene.
// What is on screen is looked at first, because a press while a store view is open has another
// meaning.
unsigned int TavrinUDKeyScene::store()
{
    TavrinGUISystem* gui = guiSystem();
    if (gui == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    QString active;
    if (!gui->findActiveView(active)) {
        return kFail;
    }
    // Without a holder for the active view these checks are skipped and the store goes on.
    if (UIWidgets::ViewHolder* holder = gui->viewHolder(active)) {
        const QString layer = holder->viewInfo().getLayerName();
        if (layer == QLatin1String("LayerLogin") || layer == QLatin1String("LayerConfirmation")) {
            // Under a login or confirmation layer the press is ignored and counts as handled.
            return 0;
        }
        const QVariant storeMode = holder->viewInfo().getViewMemory(QStringLiteral("_StoreMode"));
        // With the fade time view open in store mode, the press closes the library layer instead
        // of starting another store.
        if (active == QLatin1String("View_ServiceFadeTime") && storeMode.isValid() && storeMode.toBool()) {
            (void)gui->sendCloseViewEvent(QStringLiteral("LayerLibrary"), QString(), true);
            return 0;
        }
        if (active == QLatin1String("View_KeyboardScene") && storeMode.isValid() && storeMode.toBool()) {
            // With the keyboard already open in store mode, a second press acts as its OK: the
            // view is notified with the command "store".
            QMap<QString, QVariant> note;
            note.insert(QStringLiteral("_Command_OK"), QStringLiteral("store"));
            (void)gui->sendNotificationEvent(note, QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardScene"),
                                             true);
            return 0;
        }
    }
    (void)gui->sendCloseViewEvent(QStringLiteral("LayerLibrary"), QString(), true);
    Bank bank;
    unsigned int number;
    // Storing acts only on the scene the selection names.
    if (selectedSceneNo(bank, number) != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return kFail;
    }
    const std::string text = generateSceneNoStr(bank, number);
    if (!permitted(kEditRight, bank)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    MMSFUNC::ISceneList* list = listOf(bank);
    if (list == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return kFail;
    }
    const MMSFUNC::ListItemHandle handle = list->find(text.c_str());
    // An invalid handle means that nothing is stored under this number yet, so there is no
    // protection to check and the store may go on.
    if (handle.isValid()) {
        if (isProtected(*list, handle, text)) {
            return kFail;
        }
    }
    // The keyboard is prefilled from the last scene, not from the target. With A05 selected and
    // A03 as the last scene, the view opens for A05 with the title and comment of A03. If they
    // can't be read, both fields start empty.
    const std::string last = textOf(kLastScene);
    JVariant title;
    JVariant comment;
    QString titleText;
    QString commentText;
    if (SceneItemCacheList::getTitleComment(JVariant(last.c_str(), static_cast<unsigned int>(last.size())), title,
                                            comment) == 0) {
        titleText = QString::fromUtf8(title.toString() != nullptr ? title.toString() : "");
        commentText = QString::fromUtf8(comment.toString() != nullptr ? comment.toString() : "");
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Bank"), bankValue(bank));
    options.insert(QStringLiteral("_Number"), QString::fromStdString(text));
    options.insert(QStringLiteral("_Title"), titleText);
    options.insert(QStringLiteral("_Comment"), commentText);
    options.insert(QStringLiteral("_Mode"), true);
    options.insert(QStringLiteral("_Reason"), QStringLiteral("UDKScene"));
    const unsigned int result = gui->sendOpenViewEvent(QStringLiteral("View_KeyboardScene"), options, true);
    if (ModelFramework::isERR(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return result;
}

// Passes the scene to the confirmation view and returns without recalling. The selection is not
// written on this path. The result is 0 even when the view can't be opened, as the message has
// already been raised.
unsigned int TavrinUDKeyScene::confirmRecall(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                             const std::string& number)
{
    TavrinGUISystem* gui = guiSystem();
    if (gui == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QStringLiteral("recall"));
    options.insert(QStringLiteral("_Bank"), bankValue(bank));
    options.insert(QStringLiteral("_Handle"), QVariant::fromValue(handle));
    options.insert(QStringLiteral("_Number"), QString::fromStdString(number));
    if (ModelFramework::isERR(gui->sendOpenViewEvent(QStringLiteral("View_ConfirmScene"), options, true))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return 0;
}

// The selection follows the recall only on success; after an error it keeps naming the scene it
// named before.
unsigned int TavrinUDKeyScene::recallNow(MMSFUNC::ISceneList& list, const MMSFUNC::ListItemHandle& handle, Bank bank,
                                         unsigned int number)
{
    const unsigned int result = list.recall(handle, 0, nullptr, nullptr);
    if (ModelFramework::isERR(result)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return result;
    }
    (void)setSelectedSceneNo(bank, number);
    return result;
}

// Common path of recall() and directRecall(). The order decides which message the user sees: a
// missing right is reported before an unavailable list, and that before an empty scene. A refused
// right returns 0, the other two return kFail.
unsigned int TavrinUDKeyScene::recallScene(Bank bank, unsigned int number, const std::string& text)
{
    if (!permitted(kRecallRight, bank)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    MMSFUNC::ISceneList* list = listOf(bank);
    if (list == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    const MMSFUNC::ListItemHandle handle = list->find(text.c_str());
    if (!handle.isValid()) {
        (void)WMSG::requestWarningMessage("WMID_EMPTY_SCENE", JVariant(text.c_str(), static_cast<unsigned int>(text.size())));
        return kFail;
    }
    // The preference is read at each recall, so a change takes effect with the next key press.
    if (readValue(QLatin1String(kConfirmRecall)).toUInt32() != 0) {
        return confirmRecall(bank, handle, text);
    }
    return recallNow(*list, handle, bank, number);
}

unsigned int TavrinUDKeyScene::recall()
{
    Bank bank;
    unsigned int number;
    // Recalling acts only on the scene the selection names.
    if (selectedSceneNo(bank, number) != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    return recallScene(bank, number, generateSceneNoStr(bank, number));
}

// Searches from the last scene, not from the selection, for the nearest stored scene in the same
// bank. With A03 last and A04 to A06 empty, stepping up recalls A07. If the last scene can't be
// parsed, the search starts at A00, so the first number tried upwards is A01. The confirmation
// preference is not consulted here.
unsigned int TavrinUDKeyScene::incDecRecall(bool up)
{
    Bank bank;
    unsigned int number;
    (void)lastSceneNo(bank, number);
    if (!permitted(kRecallRight, bank)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    MMSFUNC::ISceneList* list = listOf(bank);
    if (list == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    // The limit is tested before each step, which keeps the number in range and stops the unsigned
    // value from going below 0. Unlike incDec(), the search does not wrap.
    while (up ? number < kSceneCount - 1 : number > 0) {
        number = up ? number + 1 : number - 1;
        const MMSFUNC::ListItemHandle handle = searchSceneByNumber(*list, generateSceneNoStr(bank, number));
        if (handle.isValid()) {
            // The first stored scene ends the search, even if its recall fails.
            return recallNow(*list, handle, bank, number) == 0 ? 0 : kFail;
        }
    }
    (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
    return 0;
}

unsigned int TavrinUDKeyScene::directRecall()
{
    if (guiSystem() == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    const std::string text = param2Text().toStdString();
    Bank bank;
    unsigned int number;
    if (getSceneNoFromStr(text.c_str(), bank, number) != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return kFail;
    }
    // Uses the text from Parameter2 for the lookup; bank and number serve the rights check and the
    // later update of the selection.
    return recallScene(bank, number, text);
}

// Stores into the fixed scene while the key is held. Unlike store(), it needs no keyboard: title
// and comment come from the scene being overwritten, and an empty title is replaced by the current
// date.
unsigned int TavrinUDKeyScene::directRecallStore()
{
    TavrinGUISystem* gui = guiSystem();
    if (gui == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    const std::string text = param2Text().toStdString();
    Bank bank;
    unsigned int number;
    if (getSceneNoFromStr(text.c_str(), bank, number) != 0) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return kFail;
    }
    if (!permitted(kEditRight, bank)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return 0;
    }
    MMSFUNC::ISceneList* list = listOf(bank);
    if (list == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return kFail;
    }
    std::string title;
    std::string comment;
    const MMSFUNC::ListItemHandle handle = list->find(text.c_str());
    // Overwriting keeps the existing title and comment; a field that can't be read stays empty.
    if (handle.isValid()) {
        if (isProtected(*list, handle, text)) {
            return kFail;
        }
        JVariant value;
        if (list->getInfoPrm(handle, "Info/Title", nullptr, 0, value, 0) == 0 && value.toString() != nullptr) {
            title = value.toString();
        }
        if (list->getInfoPrm(handle, "Info/Comment", nullptr, 0, value, 0) == 0 && value.toString() != nullptr) {
            comment = value.toString();
        }
    }
    // Covers both a new scene and a stored one without a title. The year is padded to four digits,
    // month and day to two, so the ninth of March ends in "0309".
    if (title.empty()) {
        unsigned int year = 0, month = 0, day = 0;
        (void)OSSUPPORT::GetLocalDateTime(&year, &month, &day, nullptr, nullptr, nullptr, nullptr);
        title = QStringLiteral("%1%2%3")
                    .arg(year, 4, 10, QLatin1Char('0'))
                    .arg(month, 2, 10, QLatin1Char('0'))
                    .arg(day, 2, 10, QLatin1Char('0'))
                    .toStdString();
    }
    // When confirmation is on, the view gets all the data for the store and this method ends
    // without storing or moving the selection.
    if (readValue(QLatin1String(kConfirmStore)).toUInt32() != 0) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Mode"), QStringLiteral("store"));
        options.insert(QStringLiteral("_Bank"), bankValue(bank));
        options.insert(QStringLiteral("_Number"), QString::fromStdString(text));
        options.insert(QStringLiteral("_Title"), QString::fromStdString(title));
        options.insert(QStringLiteral("_Comment"), QString::fromStdString(comment));
        if (ModelFramework::isERR(gui->sendOpenViewEvent(QStringLiteral("View_ConfirmScene"), options, true))) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
            return kFail;
        }
        return 0;
    }
    const unsigned int result =
        list->store(text.c_str(), title.c_str(), comment.c_str(), nullptr, 0, 0, nullptr, nullptr);
    // Returning here on an error keeps the selection unchanged and holds back the stored message.
    if (ModelFramework::isERR(result)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_STORE");
        return result;
    }
    (void)setSelectedSceneNo(bank, number);
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    return result;
}

}  // namespace TAVRIN
