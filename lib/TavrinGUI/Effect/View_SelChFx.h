// The selected channel's effect page: the editor of the effect its FX1 or
// FX2 send, its insert effect or (for an FX return) its own effect runs,
// with the title, library and type names, bypass, cue, output meters,
// recall-safe state, the send controls of the two send kinds, a page and
// focus memory per effect, and copy, paste, compare and default. Also the
// page shown for a channel without a module page of its own.
#ifndef TAVRINGUI_EFFECT_VIEW_SELCHFX_H
#define TAVRINGUI_EFFECT_VIEW_SELCHFX_H

#include <QPointer>

#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxModelAccess.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"

class QFocusEvent;
class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PALabel;
class PASlider2;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_Fx;
class Widget_Meter;

class View_SelChFx : public View_AbstractSelCh {
    Q_OBJECT
public:
    enum MenuIndexEnum : unsigned int { MENU_COPY = 0, MENU_PASTE = 1, MENU_COMPARE = 2, MENU_DEFAULT = 4 };
    enum : unsigned int {
        SlotPluginName = 1,
        SlotLibraryName = 2,
        SlotSafeOn = 3,
        SlotSafeTarget = 4,
        SlotUser = 5
    };

    View_SelChFx(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChFx() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    bool isCurrentFocusedView() const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    unsigned int getModuleType() const override;

    EffectType::KindEnum fxKind() const { return m_fxKind; }
    bool isValidFxType() const;
    // The channel that stands for the effect: the FX return of FX1 or FX2
    // for the send kinds, else the selected channel; invalid without module.
    TavrinChInfo generateChInfo() const;
    EffectType::TypeEnum fxType() const;
    Widget_Fx* widgetFx() const { return m_widgetFx; }
    unsigned int changeEffectType(bool force);
    unsigned int setMeter();
    unsigned int setMBCompMeter();
    QString genBaseKeyName() const;
    unsigned int pushPageState();
    unsigned int pushPageState(const QString& focusName);
    unsigned int popPageState();
    // The recall-safe indicator is on while SafeOn is set and its target is
    // 0 or has the bit 8.
    static bool isRecallSafeOn(unsigned int safeOn, unsigned int target);
    // "SingleDelay" is stored for the output delay; shown as "OutputDelay".
    static QString libraryNameText(const QString& stored);

    unsigned int setMenuItemEnable(MenuIndexEnum index, bool bEnable);
    unsigned int setConditionMenu();
    bool enableCopy();
    bool enablePaste();
    bool enableCompare();
    bool enableDefault();

public slots:
    void chanedFocus(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseTop(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseEffectType(UIWidgets::PAButton* pButton);
    void releaseRSafeOn(UIWidgets::PAButton* pButton);
    void pageChanged();
    void menuCopy();
    void menuPaste();
    void menuCompare();
    void menuDefault();

private:
    unsigned int fxNumber() const;
    unsigned int bindAccess();
    bool bufferFits(bool compare) const;
    unsigned int reConstructWidget();
    unsigned int setItems();
    unsigned int setLibraryName();
    unsigned int setButtonRSafe();
    void raiseWidget();
    unsigned int _setDefaultFocus();
    QString replacement(const char* placeholder) const;

    EffectType::KindEnum m_fxKind = EffectType::KindNone;
    EffectType::TypeEnum m_fxType = EffectType::TypeNum;
    Widget_Fx* m_widgetFx = nullptr;  // a child, rebuilt on a type change
    QPointer<UIWidgets::PAButton> m_rSafe;
    ModelFramework::SimpleModelCore m_modelCore;
    FXAPI::FxModelAccess m_fxAccess;
    bool m_accessBound = false;
};

class View_SelChEmpty : public View_AbstractSelCh {
    Q_OBJECT
public:
    View_SelChEmpty(UIWidgets::ViewInfo& info, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif
