// The send-from page: with a bus that receives sends selected (FX return,
// AUX, stereo AUX, SUB, matrix), one strip per channel that can send to it,
// eight to a page in a horizontal scroll area: on switch, pan or balance,
// level fader with its text, pre/post switch and the sender's name plate.
// Its menu sets all sends pre or post, to nominal or to the senders' fader
// levels, and copies and pastes the bus's send-from data.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHSENDFROM_H
#define TAVRINGUI_MAIN_VIEW_SELCHSENDFROM_H

#include <vector>

#include "TavrinGUI/Main/View_AbstractSendPage.h"
#include "TavrinGUI/TavrinContextMenu.h"

namespace TAVRIN {

class View_SelChSendFrom : public View_AbstractSendPage {
    Q_OBJECT
public:
    enum : unsigned int {
        PRM_MIX_FIRST = 1,    // 1 to 15: send levels
        PRM_PAN_FIRST = 16,   // 16 to 25: send pans
        PRM_RELATION_FIRST = 26,
        PRM_CURRENT_USER = 29,
        PRM_NUM = 30
    };
    // Context menu items (empty places count).
    enum : unsigned int { MENU_ALL_PRE = 0, MENU_ALL_POST = 1, MENU_ALL_NOMINAL = 3, MENU_DUP_STEREO = 4, MENU_COPY = 6,
                          MENU_PASTE = 7 };
    static const char* const kParameters[PRM_NUM];
    static const bool kVisible[TavrinChInfo::CHCAT_NUM][TavrinChInfo::CHCAT_NUM];
    static const TavrinContextMenuItemData kMenu[];

    // One widget of the content for the strip layout: its category (from
    // its tag) and kind in; shown, place and plate corners out.
    struct StripItem {
        enum Kind { OTHER, STRIP, PLATE };
        int category;
        Kind kind;
        bool visible;
        int x;
        unsigned int corners;
    };

    View_SelChSendFrom(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChSendFrom() override;

    static bool isVisibleCategory(int selected, int category);
    static bool isJumpPageCategory(int selected, int category, int stripCount);
    // Shows the items of the selected category's strips, lays the strips out
    // eight to a page and rounds the plates at the page ends; returns the
    // content width.
    static int layoutStrips(int selected, std::vector<StripItem>& items);

    unsigned int addChContent(UIWidgets::PAWidget& parent, const TavrinChInfo& channel);
    unsigned int makeChStrip(UIWidgets::PAWidget& parent, TavrinChInfo::ChCategory category, unsigned int count);
    unsigned int setVisibleBaseCh() override;
    unsigned int setVisiblePanforStLink();
    unsigned int updateContextMenuStatus();
    bool isJumpPageCategory(int category, int stripCount) const;
    unsigned int setVisiblePrePost(UIWidgets::PAWidget* widget, bool visible);
    unsigned int setVisiblePan(UIWidgets::PAWidget* widget, bool visible);
    bool checkPermission(const TavrinChInfo& selected, const TavrinChInfo& sending) const;
    unsigned int setValueChWidget(UIWidgets::PAWidget* root, const QString& name, const JVariant& value);
    unsigned int setNominalChWidget(UIWidgets::PAWidget* root);
    unsigned int copyFaderLevelChWidget(UIWidgets::PAWidget* root);
    bool isEnablePaste() const;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;

public slots:
    void menuCopy();
    void menuPaste();
    void menuAllPre();
    void menuAllPost();
    void menuAllNominal();
    void menuCopyFader();

protected:
    TavrinChInfo defaultFocusChannel() const override;

private:
    // The writes of the menu: every visible, permitted widget the walk
    // picks gets its value; one message tells how it went.
    template <class Pick>
    unsigned int writeChWidgets(UIWidgets::PAWidget* root, const Pick& pick);
    bool permittedForSelected(unsigned int right) const;
};

}  // namespace TAVRIN

#endif
