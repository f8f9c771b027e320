// The load filter pop-up: which parts of a show file a load restores (all,
// or the ticked scenes, libraries, setup parts and user accounts), and
// whether it may replace protected scenes and libraries. It remembers the
// choice and starts the load with the progress pop-up.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGLOADFILTER_H
#define TAVRINGUI_SETTING_VIEW_SETTINGLOADFILTER_H

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_SettingLoadFilter : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum Tag : unsigned int { TAG_USER_ACCOUNT_BOX = 20, TAG_OVERRIDE_BOX = 21, TAG_MODE = 22 };

    View_SettingLoadFilter(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingLoadFilter() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    bool isModeAll() const;
    bool isAllOff() const;
    MMSFUNC::LoadItemSelectorForZQ generateLoadSelector() const;
    const FileItemCache& fileItem() const { return m_item; }
    UIWidgets::PAButton* loadButton() const { return m_load; }
    UIWidgets::PAButton* box(unsigned int tag) const;

public slots:
    void releaseButtonCheck(UIWidgets::PAButton* button);
    void releaseButtonLoad(UIWidgets::PAButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int updateUserAccountWidgets();
    unsigned int pullMemory();
    unsigned int pushMemory();
    unsigned int changeView();
    unsigned int setLoadButton(bool all);

    FileItemCache m_item;
    UIWidgets::PAButton* m_load;
};

}  // namespace TAVRIN

#endif
