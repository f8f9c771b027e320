// The master strip at the right of the strip area: the bank's stereo
// inputs, effect returns and stereo bus (or the sends-on-fader target), a
// cue-clear button and the meter scale.
#ifndef APP_EDITOR_VIEW_EDITORMASTERSTRIP_H
#define APP_EDITOR_VIEW_EDITORMASTERSTRIP_H

#include <QRect>

#include "View_EditorAbstractChStrip.h"

namespace UIWidgets {
class PABase;
class PAButton;
}

namespace TAVRIN {

class View_EditorMasterStrip : public View_EditorAbstractChStrip {
    Q_OBJECT
public:
    static const int kPlaces = 5;
    static const int kBaseHeight = 220;
    static const int kWidth = 312;
    // The levels the scale marks, in dB below full scale.
    static const unsigned int kScaleMarks[5];

    View_EditorMasterStrip(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    uint32_t setChStrips() override;
    unsigned int getSendsOnFaderTarget() const;
    static void drawScale(QPainter& painter, unsigned int level);

    UIWidgets::PAButton* cueClearButton() const { return m_cueClear; }
    UIWidgets::PABase* meterScale() const { return m_meterScale; }

public slots:
    void releasedCueClearButton(UIWidgets::PAButton* button);
    void paintMeterScaleEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UIWidgets::PAButton* m_cueClear;
    UIWidgets::PABase* m_meterScale;
    QRect m_cueClearGeometry;
    QRect m_meterScaleGeometry;
};

} // namespace TAVRIN

#endif
