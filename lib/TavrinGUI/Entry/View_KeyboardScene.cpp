/*
 * Edits the title, comment and fade time of a scene, then stores a scene or changes an existing
 * one, as m_storeMode says. takeOptions sets that mode and fills the widgets. The fade time lives
 * in the model: a focusable label shows it, and a line edit in the same place takes its turn while
 * a new time is typed, with syncFadeTime carrying the value between them. onDone calls terminate,
 * which commits a typed time before it stores or edits. A store that has to be confirmed goes to
 * View_ConfirmScene and comes back through eventNotification.
 */
#include "TavrinGUI/Entry/View_KeyboardScene.h"

#include <QKeyEvent>
#include <QLocale>

#include <cmath>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef SceneItemCacheList SceneList;
const char* const kFadingOn = "/ConsoleStatus/GUI:0/View_ServiceScene:0/Fading:0/On:0";
const char* const kFadeTime = "/ConsoleStatus/GUI:0/View_ServiceScene:0/Fading:0/FadeTime:0";

const UIWidgets::PAImageStateData kSwitchBackground{JVariant(0u), 2, ":/Service/Scene/fadetime_btn_bg"};
const UIWidgets::PAButtonData kFadingSwitch{
    0, true, "FadeTime", 0x84, 2,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 12, "#dadada", nullptr, nullptr, 3, ":/Common/Button/bt_off",
                                         ":/Common/Button/bt_off_handled"},
     UIWidgets::PAStyleAndImageStateData{JVariant(1u), 12, "#181818", nullptr, nullptr, 3, ":/Common/Button/bt_on",
                                         ":/Common/Button/bt_on_handled"}},
    0};
const UIWidgets::PAButtonData kJump{
    2, false, "", 0x84, 1,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 12, "#dadada", nullptr, nullptr, 2,
                                         ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"},
     UIWidgets::PAStyleAndImageStateData()},
    0};
// The constructor makes the fade time's label and entry itself and places them over
// FadeTimeBackground, from x = 615 to 730: between the switch, which ends at 604, and the jump
// button at 747.
const F::WidgetData kSceneRows[] = {
    F::labelRow("LabelTitle", 0, {35, 70, 111, 48}, nullptr, 0, &kTitleLabel),
    F::labelRow("LabelComment", 0, {35, 115, 111, 48}, nullptr, 0, &kCommentLabel),
    F::baseRow("FadeTimeBackground", 0, {488, 117, 290, 44}, 0, &kSwitchBackground),
    F::buttonRow("FadeTimeSwitch", 0, {492, 118, 112, 42}, kFadingOn, nullptr, F::ROW_CLICKABLE, &kFadingSwitch),
    F::buttonRow("FadeTimeJump", 0, {747, 126, 52, 51}, nullptr, nullptr, F::ROW_CLICKABLE, &kJump),
    F::endRow()};

// The fallback is what the caller can live with when a value does not convert: 0 and 0xFFFFFFFF
// leave the fade time unlimited, 1 makes exeStore ask first, and 0 keeps modelValueChanged from
// closing the view.
unsigned int readUInt(const JVariant& value, unsigned int fallback)
{
    bool ok = false;
    const unsigned int result = value.toUInt32(&ok);
    return ok ? result : fallback;
}

}  // namespace

View_KeyboardScene::View_KeyboardScene(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_title(nullptr),
      m_comment(nullptr),
      m_fadeTimeEntry(nullptr),
      m_fadingSwitch(nullptr),
      m_fadeTimeLabel(nullptr),
      m_jumpButton(nullptr),
      m_softKeyboard(nullptr),
      m_numericKeypad(nullptr),
      m_bank(SceneList::BANK_A),
      m_storeMode(true)
{
    setObjectName(QStringLiteral("View_KeyboardScene"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSceneRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
    m_softKeyboard->hide();
    m_numericKeypad = new Widget_SoftKeyboard(this, Widget_SoftKeyboard::KEYBOARD_NUMERIC);
    m_numericKeypad->move(0, height() - m_numericKeypad->height());
    m_numericKeypad->show();

    m_title = makeEntry(QRect(120, 70, 350, 48), 13, true);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setTag(0);
    m_comment = makeEntry(QRect(120, 115, 350, 48), 13, true);
    m_comment->setObjectName(QStringLiteral("Comment"));
    m_comment->setTag(1);
    m_fadingSwitch = findChild<UIWidgets::PAButton*>(QStringLiteral("FadeTimeSwitch"));
    m_fadeTimeEntry = makeEntry(QRect(615, 115, 115, 48), 13, false);
    m_fadeTimeEntry->setObjectName(QStringLiteral("FadeTimeLineEdit"));
    m_fadeTimeEntry->setTag(2);
    for (Widget_LineEdit* entry : {m_title, m_comment, m_fadeTimeEntry}) {
        connect(entry, &Widget_LineEdit::focusIn, this, &View_KeyboardScene::focusInLineEdit);
    }

    // Shares the place of the entry made above, so toggleFadeTime shows one of the two at a time.
    // The label is bound to the fade time parameter, and syncFadeTime reads the time and its
    // limits and writes a new time through it.
    m_fadeTimeLabel = new viewKeyBordWidget_FocusableLabel(this);
    m_fadeTimeLabel->setObjectName(QStringLiteral("FadeTimeLabel"));
    m_fadeTimeLabel->setTag(3);
    m_fadeTimeLabel->setGeometry(615, 118, 115, 42);
    m_fadeTimeLabel->setTitleFontId(13);
    m_fadeTimeLabel->setTitleColor(QColor(QStringLiteral("#dadada")));
    m_fadeTimeLabel->setTitleAlign(Qt::AlignCenter);
    m_fadeTimeLabel->setUseModel(true);
    m_fadeTimeLabel->setParameterName(QString::fromLatin1(kFadeTime), 0, true);
    connect(m_fadeTimeLabel, &UIWidgets::PAWidget::delegateFocusEvent, this, &View_KeyboardScene::changedFocusLabel);
    connect(m_fadeTimeLabel, &Widget_FocusableLabel::releasedOnFocus, this, &View_KeyboardScene::releasedOnFocusLabel);
    connect(m_fadeTimeLabel, &viewKeyBordWidget_FocusableLabel::keyPress, this,
            &View_KeyboardScene::keyPressFocusableLabel);

    m_jumpButton = findChild<UIWidgets::PAButton*>(QStringLiteral("FadeTimeJump"));
    if (m_jumpButton != nullptr) {
        connect(m_jumpButton, &UIWidgets::PAButton::released, this, &View_KeyboardScene::releaseButton);
    }
    (void)setTitle(QStringLiteral(":/Service/Scene/scn_ttl_keyboard"));
    // The indexes 0 to 2 come back in modelValueChanged, which closes a storing view when one of
    // these values is not zero.
    setParameterName(QStringLiteral("/Mixing/InputChannel/Signal/Relation"), 0, true);
    setParameterName(QStringLiteral("/Mixing/Mix/Signal/Relation"), 1, true);
    setParameterName(QStringLiteral("/Mixing/Matrix/Signal/Relation"), 2, true);
    (void)toggleFadeTime(FADETIME_DISPLAY);
}

View_KeyboardScene::~View_KeyboardScene() {}

// A missing _Mode is refused on its own, as toBool would turn it into false and so into an edit.
// Storing needs a scene number, editing a valid handle that names the scene to change.
bool View_KeyboardScene::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    const QVariant mode = options.value(QStringLiteral("_Mode"));
    if (!mode.isValid()) {
        return false;
    }
    if (mode.toBool()) {
        return !options.value(QStringLiteral("_Number")).toString().isEmpty();
    }
    const QVariant handle = options.value(QStringLiteral("_Handle"));
    return handle.canConvert<MMSFUNC::ListItemHandle>() && handle.value<MMSFUNC::ListItemHandle>().isValid();
}

// Takes seconds and gives whole milliseconds, rounded to the nearest: "1.2346" makes 1234.6,
// adding 0.5 makes 1235.1, and floor leaves 1235. Both limits are allowed values themselves. ms is
// written only on success, so after false the caller's value is unchanged.
bool View_KeyboardScene::parseFadeTime(const QString& text, unsigned int minimum, unsigned int maximum,
                                       unsigned int& ms)
{
    bool ok = false;
    // The C locale: digits, one point, no thousands separators.
    const double seconds = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0.0) {
        return false;
    }
    const double rounded = std::floor(seconds * 1000.0 + 0.5);
    // Compared as doubles before the cast, because converting a double beyond the range of
    // unsigned int is undefined behaviour.
    if (rounded < double(minimum) || rounded > double(maximum)) {
        return false;
    }
    ms = static_cast<unsigned int>(rounded);
    return true;
}

jerr_t View_KeyboardScene::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // Always slide in from the start, also over a slide that has not ended;
    // a refused opening leaves the pop-up where it is.
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    m_slideAnimation.stop();
    m_slideAnimation.setCurrentTime(0);
    return View_AbstractIncoming::eventOpen(rect, options);
}

// The order matters: bank, mode and handle are set before loadFadingParams, which picks the scene
// by them, and the loading comes before syncFadeTime(true), which copies the model's time to the
// entry. The result of loadFadingParams is not used, so after a failure the view still opens, with
// the time the model holds.
jerr_t View_KeyboardScene::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    m_bank = SceneList::decodeBankEnum(options.value(QStringLiteral("_Bank")).toInt());
    m_sceneNumber = options.value(QStringLiteral("_Number")).toString();
    (void)m_title->setText(options.value(QStringLiteral("_Title")).toString());
    setPattern(m_title, kTitlePattern, kTitleBytes);
    (void)m_comment->setText(options.value(QStringLiteral("_Comment")).toString());
    setPattern(m_comment, kCommentPattern, kCommentBytes);
    m_storeMode = options.value(QStringLiteral("_Mode")).toBool();
    m_handle = m_storeMode ? MMSFUNC::ListItemHandle()
                           : options.value(QStringLiteral("_Handle")).value<MMSFUNC::ListItemHandle>();
    (void)loadFadingParams();
    (void)viewInfo().setViewMemory(QStringLiteral("_StoreMode"), m_storeMode);
    (void)m_softKeyboard->setShifted(false);
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("UDKScene")) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerHelp"), QString(), true);
    }
    (void)syncFadeTime(true);
    (void)toggleFadeTime(FADETIME_DISPLAY);
    return UIWidgets::RES_NONE;
}

// When storing, the fading is taken from the last scene, whose list and handle are both found by
// the name under Scene/LastScene. An edited scene uses its own bank and handle. Without a scene
// list the result is kFail.
unsigned int View_KeyboardScene::loadFadingParams()
{
    if (m_storeMode) {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress lastScene;
        JVariant name;
        if ((lastScene.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, nullptr, "Scene/LastScene") &
             kFail) != 0 ||
            (lastScene.getValue(name) & kFail) != 0) {
            return kFail;
        }
        MMSFUNC::ISceneList* list = SceneList::getSceneList(name);
        return list != nullptr ? SceneList::pullFadingParams(list, SceneList::getHandle(name)) : kFail;
    }
    MMSFUNC::ISceneList* list = SceneList::getSceneList(m_bank);
    return list != nullptr ? SceneList::pullFadingParams(list, m_handle) : kFail;
}

// Works in two directions: from the model to the entry when asked to, or when the entry is hidden
// and its text may be old; otherwise from the entry to the model. Only the second can refuse a
// value.
unsigned int View_KeyboardScene::syncFadeTime(bool fromParameter)
{
    ModelFramework::IModelData* data = m_fadeTimeLabel != nullptr ? m_fadeTimeLabel->modelData(0) : nullptr;
    if (m_fadeTimeEntry == nullptr || data == nullptr) {
        return kFail;
    }
    if (fromParameter || m_fadeTimeEntry->isHidden()) {
        // 2500 ms become " 2.5": the width of four pads a short time with a blank, which
        // parseFadeTime trims off again.
        const unsigned int ms = readUInt(m_fadeTimeLabel->modelValue(0), 0);
        (void)m_fadeTimeEntry->setText(QString::asprintf("%4.1f", ms / 1000.0));
        return 0;
    }
    unsigned int err = 0;
    const unsigned int minimum = readUInt(data->minimumValue(&err), 0);
    const unsigned int maximum = readUInt(data->maximumValue(&err), 0xFFFFFFFFu);
    unsigned int ms = 0;
    if (!parseFadeTime(m_fadeTimeEntry->text(), minimum, maximum, ms)) {
        return refuse("WMID_INVALID_VALUE");
    }
    if (UIWidgets::isError(m_fadeTimeLabel->setModelValue(JVariant(ms), 0))) {
        return refuse("WMID_OPERATION_FAILED");
    }
    return 0;
}

// True means that no typed time is waiting: the entry is hidden, or its value has reached the
// model. The entry is not hidden here; that is left to toggleFadeTime.
bool View_KeyboardScene::endFadeTimeTyping()
{
    if (m_fadeTimeEntry->isHidden()) {
        return true;
    }
    return (syncFadeTime(false) & kFail) == 0;
}

// Both ways, the new widget is shown first, then takes the focus, and only then is the old one
// hidden. Hiding a widget that still has the focus would make Qt pass it on elsewhere. The focus
// moves only if the old widget had it, so typing in the title is not disturbed.
unsigned int View_KeyboardScene::toggleFadeTime(unsigned int kind)
{
    if (m_fadeTimeEntry == nullptr || m_fadeTimeLabel == nullptr) {
        return kFail;
    }
    if (kind == FADETIME_DISPLAY) {
        m_fadeTimeLabel->show();
        if (m_fadeTimeEntry->hasFocusChildren()) {
            m_fadeTimeLabel->setFocus();
        }
        m_fadeTimeEntry->hide();
    } else {
        m_fadeTimeEntry->show();
        if (m_fadeTimeLabel->hasFocus()) {
            m_fadeTimeEntry->setFocus();
        }
        m_fadeTimeLabel->hide();
    }
    return 0;
}

unsigned int View_KeyboardScene::toggleKeyboard(unsigned int kind)
{
    if (m_softKeyboard == nullptr || m_numericKeypad == nullptr) {
        return kFail;
    }
    m_softKeyboard->setVisible(kind == KEYBOARD_KIND_FULL);
    m_numericKeypad->setVisible(kind != KEYBOARD_KIND_FULL);
    return 0;
}

// Going to the title or comment ends the typing of a time. The time has to be committed before
// toggleFadeTime hides the entry, because syncFadeTime(false) copies the other way once the entry
// is hidden.
void View_KeyboardScene::focusInLineEdit(Widget_LineEdit* pLineEdit)
{
    if (pLineEdit == m_title || pLineEdit == m_comment) {
        // A refused time shows the stored one again.
        if (!endFadeTimeTyping()) {
            (void)syncFadeTime(true);
        }
        (void)toggleFadeTime(FADETIME_DISPLAY);
        (void)toggleKeyboard(KEYBOARD_KIND_FULL);
    } else if (pLineEdit == m_fadeTimeEntry) {
        (void)toggleKeyboard(KEYBOARD_KIND_NUMERIC);
    }
}

void View_KeyboardScene::changedFocusLabel(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed)
{
    returnConsumed = false;
    if (event.type() == QEvent::FocusIn && qobject_cast<Widget_FocusableLabel*>(&widget) != nullptr) {
        (void)toggleKeyboard(KEYBOARD_KIND_NUMERIC);
    }
}

// Starts typing with the stored time in the entry, unlike a digit key, which starts a new number.
void View_KeyboardScene::releasedOnFocusLabel(Widget_FocusableLabel*)
{
    (void)syncFadeTime(true);
    (void)toggleFadeTime(FADETIME_TYPING);
}

void View_KeyboardScene::keyPressFocusableLabel(const Widget_FocusableLabel* pLabel, QKeyEvent* pKeyEvent)
{
    if (pLabel != m_fadeTimeLabel || pKeyEvent == nullptr) {
        return;
    }
    const int key = pKeyEvent->key();
    // A digit replaces the old time: Qt::Key_7 lies 7 above Qt::Key_0, so the entry opens with
    // "7". toggleFadeTime then moves the focus from the label to the entry.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        (void)m_fadeTimeEntry->setText(QString(QChar('0' + (key - Qt::Key_0))));
        (void)toggleFadeTime(FADETIME_TYPING);
        return;
    }
    switch (key) {
    // These keys open the stored time for editing instead. They are not applied to the text here,
    // so Backspace only opens the entry.
    case Qt::Key_Minus:
    case Qt::Key_Period:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
        (void)syncFadeTime(true);
        (void)toggleFadeTime(FADETIME_TYPING);
        break;
    default:
        break;
    }
}

void View_KeyboardScene::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    keyPressLineEditChar(pLineEdit, pKeyEvent);
}

// Return goes from the title to the comment, on to the fade time label and, from the entry with an
// accepted time, back to the title. The label is no line edit: Return on it reaches
// keyPressFocusableLabel, which opens the entry.
void View_KeyboardScene::keyPressLineEditChar(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit == nullptr || !entry::isReturnKey(pKeyEvent)) {
        return;
    }
    if (pLineEdit == m_title) {
        m_comment->setFocus();
    } else if (pLineEdit == m_comment) {
        m_fadeTimeLabel->setFocus();
    } else if (pLineEdit == m_fadeTimeEntry && endFadeTimeTyping()) {
        // A refused time keeps the typing where it is.
        m_title->setFocus();
    }
}

// Steps round the same ring as Return, in one direction only, as the argument is not used. Unlike
// Return, it goes from the label straight to the title without opening the entry.
bool View_KeyboardScene::focusNextPrevChild(bool)
{
    if (m_title->hasFocusChildren()) {
        m_comment->setFocus();
        return true;
    }
    if (m_comment->hasFocusChildren()) {
        m_fadeTimeLabel->setFocus();
        return true;
    }
    if (m_fadeTimeEntry->hasFocusChildren() || m_fadeTimeLabel->hasFocus()) {
        if (endFadeTimeTyping()) {
            m_title->setFocus();
        }
        // True even when the time was refused: the step counts as handled, and Qt does not look
        // for another widget to focus.
        return true;
    }
    return false;
}

void View_KeyboardScene::releaseButton(UIWidgets::PAButton*)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Bank"), QVariant::fromValue(SceneList::encodeBankEnum(m_bank)));
    options.insert(QStringLiteral("_StoreMode"), m_storeMode);
    if (!m_storeMode) {
        options.insert(QStringLiteral("_Handle"), QVariant::fromValue(m_handle));
    }
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ServiceFadeTime"), options, true);
}

// The typed time is committed first, so a refused one stops the step before anything is stored or
// changed.
unsigned int View_KeyboardScene::terminate()
{
    if (!endFadeTimeTyping()) {
        return kFail;
    }
    return (m_storeMode ? exeStore() : exeEdit()) ? 0u : kFail;
}

// True only when the scene has been stored by this call. False stands for a failure as well as for
// the hand-over to the confirmation view, and in both cases onDone leaves out the base class's
// ending.
bool View_KeyboardScene::exeStore()
{
    const QByteArray title = m_title->text().toUtf8();
    const QByteArray comment = m_comment->text().toUtf8();
    if (title.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress preference;
    JVariant confirm;
    (void)preference.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, nullptr,
                                "Preference/Confirmation/Store");
    // A preference that cannot be read asks, as the default does.
    if ((preference.getValue(confirm) & kFail) != 0 || readUInt(confirm, 1) != 0) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Mode"), QStringLiteral("store"));
        options.insert(QStringLiteral("_Bank"), QVariant::fromValue(SceneList::encodeBankEnum(m_bank)));
        options.insert(QStringLiteral("_Number"), m_sceneNumber);
        options.insert(QStringLiteral("_Title"), m_title->text());
        options.insert(QStringLiteral("_Comment"), m_comment->text());
        options.insert(QStringLiteral("_RequestCloseView"), QStringLiteral("View_KeyboardScene"));
        options.insert(QStringLiteral("_RequestCloseLayer"), QStringLiteral("LayerIncoming"));
        if ((getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmScene"), options, true) & kFail) != 0) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        }
        return false;
    }
    const QByteArray number = m_sceneNumber.toLocal8Bit();
    const unsigned int result = SceneList::store(m_bank, number.constData(), title.constData(), comment.constData());
    if ((result & kFail) != 0) {
        SceneList::warnStoreFailure(result, number.constData());
        return false;
    }
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    return true;
}

bool View_KeyboardScene::exeEdit()
{
    if (!m_handle.isValid()) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    const QByteArray title = m_title->text().toUtf8();
    const QByteArray comment = m_comment->text().toUtf8();
    if (title.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    const unsigned int result =
        SceneList::changeTitleCommentWithFadingParams(m_bank, m_handle, title.constData(), comment.constData());
    // Tested ahead of the general failure, so that this code gets the read-only message with the
    // scene number instead of the plain one.
    if (result == 0x80000007u) {
        const QByteArray number = m_sceneNumber.toUtf8();
        (void)WMSG::requestWarningMessage("WMID_READONLY_SCENE", JVariant(number.constData(), unsigned(number.size())));
        return false;
    }
    if ((result & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    (void)WMSG::requestWarningMessage("WMID_GENERIC_DONE");
    return true;
}

// Gives 0, not kFail, when terminate did not finish, which includes a store that now waits for its
// confirmation. The base class's onDone runs only after a completed store or edit.
unsigned int View_KeyboardScene::onDone()
{
    if ((terminate() & kFail) != 0) {
        return 0;
    }
    return View_AbstractIncoming::onDone();
}

// The fade time view that releaseButton opens is on another layer, so it gets its own close event,
// sent whether it is open or not.
jerr_t View_KeyboardScene::eventClose()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLibrary"), QStringLiteral("View_ServiceFadeTime"), true);
    return View_AbstractIncoming::eventClose();
}

// The base class sees the notification first, and its result is returned whether or not a store
// was confirmed. "store" under _Command_OK matches the _Mode that exeStore gave to the
// confirmation view.
jerr_t View_KeyboardScene::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventNotification(options);
    if (options.contains(QStringLiteral("_Command_OK")) &&
        options.value(QStringLiteral("_Command_OK")).toString() == QLatin1String("store")) {
        (void)confirm();
    }
    return result;
}

// The indexes up to 2 are the Relation parameters set in the constructor. A non-zero value closes
// the view only while it is visible and storing; an edit stays open. A value that does not convert
// counts as 0.
unsigned View_KeyboardScene::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    unsigned int err = 0;
    if (m_storeMode && index <= 2 && isVisible() && readUInt(data.value(false, nullptr, &err), 0) != 0) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardScene"),
                                                true);
    }
    return result;
}

unsigned int View_KeyboardScene::setDefaultFocus()
{
    return focusEntry(m_title);
}

unsigned int View_KeyboardScene::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
