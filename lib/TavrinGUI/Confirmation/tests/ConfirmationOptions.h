// Options with which each confirmation of this folder opens in a gallery
// (the editor's too): the views refuse an opening without them.
#ifndef TAVRINGUI_CONFIRMATION_TESTS_CONFIRMATIONOPTIONS_H
#define TAVRINGUI_CONFIRMATION_TESTS_CONFIRMATIONOPTIONS_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinGUI/Scene/ListItemHandleMetaType.h"

namespace confirmtest {

inline QMap<QString, QVariant> galleryOptions(const QString& view)
{
    QMap<QString, QVariant> options;
    if (view == QLatin1String("View_ConfirmScene")) {
        options.insert(QStringLiteral("_Mode"), QStringLiteral("store"));
        options.insert(QStringLiteral("_Number"), QStringLiteral("A05"));
        options.insert(QStringLiteral("_Title"), QStringLiteral("Opening"));
    } else if (view == QLatin1String("View_ConfirmLibrary")) {
        options.insert(QStringLiteral("_Mode"), QStringLiteral("recall"));
        options.insert(QStringLiteral("_Destination"), QStringLiteral("CH"));
    } else if (view == QLatin1String("View_ConfirmProgressBarSaveLoad")) {
        options.insert(QStringLiteral("_Message"), QStringLiteral("Saving..."));
    }
    return options;
}

}  // namespace confirmtest

#endif
