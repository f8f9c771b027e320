// The stand-in of the channel view's module thumbnails until the
// thumbnail family lands: it keeps the place, size and the page it opens
// of the thumbnail it stands for and draws a plain labelled plate.
#ifndef TAVRINGUI_MAIN_STANDINWIDGETS_H
#define TAVRINGUI_MAIN_STANDINWIDGETS_H

#include <QMap>
#include <QVariant>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

class QPainter;

namespace TAVRIN {

// A module thumbnail of the channel view.
class StandIn_ModuleThumb : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum THUMBNAIL_TYPE : unsigned int { THUMBNAIL_SUB = 0, THUMBNAIL_MAIN = 1 };
    // What the thumbnail of one module shows and opens.
    struct Kind {
        const char* name;
        unsigned int moduleType;
        int width;
        int height;
        const char* view;
        int fxKind;  // -1: none
    };

    StandIn_ModuleThumb(QWidget* parent, const Kind& kind, const QString& title);

    virtual unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& ChInfo() const { return m_channel; }
    virtual unsigned int refreshConditions() { return 0; }
    virtual unsigned int refreshCache();
    virtual bool canFocus() const { return false; }
    virtual void setFocus() { QWidget::setFocus(); }
    virtual bool hasFocus() const { return QWidget::hasFocus(); }
    virtual unsigned int openView();
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    unsigned int setThumbnailType(THUMBNAIL_TYPE type);
    THUMBNAIL_TYPE thumbnailType() const { return m_type; }
    unsigned int setRoundedCorner(unsigned int corners);
    unsigned int roundedCorner() const { return m_corners; }
    unsigned int moduleType() const { return m_kind.moduleType; }
    const QString& openViewName() const { return m_view; }
    const QMap<QString, QVariant>& openViewOption() const { return m_options; }

signals:
    void paintBackground(TAVRIN::StandIn_ModuleThumb& widget, QPainter& painter);
    void paintFocusFrameEvent(TAVRIN::StandIn_ModuleThumb& widget, QPainter& painter);
    void paintSelectFrameEvent(TAVRIN::StandIn_ModuleThumb& widget, QPainter& painter);
    void refreshFocus(uint8_t factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QString m_title;
    QString m_view;
    QMap<QString, QVariant> m_options;
    TavrinChInfo m_channel;
    THUMBNAIL_TYPE m_type;
    unsigned int m_corners;
    bool m_selected;
};

// The thumbnail kind of module value v of the channel view's table.
const StandIn_ModuleThumb::Kind& standInThumbKind(unsigned int chViewType);

}  // namespace TAVRIN

#endif
