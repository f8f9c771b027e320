// The data of a preset dragged out of the editor: one local file URL.
#ifndef APP_EDITOR_TAVRINEDITORMIMEDATA_H
#define APP_EDITOR_TAVRINEDITORMIMEDATA_H

#include <QMimeData>
#include <QString>

namespace TAVRIN {

class TavrinEditorMimeData : public QMimeData {
    Q_OBJECT
public:
    TavrinEditorMimeData() {}
    ~TavrinEditorMimeData() override {}
    // Copies filePath as fileName into folder (a fresh one per drag, so no
    // older file of that name is offered) and offers that copy. 0, or
    // 0x80000000 when the copy fails (nothing is offered then).
    unsigned int setDragFileData(const QString& filePath, const QString& fileName, const QString& folder);
};

} // namespace TAVRIN

#endif
