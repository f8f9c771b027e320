/*
 * Shows a bound value as centred text and lays a line edit over it while the value is typed. The
 * entry is built once by getLineEdit, then only shown and hidden, so its visibility is what tells
 * whether editing is on. beginEditBox fills it with the current text; Return makes
 * keyPressLineEdit judge what was typed, while loss of focus, endEditBox or a model change hides
 * it again. Styling and binding come from setData, which has to run before the entry is first
 * built.
 */
#include "Widget_EditorLabelTextBox.h"

#include <new>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "EditorInternal.h"
#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "UI/GUIWidget/ParameterAccessor.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

Widget_EditorLabelTextBox::Widget_EditorLabelTextBox(UIWidgets::PAWidget* parent)
    : UIWidgets::PALabel(parent), m_lineEdit(nullptr),
      m_data{false, 0, nullptr, kCentred, nullptr, UIWidgets::PaintStateInfo::None, nullptr, nullptr, nullptr,
             nullptr},
      m_expression(nullptr)
{
    setObjectName(QStringLiteral("Widget_EditorLabelTextBox"));
    setUseModel(false);
}

// The entry is a Qt child of this label and goes with it; the attached expression is not deleted
// here.
Widget_EditorLabelTextBox::~Widget_EditorLabelTextBox() {}

unsigned int Widget_EditorLabelTextBox::setData(const LabelTextBoxData& data)
{
    // This copies the struct but not the strings it points to. The background names are read again
    // at each paint, so they must live as long as the label.
    m_data = data;
    setUseModel(data.useModel);
    if (data.useModel && data.address != nullptr) {
        setParameterName(QString::fromUtf8(data.address), 0, true);
    }
    setTitleAlign(data.alignment);
    setTitleFontId(data.fontId);
    // A null colour keeps the title colour already set.
    if (data.color != nullptr) {
        setTitleColor(QColor(QString::fromUtf8(data.color)));
    }
    return 0;
}

unsigned int Widget_EditorLabelTextBox::attachLineEditExpression(Expression::IExpression* expression)
{
    // Only stored here; it reaches the entry at the next beginEditBox and must still be alive
    // then.
    m_expression = expression;
    return 0;
}

// Builds the entry on first call and returns the same one afterwards. Font, colour, alignment and
// parameter name are copied from the label only at that moment, so later changes to the label do
// not reach an existing entry. Returns null when allocation fails.
Widget_TavrinLineEdit* Widget_EditorLabelTextBox::getLineEdit()
{
    if (m_lineEdit != nullptr) {
        return m_lineEdit;
    }
    m_lineEdit = new (std::nothrow) Widget_TavrinLineEdit(this);
    if (m_lineEdit == nullptr) {
        return nullptr;
    }
    m_lineEdit->hide();
    m_lineEdit->setClickable(true);
    m_lineEdit->setFocusPolicy(Qt::NoFocus);
    m_lineEdit->setOpaquePaint(false);
    m_lineEdit->setAlignment(Qt::Alignment(static_cast<int>(titleAlign())));
    QLineEdit& inner = m_lineEdit->innerEdit();
    inner.setFont(UIWidgets::StyleCollection::getInstance().getFont(titleFontId()));
    QPalette palette = inner.palette();
    palette.setColor(QPalette::Text, titleColor());
    inner.setPalette(palette);
    m_lineEdit->setUseModel(useModel());
    if (useModel() && bindingCount() > 0) {
        m_lineEdit->setParameterName(parameterName(0), 0, true);
    }
    connect(m_lineEdit, &UIWidgets::PALineEdit::focusOut, this, &Widget_EditorLabelTextBox::focusOutLineEdit);
    connect(m_lineEdit, &UIWidgets::PALineEdit::keyPress, this, &Widget_EditorLabelTextBox::keyPressLineEdit);
    // The mouse events of the text field go to the inner QLineEdit, so the filter has to sit there
    // and not on the wrapper.
    inner.installEventFilter(this);
    connect(m_lineEdit, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &Widget_EditorLabelTextBox::paintLineEditEvent);
    return m_lineEdit;
}

bool Widget_EditorLabelTextBox::isEditing() const
{
    return m_lineEdit != nullptr && m_lineEdit->isVisible();
}

unsigned int Widget_EditorLabelTextBox::beginEditBox()
{
    UIWidgets::PALineEdit* edit = getLineEdit();
    if (edit == nullptr) {
        return kFailed;
    }
    // The expression must be in place before the text is made below, because that text is
    // formatted through expression(0).
    if (m_expression != nullptr && edit->bindingCount() > 0) {
        (void)edit->setExpression(m_expression, 0, false);
    }
    if (edit->modelData(0) != nullptr && edit->bindingCount() > 0 && edit->expression(0) != nullptr) {
        // The entry's own setText would write the value back.
        UIWidgets::ParameterAccessor accessor;
        edit->innerEdit().setText(accessor.text(edit->modelData(0), edit->expression(0), 1));
    }
    edit->setGeometry(0, 0, width(), height());
    edit->show();
    edit->raise();
    edit->setFocus();
    edit->editStart(*this);
    // Starts the time window in which eventFilter takes a double click as part of the opening
    // gesture.
    m_opened.start();
    update();
    return 0;
}

bool Widget_EditorLabelTextBox::eventFilter(QObject* watched, QEvent* event)
{
    // QLineEdit would answer a double click by selecting one word. Within the double click
    // interval after opening, the whole text is selected and the event is swallowed; later double
    // clicks get the usual behaviour. isValid comes first because elapsed means nothing on a timer
    // that was never started.
    if (m_lineEdit != nullptr && watched == &m_lineEdit->innerEdit() && event != nullptr &&
        event->type() == QEvent::MouseButtonDblClick && m_opened.isValid() &&
        m_opened.elapsed() <= QApplication::doubleClickInterval()) {
        m_lineEdit->innerEdit().selectAll();
        return true;
    }
    return UIWidgets::PALabel::eventFilter(watched, event);
}

void Widget_EditorLabelTextBox::keyPressLineEdit(UIWidgets::PALineEdit* edit, QKeyEvent* event)
{
    if (edit == nullptr || event == nullptr || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        edit->modelData(0) == nullptr || edit->expression(0) == nullptr) {
        return;
    }
    // The entry writes the text itself right after; a text it cannot take
    // is said so instead of reverting without a word.
    UIWidgets::ParameterAccessor accessor;
    Expression::PrmAttribute attribute;
    (void)accessor.getModelContents(attribute, edit->modelData(0));
    // Named so that the bytes behind constData stay alive during fromText; the size passed is in
    // UTF-8 bytes, not characters.
    const QByteArray text = edit->innerEdit().text().toUtf8();
    JVariant value;
    // This is a trial conversion: the value is dropped and only the result code is used. Out of
    // range is tested before the general failure bit so that it gets its own message.
    const unsigned int result =
        edit->expression(0)->fromText(value, text.constData(), unsigned(text.size()), attribute);
    if (result == Expression::RESULT_OUT_OF_RANGE) {
        (void)WMSG::requestWarningMessage("WMID_OUT_OF_RANGE");
    } else if ((result & 0x80000000u) != 0) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_VALUE");
    }
}

unsigned int Widget_EditorLabelTextBox::endEditBox()
{
    UIWidgets::PALineEdit* edit = getLineEdit();
    if (edit == nullptr) {
        return kFailed;
    }
    edit->hide();
    update();
    return 0;
}

void Widget_EditorLabelTextBox::focusOutLineEdit(UIWidgets::PALineEdit* edit)
{
    if (edit != nullptr) {
        // Hiding is enough to end editing, as isEditing looks at visibility; the update brings
        // back the label's own text.
        edit->hide();
        update();
    }
}

void Widget_EditorLabelTextBox::paintLineEditEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // Without an entry background the entry is left to its own painting. Otherwise the image is
    // painted on the entry, using the same image type as the label's background.
    if (m_data.entryBackground == nullptr) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, painter.viewport(),
                                                UIWidgets::PaintStateInfo::ImageType(m_data.backgroundType),
                                                m_data.entryBackground);
}

unsigned Widget_EditorLabelTextBox::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PALabel::modelValueChanged(index, data);
    // A change from elsewhere ends the typing.
    if (isEditing()) {
        // isEditing has just shown that the entry exists. Focus goes back to the label so that
        // Return, which keyPressEvent accepts only with focus, can open it again.
        m_lineEdit->hide();
        setFocus(Qt::OtherFocusReason);
    }
    return result;
}

bool Widget_EditorLabelTextBox::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    // A speed of 0 is passed on as 1, while 3 stays 3. Turning with the encoder pressed takes fine
    // steps.
    UIWidgets::ParameterAccessor accessor;
    (void)accessor.incDec(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, event->delta(),
                          event->speed() == 0 ? 1 : event->speed(),
                          event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL, 0);
    return true;
}

void Widget_EditorLabelTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    ModelFramework::IModelData* bound = modelData(0);
    // Without a valid bound value a click neither takes focus nor opens the entry. With one, a
    // release on an unfocused label only focuses it, and a release while it has focus starts
    // editing.
    if (bound != nullptr && bound->value(false, nullptr, nullptr).isValid()) {
        if (hasFocus()) {
            (void)beginEditBox();
        } else {
            setFocus(Qt::MouseFocusReason);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void Widget_EditorLabelTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event != nullptr && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && hasFocus()) {
        (void)beginEditBox();
    }
}

void Widget_EditorLabelTextBox::paintEvent(QPaintEvent*)
{
    // The entry covers the whole label and is not opaque, so text drawn here would show through
    // behind the typing.
    if (isEditing()) {
        return;
    }
    QPainter painter(this);
    const QRect viewport = painter.viewport();
    const char* background = isHandled() ? m_data.backgroundHandled : m_data.background;
    if (background != nullptr) {
        (void)UIWidgets::DrawHelper::drawBackground(painter, viewport,
                                                    UIWidgets::PaintStateInfo::ImageType(m_data.backgroundType),
                                                    background);
    }
    QString text;
    if (useModel() && modelData(0) != nullptr) {
        text = shownText();
    } else {
        // Set after the background is drawn, so only the fallback title is dimmed to 30 percent.
        painter.setOpacity(0.3);
        text = title();
    }
    (void)UIWidgets::DrawHelper::drawText(painter, viewport, text, titleFontId(), titleColor(), kCentred, -1, nullptr);
}

void Widget_EditorLabelTextBox::resizeEvent(QResizeEvent* event)
{
    // The entry sits at 0,0, so following the size is enough to keep it covering the label.
    if (m_lineEdit != nullptr) {
        m_lineEdit->resize(size());
    }
    UIWidgets::PALabel::resizeEvent(event);
}

} // namespace TAVRIN
