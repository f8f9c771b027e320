// Every file the editor writes is either the old file or the complete new
// one: the new file is written under a name of its own beside its target,
// checked on the disk (every write, the flush to the disk, the close and
// the size) and only then renamed over the target. A full disk or any other
// failed step leaves the target as it was, or absent, and logs one line.
#ifndef APP_EDITOR_TAVRINEDITORATOMICFILE_H
#define APP_EDITOR_TAVRINEDITORATOMICFILE_H

#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QTextCodec;

namespace TAVRIN {

class TavrinEditorAtomicFile {
public:
    // "Group/key" and its value, in the order they are written.
    typedef QList<QPair<QString, QVariant>> Settings;

    // Copies the file from to to; the new file gets the given permissions.
    [[nodiscard]] static bool copyFile(const QString& from, const QString& to, QFileDevice::Permissions permissions);
    // Writes to as an ini file of QSettings that holds exactly these
    // settings in the given codec; a file that does not read back as they
    // are never replaces the old one.
    [[nodiscard]] static bool writeSettings(const QString& to, const Settings& settings, QTextCodec* codec);
};

} // namespace TAVRIN

#endif
