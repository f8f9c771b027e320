// The plate-shaped button of one mute group: "MUTE1" to "MUTE6" or "Mute
// Safe" above the group's name, on a background that follows the button's
// state. The small plate (type 0) is a two-state switch of the channel's
// assignment; the large one (type 1) only shows the group. The look is
// painted once into a picture and again only after something changed it.
#ifndef TAVRINGUI_MAIN_WIDGET_MUTEGROUPBUTTON_H
#define TAVRINGUI_MAIN_WIDGET_MUTEGROUPBUTTON_H

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>

#include "UI/GUIWidget/ImageNamePool.h"
#include "UI/GUIWidget/PAButton.h"

class QPixmap;

namespace TAVRIN {

class Widget_MuteGroupButton : public UIWidgets::PAButton {
    Q_OBJECT
public:
    enum Type : uint32_t { TypeSmall = 0, TypeLarge = 1, TypeNum = 2 };
    enum BackgroundType : uint32_t { BackgroundMain = 0, BackgroundPopup = 1 };
    // Columns of a profile row; the two unnamed ones carry nothing here.
    enum Profile : unsigned int {
        P_WIDTH = 0,
        P_HEIGHT,
        P_MARGIN,
        P_CATEGORY_TOP,
        P_UNUSED_4,
        P_UNUSED_5,
        P_NAME_TOP,
        P_CATEGORY_FONT,
        P_CATEGORY_HEIGHT,
        P_NAME_FONT,
        P_NAME_HEIGHT,
        P_NUM
    };
    enum : unsigned int { PRM_STATE = 0, PRM_NAME = 1, GROUP_MUTE_SAFE = 6, GROUP_NUM = 7 };

    static const int32_t profiles[TypeNum][P_NUM];
    static const char* const kCategories[GROUP_NUM];
    static const char* const kNameAddress;

    // The font id is not used: every text has its profile's font.
    Widget_MuteGroupButton(UIWidgets::PAWidget* parent, unsigned int groupId, Type type, unsigned int roundedCorner,
                           BackgroundType background, const char* imagePrefix, int fontId);
    ~Widget_MuteGroupButton() override;

    static ButtonType getButtonType(Type type) { return type == TypeSmall ? Toggle : Push; }

    unsigned int groupID() const { return m_GroupId; }
    unsigned int setGroupID(unsigned int id);
    Type type() const { return m_Type; }
    unsigned int setRoundedCorner(unsigned int bits);
    unsigned int roundedCorner() const { return m_RoundedCorner; }
    unsigned int setSelected(bool selected);
    bool isSelected() const { return m_Selected; }
    unsigned int refreshCache();
    unsigned int refresh();
    bool isCacheDirty() const { return m_CacheDirty; }
    bool hasCache() const { return m_Cache != nullptr; }
    int lastState() const { return m_LastState; }
    unsigned int setSize();

    QString getName() const;
    QColor getTextColor() const;
    const char* getImageName(const QString& name) { return m_ImageNames.get(name); }
    // The name as drawn and its alignment (shortened names go left).
    QString nameText(unsigned int* alignment) const;
    QString frameImage() const;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    void pressedEvent(unsigned bits) override;
    void releasedEvent(unsigned bits) override;
    void cancelledEvent() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const int32_t* profile() const { return profiles[m_Type]; }
    int shownState() const;
    void paintContents(QPainter& painter) const;
    void drawBackgroud(QPainter& painter) const;
    unsigned int drawCategory(QPainter& painter) const;
    void drawName(QPainter& painter) const;
    void drawFrame(QPainter& painter) const;

    unsigned int m_GroupId;
    Type m_Type;
    std::unique_ptr<QPixmap> m_Cache;
    bool m_CacheDirty;
    unsigned int m_RoundedCorner;
    BackgroundType m_BackgroundType;
    bool m_Selected;
    QString m_ImagePrefix;
    // What the last paint drew; a record only.
    mutable int m_LastState;
    UIWidgets::ImageNamePool m_ImageNames;
};

}  // namespace TAVRIN

#endif
