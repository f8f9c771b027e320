// Edits the selected channel's label: its icon (from the catalogue in a
// scrolling grid), category, colour and name. Every choice is written at
// once; step buttons move the console's selected channel, and Close ends it.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDCHATTRIBUTE_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDCHATTRIBUTE_H

#include <QList>
#include <QMap>
#include <QPixmap>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Entry/ChIconCatalogue.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace UIWidgets {
class PAScrollArea;
}

namespace TAVRIN {

class Widget_PopupMenu;
class Widget_ScrollBar;

struct ICON_PIXMAP_INFO {
    ICON_INFO row;
    QPixmap list[2];      // off, on
    QPixmap selector[2];  // icon page hidden, shown
};

class View_KeyboardChAttribute : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum ViewMode : unsigned char { MODE_ICON = 0, MODE_COLOR = 1, MODE_NAME = 2, MODE_NONE = 255 };

    View_KeyboardChAttribute(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardChAttribute() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    unsigned int changeView(unsigned char mode, bool keepFocus);
    unsigned char viewMode() const { return m_viewMode; }
    const TavrinChInfo& chInfo() const { return m_chInfo; }
    Widget_LineEdit* entry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    Widget_PopupMenu* categoryMenu() const { return m_categoryMenu; }
    UIWidgets::PAScrollArea* iconList() const { return m_iconArea; }
    int iconCount() const { return m_icons.size(); }
    int groupOffset(CATEGORY_TYPE group) const { return m_groupOffsets.value(group, -1); }
    const CATEGORY_MENU& getCurCategoryTable() const;

public slots:
    void pressedIconButton(UIWidgets::PAButton* pButton);
    void releasedChIncDecButton(UIWidgets::PAButton* pButton);
    void releasedModeButton(UIWidgets::PAButton* pButton);
    void releaseButtonPopupCategory(UIWidgets::PAButton* pButton);
    void selectPopupMenuCategory(int32_t selectedIndex);
    void releasedLineEdit(TAVRIN::Widget_LineEdit* pEdit);
    void releaseButtonSampleName(UIWidgets::PAButton* pButton);
    void paintFill(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintColorViewEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintSelColorButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintSelIconButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintIconButtons(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void textChangedEvent(QString text);

protected:
    bool event(QEvent* event) override;

private:
    unsigned int constructTopView();
    unsigned int constructIconView();
    unsigned int constructColorView();
    unsigned int constructChNameView();
    unsigned int setCurChInfo();
    unsigned int setCurChName();
    unsigned int setCurIconSampleName();
    unsigned int setCurCategoryName(bool scroll);
    unsigned int scrollToCurIcon();
    unsigned int setSelButtonFocus();
    unsigned int setIconList(UIWidgets::PAWidget* content);
    unsigned int scrollIconListToCategory(CATEGORY_TYPE group);
    Widget_PopupMenu* makeCategoryPopupMenu();
    void paintSelectorBackground(QPainter& painter, UIWidgets::PAButton& button, bool shown);

    UIWidgets::PAWidget* m_top;
    UIWidgets::PAWidget* m_currentPage;
    UIWidgets::PAWidget* m_iconPage;
    UIWidgets::PAWidget* m_colorPage;
    UIWidgets::PAScrollArea* m_iconArea;
    Widget_LineEdit* m_lineEdit;
    UIWidgets::PAButton* m_colorSelector;
    UIWidgets::PAButton* m_iconSelector;
    UIWidgets::PAButton* m_categoryButton;
    Widget_PopupMenu* m_categoryMenu;
    Widget_SoftKeyboard* m_softKeyboard;
    Widget_ScrollBar* m_scrollBar;
    unsigned char m_viewMode;
    TavrinChInfo m_chInfo;
    QList<ICON_PIXMAP_INFO*> m_icons;
    QMap<QString, ICON_PIXMAP_INFO*> m_iconMap;
    QMap<CATEGORY_TYPE, int> m_groupOffsets;
};

}  // namespace TAVRIN

#endif
