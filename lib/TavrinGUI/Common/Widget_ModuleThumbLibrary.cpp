/*
 * Draws three channel thumbnails on top of Widget_AbstractModuleThumb. The library one names its
 * title parameter in setChInfo, reads it back in titleText and shortens it in paintBody. Opening
 * it posts a key press to the GUI system object instead of naming a view. The leveller and
 * send-from thumbnails set a size and a view name and leave opening to the base class.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <new>

#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const unsigned int kLibraryTitleFont = 3;
const QRect kLibraryTitleRect(6, 48, 80, 14);
const unsigned int kLibraryKey = 5;

}  // namespace

const char* const Widget_ModuleThumbLibrary::kEmptyTitle = "- - - - - - - -";

Widget_ModuleThumbLibrary::Widget_ModuleThumbLibrary(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("Widget_ModuleThumbLibrary"));
}

unsigned int Widget_ModuleThumbLibrary::setChInfo(const TavrinChInfo& chInfo)
{
    // Named before the base call, and no refreshAddress follows here as it does in the member and
    // output thumbnails, so keep this order.
    setParameterName(QStringLiteral("#SEL_CH/Library:0/LastRecallPreset:0/Title:0"), kTitleIndex, true);
    return Widget_AbstractModuleThumb::setChInfo(chInfo);
}

// Gives the placeholder when the title has no model, a null text or an empty one, so the result is
// never empty.
QString Widget_ModuleThumbLibrary::titleText() const
{
    QString title;
    if (modelData(kTitleIndex) != nullptr) {
        // The value stays in a local until fromUtf8 has copied the text, because toString hands
        // out a bare pointer.
        const JVariant value = modelValue(kTitleIndex);
        const char* text = value.toString();
        title = QString::fromUtf8(text != nullptr ? text : "");
    }
    return title.isEmpty() ? QString::fromLatin1(kEmptyTitle) : title;
}

unsigned int Widget_ModuleThumbLibrary::paintBody(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/SelChView/Library/selch_lib_bg"));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(8, 34),
                                           QStringLiteral(":/SelChView/Library/preset_icon_text"));
    const QFont font = UIWidgets::StyleCollection::getInstance().getFont(kLibraryTitleFont);
    // Measured with the font that drawText is given below, so a title wider than the 80 pixel
    // rectangle ends in an ellipsis.
    const QString text = QFontMetrics(font).elidedText(titleText(), Qt::ElideRight, kLibraryTitleRect.width());
    (void)UIWidgets::DrawHelper::drawText(painter, kLibraryTitleRect, text, kLibraryTitleFont,
                                          QColor(QStringLiteral("#d8d8d8")),
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, -1, nullptr);
    return 0;
}

// A result of 0 means only that the press was queued; kFail means that there is no application, no
// GUISystem object or no memory.
unsigned int Widget_ModuleThumbLibrary::openView()
{
    QCoreApplication* application = QCoreApplication::instance();
    QObject* system =
        application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    if (system == nullptr) {
        return kFail;
    }
    // Handled later exactly as a press of the panel's LIBRARY key.
    UIWidgets::HUIButtonEvent* press = new (std::nothrow)
        UIWidgets::HUIButtonEvent(UIWidgets::PanelId(0, 0, kLibraryKey, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    if (press == nullptr) {
        return kFail;
    }
    // postEvent takes ownership of the event, so it must come from the heap and must not be
    // deleted or used after this call.
    QCoreApplication::postEvent(system, press);
    return 0;
}

Widget_ModuleThumbLeveler::Widget_ModuleThumbLeveler(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("Leveler"));
    resize(97, 45);
    (void)setOpenViewName(QStringLiteral("View_SelChLeveler"));
}

Widget_ModuleThumbSendFrom::Widget_ModuleThumbSendFrom(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("SendFrom"));
    resize(97, 62);
    (void)setOpenViewName(QStringLiteral("View_SelChSendFrom"));
}

unsigned int Widget_ModuleThumbSendFrom::paintBody(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(1, 0), QStringLiteral(":/ModuleThumb/sendfrom_icon"));
    return 0;
}

}  // namespace TAVRIN
