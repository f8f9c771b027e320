/*
 * Lets the user type a new device name and writes it to the parameter registered at model index 1.
 * The constructor builds the label, soft keyboard and entry; eventOpen then fills the entry from
 * the model, and onDone writes the text back through setDeviceName before the base class finishes.
 * Typed text stays in the entry until onDone runs.
 */
#include "TavrinGUI/Entry/View_KeyboardUnitname.h"

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kDeviceName = "/StaticSetup/Network:0/DeviceName:0";
const UIWidgets::PALabelData kLabel{false, 10, "#bebebe", 0x82, "Unit Name", JVariant(0u), 1, "transparent"};
const F::WidgetData kUnitnameRows[] = {F::labelRow(nullptr, 0, {128, 80, 100, 48}, nullptr, 0, &kLabel), F::endRow()};

}  // namespace

View_KeyboardUnitname::View_KeyboardUnitname(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent), m_lineEdit(nullptr), m_softKeyboard(nullptr)
{
    setObjectName(QStringLiteral("View_KeyboardUnitname"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kUnitnameRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, true);
    // Index 1 is the slot that modelData, modelValue and setModelValue use below, so all of them
    // must change together.
    setParameterName(QString::fromLatin1(kDeviceName), 1, true);
    m_lineEdit = makeEntry(QRect(228, 80, 420, 48), 13, true);
    (void)m_lineEdit->setMaxLength(kMaxLength);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_network"));
}

View_KeyboardUnitname::~View_KeyboardUnitname() {}

QString View_KeyboardUnitname::getDeviceName() const
{
    return modelData(1) != nullptr ? entry::textOf(modelValue(1)) : QString();
}

unsigned int View_KeyboardUnitname::setDeviceName(const QString& name)
{
    if (modelData(1) == nullptr) {
        return 0x80000000u;
    }
    return setModelValue(entry::textValue(name), 1);
}

// The entry is filled only after the base class has opened without error. It then has two limits:
// kMaxLength counts characters, while the byte limit comes from the parameter's model data.
jerr_t View_KeyboardUnitname::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    (void)m_lineEdit->setByteLimit(entry::byteLimit(modelData(1)));
    (void)m_lineEdit->setText(getDeviceName());
    (void)m_softKeyboard->setShifted(false);
    return result;
}

unsigned int View_KeyboardUnitname::onDone()
{
    const QString text = m_lineEdit->text();
    // An empty entry is not an error: the write is skipped, the old name stays and the view still
    // completes.
    if (!text.isEmpty()) {
        if (UIWidgets::isError(setDeviceName(text))) {
            return refuse("WMID_OPERATION_FAILED");
        }
    }
    return View_AbstractIncoming::onDone();
}

unsigned int View_KeyboardUnitname::setDefaultFocus()
{
    return focusEntry(m_lineEdit);
}

unsigned int View_KeyboardUnitname::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
