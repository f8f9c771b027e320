// The about page: program and Dante card versions (with the boot, kernel,
// sheet and sub-CPU versions in debug mode), the licence texts on a long
// page painted line by line, and the hidden two-corner hold that switches
// the debug state.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGABOUT_H
#define TAVRINGUI_SETUP_VIEW_SETTINGABOUT_H

#include <QPointer>

#include <cstdint>

#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PAWidget.h"

class QMouseEvent;
class QPainter;
class QTouchEvent;

namespace UIWidgets {
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingAbout : public View_AbstractSetting {
    Q_OBJECT
public:
    enum VIEW_ABOUT_KIND : unsigned int { KIND_VERSION = 0, KIND_LICENSE = 1 };
    enum : unsigned int {
        TAG_VERSION_BUTTON = 100,
        TAG_LICENSE_BUTTON = 101,
        TAG_VERSION_BASE = 102,
        TAG_LICENSE_BASE = 103,
        TAG_SCROLL_AREA = 105,
        TAG_SCROLL_BAR = 106,
        TAG_SYSTEM = 107,
        TAG_DANTE = 108,
        TAG_MODE_LEFT = 109,
        TAG_MODE_RIGHT = 110
    };
    static constexpr int kHoldMs = 2000;
    static constexpr int kLicenseHeight = 26890;
    static constexpr unsigned int kAdministrator = 0;

    View_SettingAbout(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingAbout() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;

    unsigned int setOpenOption(const QMap<QString, QVariant>& options);
    unsigned int getViewKind() const;
    unsigned int showView(unsigned int kind);
    bool isDebugMode() const;
    unsigned int setDebugMode(bool on);
    QString getDanteVersion() const;

    // Draws one licence text from `at`; 1 when the rest of the page lies
    // below the viewport, 0 at its end, 0x80000000 for a null text.
    static unsigned int drawLicense(QPainter& painter, int top, int viewportHeight, const char* text, QPoint at,
                                    int width, QRect& used);

    UIWidgets::PAWidget* shownTab() const { return m_current; }
    UIWidgets::PAWidget* licenseContent() const { return m_licenseContent; }
    UIWidgets::PAScrollArea* licenseScrollArea() const { return m_scrollArea; }
    bool debugFlag() const { return m_debug; }
    unsigned int pressedMask() const { return m_pressed; }
    int holdTimerId() const { return m_holdTimer; }

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void versionModeBtnMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void versionModeBtnTouchEvent(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& returnConsumed);
    void paintLicenseContent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void showVersionView();
    void showLicenseView();
    void pressCorner(const UIWidgets::PAWidget& widget, bool down);
    // The hold ended: the administrator switches the debug state, anyone
    // else changes nothing. Both are logged with the account.
    void holdDone();

    QPointer<UIWidgets::PAWidget> m_versionBase;
    QPointer<UIWidgets::PAWidget> m_licenseBase;
    QPointer<UIWidgets::PAWidget> m_current;
    QPointer<UIWidgets::PAScrollArea> m_scrollArea;
    QPointer<UIWidgets::PAWidget> m_scrollBar;
    QPointer<UIWidgets::PAWidget> m_licenseContent;
    bool m_debug;
    uint8_t m_pressed;
    int m_holdTimer;
};

}  // namespace TAVRIN

#endif
