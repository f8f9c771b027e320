// A console channel's square icon on the slot setup page: its name, a bar
// in its colour and a +48V mark when phantom power is on at the slot input
// port feeding it. Painted into a pixmap only when a bound value changed.
#ifndef TAVRINGUI_SETTING_WIDGET_CHICON_H
#define TAVRINGUI_SETTING_WIDGET_CHICON_H

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

class QPixmap;

namespace TAVRIN {

class Widget_ChIcon : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_NAME = 0, SLOT_COLOR = 1, SLOT_48V = 2 };
    struct Profiles {
        int width;
        int height;
        int nameMargin;
        int nameTop;
        int nameFont;
        int nameHeight;
        int phantomX;
        int phantomY;
        int barX;
        int barY;
    };
    static const Profiles profiles;

    Widget_ChIcon(QWidget* parent, const TavrinChInfo& channel, int slotPortId);
    ~Widget_ChIcon() override;

    unsigned int setChInfo(const TavrinChInfo& channel);
    const TavrinChInfo& chInfo() const { return m_channel; }
    unsigned int attachModel();
    unsigned int refreshCache();
    int getSlotPortId() const { return m_slotPortId; }
    JVariant getName() const;
    JVariant getColor() const;
    QColor getTextColor() const;
    bool isContentsDirty() const { return m_contentsDirty; }
    unsigned int paints() const { return m_paints; }
    // The name as drawn and whether it had to be shortened.
    QString shownName(bool* shortened) const;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paintContents(QPainter& painter);
    void drawName(QPainter& painter);
    void drawColorBar(QPainter& painter);
    void draw48V(QPainter& painter);

    TavrinChInfo m_channel;
    int m_slotPortId;
    QPixmap* m_contents;
    bool m_contentsDirty;
    unsigned int m_paints;
};

}  // namespace TAVRIN

#endif
