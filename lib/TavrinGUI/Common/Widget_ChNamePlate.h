// The button that names one channel: category and number, user name,
// colour bar and coloured icon from the channel's label parameters, and on
// the largest plate a pan or balance slider. Painted into a cached pixmap
// that is composed again only after something changed its look.
#ifndef TAVRINGUI_COMMON_WIDGET_CHNAMEPLATE_H
#define TAVRINGUI_COMMON_WIDGET_CHNAMEPLATE_H

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/ImageNamePool.h"
#include "UI/GUIWidget/PAButton.h"

class QPixmap;

namespace TAVRIN {

class Widget_Slider;

class Widget_ChNamePlate : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum Type : uint32_t {
        TypeSmall = 0,
        TypeNormal = 1,
        TypeWithPan = 2,
        TypeExpansion = 3,
        TypeExpansionOmni = 4,
        TypeNum = 5
    };
    enum BackgroundType : uint32_t { BackgroundMain = 0, BackgroundPopup = 1 };
    // Columns of a profile row.
    enum Profile : unsigned int {
        P_WIDTH = 0,
        P_HEIGHT,
        P_BAR_X,
        P_BAR_Y,
        P_TEXT_X,
        P_CATEGORY_TOP,
        P_ICON_X,
        P_ICON_Y,
        P_NAME_TOP,
        P_CATEGORY_FONT,
        P_CATEGORY_HEIGHT,
        P_NAME_FONT,
        P_NAME_HEIGHT,
        P_NUM
    };
    // Parameter indices the plate binds (0 is the placing view's).
    enum : unsigned int { PRM_STATE = 0, PRM_CATEGORY = 1, PRM_NAME = 2, PRM_COLOR = 3, PRM_ICON = 4, PRM_RELATION = 5 };

    static const int32_t profiles[TypeNum][P_NUM];
    static const char* const pMonitorName;
    static const char* const pMonitorColor;
    static const char* const pMonitorIcon;

    Widget_ChNamePlate(QWidget* parent, const TavrinChInfo& chInfo, Type type, unsigned int roundedCorner,
                       BackgroundType background, bool withJump, const char* styleName, int scrollWaitTime);
    ~Widget_ChNamePlate() override;

    // The maker the widget factory uses for its name-plate rows; the GUI
    // root registers it.
    static UIWidgets::PAWidget* createForFactory(QWidget* parent, const TavrinChInfo& channel, unsigned int type,
                                                 unsigned int roundedCorners, unsigned int backgroundType, bool flag,
                                                 const char* styleName, int scrollWaitTime);
    static void registerFactoryCreator();

    static ButtonType getButtonType(Type type) { return type == TypeNormal ? Push : Toggle; }
    unsigned setButtonType(ButtonType type) override;
    unsigned int setSize();
    unsigned int setChInfo(const TavrinChInfo& chInfo);
    const TavrinChInfo& chInfo() const { return m_ChInfo; }
    Type plateType() const { return m_Type; }
    Widget_Slider* panWidget() const { return m_PanWidget; }
    unsigned int setPanWidget();
    unsigned int setPanEnabled(bool enabled);
    bool isPanEnable() const { return m_PanEnabled; }
    bool withJump() const { return m_WithJump; }
    bool isStereoCh() const;
    unsigned int refreshConditions();
    bool hasFocus() const;
    void setFocus();
    unsigned int refreshCache();
    bool isCacheStale() const { return m_CacheStale; }
    unsigned int setRoundedCorner(unsigned int mask);
    unsigned int roundedCorner() const { return m_RoundedCorner; }
    unsigned int setJumpMark(bool on);
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_Selected; }
    unsigned int setLRBundleMode(bool on);
    bool isLRBundleMode() const { return m_LRBundleMode; }
    const char* getImageName(const QString& name) { return m_ImageNames.get(name); }
    int lastPaintedState() const { return m_LastPaintedState; }
    // How often the cached picture was composed.
    unsigned int compositions() const { return m_Compositions; }

    virtual JVariant getColor() const;
    virtual JVariant getIcon() const;
    virtual JVariant getName() const;
    virtual unsigned int attachModel();
    virtual unsigned int createPanWidget();
    virtual unsigned int visiblePanWidget(const ModelFramework::IModelData& relation);

    // What the plate draws, as painting works it out.
    QColor getTextColor() const;
    QString categoryText() const;
    // The name as drawn and its alignment (shortened ones are left-aligned).
    QString nameText(unsigned int* alignment) const;
    QString colorBarImage() const;
    QPoint colorBarPosition() const;
    QString frameImage() const;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    void pressedEvent(unsigned bits) override;
    void releasedEvent(unsigned bits) override;
    void cancelledEvent() override;

public slots:
    void panFocusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const int32_t* profile() const { return profiles[m_Type]; }
    QString styleName() const { return QString::fromLocal8Bit(m_StyleName); }
    QString backgroundSuffix() const;
    void paintContents(QPainter& painter);
    void drawFrame(QPainter& painter, const QRect& area);

    UIWidgets::ImageNamePool m_ImageNames;
    TavrinChInfo m_ChInfo;
    Type m_Type;
    Widget_Slider* m_PanWidget;
    bool m_PanEnabled;
    unsigned int m_RoundedCorner;
    BackgroundType m_Background;
    bool m_WithJump;
    QByteArray m_StyleName;
    std::unique_ptr<QPixmap> m_Cache;
    QSize m_CacheSize;
    bool m_CacheStale;
    bool m_Selected;
    int m_LastPaintedState;
    bool m_LRBundleMode;
    std::vector<const char*> m_StateImages;
    unsigned int m_Compositions;
};

}  // namespace TAVRIN

#endif
