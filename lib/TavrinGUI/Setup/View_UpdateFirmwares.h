// Full-screen progress of a firmware update from USB storage: the console's
// own program with its sub-CPUs "PNFDC" and "PIC" in the upper row, the
// Dante card in the lower row with its Update and Cancel buttons, and the
// alert at the end of the update.
#ifndef TAVRINGUI_SETUP_VIEW_UPDATEFIRMWARES_H
#define TAVRINGUI_SETUP_VIEW_UPDATEFIRMWARES_H

#include <QPointer>
#include <QPropertyAnimation>
#include <QString>

#include <vector>

#include "TavrinGUI/TavrinView.h"

namespace UIWidgets {
class PAButton;
class PALabel;
class PASlider2;
class PAWidget;
}  // namespace UIWidgets

class ISlotSetupUiInfo_HL12R;

namespace TAVRIN {

class View_UpdateFirmwares : public TavrinView {
    Q_OBJECT
public:
    enum FirmwareKind : unsigned int { KIND_MAIN = 0, KIND_PNFDC = 1, KIND_PIC = 2, KIND_CARD = 3 };
    Q_ENUM(FirmwareKind)
    enum NoticeType : unsigned int { NOTICE_PROGRESS = 0, NOTICE_STATUS = 1, NOTICE_ENABLE = 2, NOTICE_ERROR = 3 };
    Q_ENUM(NoticeType)
    // What the view shows of a row.
    enum : unsigned int {
        STATE_NONE = 0,
        STATE_WAIT_READY = 1,
        STATE_READY = 2,
        STATE_UPDATING = 3,
        STATE_FINISHED = 4,
        STATE_ABORTED = 5,
        STATE_FAILED_RETRY = 6,
        STATE_FAILED = 7
    };
    static constexpr int kSlideMs = 200;
    static constexpr int kBelowScreen = 480;
    static constexpr int kFileNameWidth = 325;

    View_UpdateFirmwares(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_UpdateFirmwares() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override;
    unsigned int setDefaultFocus() override;
    bool isBookmarkable() const override { return false; }
    bool isClosable() override { return false; }

    static bool isUpdatable(unsigned int kind);
    static float calcProgress(unsigned int numerator, unsigned int denominator);
    static QString percentText(float fraction);
    // The sub-CPU group's state from the "PNFDC" and "PIC" statuses.
    static unsigned int subCpuState(unsigned int pnfdc, unsigned int pic);

    unsigned int getUpdateInfomations();
    unsigned int decideStatusSlot();
    unsigned int decideStatusMainSubPic();
    unsigned int setConditions();
    unsigned int setConditionsSlot();
    unsigned int setConditionsMainSubPic();
    unsigned int updateSlotMessage(bool locked);
    unsigned int doAlert();
    float calcProgressSubPIC() const;
    float calcProgressSlot() const;
    bool isHL12RLock() const;

    unsigned int setTitleLabel(UIWidgets::PALabel* label, const QString& text);
    unsigned int setEnabledWidget(UIWidgets::PAWidget* widget, bool enable);
    unsigned int setVisibledWidget(UIWidgets::PAWidget* widget, bool visible);
    unsigned int setEnabledWidgets(const std::vector<UIWidgets::PAWidget*>& group, bool enable);
    unsigned int setVisibledWidgets(const std::vector<UIWidgets::PAWidget*>& group, bool visible);
    unsigned int setProgress(UIWidgets::PASlider2* bar, float fraction);

    unsigned int slotState() const { return m_slotState; }
    unsigned int subCpuViewState() const { return m_subState; }
    int subCpuMask() const { return m_subMask; }
    bool mainUpdatable() const { return m_mainUpdatable; }
    bool cardLocked() const { return m_locked; }
    const QString& fileName() const { return m_fileName; }
    UIWidgets::PAWidget* widget(const char* name) const;
    const QPropertyAnimation& slideAnimation() const { return m_slide; }

public slots:
    void onCancel(UIWidgets::PAButton* button);
    void onCancel() { onCancel(nullptr); }
    void onDone(UIWidgets::PAButton* button);
    void onDone() { onDone(nullptr); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int valueFromSlot(unsigned int target, unsigned int data) const;
    unsigned int notificationFromSlot(const QMap<QString, QVariant>& info);
    unsigned int execNoticeProgress(unsigned int kind);
    unsigned int execNoticeStatus(unsigned int kind);
    unsigned int execNoticeEnable(unsigned int kind, const QVariant& type);
    unsigned int execNoticeError(const QVariant& reason);
    unsigned int alert(const QString& message, bool buttonless);

    QPointer<UIWidgets::PAWidget> m_base;
    QPointer<UIWidgets::PALabel> m_labelMainSub;
    QPointer<UIWidgets::PALabel> m_labelUpdatingSub;
    QPointer<UIWidgets::PASlider2> m_barSub;
    QPointer<UIWidgets::PALabel> m_labelMessageSlot;
    QPointer<UIWidgets::PALabel> m_labelCardSlot;
    QPointer<UIWidgets::PALabel> m_labelUpdatingSlot;
    QPointer<UIWidgets::PASlider2> m_barSlot;
    QPointer<UIWidgets::PAButton> m_cancel;
    QPointer<UIWidgets::PAButton> m_update;
    ISlotSetupUiInfo_HL12R* m_slotInfo;
    bool m_mainUpdatable;
    bool m_locked;
    int m_subMask;
    unsigned int m_subState;
    unsigned int m_pnfdcNumerator, m_pnfdcDenominator;
    unsigned int m_picNumerator, m_picDenominator;
    unsigned int m_slotState;
    unsigned int m_slotNumerator, m_slotDenominator;
    QString m_fileName;
    // An end alert was raised and no update has begun since.
    bool m_endAlerted;
    QPropertyAnimation m_slide;
    std::vector<UIWidgets::PAWidget*> m_subGroup;
    std::vector<UIWidgets::PAWidget*> m_slotGroup;
};

}  // namespace TAVRIN

#endif
