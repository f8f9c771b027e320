/*
 * Copies the file under its offered name and publishes the copy's URL; QFile::copy does not
 * overwrite, so an existing file of that name makes the call fail.
 */
#include "TavrinEditorMimeData.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QUrl>

namespace TAVRIN {

unsigned int TavrinEditorMimeData::setDragFileData(const QString& filePath, const QString& fileName,
                                                   const QString& folder)
{
    const QString copy = QDir(folder).filePath(fileName);
    if (!QFile::copy(filePath, copy)) {
        setUrls(QList<QUrl>());
        return 0x80000000u;
    }
    setUrls(QList<QUrl>{QUrl::fromLocalFile(copy)});
    return 0;
}

} // namespace TAVRIN
