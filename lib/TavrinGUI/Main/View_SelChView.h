// The selected-channel page: the processing of the channel selected on the
// console in five module widgets (input, EQ, gate, compressor, GEQ) and
// three thumbnails (automixer, delay, library) at fixed places, of which it
// shows those the channel has. It keeps the current module pointing at one
// the channel has, moves selection and focus between modules and
// thumbnails, repaints their meters every 50 ms, routes the panel's keys
// and encoder, copies, pastes and resets the channel, and follows the Home
// key setting that decides whether it or the overview is a home page.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHVIEW_H
#define TAVRINGUI_MAIN_VIEW_SELCHVIEW_H

#include <QList>
#include <QRect>

#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Main/View_AbstractMain.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "UI/GUISystem/ViewHolder.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_AbstractModuleThumb;
class Widget_SelChModuleAbstract;

class View_SelChView : public View_AbstractMain {
    Q_OBJECT
public:
    // The page opens only where the Home key setting, as the page itself
    // reads it, makes it a home page (or from a bookmark).
    class ViewHolder_SelChView : public UIWidgets::ViewHolder {
    public:
        ViewHolder_SelChView(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
            : UIWidgets::ViewHolder(parent, layerName, viewName, keepInstance)
        {
        }
        bool canOpen(const QMap<QString, QVariant>& options) const override;
        bool canClose() const override { return true; }
        UIWidgets::View* createInstance(QWidget* parent) override;
    };

    enum : unsigned int { PRM_CURRENT_MODULE = 1, PRM_HOME_KEY_MODE = 2, PRM_CURRENT_USER = 3 };
    enum : unsigned int { MENU_COPY = 1, MENU_PASTE = 2, MENU_DEFAULT = 4, MENU_COPY_WITH_SEND = 6 };
    static constexpr int kMeterMs = 50;
    static const char* const kBackground;
    static const char* const kThumbBackground;
    static const QRect kModuleRects[MODULE_SELCH_NUM];
    static const QRect kThumbRects[MODULE_THUMB_NUM];

    View_SelChView(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChView() override;

    // The Home key mode the page follows (the editor's reading of it).
    unsigned int homeKeyMode() const;
    unsigned int refreshHomeKeyMode();
    unsigned int sendOpenOverview();
    unsigned int refreshCondition();
    unsigned int decideCurrentModule();
    unsigned int setSelChModuleChInfo();
    unsigned int setModuleThumbChInfo();
    Widget_SelChModuleAbstract* createSelChModuleWidgets(MODULE_SELCH_TYPE place);
    Widget_AbstractModuleThumb* createModuleThumbWidgets(MODULE_THUMB_TYPE place, unsigned int);
    unsigned int hideAndStopMeter();
    unsigned int updateModuleSelChFocus(unsigned int moduleType);
    unsigned int updateModuleThumbFocus(unsigned int moduleType);
    unsigned int updateWidgetMeters();
    unsigned int startTimer(int& timerId, unsigned int ms);
    unsigned int stopTimer(int& timerId);
    unsigned int constructMenu();
    unsigned int updateMenu(bool rebuilt);
    unsigned int setupMenuCondition();
    bool isEnablePaste() const;
    unsigned int clearShiftLedStatus();
    bool isEnableModule(unsigned int moduleType) const;
    bool hasLibraryModule(const TavrinChInfo& channel) const { return SelChModuleTypes::hasLibrary(channel); }

    Widget_SelChModuleAbstract* selChModule(MODULE_SELCH_TYPE place) const;
    Widget_AbstractModuleThumb* moduleThumb(MODULE_THUMB_TYPE place) const;
    const QList<Widget_SelChModuleAbstract*>& moduleList() const { return m_ModuleList; }
    const QList<Widget_AbstractModuleThumb*>& thumbList() const { return m_ThumbList; }
    bool isActive() const { return m_IsActive; }
    bool isOpenedByBookmark() const { return m_IsOpenedByBookmark; }
    bool isMenuWithSend() const { return m_IsMenuWithSend; }
    int meterTimerId() const { return m_MeterTimerId; }

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget&) override { return setDefaultFocus(); }

public slots:
    void pressedModuleThumb(UIWidgets::PAButton* pButton);
    void paintModuleThumbBackground(TAVRIN::Widget_AbstractModuleThumb& thumb, QPainter& painter);
    void menuCopy();
    void menuPaste();
    void menuDefault();
    void menuCopyWithSend();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Selects a thumbnail with the focus when it takes one, else takes the
    // focus away from whatever has it.
    void takeThumbFocus(Widget_AbstractModuleThumb& thumb);
    void copyChannel(unsigned int copyType);
    // Delivers a panel key to the current module and the focused thumbnails.
    void deliverPanelButton(UIWidgets::HUIButtonEvent* event);

    bool m_IsActive;
    bool m_IsOpenedByBookmark;
    int m_HomeKeyModeAtOpen;
    int m_MeterTimerId;
    QList<Widget_SelChModuleAbstract*> m_ModuleList;
    QList<Widget_AbstractModuleThumb*> m_ThumbList;
    Widget_SelChModuleAbstract* m_SelChModules[MODULE_SELCH_NUM];
    Widget_AbstractModuleThumb* m_ModuleThumbs[MODULE_THUMB_NUM];
    bool m_IsMenuWithSend;
};

}  // namespace TAVRIN

#endif
