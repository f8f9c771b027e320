// Base of the service pages that slide in over the main screen: the service
// background with a pointer under the page's tool-bar tab, a close button,
// the tab written for the tool bar, and the pop-up layers closed that must
// not stay over the page.
#ifndef TAVRINGUI_VIEW_ABSTRACTSERVICE_H
#define TAVRINGUI_VIEW_ABSTRACTSERVICE_H

#include <QPoint>

#include "TavrinGUI/TavrinView.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_AbstractService : public TavrinView {
    Q_OBJECT
public:
    static const int kServiceTabNum = 8;
    // Top-left corner of the pointer image under each tool-bar tab; x -1
    // means the tab shows no pointer.
    static const QPoint kServiceTabPointers[kServiceTabNum];
    static const char* const kToolBarTabAddress;

    View_AbstractService(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned int setEnableRightButton(bool enable);
    unsigned int updateRightButton();
    virtual unsigned int onClose();

    int serviceTab() const { return m_serviceTab; }
    bool rightButtonEnabled() const { return m_rightButtonEnabled; }
    // The pointer of a tab; x -1 for none and for tabs outside the table.
    static QPoint servicePointer(int tab);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;

public slots:
    void close(UIWidgets::PAButton* pButton);

protected:
    void paintEvent(QPaintEvent* event) override;
    unsigned int postCloseLayer(const char* layerName);
    bool onLibraryLayer() const;

    int m_serviceTab;
    bool m_rightButtonEnabled;

private:
    unsigned int writeServiceTab(int tab);
};

}  // namespace TAVRIN

#endif
