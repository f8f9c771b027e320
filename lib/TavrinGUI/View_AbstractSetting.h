// Base of the setting pages: a service page with a title and a back button
// that returns to the page the setting page was opened from.
#ifndef TAVRINGUI_VIEW_ABSTRACTSETTING_H
#define TAVRINGUI_VIEW_ABSTRACTSETTING_H

#include "TavrinGUI/View_AbstractService.h"

namespace TAVRIN {

class View_AbstractSetting : public View_AbstractService {
    Q_OBJECT
public:
    View_AbstractSetting(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned int setTitle(const QString& title);
    const QString& backViewName() const { return m_backViewName; }

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;

public slots:
    void back(UIWidgets::PAButton* pButton);

protected:
    QString m_backViewName;
};

}  // namespace TAVRIN

#endif
