// What the two send pages share: the page frame with its scroll area and
// content, the name plates of the strips, the stereo-link queries, the
// strips' slider names, the scroll that keeps a changing fader in view,
// the default focus on the first fader and the refresh.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTSENDPAGE_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTSENDPAGE_H

#include "TavrinGUI/Main/ChNamePlateVector.h"
#include "TavrinGUI/Main/SendPageLayouts.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace UIWidgets {
class PAScrollArea;
}

namespace TAVRIN {

class Widget_ChNamePlate;

class View_AbstractSendPage : public View_AbstractSelCh {
    Q_OBJECT
public:
    View_AbstractSendPage(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_AbstractSendPage() override;

    UIWidgets::PAScrollArea* scrollArea() const { return m_ScrollArea; }
    UIWidgets::PAWidget* baseContent() const { return m_BaseContent; }
    const ChNamePlateVector& namePlates() const { return m_NamePlates; }
    const TavrinMMSLinkControl& linkControl() const { return m_LinkControl; }

    // Shows and places the strips of the selected channel.
    virtual unsigned int setVisibleBaseCh() = 0;
    // Scrolls to the page of the focused fader or pan (name prefix) when
    // its strip is the channel of the change.
    unsigned int adjustFocusContents(int category, int id, const char* namePrefix);

    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;

protected:
    // Builds the frame and finds "SCROLL_AREA" and "BASE_CONTENT"; false,
    // with a soft assertion at the given line, when one is missing.
    bool buildFrame(SendPageLayouts::Page page, const char* source, unsigned int scrollLine, unsigned int contentLine);
    unsigned int initializeLinkControl();
    // The first fader's channel: it takes the focus by default.
    virtual TavrinChInfo defaultFocusChannel() const = 0;
    // Fills a new strip of a channel: its size, category name and packed
    // channel as tag, the strip table, the sliders named by the table name,
    // "_" and the channel's name text (the pan moved by the encoder and
    // taps only), and the plate showing the channel lit. Gives the plate.
    Widget_ChNamePlate* buildStrip(UIWidgets::PAWidget& strip, const TavrinChInfo& channel);
    // Sizes the content and keeps the scroll offset inside it.
    unsigned int fitContent(int width);
    // The strips' widgets that show bind their rows' sends; those the page
    // hides bind nothing, as the sends they would name may not exist (an AUX
    // does not send to itself, the SUB send of an input has no pre/post).
    unsigned int bindShownStrips(bool areaShown);
    void paintEvent(QPaintEvent* event) override;

    ChNamePlateVector m_NamePlates;

private:
    SendPageLayouts::Page m_Page;
    UIWidgets::PAWidget* m_BaseContent;
    UIWidgets::PAScrollArea* m_ScrollArea;
    TavrinMMSLinkControl m_LinkControl;
};

}  // namespace TAVRIN

#endif
