// A plain plate: one background drawn from a paint state.
#ifndef UI_GUIWIDGET_PABASE_H
#define UI_GUIWIDGET_PABASE_H

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace UIWidgets {

class PABase : public PAWidget {
    Q_OBJECT
public:
    explicit PABase(QWidget* parent);
    unsigned addState(const JVariant& value, PaintStateInfo::ImageType type, const char* background);
    const PaintState& state() const { return m_State; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintState m_State;
};

} // namespace UIWidgets

#endif
