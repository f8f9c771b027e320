/*
 * Draws a labelled button for one module of a channel and opens the view that belongs to that
 * module. A table of kinds supplies name, size, target view and FX option; standInThumbKind()
 * picks a row and the constructor copies it into the button. The setters store state and request a
 * repaint, and paintEvent() turns that state into plate and frame, leaving part of the drawing to
 * slots connected to the paint signals. openView() looks up the GUI hub at each call and passes it
 * the view name and options.
 */
#include "TavrinGUI/Main/StandInWidgets.h"

#include <new>

#include <QCoreApplication>
#include <QPainter>

#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

const char* const kPlateColour = "#2a2d31";
const char* const kEdgeColour = "#5a5e66";
const unsigned int kCentred = 0x84;

void drawPlate(QPainter& painter, const QRect& rect, const QString& text, bool on)
{
    painter.fillRect(rect, QColor(on ? "#3a4a5c" : kPlateColour));
    painter.setPen(QColor(kEdgeColour));
    // A one-pixel outline reaches one pixel past the width and height given to drawRect(), so both
    // are reduced by one to keep the right and bottom edges inside: an 89 x 54 plate is outlined
    // as 88 x 53.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    (void)UIWidgets::DrawHelper::drawText(painter, rect, text, 11, QColor("#dadada"), kCentred, -1, nullptr);
}

// The thumbnail kinds by module value + 1, as the channel view numbers them.
const StandIn_ModuleThumb::Kind kThumbKinds[] = {
    {"InputPatch", 0, 97, 80, nullptr, -1},
    {"Input", 0, 97, 108, "View_SelChInput", -1},
    {"Member", 1, 97, 62, "View_SelChMember", -1},
    {"SendFrom", 2, 97, 62, "View_SelChSendFrom", -1},
    {"EQ", 3, 97, 62, "View_SelChEQ", -1},
    {"GEQ", 4, 97, 62, "View_SelChGEQ", -1},
    {"Module", 5, 97, 62, nullptr, -1},
    {"Gate", 6, 97, 62, "View_SelChGate", -1},
    {"Comp", 7, 97, 62, "View_SelChComp", -1},
    {"FX", 8, 97, 62, "View_SelChFx", 3},
    {"FX1", 9, 97, 62, "View_SelChFx", 0},
    {"FX2", 10, 97, 62, "View_SelChFx", 1},
    {"InsFX", 11, 97, 62, "View_SelChFx", 2},
    {"AUX", 12, 97, 126, "View_SelChToAUX", -1},
    {"Module", 13, 97, 62, nullptr, -1},
    {"Module", 14, 97, 62, nullptr, -1},
    {"Output", 15, 97, 62, "View_SelChOutput", -1},
    {"Assign", 16, 97, 53, "View_SelChAssign", -1},
    {"Module", 17, 97, 62, nullptr, -1},
    {"Delay", 18, 97, 62, "View_SelChDelay", -1},
    {"AutoMixer", 19, 97, 84, "View_ServiceAutoMixer", -1},
};
const unsigned int kThumbKindNum = sizeof(kThumbKinds) / sizeof(kThumbKinds[0]);
const StandIn_ModuleThumb::Kind kPlainKind = {"Module", 0, 97, 62, nullptr, -1};

}  // namespace

const StandIn_ModuleThumb::Kind& standInThumbKind(unsigned int chViewType)
{
    // Values 0 to 20 pick a table row; 21 and above, or a negative number turned unsigned, get the
    // plain kind. That kind has no view, so openView() on its thumbnail returns the error code.
    return chViewType < kThumbKindNum ? kThumbKinds[chViewType] : kPlainKind;
}

// ---------------------------------------------------------------- thumbnail

StandIn_ModuleThumb::StandIn_ModuleThumb(QWidget* parent, const Kind& kind, const QString& title)
    : UIWidgets::PAButton(parent, Push, QString(), 0),
      m_kind(kind),
      m_title(title.isEmpty() ? QString::fromLatin1(kind.name) : title),
      m_view(kind.view != nullptr ? QString::fromLatin1(kind.view) : QString()),
      m_channel(-1, -1, false),
      m_type(THUMBNAIL_SUB),
      m_corners(0),
      m_selected(false)
{
    // Several kinds are called "Module", so the object name alone does not identify one thumbnail.
    setObjectName(QString::fromLatin1(kind.name));
    resize(kind.width, kind.height);
    setUseModel(false);
    // The FX kinds share one view and differ by this option: "FX1" passes 0 and "FX2" passes 1.
    if (kind.fxKind >= 0) {
        m_options.insert(QStringLiteral("_FxKind"), static_cast<unsigned int>(kind.fxKind));
    }
}

unsigned int StandIn_ModuleThumb::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::refreshCache()
{
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::openView()
{
    if (m_view.isEmpty()) {
        return 0x80000000u;
    }
    QCoreApplication* application = QCoreApplication::instance();
    TavrinGUISystem* hub = application != nullptr ? application->findChild<TavrinGUISystem*>(
                                                        QStringLiteral("GUISystem"), Qt::FindDirectChildrenOnly)
                                                  : nullptr;
    if (hub == nullptr) {
        return 0x80000000u;
    }
    // The scroll position goes into a copy, so m_options keeps its fixed content and the next
    // opening reads the position afresh. Without an overview holder the option is left out.
    QMap<QString, QVariant> options = m_options;
    if (UIWidgets::ViewHolder* overview = hub->viewHolder(QStringLiteral("View_Overview"))) {
        options.insert(QStringLiteral("_ScrollVertical"),
                       overview->viewInfo().getViewMemory(QStringLiteral("_ChBarScroll")));
    }
    return hub->sendOpenViewEvent(m_view, options, true);
}

unsigned int StandIn_ModuleThumb::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
    return 0;
}

unsigned int StandIn_ModuleThumb::setThumbnailType(THUMBNAIL_TYPE type)
{
    m_type = type;
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::setRoundedCorner(unsigned int corners)
{
    m_corners = corners;
    update();
    return 0;
}

void StandIn_ModuleThumb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kPlateColour));
    emit paintBackground(*this, painter);
    // The plate is drawn after the background signal and inset by 4 pixels, 89 x 54 in a 97 x 62
    // thumbnail, so background painted by a slot stays visible only around it.
    drawPlate(painter, rect().adjusted(4, 4, -4, -4), m_title, isPressed());
    // A main thumbnail has its frames drawn by slots, and focus hides the selection frame; a sub
    // thumbnail ignores focus and draws its own selection outline.
    if (m_type == THUMBNAIL_MAIN) {
        if (hasFocus()) {
            emit paintFocusFrameEvent(*this, painter);
        } else if (m_selected) {
            emit paintSelectFrameEvent(*this, painter);
        }
    } else if (m_selected) {
        painter.setPen(QColor("#f0a020"));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace TAVRIN
