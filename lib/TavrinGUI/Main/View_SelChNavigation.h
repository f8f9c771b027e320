// The narrow column left of the selected-channel pages: the module
// thumbnails of the selected channel, sliding in when opened and out when
// closed, rebuilt whenever the selected channel changes.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHNAVIGATION_H
#define TAVRINGUI_MAIN_VIEW_SELCHNAVIGATION_H

#include <QMetaType>
#include <QPoint>
#include <QPointer>

#include "TavrinGUI/Main/View_AbstractNavigation.h"

class QPropertyAnimation;

namespace TAVRIN {

class Widget_ChBar;

class View_SelChNavigation : public View_AbstractNavigation {
    Q_OBJECT
public:
    enum VIEWTYPE : int { VIEWTYPE_MODULE = 0, VIEWTYPE_SELCH_VIEW = 1 };
    static constexpr int kSlideMs = 400;
    static constexpr int kNoOffset = 0x7FFFFFFF;
    // A bar no higher than this shows whole and does not scroll.
    static constexpr int kScrollFreeHeight = 423;

    View_SelChNavigation(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChNavigation() override;

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override { return 0; }
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    virtual unsigned int reconstruct(VIEWTYPE type, const QMap<QString, QVariant>& options);

    // The "ViewType" of options, whether it came as the enumeration or a number.
    static VIEWTYPE viewTypeOf(const QMap<QString, QVariant>& options);

    Widget_ChBar* chBar() const;
    QPropertyAnimation* animation() const { return m_animation; }
    VIEWTYPE viewType() const { return m_viewType; }
    QPoint hiddenPosition() const { return m_hiddenPos; }

public slots:
    void offsetChanged();
    unsigned int updateChBarFocus();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int storeOverviewMemory();

    int m_pendingOffset;
    QPointer<Widget_ChBar> m_chBar;
    QPropertyAnimation* m_animation;
    QPoint m_hiddenPos;
    VIEWTYPE m_viewType;
};

}  // namespace TAVRIN

Q_DECLARE_METATYPE(TAVRIN::View_SelChNavigation::VIEWTYPE)

#endif
