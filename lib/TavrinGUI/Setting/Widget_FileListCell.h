// One row of the save/load page's list: the item's kind, name, comment and
// time stamp. A first tap selects the row; a tap on the selected row opens
// it; a touch that moves first scrolls the list.
#ifndef TAVRINGUI_SETTING_WIDGET_FILELISTCELL_H
#define TAVRINGUI_SETTING_WIDGET_FILELISTCELL_H

#include <QColor>
#include <QVector>

#include "TavrinGUI/Scene/ItemCacheRecords.h"
#include "TavrinGUI/Scene/Widget_ListCellBase.h"
#include "jlib/JVariant.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_FileListCell : public Widget_ListCellBase {
    Q_OBJECT
public:
    static const int CellWidth = 710;
    static const int CellSize = 46;

    Widget_FileListCell(QWidget* parent, unsigned int index, FileItemCache* item);
    ~Widget_FileListCell() override;

    unsigned int attachFileItemCache(unsigned int index, FileItemCache* item);
    FileItemCache* getFileItemCache() const;
    JVariant itemCacheName() const;
    JVariant itemCacheComment() const;
    JVariant itemCacheTimestamp() const;
    QVector<double> getTimeLineValues() const;
    unsigned int setTimeLineValues(const QVector<double>& values);
    QColor rowTextColor() const;
    // The kind's icon, selected or not; empty for other files.
    static QString iconOf(const FileItemCache* item, bool selected);

signals:
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);

public slots:
    void paintIcon(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releasedLock(UIWidgets::PAButton* button);

protected:
    void pressedEvent() override;
    void releasedEvent(const QMouseEvent& event) override;
    void selectionChanged(bool selected) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_wasSelected;
    Widget_Label* m_comment;
};

}  // namespace TAVRIN

#endif
