/*
 * Takes a new PIN and writes to the model what entry::storedSecret makes of it. The entry starts
 * empty at each opening, so an empty text alone cannot mean that the PIN should go:
 * m_clearRequested records that the entry was cleared on purpose. onDone reads the text and the
 * flag together to keep, clear or replace the PIN.
 */
#include "TavrinGUI/Entry/View_KeyboardPIN.h"

#include <QRegExpValidator>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PALabelData kName{false, 10, "#bebebe", 0x82, "PIN for Earlume", JVariant(0u), 1, "transparent"};
const UIWidgets::PALabelData kHint{false, 6, "#bebebe", 0x81, "Set a four-digit number.", JVariant(0u), 1,
                                   "transparent"};
const F::WidgetData kPinRows[] = {F::labelRow(nullptr, 0, {115, 80, 200, 48}, nullptr, 0, &kName),
                               F::labelRow(nullptr, 0, {340, 120, 200, 48}, nullptr, 0, &kHint), F::endRow()};

}  // namespace

View_KeyboardPIN::View_KeyboardPIN(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent), m_lineEdit(nullptr), m_softKeyboard(nullptr), m_clearRequested(false)
{
    setObjectName(QStringLiteral("View_KeyboardPIN"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kPinRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_NUMERIC, true);
    (void)m_softKeyboard->setKeyMask(QRegExp(QStringLiteral("[0-9]")));
    setParameterName(QStringLiteral("/Setup/CommSession:0/ZivuduDod:0/Password:0"), 1, true);
    // The validator lets unfinished input such as 12 stand, because it could still become four
    // digits; onDone therefore tests the full pattern again.
    m_lineEdit = makeEntry(QRect(325, 80, 150, 48), 13, true);
    (void)m_lineEdit->setMaxLength(4);
    (void)m_lineEdit->setEchoMode(QLineEdit::Password);
    (void)m_lineEdit->setShowPopupMenu(false);
    (void)m_lineEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{4}"), Qt::CaseSensitive), this));
    connect(m_lineEdit, &Widget_LineEdit::cleared, this, &View_KeyboardPIN::clearedEntry);
    // Typing after CLEAR takes the clearing back.
    connect(m_lineEdit, &Widget_LineEdit::textChanged, this, [this](const QString& text) {
        // Clearing also leaves an empty text, so only a text that is not empty may drop the flag.
        if (!text.isEmpty()) {
            m_clearRequested = false;
        }
    });
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_network"));
}

View_KeyboardPIN::~View_KeyboardPIN() {}

jerr_t View_KeyboardPIN::takeOptions(const QMap<QString, QVariant>&)
{
    (void)m_lineEdit->setText(QString());
    (void)m_softKeyboard->setShifted(false);
    // Reset after the entry is emptied, so a signal sent by that cannot leave a request behind.
    m_clearRequested = false;
    return UIWidgets::RES_NONE;
}

void View_KeyboardPIN::clearedEntry()
{
    m_clearRequested = true;
}

unsigned int View_KeyboardPIN::setPIN(const QString& pin)
{
    if (modelData(1) == nullptr) {
        return 0x80000000u;
    }
    return setModelValue(entry::textValue(entry::storedSecret(pin)), 1);
}

unsigned int View_KeyboardPIN::onDone()
{
    const QString text = m_lineEdit->text();
    if (text.isEmpty() && !m_clearRequested) {
        // Nothing typed: the PIN stays as it is.
        return View_AbstractIncoming::onDone();
    }
    // An empty text gets this far only after a clear and goes on to setPIN. 123 is refused, while
    // 0123 passes and keeps its zero because the PIN is handled as text.
    if (!text.isEmpty() && !QRegExp(QStringLiteral("[0-9]{4}")).exactMatch(text)) {
        return refuse("WMID_INVALID_VALUE");
    }
    // The entry is emptied only once the write has succeeded.
    if (UIWidgets::isError(setPIN(text))) {
        return refuse("WMID_OPERATION_FAILED");
    }
    (void)m_lineEdit->setText(QString());
    return View_AbstractIncoming::onDone();
}

unsigned int View_KeyboardPIN::setDefaultFocus()
{
    return focusEntry(m_lineEdit);
}

unsigned int View_KeyboardPIN::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
