// One row of the access permission page: a channel's identity with a button
// for all its rights and one per right kind, or a general right with its
// button. Every button writes the account's user-level bits at once. The
// class also owns the right bits, the channel kinds and their addresses.
#ifndef TAVRINGUI_SETTING_WIDGET_USERLEVELCELL_H
#define TAVRINGUI_SETTING_WIDGET_USERLEVELCELL_H

#include <QString>

#include "TavrinGUI/Scene/Widget_RecallSafeCell.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PATableCell.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}

namespace TAVRIN {

class WidgetButtonForMultiBits;

class Widget_UserLevelCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    static const unsigned int CellWidth = 713;
    static const unsigned int CellWidthGeneral = 576;
    static const unsigned int CellSize = 49;
    static const unsigned int RecallButtonWidth = 68;
    static const unsigned int RecallButtonHeight = 42;
    static const unsigned int BitPositionNAME = 1;
    static const unsigned int BitPositionHA = 2;
    static const unsigned int BitPositionINPUT = 4;
    static const unsigned int BitPositionFXGEQ = 8;
    static const unsigned int BitPositionPROCESSING = 16;
    static const unsigned int BitPositionSEND = 32;
    static const unsigned int BitPositionFADER = 64;
    static const unsigned int BitPositionGAIN = 128;
    static const unsigned int BitPositionOTHER = 256;
    static const unsigned int BitPositionWITHSEND = 0x4000;
    static const unsigned int BitPositionBLANK = 0x8000;

    enum ChCategory : unsigned int {
        InputChannel = 0,
        StInChannel = 1,
        FxRtnChannel = 2,
        Group = 3,
        Mix = 4,
        StMix = 5,
        Matrix = 6,
        Stereo = 7,
        Mono = 8,
        DCA = 9,
        ChCategoryNum = 10
    };

    struct CategoryChInfo {
        ChCategory category;
        unsigned int index;
        const unsigned int* columns;
        unsigned int count;
    };
    struct GeneralInfo {
        const char* category;
        const char* right;
        const char* addressFormat;
        const unsigned int* columns;
        unsigned int count;
    };

    // A channel's icon, label and name, painted once into a picture: the
    // recall-safe row's, whose channel kinds are these.
    typedef Widget_RecallSafeCell::WidgetChID WidgetChID;
    static QString makeChIDText(ChCategory category, unsigned int index);

    Widget_UserLevelCell(QWidget* parent, unsigned int account, unsigned int row, const CategoryChInfo& info);
    Widget_UserLevelCell(QWidget* parent, unsigned int account, unsigned int row, const GeneralInfo& info);
    ~Widget_UserLevelCell() override;

    static QString makeChCategoryAddress(ChCategory category, unsigned int index);
    static QString makeUserLevelPreAddress(unsigned int account, ChCategory category, unsigned int index);
    static QString makeUserLevelAddress(unsigned int account, ChCategory category, unsigned int index, bool withSend);

    unsigned int setParameterNameForAll(unsigned int account, WidgetButtonForMultiBits* button);
    unsigned int refreshCache();
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString&) const override { return true; }
    unsigned modelValueChanged(unsigned, const ModelFramework::IModelData&) override { return 0; }
    void setSelected(bool) override {}
    bool isSelected() const override { return false; }

    WidgetChID* identity() const { return m_identity; }
    bool isGeneral() const { return m_general; }
    unsigned int row() const { return m_row; }
    // The cell's buttons in column order: the row button first on a channel row.
    QList<WidgetButtonForMultiBits*> buttons() const;

signals:
    void pressedCell(UIWidgets::PAButton* button);

public slots:
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    void build(unsigned int account);
    unsigned int createChannelButtons(unsigned int account, UIWidgets::PABase* base);
    unsigned int createGeneralButton(unsigned int account, UIWidgets::PABase* base);
    WidgetButtonForMultiBits* makeButton(UIWidgets::PABase& place, unsigned int type, int dx);

    WidgetChID* m_identity;
    UIWidgets::PALabel* m_category;
    UIWidgets::PALabel* m_right;
    unsigned int m_row;
    CategoryChInfo m_channel;
    GeneralInfo m_generalInfo;
    bool m_general;
};

}  // namespace TAVRIN

#endif
