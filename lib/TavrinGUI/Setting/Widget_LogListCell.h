// One row of the log page: the record's time stamp and its message, in a
// colour that tells its kind and whether it is a debug-only record. The
// text builders are shared with the log export, so a row and a line of the
// exported file read the same.
#ifndef TAVRINGUI_SETTING_WIDGET_LOGLISTCELL_H
#define TAVRINGUI_SETTING_WIDGET_LOGLISTCELL_H

#include <QColor>
#include <QString>

#include "TavrinGUI/Scene/LogItemCacheList.h"
#include "TavrinGUI/Scene/Widget_ListCellBase.h"
#include "jlib/JVariant.h"

class QPaintEvent;

namespace TAVRIN {

class Widget_LogListCell : public Widget_ListCellBase {
    Q_OBJECT
public:
    static const int CellWidth = 718;
    static const int CellSize = 24;

    Widget_LogListCell(QWidget* parent, unsigned int index, LogItemCache* item);
    ~Widget_LogListCell() override;

    unsigned int attachLogItemCache(unsigned int index, LogItemCache* item);
    LogItemCache* getLogItemCache() const;

    // Log rows never show a selection.
    void setSelected(bool) override {}
    bool isSelected() const override { return false; }

    QColor textColor() const;
    JVariant itemCacheTimestamp() const;
    JVariant itemCacheComment() const;

    static QColor textColorOf(const LogItemCache* item);
    static QString timestamp(const LogItemCache& item, const QString& datePattern, unsigned int timeFormat);
    static QString comment(const LogItemCache& item);
    static QString getDataFormatStr(unsigned int dateFormat);

public slots:
    void paintTimestamp(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintComment(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
