// Stand-ins for widgets of the channel-strip, module-thumbnail and mute
// group families that this build does not have yet. Each keeps the place,
// size and parameter binding of the widget it stands for and draws a plain
// labelled plate; the real widget replaces it when its family lands.
#ifndef TAVRINGUI_MAIN_STANDINWIDGETS_H
#define TAVRINGUI_MAIN_STANDINWIDGETS_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSize>
#include <QVariant>
#include <QVector>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

class QPainter;

namespace TAVRIN {

// The channel name plate: a button showing the channel's name and number.
class StandIn_ChNamePlate : public UIWidgets::PAButton {
    Q_OBJECT
public:
    StandIn_ChNamePlate(QWidget* parent, const TavrinChInfo& channel, unsigned int type, unsigned int roundedCorners);

    // The widget factory's maker of name plates, installed while no real
    // plate has been registered.
    static void install();
    static UIWidgets::PAWidget* create(QWidget* parent, const TavrinChInfo& channel, unsigned int type,
                                       unsigned int roundedCorners, unsigned int backgroundType, bool flag,
                                       const char* imagePrefix, int fontId);

    unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& ChInfo() const { return m_channel; }
    unsigned int setRoundedCorner(unsigned int corners);
    unsigned int roundedCorner() const { return m_corners; }
    unsigned int setLRBundleMode(bool on);
    bool lrBundleMode() const { return m_bundle; }
    unsigned int refreshCache();

protected:
    // Tables make plates opaque: the corners of the face are filled first.
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_channel;
    unsigned int m_corners;
    bool m_bundle;
};

// The channel ON button: binds itself to the channel's ON parameter.
class StandIn_FaderOnButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    StandIn_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& channel,
                          const QVector<UIWidgets::PaintStateInfo>& states, int behavior, int scrollWaitTime);
    unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& ChInfo() const { return m_channel; }
    int behavior() const { return m_behavior; }

private:
    TavrinChInfo m_channel;
    int m_behavior;
    QList<QByteArray> m_colours;
};

// One mute group: "INPUT", "FX" or the group's name (slot 1).
class StandIn_MuteGroupButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    StandIn_MuteGroupButton(UIWidgets::PAWidget* parent, unsigned int groupId, int type, unsigned int roundedCorners,
                            bool background, const char* imagePrefix, int fontId);
    unsigned int groupID() const { return m_groupId; }
    unsigned int roundedCorner() const { return m_corners; }
    unsigned int refreshCache();
    // Resolves its own "#SEL_GRP" and leaves the rest to the view.
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;

private:
    unsigned int m_groupId;
    unsigned int m_corners;
};

// A module thumbnail of the channel view and the channel bars.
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

// The column of module thumbnails of one channel (navigation bar, type 1,
// or the selected-channel overview's bar, type 3).
class StandIn_ChBar : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    StandIn_ChBar(QWidget* parent, const TavrinChInfo& channel, int type);

    const TavrinChInfo& ChInfo() const { return m_channel; }
    int barType() const { return m_type; }
    int actualHeight() const { return m_actualHeight; }
    unsigned int setScrollDisabled(bool disabled);
    bool isScrollDisabled() const { return m_scrollDisabled; }
    unsigned int setOffsetValue(int offset, bool animated);
    int offsetValue() const { return m_offset; }
    unsigned int refreshThumbnailCache();
    unsigned int updateThumbsStatusWithoutFader();
    unsigned int updateFocusForSelChView();
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    unsigned int clearThumbnailFrame();
    const QList<StandIn_ModuleThumb*>& thumbnails() const { return m_thumbs; }

signals:
    void offsetChanged();

private slots:
    void pressedThumbnail(UIWidgets::PAButton* button);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutThumbnails();

    TavrinChInfo m_channel;
    int m_type;
    int m_offset;
    int m_actualHeight;
    bool m_scrollDisabled;
    bool m_selected;
    QList<StandIn_ModuleThumb*> m_thumbs;
};

// The thumbnail kind of module value v of the channel view's table.
const StandIn_ModuleThumb::Kind& standInThumbKind(unsigned int chViewType);

}  // namespace TAVRIN

#endif
