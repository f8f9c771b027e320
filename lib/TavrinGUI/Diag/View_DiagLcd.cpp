/*
 * Gives an operator two full-screen pages for judging the screen: one steps through pictures and
 * plain colours, the other draws the points the touch panel reports. Either page opens only when
 * the arguments carry its own command id; after that, widget, encoder and button events drive it.
 * The picture page asks its question in a pop-up whose signal brings the answer back, while the
 * touch page keeps a chosen answer that the encoder changes and its release sends. Both normally
 * end with a pass or fail reply under the page's command id and a request to close the upper
 * layer.
 */
#include "TavrinGUI/Diag/View_DiagLcd.h"

#include <new>

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTouchEvent>

#include "TavrinCore/DiagAccessor.h"
#include "TavrinGUI/Diag/DiagPopupCommon.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

// Entries that begin with ":/" are Qt resource paths, the others colour names for QColor;
// loadImage tells them apart by that prefix. A list shorter than kImages would compile and leave
// null entries at its end.
const char* const kTestImages[View_DiagLcd::kImages] = {":/Diag/diag_lcd_0", ":/Diag/diag_lcd_1", ":/Diag/diag_lcd_2",
                                                        "white", "red", "green", "blue", "black"};
const char* const kUpperLayer = "LayerDiagUpper";
// A step with the wrong command is refused: the open fails.
const jerr_t kWrongCommand = static_cast<jerr_t>(0x80000002u);

bool isCommand(const QMap<QString, QVariant>& args, int id)
{
    // toInt gives 0 for an absent key, so the contains test keeps missing arguments from passing
    // as command 0.
    return args.value(QStringLiteral("_Diag_CommandId")).toInt() == id &&
           args.contains(QStringLiteral("_Diag_CommandId"));
}

using F = TavrinWidgetFactory;
const UIWidgets::PAButtonData kTouchClear = diagpopup::button("CLEAR");
const UIWidgets::PAButtonData kTouchPass = diagpopup::button("PASS");
const UIWidgets::PAButtonData kTouchFail = diagpopup::button("FAIL");
// pressButton acts on the numbers 1 to 3 and paintEvent looks for the names PASS and FAIL, so a
// change here has to be made there too.
const F::WidgetData kTouchButtons[] = {
    F::buttonRow("CLEAR", 1, {5, 435, 50, 40}, nullptr, nullptr, diagpopup::kRowFlags, &kTouchClear),
    F::buttonRow("PASS", 2, {745, 5, 50, 40}, nullptr, nullptr, diagpopup::kRowFlags, &kTouchPass),
    F::buttonRow("FAIL", 3, {5, 5, 50, 40}, nullptr, nullptr, diagpopup::kRowFlags, &kTouchFail), F::endRow()};

void fitToLayer(UIWidgets::View& view, UIWidgets::ViewInfo& info)
{
    // The touch page sizes its drawing from size(), so this has to run before that pixmap is made.
    view.setFixedSize(view.getGUISystem().viewLayer(info.getLayerName()).rect().size());
}

}  // namespace

View_DiagLcd::View_DiagLcd(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_picture(800, 480), m_index(0), m_popup(nullptr)
{
    setObjectName(QStringLiteral("View_DiagLcd"));
    fitToLayer(*this, info);
    // A new QPixmap has undefined content; the fill gives a defined picture until the first
    // eventOpen.
    m_picture.fill(Qt::black);
    m_popup = new (std::nothrow) Widget_DiagPopupJudgment(*this, QRect(200, 140, 400, 200));
    // The page stays usable without its pop-up: panelButtonRelease then reports a failure instead
    // of asking.
    if (m_popup == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    m_popup->hide();
    connect(m_popup, &Widget_DiagPopupJudgment::signalPopupResult, this, &View_DiagLcd::slotPopupJudgmentResult);
}

void View_DiagLcd::dropPopupForTest()
{
    delete m_popup;
    m_popup = nullptr;
}

jerr_t View_DiagLcd::eventOpen(const QRect& rect, const QMap<QString, QVariant>& args)
{
    // A wrong command is refused before the picture, the focus or the base class is touched.
    if (!isCommand(args, kCommandId)) {
        return kWrongCommand;
    }
    // Step 0 loads the current entry again, so a page that is opened a second time continues with
    // the image it showed last.
    loadImage(0);
    setFocus();
    return UIWidgets::View::eventOpen(rect, args);
}

jerr_t View_DiagLcd::eventClose()
{
    const jerr_t result = UIWidgets::View::eventClose();
    clearFocus();
    return result;
}

void View_DiagLcd::loadImage(int step)
{
    // In C++ the remainder keeps the sign of the left side, hence the added kImages. From index 0
    // a step of -1 gives -1, then 7, and stays 7; from 6 a step of 3 gives 1.
    m_index = ((m_index + step) % kImages + kImages) % kImages;
    const QString entry = QLatin1String(kTestImages[m_index]);
    if (QRegularExpression(QStringLiteral("^:/.*")).match(entry).hasMatch()) {
        (void)m_picture.load(entry);
    } else {
        // A fresh pixmap is needed because a picture loaded before may have had another size, and
        // a failed load leaves a null one that cannot be filled.
        m_picture = QPixmap(800, 480);
        m_picture.fill(QColor(entry));
    }
    update();
}

void View_DiagLcd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The black ground shows wherever the picture does not reach, and over the whole page when the
    // pixmap is null.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, m_picture);
}

void View_DiagLcd::mousePressEvent(QMouseEvent* event)
{
    // The left half steps back and the right half forward: at a width of 800, x = 399 goes back
    // and x = 400 goes on.
    loadImage(event->pos().x() < width() / 2 ? -1 : 1);
}

bool View_DiagLcd::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event != nullptr && diagpopup::isScreenEncoder(*event)) {
        // The whole delta is used, so a fast turn can jump over images.
        loadImage(event->delta());
    }
    return true;
}

bool View_DiagLcd::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    if (event == nullptr || !diagpopup::isScreenEncoder(*event)) {
        return true;
    }
    if (m_popup == nullptr) {
        // Without its question the step cannot pass; it must not hang.
        (void)DiagFramework::DiagAccessor::replyDiagResult(kCommandId, 0, DiagFramework::DIAG_RESULT_FAIL, nullptr);
        closeSelf();
        return true;
    }
    // A question already on screen is left alone, so a second release does not reset the button
    // the operator has selected.
    if (!m_popup->isVisible()) {
        (void)m_popup->setSelButton(1);
        (void)m_popup->setCommandId(kCommandId);
        (void)m_popup->setMessage(QStringLiteral("LCD diag result."));
        m_popup->show();
        m_popup->setFocus();
    }
    return true;
}

void View_DiagLcd::slotPopupJudgmentResult(uint32_t result, uint32_t commandId)
{
    // An answer under another command id is not reported, yet the page closes all the same.
    if (commandId == static_cast<uint32_t>(kCommandId)) {
        (void)DiagFramework::DiagAccessor::replyDiagResult(
            kCommandId, 0, result != 0 ? DiagFramework::DIAG_RESULT_PASS : DiagFramework::DIAG_RESULT_FAIL, nullptr);
    }
    closeSelf();
}

void View_DiagLcd::closeSelf()
{
    (void)getGUISystem().sendCloseViewEvent(QLatin1String(kUpperLayer), QString(), true);
}

// The answer starts as FAIL, so an encoder release without a turn before it cannot report a pass.
View_DiagTouch::View_DiagTouch(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_answer(ANSWER_FAIL)
{
    setObjectName(QStringLiteral("View_DiagTouch"));
    fitToLayer(*this, info);
    m_drawing = QPixmap(size());
    m_drawing.fill(Qt::white);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kTouchButtons);
    connect(this, &UIWidgets::PAWidget::delegateTouchEvent, this, &View_DiagTouch::touchEvent);
    // This has to follow the factory call, since findChildren sees only buttons that already
    // exist.
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->tag() >= 1 && button->tag() <= 3) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_DiagTouch::paintButton);
            connect(button, &UIWidgets::PAButton::pressed, this, &View_DiagTouch::pressButton);
        }
    }
}

jerr_t View_DiagTouch::eventOpen(const QRect& rect, const QMap<QString, QVariant>& args)
{
    if (!isCommand(args, kCommandId)) {
        return kWrongCommand;
    }
    setFocus();
    return UIWidgets::View::eventOpen(rect, args);
}

jerr_t View_DiagTouch::eventClose()
{
    const jerr_t result = UIWidgets::View::eventClose();
    clearFocus();
    return result;
}

QColor View_DiagTouch::colourOf(int id)
{
    static const Qt::GlobalColor kColours[7] = {Qt::blue, Qt::green, Qt::magenta, Qt::black,
                                                Qt::cyan, Qt::red,   Qt::yellow};
    // Ids 0 to 6 have a colour of their own, for example 2 is magenta; any other id falls back to
    // blue, the colour of id 0.
    return id >= 0 && id < 7 ? QColor(kColours[id]) : QColor(Qt::blue);
}

// Draws into the stored pixmap, not onto the widget, so the traces survive repaints; paintEvent
// copies them to the screen. The inner block ends the painter before the updates are asked for.
void View_DiagTouch::drawPoint(const QPoint& position, int id)
{
    const QRect box(360, 5, 80, 30);
    {
        QPainter painter(&m_drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colourOf(id), 1));
        painter.setBrush(colourOf(id));
        painter.drawEllipse(position, 5, 5);
        // The old coordinates have to be wiped before the new ones are written, or the texts would
        // overlap.
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::gray);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("(%1,%2)").arg(position.x()).arg(position.y()));
    }
    // A radius of 5 plus half the pen reaches 5.5 pixels from the centre, so a point at (100, 50)
    // needs the 12 by 12 area from (94, 44).
    update(QRect(position.x() - 6, position.y() - 6, 12, 12));
    update(box);
}

void View_DiagTouch::clearPixmap()
{
    m_drawing.fill(Qt::white);
    update();
}

void View_DiagTouch::touchEvent(UIWidgets::PAWidget&, QTouchEvent& event, bool&)
{
    for (const QTouchEvent::TouchPoint& point : event.touchPoints()) {
        // Qt lists resting fingers along with the moving ones; skipping them avoids drawing the
        // same dot again and overwriting the coordinates of the finger that moved.
        if (point.state() != Qt::TouchPointStationary) {
            drawPoint(point.pos().toPoint(), point.id());
        }
    }
}

void View_DiagTouch::mousePressEvent(QMouseEvent* event)
{
    drawPoint(event->pos(), 0);
}

void View_DiagTouch::mouseMoveEvent(QMouseEvent* event)
{
    drawPoint(event->pos(), 0);
}

void View_DiagTouch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_drawing);
    painter.setPen(Qt::gray);
    // Starting at -20 centres the grid: the lines run from x = 40 to x = 760, 40 pixels from
    // either edge of an 800 pixel page. The grid is painted over the pixmap and never into it, so
    // clearing the drawing keeps it.
    for (int x = -20; x < 800; x += 60) {
        painter.drawLine(x, 0, x, 480);
    }
    for (int y = 0; y < 480; y += 60) {
        painter.drawLine(0, y, 800, y);
    }
    const QString name = m_answer == ANSWER_PASS ? QStringLiteral("PASS") : QStringLiteral("FAIL");
    if (QWidget* selected = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        painter.setPen(QPen(Qt::magenta, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const QRect r = selected->geometry();
        // The frame lies one pixel outside the button, which paints its own area: a button at
        // (745, 5) of 50 by 40 gets a rectangle at (744, 4) of 52 by 42.
        painter.drawRect(QRect(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2));
    }
}

void View_DiagTouch::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (widget.tag() < 1 || widget.tag() > 3) {
        // For the page's own tags the flag keeps the value the caller gave it.
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::darkGray);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(), widget.objectName(), 8, Qt::black, 0x84, -1, nullptr);
}

void View_DiagTouch::pressButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button->tag() == 1) {
        clearPixmap();
    } else if (button->tag() == 2) {
        closeViewAndSendPass();
    } else if (button->tag() == 3) {
        closeViewAndSendFail();
    }
}

bool View_DiagTouch::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event != nullptr && diagpopup::isScreenEncoder(*event)) {
        // The direction selects and does not toggle, so turning on in the same direction keeps the
        // choice. A delta other than 1 or -1 leaves it as it was.
        if (event->delta() == 1) {
            m_answer = ANSWER_PASS;
        } else if (event->delta() == -1) {
            m_answer = ANSWER_FAIL;
        }
        update();
    }
    return true;
}

bool View_DiagTouch::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    if (event != nullptr && diagpopup::isScreenEncoder(*event)) {
        closeAndReply(m_answer == ANSWER_PASS);
    }
    return true;
}

void View_DiagTouch::closeViewAndSendPass()
{
    closeAndReply(true);
}

void View_DiagTouch::closeViewAndSendFail()
{
    closeAndReply(false);
}

void View_DiagTouch::closeAndReply(bool pass)
{
    (void)getGUISystem().sendCloseViewEvent(QLatin1String(kUpperLayer), QString(), true);
    (void)DiagFramework::DiagAccessor::replyDiagResult(
        kCommandId, 0, pass ? DiagFramework::DIAG_RESULT_PASS : DiagFramework::DIAG_RESULT_FAIL, nullptr);
    diagpopup::returnFocusToDiagView();
}

}  // namespace TAVRIN
