// The whole screen while the console is locked. Opening it locks the
// console; a touch held until the ring has grown unlocks it, at once when the
// logged-in account has no password, else through the password pop-up.
#ifndef TAVRINGUI_SETTING_VIEW_LOCK_H
#define TAVRINGUI_SETTING_VIEW_LOCK_H

#include <QTimeLine>

#include "TavrinGUI/View_AbstractService.h"

namespace TAVRIN {

class View_Lock : public View_AbstractService {
    Q_OBJECT
public:
    static constexpr int kHoldMs = 1000;
    static constexpr int kHoldWithPasswordMs = 500;

    View_Lock(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_Lock() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int setDefaultFocus() override;
    // Only an unlock ends the lock: the close-pop-up key leaves it.
    bool isClosable() override { return false; }

    unsigned int getCurUserIndex() const;
    bool hasCurUserPassword() const;
    QTimeLine& timeLine() { return m_timeLine; }

public slots:
    void unlocked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimeLine m_timeLine;
};

}  // namespace TAVRIN

#endif
