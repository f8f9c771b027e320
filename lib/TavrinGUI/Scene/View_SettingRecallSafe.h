// The recall-safe page: per tab a table of channel rows whose buttons keep
// channels and their parameter groups out of a scene recall, under header
// buttons that set a whole column; the last tab guards the OMNI OUT patch.
#ifndef TAVRINGUI_SCENE_VIEW_SETTINGRECALLSAFE_H
#define TAVRINGUI_SCENE_VIEW_SETTINGRECALLSAFE_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Scene/Widget_RecallSafeCell.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

// Seven pages take the values 0 to 6 without a gap, and 7 lies past the last of them, so a new
// page has to move RECALLSAFE_NONE along.
enum RecallSafeTabPageType : unsigned int {
    RECALLSAFE_CH = 0,
    RECALLSAFE_STIN = 1,
    RECALLSAFE_FXRTN = 2,
    RECALLSAFE_GROUP = 3,
    RECALLSAFE_DCA = 4,
    RECALLSAFE_OUTPUT = 5,
    RECALLSAFE_OMNIOUT = 6,
    RECALLSAFE_NONE = 7
};

// The view is also the callback of its table: PATable asks it for cells and their size, so it has
// to live as long as a table can still call it.
class View_SettingRecallSafe : public View_AbstractSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // Without Q_OBJECT this type has no meta-object of its own, so it is reached through the typed
    // pointer m_table and not by qobject_cast.
    class RecallSafeTable : public UIWidgets::PATable {
    public:
        using UIWidgets::PATable::PATable;
        unsigned int refreshContents();
    };
    static const char* const tag_pRecallSafeCellName;

    View_SettingRecallSafe(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingRecallSafe() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;
    bool eventFilter(QObject* object, QEvent* event) override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    // Leaves the given cell as it is and answers 0, so whatever depends on the index has to be put
    // in place elsewhere, first of all in createCell.
    unsigned modifyCell(UIWidgets::PATable*, unsigned, UIWidgets::PATableCell*) override { return 0; }
    // The index is ignored: rows share one size, which is changed in the cell class and not here.
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return Widget_RecallSafeCell::CellSize; }

    static RecallSafeTabPageType decodeCategoryEnum(int value);
    static unsigned int encodeCategoryEnum(RecallSafeTabPageType page);
    static RecallSafeTabPageType convertChInfoToTabCategory(const TavrinChInfo& channel, int& offset);
    RecallSafeTabPageType getCurrentCategory() const;
    unsigned int reConstructContent(RecallSafeTabPageType page);
    RecallSafeTabPageType currentPage() const { return m_page; }
    RecallSafeTable* table() const { return m_table; }
    unsigned int rowCount() const { return m_rowCount; }

public slots:
    // The last argument is a reference that carries the answer back to the sender, which needs a
    // direct connection; a queued one could not deliver it.
    void paintContentsArea(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    unsigned int constructContentOnOff(UIWidgets::PAWidget* base);
    unsigned int constructContentOmniOut(UIWidgets::PAWidget* base);

    UIWidgets::PAWidget* m_contents;
    UIWidgets::PAWidget* m_topShade;
    RecallSafeTabPageType m_page;
    RecallSafeTable* m_table;
    // A bare pointer knows no length, so m_rows and m_rowCount describe one array and have to
    // change together. The rows are const: the view reads them and cannot alter them.
    const Widget_RecallSafeCell::CategoryChInfo* m_rows;
    unsigned int m_rowCount;
};

}  // namespace TAVRIN

#endif
