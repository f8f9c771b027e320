// The routing of an input-side channel at a glance: stereo and mono feeds,
// the eight DCA assignments and the mute groups as lit digits and, in the
// tall form, the recall-safe and mute-safe state.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBASSIGN_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBASSIGN_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbAssign : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int {
        INDEX_DCA_FIRST = 1,
        INDEX_MUTE_FIRST = 11,
        INDEX_MUTE_SAFE = 15,
        INDEX_RECALL_SAFE = 16,
        INDEX_RECALL_TARGET = 17,
        INDEX_STEREO = 18,
        INDEX_MONO = 19
    };

    Widget_ModuleThumbAssign(QWidget* parent, bool withSafe);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int paintBody(QPainter& painter) const override;
    bool withSafe() const { return m_withSafe; }
    // The channel's node in the safe tables, empty for a channel without one.
    static QString targetNode(const TavrinChInfo& chInfo);
    // Whether mute digit 1 .. 6 is lit.
    bool isMuteDigitLit(int digit) const;
    // The image the recall-safe row shows.
    QString recallSafeImage() const;
    // The recall-safe picture: off, on for some parts, on for all.
    static QString recallSafeImageFor(bool safeOn, bool partial);

private:
    static QString spellTargetNode(const TavrinChInfo& chInfo);

    bool m_withSafe;
};

}  // namespace TAVRIN

#endif
