// The base of every module thumbnail: a push button showing a live summary
// of one processing module of one channel, which opens the module's page
// when pressed while selected. It keeps the channel, the selection with its
// pulsing frame, an optional picture of background and body, meter-only
// repaints and the rounded corners; a subclass draws its body and binds its
// parameters. The paint hooks are const: painting never re-binds, enables
// or retitles anything, which belongs to the model's change notices.
#ifndef TAVRINGUI_COMMON_WIDGET_ABSTRACTMODULETHUMB_H
#define TAVRINGUI_COMMON_WIDGET_ABSTRACTMODULETHUMB_H

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

class QPixmap;
class QRegion;
class QTimeLine;

namespace TAVRIN {

class Widget_AbstractModuleThumb : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum THUMBNAIL_TYPE : unsigned int {
        THUMBNAIL_CH_BAR = 0,   // the overview's channel bars and every creator that names no type
        THUMBNAIL_CH_VIEW = 1,  // the channel view draws the frames itself
        THUMBNAIL_SEL_CH = 2    // the selected-channel page
    };
    enum CornerBit : unsigned int {
        CORNER_TOP_LEFT = 1,
        CORNER_TOP_RIGHT = 2,
        CORNER_BOTTOM_LEFT = 4,
        CORNER_BOTTOM_RIGHT = 8
    };

    static const char* const kFrameFocus;
    static const char* const kFrameSelected;
    static constexpr int kBlinkMs = 2000;
    static constexpr int kBlinkUpdateMs = 100;

    Widget_AbstractModuleThumb(QWidget* parent, unsigned int additionalTag);
    ~Widget_AbstractModuleThumb() override;

    virtual unsigned int setChInfo(const TavrinChInfo& chInfo);
    virtual unsigned int refreshCache();
    virtual unsigned int refreshConditions() { return 0; }
    // Whether the thumbnail refreshes its conditions itself each time it is
    // shown: a refresh while it is hidden can then wait for that.
    virtual bool refreshesConditionsWhenShown() const { return false; }
    // Its conditions refreshed now, or when it is next shown if it does so
    // itself then.
    unsigned int refreshConditionsWhenSeen()
    {
        return isVisible() || !refreshesConditionsWhenShown() ? refreshConditions() : 0;
    }
    virtual bool canFocus() const { return false; }
    virtual void setFocus();
    virtual bool hasFocus() const;
    virtual unsigned int clearFocusWithChildren();
    virtual unsigned int setOpenViewOption(const QMap<QString, QVariant>& options);
    virtual bool isExactMatchMeter(const QRegion&) const { return false; }
    virtual unsigned int updateMeter() { return 0; }
    virtual unsigned int openView();
    virtual unsigned int paintMeter(QPainter&) const { return 0; }
    virtual unsigned int paintBody(QPainter&) const { return 0; }
    virtual unsigned int paintThumbnailFrame(QPainter& painter) const;

    unsigned int setThumbnailType(THUMBNAIL_TYPE type);
    THUMBNAIL_TYPE thumbnailType() const { return m_ThumbnailType; }
    bool isChViewMode() const { return m_ThumbnailType == THUMBNAIL_CH_VIEW; }
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_Selected; }
    unsigned int setEnableBlink(bool enable);
    bool isBlinkEnabled() const { return m_EnableBlink; }
    unsigned int blinkFrame(bool on);
    bool isBlinking() const;
    double frameOpacity() const;
    const QTimeLine& blinkTimeLine() const { return blinkLine(); }
    unsigned int setRoundedCorner(unsigned int bits);
    unsigned int roundedCorner() const { return m_RoundedCorner; }
    unsigned int setEnableCache(bool enable);
    bool hasCache() const { return m_Cache != nullptr; }
    bool isCacheDirty() const { return m_CacheDirty; }
    // The cached picture at the thumbnail's size, null while the cache is
    // off.
    const QPixmap* cache() const;
    unsigned int setOpenViewName(const QString& name);
    const QString& openViewName() const { return m_OpenViewName; }
    const QMap<QString, QVariant>& openViewOption() const { return m_OpenViewOption; }
    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    unsigned int additionalTag() const { return m_AdditionalTag; }
    unsigned int setAdditionalTag(unsigned int tag);
    // A full refresh of what the thumbnail shows. The widget stays shown:
    // hiding it would move the panel's focus away from a focused thumbnail.
    unsigned int substituteUpdate();
    unsigned int paintChViewThumbnailFrame(QPainter& painter);

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

signals:
    void paintBackground(TAVRIN::Widget_AbstractModuleThumb& widget, QPainter& painter);
    void paintFocusFrameEvent(TAVRIN::Widget_AbstractModuleThumb& widget, QPainter& painter);
    void paintSelectFrameEvent(TAVRIN::Widget_AbstractModuleThumb& widget, QPainter& painter);
    void refreshFocus(uint8_t factor);

public slots:
    void updateBlink();

protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    unsigned int allocateCache();

    TavrinChInfo m_ChInfo;
    std::unique_ptr<QPixmap> m_Cache;
    mutable bool m_CacheDirty;
    THUMBNAIL_TYPE m_ThumbnailType;
    unsigned int m_AdditionalTag;
    bool m_Selected;
    // Made when first asked for: few of a page's thumbnails ever blink.
    QTimeLine& blinkLine() const;
    mutable QTimeLine* m_BlinkTimeLine;
    QString m_OpenViewName;
    QMap<QString, QVariant> m_OpenViewOption;
    unsigned int m_RoundedCorner;
    bool m_EnableBlink;
};

}  // namespace TAVRIN

#endif
