// One row of the recorder's title list: play state, file kind, check mark,
// name, artist and length of one entry. Touches follow the list rows' wait:
// a press counts after the scroll wait time unless the finger moved on.
#ifndef TAVRINGUI_SERVICE_WIDGET_RECORDERLISTCELL_H
#define TAVRINGUI_SERVICE_WIDGET_RECORDERLISTCELL_H

#include "TavrinGUI/Scene/Widget_ListCellBase.h"
#include "TavrinGUI/Service/RecorderItemCache.h"
#include "jlib/JVariant.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_RecorderListCell : public Widget_ListCellBase {
    Q_OBJECT
public:
    static const unsigned int kScrollWaitTime = 120;

    Widget_RecorderListCell(QWidget* parent, unsigned int index, RecorderItemCache* item);

    unsigned int attachRecorderItemCache(unsigned int index, RecorderItemCache* item);
    RecorderItemCache* getRecorderItemCache() const;
    // The entry, or the null entry.
    const RecorderItemCache& recorderItemCache() const;

    void setSelected(bool on) override;
    bool isSelected() const override;
    QColor textColor() const;

    JVariant itemCacheFileName() const;
    JVariant itemCacheArtist() const;
    bool isEnableFileName() const;
    unsigned int attachLabel(Widget_Label& label, const char* text, unsigned int fontId, const QColor& colour);
    unsigned int setSelectedLabel(Widget_Label& label, bool selected);
    // "01:02:05" for 3725 seconds.
    static QString playTimeText(uint32_t seconds);

signals:
    void toggledMarking(jsize32_t index);
    void releasedFileKind(jsize32_t index);
    void releasedPlayingMark(jsize32_t index);

public slots:
    void releasedMarking(UIWidgets::PAButton* pButton);
    void releasedFileKind(UIWidgets::PAButton* pButton);
    void releasedPlayingMark(UIWidgets::PAButton* pButton);
    void paintPlayingState(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFileType(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintMarking(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFileName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintPlayTime(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void pressedEvent() override;
    void releasedEvent(const QMouseEvent& event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshLabels(bool selected);

    bool m_selectedAtPress;
    UIWidgets::PAButton* m_marking;
    Widget_Label* m_artist;
};

}  // namespace TAVRIN

#endif
