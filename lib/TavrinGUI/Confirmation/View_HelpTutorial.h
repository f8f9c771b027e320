// The help viewer: the pages of the chosen help language side by side in a
// horizontally scrolled area that comes to rest on whole pages, a row of
// dots for the pages and a close button. Opened at start-up, closing it
// first asks whether the help is shown at start-up.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_HELPTUTORIAL_H
#define TAVRINGUI_CONFIRMATION_VIEW_HELPTUTORIAL_H

#include <QPixmap>
#include <QStringList>
#include <vector>

#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/Confirmation/HelpViewHolder.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
class PABase;
class PAScrollArea;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class View_HelpTutorial : public TavrinView {
    Q_OBJECT
public:
    View_HelpTutorial(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_HelpTutorial() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    bool isClosable() override { return false; }
    bool canClose() const { return m_closable; }

    unsigned int setCurrentDot(int page);
    unsigned int reloadContents();

    // What the viewer holds, for its callers and tests.
    int currentPage() const { return m_currentPage; }
    const QStringList& pageFiles() const { return m_pageFiles; }
    int pageCount() const { return m_pageFiles.size(); }
    bool isPageLoaded(int page) const;
    const std::vector<UIWidgets::PAButton*>& pageDots() const { return m_pageDots; }
    UIWidgets::PAScrollArea* scrollArea() const { return m_scrollArea; }
    UIWidgets::PAButton* closeButton() const { return m_closeButton; }

public slots:
    void paintContent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void close(UIWidgets::PAButton* pButton);
    void offsetChanged();
    void enableCloseButton();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A page is decoded when it comes into view and let go when it is more
    // than one page away from the view: an opening reads no page it does
    // not show, and a long help set never sits in memory whole.
    const QPixmap& page(int index);
    void releaseDistantPages();

    UIWidgets::PAScrollArea* m_scrollArea;
    UIWidgets::PABase* m_content;
    UIWidgets::PAButton* m_closeButton;
    QStringList m_pageFiles;
    std::vector<QPixmap> m_pageImages;
    // Whether each page was decoded since it was last let go: a page that
    // does not decode stays blank without being read again on every paint.
    std::vector<bool> m_pageRead;
    std::vector<UIWidgets::PAButton*> m_pageDots;
    int m_currentPage;
    bool m_atStartup;
    bool m_closable;
};

class ViewHolder_HelpTutorial : public HelpViewHolder<View_HelpTutorial> {
public:
    using HelpViewHolder<View_HelpTutorial>::HelpViewHolder;
};

}  // namespace TAVRIN

#endif
