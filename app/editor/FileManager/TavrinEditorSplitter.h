// The splitter between the computer side and the bank side of the manager
// window's tabs, with a drawn grip on its handle.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORSPLITTER_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORSPLITTER_H

#include <QLine>
#include <QSplitter>
#include <QSplitterHandle>
#include <QVector>

class TavrinEditorSplitterHandle : public QSplitterHandle {
public:
    TavrinEditorSplitterHandle(Qt::Orientation orientation, QSplitter* parent);
    // The grip's strokes around centre: three 18-pixel lines on a
    // horizontal splitter, none on a vertical one.
    static QVector<QLine> gripLines(Qt::Orientation orientation, const QPoint& centre);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TavrinEditorSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit TavrinEditorSplitter(QWidget* parent);

protected:
    QSplitterHandle* createHandle() override;
};

#endif
