// The OMNI OUT patch page: the sixteen OMNI OUT outputs as a strip of plates
// at the bottom, one selected, and above them a grid of the buses that can
// feed an output; the lit source is the selected output's patch, and a
// touch on another one patches it (asking first when the patch preference
// says so).
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGOMNIOUT_H
#define TAVRINGUI_SETUP_VIEW_SETTINGOMNIOUT_H

#include <QString>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Main/ChNamePlateVector.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace ModelFramework {
class IModelData;
}

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinWidgetFactory;
class Widget_ChNamePlate;

class View_SettingOmniOut : public View_AbstractSetting {
    Q_OBJECT
public:
    static const char* const kSelectedOmniOut;
    // View bindings, and the output plates' binding of their own source.
    enum : unsigned int { PRM_SELECTED = 1, PRM_USER = 2, PRM_OUTPUT_SOURCE = 6 };
    enum : unsigned int {
        TAG_SOURCE_CONTENT = 3,
        TAG_OUTPUT_CONTENT = 4,
        TAG_FIRST_OUTPUT = 100,
        TAG_FIRST_LABEL = 116,
        TAG_FIRST_SOURCE = 133
    };
    enum : unsigned int { OUTPUT_COUNT = 16, SOURCE_ROWS = 4, SOURCE_COLUMNS = 8, OUTPUT_PAGE = 736 };
    enum : unsigned int { MENU_CLEAR_ALL = 2 };

    View_SettingOmniOut(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingOmniOut() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    // The identity of the source grid's cell; an invalid one for an empty cell.
    static TavrinChInfo sourceOfCell(unsigned int row, unsigned int column);
    static QString outputSourceAddress(unsigned int output);
    unsigned int getOmniOutPatchSourceValue(unsigned int index, unsigned int& value) const;
    unsigned int getSelectedOmniOutIndex() const;
    TavrinChInfo getOmniOutChInfo(int index) const;

    UIWidgets::PAScrollArea& sourceScrollArea() { return m_sourceArea; }
    UIWidgets::PAScrollArea& outputScrollArea() { return m_outputArea; }
    // A source plate by its tag, an output plate by its output; null when missing.
    Widget_ChNamePlate* sourcePlate(unsigned int tag) const;
    Widget_ChNamePlate* outputPlate(unsigned int output) const;

public slots:
    void confirmStateChangeEvent(UIWidgets::PAButton* button, bool& ok);
    // The source and output plates' model changes (a view is a widget whose
    // own delegate signal bears the name the hook would have).
    void plateModelValueChanged(UIWidgets::PAWidget& widget, unsigned int index, const ModelFramework::IModelData& data,
                                bool& consumed);
    void menuClearAll();

private:
    unsigned int ConstructWidget(TavrinWidgetFactory& factory);
    unsigned int updateButtonStatus();
    unsigned int dispSelectOmniButton();
    unsigned int updateMenuStatus();

    UIWidgets::PAScrollArea m_sourceArea;
    UIWidgets::PAScrollArea m_outputArea;
    UIWidgets::PAWidget* m_sourceContent;
    UIWidgets::PAWidget* m_outputContent;
    ChNamePlateVector m_plates;
    MMSFUNC::FieldCollectionForZQ m_fields;
};

}  // namespace TAVRIN

#endif
