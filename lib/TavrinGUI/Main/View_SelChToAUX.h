// The sends-to-AUX page: for the selected source channel one strip per AUX
// bus, stereo AUX pair and the SUB bus, each group on pages of its own in
// a horizontal scroll area; for a stereo input or FX return the L and R
// buttons choose the side of the pair.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHTOAUX_H
#define TAVRINGUI_MAIN_VIEW_SELCHTOAUX_H

#include <vector>

#include "TavrinGUI/Main/View_AbstractSendPage.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_SelChToAUX : public View_AbstractSendPage {
    Q_OBJECT
public:
    enum : unsigned int { PRM_LINK_LAST = 3, PRM_NUM = 19 };
    static const char* const kParameters[PRM_NUM];
    static const bool kVisible[TavrinChInfo::CHCAT_NUM][TavrinChInfo::CHCAT_NUM];

    // One strip of the fixed layout: its bus and place.
    struct StripPlace {
        TavrinChInfo::ChCategory category;
        unsigned int index;
        bool stereo;
        int x;
        unsigned int corners;
    };
    // The strips of groups of the given sizes (AUX, stereo AUX pairs, SUB):
    // each group begins on a page of its own; out: the content width.
    static std::vector<StripPlace> placeStrips(unsigned int auxes, unsigned int stereoPairs, unsigned int subs,
                                               int& width);
    static unsigned int roundedCorners(unsigned int index, unsigned int count);
    // The content width for strips reaching to right: whole pages.
    static int contentWidth(int right);

    View_SelChToAUX(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChToAUX() override;

    UIWidgets::PAButton* buttonL() const { return m_ButtonL; }
    UIWidgets::PAButton* buttonR() const { return m_ButtonR; }

    unsigned int addChContent(UIWidgets::PAWidget* parent, int x, TavrinChInfo::ChCategory category,
                              unsigned int index, unsigned char roundedCorner, bool stereo);
    unsigned int setVisibleBaseCh() override;
    unsigned int setStateSelChButton();
    unsigned int setVisibleSelChButton(bool visible);
    unsigned int changeSelStereoCh(bool toLeft);
    unsigned int setVisibleChWidget(UIWidgets::PAWidget* widget, const QString& namePrefix, bool visible);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned int getBookmarkTitle(QString& title) const override;

public slots:
    void releaseButtonSelLR(UIWidgets::PAButton* pButton);
    void paintBaseCh(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    TavrinChInfo defaultFocusChannel() const override;

private:
    UIWidgets::PAButton* m_ButtonL;
    UIWidgets::PAButton* m_ButtonR;
};

}  // namespace TAVRIN

#endif
