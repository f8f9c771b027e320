// One row of the recall-safe table: the channel's identity, a button that
// makes the channel recall safe and one round button per parameter group,
// each bound to bits of the channel's recall-safe parameters.
#ifndef TAVRINGUI_SCENE_WIDGET_RECALLSAFECELL_H
#define TAVRINGUI_SCENE_WIDGET_RECALLSAFECELL_H

#include <QString>

#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PATableCell.h"

class QPainter;
class QPixmap;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_RecallSafeCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    // The values are indexes into the table of path names and short-name categories in the source
    // file, so the two must be changed together.
    enum ChCategory : unsigned int {
        CH_INPUT = 0,
        CH_STIN = 1,
        CH_FXRTN = 2,
        CH_GROUP = 3,
        CH_MIX = 4,
        CH_STMIX = 5,
        CH_MATRIX = 6,
        CH_STEREO = 7,
        CH_MONO = 8,
        CH_DCA = 9
    };
    // Describes the channel of one row and what its round buttons control.
    struct CategoryChInfo {
        ChCategory category;
        unsigned int index;
        // One BitPosition value for each round slot, from left to right. The row copies the
        // pointer and not the array, so the array must still exist whenever createButtons runs.
        const int* columns;
        unsigned int columnCount;
    };
    static const int BitPositionExclusive = 0x0;
    static const int BitPositionNAME = 0x1;
    static const int BitPositionHA = 0x2;
    static const int BitPositionINPUT = 0x4;
    static const int BitPositionFXGEQ = 0x8;
    static const int BitPositionPROCESSING = 0x10;
    static const int BitPositionSEND = 0x20;
    static const int BitPositionGAIN = 0x80;
    static const int BitPositionFADER = 0x100;
    static const int BitPositionON = 0x200;
    // Unlike the values above, this one and BitPositionBLANK steer createButtons and are not
    // passed on as masks.
    static const int BitPositionWITHSEND = 0x4000;
    static const int BitPositionBLANK = 0x8000;
    static const int CellWidth = 713;
    static const int CellSize = 49;

    // The identity block: short name, channel name and coloured icon.
    class WidgetChID : public UIWidgets::PABase {
    public:
        WidgetChID(QWidget* parent, ChCategory category, unsigned int index);
        ~WidgetChID() override;
        static QString makeChIDText(ChCategory category, unsigned int index);
        unsigned int refreshCache();
        // Does not look at which value changed: name, colour and icon all end up in the same
        // pixmap.
        unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    protected:
        void paintEvent(QPaintEvent* event) override;
        void showEvent(QShowEvent* event) override;

    private:
        QString text(unsigned int slot) const;
        void paintContents(QPainter& painter);

        ChCategory m_category;
        unsigned int m_index;
        // Owned and deleted by the destructor; null if it could not be allocated.
        QPixmap* m_cache;
        // Starts true so that the first paint fills the pixmap.
        bool m_dirty;
    };

    Widget_RecallSafeCell(QWidget* parent, unsigned int row, const CategoryChInfo& info);

    unsigned int createButtons(UIWidgets::PABase* base);
    static QString makeChCategoryAddress(ChCategory category, unsigned int index);
    static QString makeRecallSafePreAddress(ChCategory category, unsigned int index);
    static QString makeRecallSafeAddress(ChCategory category, unsigned int index, bool withSend);
    unsigned int refreshCache();
    // Rows of this table cannot be selected, so a request is dropped and isSelected stays false.
    void setSelected(bool) override {}
    bool isSelected() const override { return false; }
    WidgetChID* chID() const { return m_chID; }

signals:
    // Forwarded from the round buttons; the button in the slot with tag 2 is not connected to it.
    void pressedCell(UIWidgets::PAButton* pButton);

public slots:
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    // Child of the ChID label, which deletes it through Qt ownership; null when that label was not
    // found.
    WidgetChID* m_chID;
    unsigned int m_row;
    CategoryChInfo m_info;
};

}  // namespace TAVRIN

#endif
