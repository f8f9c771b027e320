/*
 * Supplies the service pages with ready-made button, header and scroll bar descriptions, and with
 * helpers that place background images, paint sortable headers and turn model values into text.
 * The descriptions are plain values built from face(), so a page can adjust its copy before
 * creating the widget.
 */
#include "TavrinGUI/Scene/ServicePageLooks.h"

#include <QPainter>
#include <QWidget>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {
namespace servicepage {

// The one icon fills both trailing arguments of the state.
looks::State face(unsigned int value, unsigned int font, const char* colour, unsigned int type, const char* image,
                  const char* handled, const char* icon)
{
    return looks::state(value, font, colour, type, image, handled, icon, icon);
}

// State 0 is the off face with light text, state 1 the on face with dark text.
UIWidgets::PAButtonData actionButton(const char* title, const char* icon)
{
    return looks::button(2, false, title,
                         face(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled", icon),
                         face(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled", icon));
}

UIWidgets::PAButtonData informationHeader()
{
    UIWidgets::PAButtonData data = looks::button(2, false, "Information", face(0, 12, "#BEBEBE", 1, "#242424", "#141414"));
    data.titleAlignment = looks::ALIGN_LEFT;
    return data;
}

TavrinWidgetFactory::ScrollBarData scrollBar()
{
    TavrinWidgetFactory::ScrollBarData data{};
    data.orientation = Qt::Vertical;
    data.knobSize = -1;
    data.scrubEnabled = true;
    data.sensitivity = 1.0f;
    data.knob = face(0, 0, "white", 1, "lightgray", "lightgray");
    return data;
}

// Reads count entries from rows. An image that cannot be allocated is skipped and the rest still
// appear.
void addDecorations(QWidget& page, const Decoration* rows, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i) {
        UIWidgets::PABase* image = new (std::nothrow) UIWidgets::PABase(&page);
        if (image == nullptr) {
            continue;
        }
        (void)image->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, rows[i].image);
        image->setGeometry(rows[i].rect);
        image->setClickable(false);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Our shades are flat: under the headers and rows, not over them.
        image->lower();
        // A child added to a page that is already visible stays hidden until shown.
        image->show();
    }
}

void paintHeader(QPainter& painter, UIWidgets::PAButton& header, bool sorted, bool reverse, int markX)
{
    const bool pressed = header.isPressed();
    // Filled before the opacity changes, so a disabled header keeps a solid background. The
    // opacity of 0.3 stays set on return and also dims what the caller paints next.
    painter.fillRect(header.rect(), QColor(pressed ? "#191919" : "#242424"));
    if (!header.isEnabled()) {
        painter.setOpacity(0.3);
    }
    if (sorted) {
        const QString mark = reverse ? QStringLiteral(":/Service/Scene/scn_title_sort_down")
                                     : QStringLiteral(":/Service/Scene/scn_title_sort_up");
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(markX, 18),
                                               pressed ? mark + QStringLiteral("_handled") : mark);
    }
}

// Missing data gives a default JVariant, so callers need no null check.
JVariant valueOf(const ModelFramework::IModelData* data)
{
    return data != nullptr ? data->value(false, nullptr, nullptr) : JVariant();
}

QString textOf(const JVariant& value)
{
    return QString::fromUtf8(itemcache::textOf(value));
}

}  // namespace servicepage
}  // namespace TAVRIN
