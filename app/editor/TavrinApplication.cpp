/*
 * Finds the project file the program was started with and checks it before the editor runs. The
 * constructor takes the path from the command line, and event() takes it from the desktop's
 * FileOpen event; both leave it in the same member. isEnableExecute() judges whatever path is
 * there at that moment, and fileOpen tells listeners about one that arrives by event.
 */
#include "TavrinApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QTextCodec>

#include <cstring>
#include <vector>

namespace TAVRIN {

TavrinApplication::TavrinApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // QApplication has already removed the arguments it knows from argc and argv, so the parser
    // sees the rest.
    m_ProjectFilePath.clear();
    (void)parseArguments(argc, argv);
}

bool TavrinApplication::parseArguments(int argc, char** argv)
{
    if (argc < 2 || argv == nullptr) {
        return true;
    }
    // Options a desktop may add when it launches the program: each takes
    // one value, and neither names a file.
    static const char* const kSkipped[] = {"-NSDocumentRevisionsDebugMode", "-ApplePersistenceIgnoreState"};
    std::vector<int> kept;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromUtf8(argv[i]);
        bool skip = false;
        for (const char* name : kSkipped) {
            skip = skip || arg == QLatin1String(name);
        }
        if (skip) {
            // Steps over the option's value as well. With "-ApplePersistenceIgnoreState YES
            // show.zqf" the indexes 1 and 2 are passed over and only 3 is kept.
            ++i;
        } else {
            kept.push_back(i);
        }
    }
    if (kept.empty()) {
        return true;
    }
    QTextCodec* codec = QTextCodec::codecForLocale();
    if (codec == nullptr) {
        return true;
    }
    // Only the first kept argument counts. It is decoded with the locale's codec, while the option
    // names above are compared as UTF-8.
    const QString path = codec->toUnicode(argv[kept.front()]);
    // A relative path names a file of the folder the user started from;
    // resolve it before the current folder moves to the program's.
    m_ProjectFilePath = QFileInfo(path).isRelative() ? QFileInfo(path).absoluteFilePath() : path;
    QDir::setCurrent(QFileInfo(codec->toUnicode(argv[0])).absolutePath());
    return true;
}

bool TavrinApplication::isAcceptableProjectFile(const QString& path)
{
    const QFileInfo info(path);
    // The suffix is compared in lower case, so SHOW.ZQF passes; a folder named show.zqf does not,
    // because of isFile().
    return info.suffix().toLower() == QLatin1String("zqf") && info.exists() && info.isFile();
}

bool TavrinApplication::isEnableExecute()
{
    // Lets a FileOpen event that is already waiting reach event() first, so that its path is
    // checked here too. An empty path means a start without a project and is accepted.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (m_ProjectFilePath.isEmpty() || isAcceptableProjectFile(m_ProjectFilePath)) {
        return true;
    }
    QMessageBox box(QMessageBox::Critical, applicationName(), QObject::tr("Unsupported File!"), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::NoButton);
    (void)box.exec();
    return false;
}

bool TavrinApplication::event(QEvent* event)
{
    if (event == nullptr || event->type() != QEvent::FileOpen) {
        return QApplication::event(event);
    }
    QFileOpenEvent* open = static_cast<QFileOpenEvent*>(event);
    // The path is stored before its suffix is tested, so a start check that follows can still
    // refuse a wrong file, and a slot of fileOpen can already read it from getProjectFilePath().
    m_ProjectFilePath = open->file();
    if (QFileInfo(m_ProjectFilePath).suffix().toLower() == QLatin1String("zqf")) {
        emit fileOpen(m_ProjectFilePath);
    } else {
        event->ignore();
    }
    return true;
}

} // namespace TAVRIN
