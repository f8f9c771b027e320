// The name plate of the editor's own surface: background, colour bar,
// icon, the channel's short number and (on the wide form) its name, read
// from the channel's label parameters. A button: the strip selects its
// channel on release, the sends-on-fader list binds it to the target bus.
#ifndef APP_EDITOR_WIDGET_EDITORCHNAMEPLATE_H
#define APP_EDITOR_WIDGET_EDITORCHNAMEPLATE_H

#include <cstdint>

#include <QPixmap>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

class Widget_EditorChNamePlate : public UIWidgets::PAButton {
    Q_OBJECT
public:
    // 0 the strip's plate, 1 a row of the sends-on-fader list, 2 a form
    // without a profile.
    enum Type : int32_t { TypeChStrip = 0, TypeSendsOnFader = 1, TypeNone = 2, TypeNum = 3 };

    struct Profile {
        int32_t width;
        int32_t height;
        int32_t iconX;
        int32_t iconY;
        int32_t colorX;
        int32_t colorY;
        int32_t numberX;
        int32_t numberY;
        int32_t numberWidth;
        int32_t numberHeight;
        int32_t numberFont;
        int32_t nameX;
        int32_t nameY;
        int32_t nameWidth;
        int32_t nameHeight;
        int32_t nameFont;
        const char* iconPrefix;
        const char* colorPrefix;
    };
    static const Profile m_profiles[TypeNum];

    Widget_EditorChNamePlate(QWidget* parent, const TavrinChInfo& channel, Type form, int scrollWaitTime);
    ~Widget_EditorChNamePlate() override;

    static ButtonType getButtonType(Type form) { return form == TypeSendsOnFader ? Toggle : Push; }
    // The stem of an icon value's images; null when the value has none.
    static const char* iconStem(const QString& icon);

    unsigned setButtonType(ButtonType type) override;
    unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& chInfo() const { return m_channel; }
    Type form() const { return m_form; }
    unsigned int attachModel();
    unsigned int refreshCache();
    bool isCacheDirty() const { return m_cacheDirty; }
    JVariant getIcon() const;
    JVariant getColor() const;
    JVariant getChName() const;
    QColor getTextColor() const;
    unsigned int getTextAlignment() const;
    // The short number text as drawn (before shortening).
    QString chIdText() const;
    // The colour and icon images drawn now; empty when none is drawn.
    QString colorImagePath() const;
    QString iconImagePath() const;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    void pressedEvent(unsigned bits) override;
    void releasedEvent(unsigned bits) override;
    void cancelledEvent() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintContents(QPainter& painter);
    void drawBackgroud(QPainter& painter);
    void drawColorBar(QPainter& painter);
    void drawIcon(QPainter& painter);
    void drawChId(QPainter& painter);
    void drawChName(QPainter& painter);
    JVariant boundValue(unsigned index) const;
    int shownState() const;

    TavrinChInfo m_channel;
    Type m_form;
    QPixmap* m_cache;
    bool m_cacheDirty;
};

} // namespace TAVRIN

#endif
