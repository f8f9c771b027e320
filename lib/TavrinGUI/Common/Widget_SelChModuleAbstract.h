// The base of the large module widgets of the selected-channel page: the
// module's type and channel ("#SEL_CH" for every child), the rule that
// makes the module current when one of its children takes focus, the child
// that had focus last, the round button that opens the module's page and
// empty hooks for contents, painting and meters. Like the thumbnails'
// paint hooks these are const: a paint changes no state.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULEABSTRACT_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULEABSTRACT_H

#include <QMap>
#include <QRect>
#include <QString>
#include <QVariant>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PABase;
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_SelChModuleAbstract : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    static const char* const kCurrentModule;
    static const char* const kOpenButton;
    static const char* const kOpenButtonHandled;

    explicit Widget_SelChModuleAbstract(QWidget* parent);
    ~Widget_SelChModuleAbstract() override;

    virtual unsigned int setChInfo(const TavrinChInfo& chInfo);
    virtual unsigned int updateMeter() { return 0; }
    virtual unsigned int clearFocusedChildWidget();
    virtual unsigned int setDefaultFocus();
    virtual unsigned int setOpenViewOption(const QMap<QString, QVariant>& options);
    virtual unsigned int openView();
    virtual unsigned int prePaintEvent(QPainter&) const { return 0; }
    virtual unsigned int refreshContents() { return 0; }
    virtual unsigned int paintMeter(QPainter&) const { return 0; }
    virtual unsigned int updateShiftLedStatus(bool);

    unsigned int setModuleType(unsigned int type);
    unsigned int moduleType() const { return m_ModuleType; }
    unsigned int setOpenViewName(const QString& name);
    const QString& openViewName() const { return m_OpenViewName; }
    const QMap<QString, QVariant>& openViewOption() const { return m_OpenViewOption; }
    const TavrinChInfo& ChInfo() const { return m_ChInfo; }
    bool isCurrentModuleType() const;
    UIWidgets::PAWidget* getFocusedVisibleChildWidget() const;
    bool isMyParentCurrentFocusedView() const;
    unsigned int createOpenButton(const QRect& buttonRect, const QRect& areaRect);
    UIWidgets::PAButton* openButton() const { return m_OpenButton; }
    UIWidgets::PABase* openButtonArea() const { return m_OpenButtonArea; }
    const QString& lastFocusedChildName() const { return m_LastFocusedChildName; }
    unsigned int deleteTimer(int& timerId);
    // Connects the focus notices of every child the module has now, so
    // that a child taking focus makes the module current.
    unsigned int followChildFocus();

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

public slots:
    void paintOpenButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    unsigned int releasedOpenButton(UIWidgets::PAButton* pButton);
    void focusEventChildren(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void mouseEventOpenButtonWrapper(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

protected:
    void showEvent(QShowEvent*) override {}
    void hideEvent(QHideEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int m_ModuleType;
    TavrinChInfo m_ChInfo;
    UIWidgets::PAButton* m_OpenButton;
    UIWidgets::PABase* m_OpenButtonArea;
    QString m_OpenViewName;
    QMap<QString, QVariant> m_OpenViewOption;
    QString m_LastFocusedChildName;
};

}  // namespace TAVRIN

#endif
