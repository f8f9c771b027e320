/*
 * Paints the row's background by selection state and keeps an image title in step with it. The
 * constructor hooks paintTitle() to the label's paint signal, so the title is corrected when the
 * label is about to be drawn, not when the selection changes.
 */
#include "TavrinGUI/Widget_PopupMenuCell.h"

#include <QPainter>
#include <QRegularExpression>

#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {
const char* const kCell = ":/Common/PullDown/pulldown_cell";
const char* const kCellSelected = ":/Common/PullDown/pulldown_cell_selected";
const char* const kSelectedSuffix = "_selected";
}  // namespace

Widget_PopupMenuCell::Widget_PopupMenuCell(const QSize& size, QWidget* parent) : Widget_PickerCell(size, parent)
{
    UIWidgets::PALabel* title = label();
    title->setObjectName(QStringLiteral("Menu %1").arg(tag()));
    title->setTitleColor(QColor(QStringLiteral("white")));
    title->setTitleFontId(kTitleFontId);
    connect(title, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_PopupMenuCell::paintTitle);
}

void Widget_PopupMenuCell::paintTitle(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // Stays false on every path, so this slot does not claim the paint event.
    returnConsumed = false;
    UIWidgets::PALabel* title = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (title == nullptr) {
        return;
    }
    static const QRegularExpression image(QStringLiteral("^:/.*"));
    static const QRegularExpression selectedImage(QStringLiteral("^.*_selected$"));
    const QString current = title->title();
    // Titles that do not start with ":/" are plain text and stay as they are.
    if (!image.match(current).hasMatch()) {
        return;
    }
    QString wanted = current;
    const bool hasSuffix = selectedImage.match(current).hasMatch();
    if (isSelected() && !hasSuffix) {
        wanted += QLatin1String(kSelectedSuffix);
    } else if (!isSelected() && hasSuffix) {
        wanted.remove(QLatin1String(kSelectedSuffix), Qt::CaseSensitive);
    }
    // Setting a title only on a real change lets the process settle: ":/a" becomes ":/a_selected"
    // once, and the next paint finds the suffix and changes nothing.
    if (wanted != current) {
        title->setTitle(wanted);
    }
}

void Widget_PopupMenuCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, rect(), isSelected() ? kCellSelected : kCell, 50,
                                                           50);
}

}  // namespace TAVRIN
