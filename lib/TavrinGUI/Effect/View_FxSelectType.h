// The effect type pop-up: a scrolling grid of the twenty effect types with
// the type in use highlighted. Touching a type renames the effect to it,
// resets it to the type's defaults and closes 200 ms later.
#ifndef TAVRINGUI_EFFECT_VIEW_FXSELECTTYPE_H
#define TAVRINGUI_EFFECT_VIEW_FXSELECTTYPE_H

#include <QByteArray>
#include <vector>

#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxModelAccess.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

class QPaintEvent;

namespace UIWidgets {
class PABase;
class PAButton;
class PAScrollArea;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ScrollBar;

// One instance serves one effect slot after another. The frame made by the constructor stays,
// while kind, number and type buttons belong to a single opening.
class View_FxSelectType : public View_AbstractIncoming {
    Q_OBJECT
public:
    // A button's tag is TagBase plus its type, so a tag below 999 marks a button that is not part
    // of the grid.
    enum : unsigned int { Rows = 7, Columns = 4, Cells = Rows * Columns, TagBase = 999, RowHeight = 108 };
    // Slot numbers for setParameterName and modelValue; the real plugin name and the work copy
    // must not be mixed up, since comparing them decides whether the effect changes.
    enum : unsigned int { SlotSelectedCh = 0, SlotPluginName = 1, SlotWork = 2 };
    static const int kCloseDelayMs = 200;

    View_FxSelectType(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_FxSelectType() override;

    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;

    // The grid of a kind and number (types, 21 for an empty cell), or null.
    static const int* getPosTable(int kind, unsigned int number);
    // Index of a type in its grid, or -1 if the type or the slot is out of range.
    static int getPosSerial(int kind, int type, unsigned int number);
    static bool isEnableFxType(int kind, int type, unsigned int number);
    unsigned int calcEffectTypeToRow(int type) const;
    unsigned int getMaxRow() const;
    bool needScroll() const;
    void setEnableFxTypes(bool enable);
    QString effectTypeToWork();

    EffectType::KindEnum fxKind() const { return m_fxKind; }
    unsigned int fxId() const { return m_fxId; }
    UIWidgets::PAScrollArea* scrollArea() const { return m_scrollArea; }
    UIWidgets::PABase* baseContents() const { return m_baseContents; }

public slots:
    void delayClose();
    void releaseButton(UIWidgets::PAButton* pButton);
    void paintButton(UIWidgets::PAWidget& button, QPaintEvent& event, bool& returnConsumed);

private:
    void createBGBase();
    void destroy_Widgets();
    unsigned int generate_factoryTable();
    void setEffectTypeByFXType();
    void closeSoon(int delayMs);

    // Written only by eventOpen once its checks have passed; addresses, row count and buttons are
    // derived from this pair.
    EffectType::KindEnum m_fxKind = EffectType::KindNone;
    unsigned int m_fxId = 0;
    TavrinChInfo m_chInfo;
    UIWidgets::PAScrollArea* m_scrollArea = nullptr;
    UIWidgets::PABase* m_baseContents = nullptr;
    Widget_ScrollBar* m_scrollBar = nullptr;
    // These three vectors back one another: the rows point into the button data and the names, so
    // they are filled together and cleared together, after the buttons are gone.
    std::vector<TavrinWidgetFactory::WidgetData> m_widgetTable;
    std::vector<UIWidgets::PAButtonData> m_buttonData;
    std::vector<QByteArray> m_names;
    FXAPI::FxModelAccess m_fxAccess;
    // Keeps m_fxAccess from being initialised twice, by the constructor and again by eventOpen.
    bool m_accessBound = false;
};

}  // namespace TAVRIN

#endif
