// Helpers the maintenance pages share, for their sources only: the GUI hub
// by its object name, and single reads and writes of a parameter by address.
#ifndef TAVRINGUI_DIAG_MAINTENANCEPRIVATE_H
#define TAVRINGUI_DIAG_MAINTENANCEPRIVATE_H

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QVariant>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PAWidgetData.h"

namespace TAVRIN {
namespace maintenance {

// The GUI hub among the application's descendants, or null.
inline UIWidgets::GUISystem* findGUISystem()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem"))
                                  : nullptr;
}

// Opens a view through the hub, posted; false without a hub.
inline bool openViewPosted(const char* view, const QMap<QString, QVariant>& args)
{
    UIWidgets::GUISystem* gui = findGUISystem();
    if (gui == nullptr) {
        return false;
    }
    (void)gui->sendOpenViewEvent(QString::fromLatin1(view), args, true);
    return true;
}

// One parameter by address: 0, or kFail when the address is empty or does
// not resolve.
inline unsigned int readUInt(const UIWidgets::PAWidget& widget, const QString& address, unsigned int& out)
{
    ModelFramework::TempModelData temp;
    if (address.isEmpty() || (widget.modelData(temp, address) & kFail) != 0 || !temp.isValid()) {
        return kFail;
    }
    out = temp.value(false, nullptr, nullptr).toUInt32();
    return 0;
}

inline unsigned int writeValue(const UIWidgets::PAWidget& widget, const QString& address, const JVariant& value)
{
    ModelFramework::TempModelData temp;
    if (address.isEmpty() || (widget.modelData(temp, address) & kFail) != 0 || !temp.isValid()) {
        return kFail;
    }
    (void)temp.setValue(value, 0);
    return 0;
}

// A plain push button of the pages: one face, light grey text in font 13.
inline UIWidgets::PAButtonData pushButton(const char* title, unsigned int imageType, const char* image,
                                          const char* handled)
{
    return UIWidgets::PAButtonData{
        UIWidgets::PAButton::Push, false, title, kCentred, 1,
        {{JVariant(0), 13, "#dadada", nullptr, nullptr, imageType, image, handled}, {}}, 0};
}

inline QString indexed(const char* pattern, unsigned int index)
{
    return QString::fromLatin1(pattern).replace(QLatin1String("%0"), QString::number(index));
}

}  // namespace maintenance
}  // namespace TAVRIN

#endif
