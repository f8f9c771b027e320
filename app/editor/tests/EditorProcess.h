// The start of an editor test program: a private home folder (so that
// "ZQEditor.ini" and the user data never touch the real ones), the
// application object, the images and the resources folder of the
// repository. The application stays to the end of the process: deleting it
// strands objects of Qt's offscreen platform.
#ifndef APP_EDITOR_TESTS_EDITORPROCESS_H
#define APP_EDITOR_TESTS_EDITORPROCESS_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdlib>

#include "TavrinApplication.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "ZQImages.h"
#include "zqtest/PrivateHome.h"

namespace editortest {

inline TAVRIN::TavrinApplication* startEditorProcess(const QString& homeFolder, const char* programName)
{
    zqtest::usePrivateHome(homeFolder);
    static int argc = 1;
    static QByteArray name;
    name = programName;
    static char* argv[] = {name.data(), nullptr};
    TAVRIN::TavrinApplication* application = new TAVRIN::TavrinApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Jolvar"));
    QCoreApplication::setApplicationName(QStringLiteral("ZQ Editor"));
    zqInitImages();
    TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
    return application;
}

} // namespace editortest

#endif
