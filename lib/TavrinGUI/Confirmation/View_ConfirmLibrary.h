// Asks before a library preset is overwritten, recalled into a channel or
// deleted and carries it out on OK; also tells, with nothing to confirm,
// that a store or paste was refused because the bank is full.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMLIBRARY_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMLIBRARY_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmationSelCh.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"

namespace TAVRIN {

class View_ConfirmLibrary : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    enum Mode : int { MODE_STORE = 0, MODE_STORE_REFUSED = 1, MODE_PASTE_REFUSED = 2, MODE_RECALL = 3, MODE_DELETE = 4 };

    View_ConfirmLibrary(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    unsigned int changeButtonText();
    unsigned int exeStore();
    unsigned int exeRecall();
    unsigned int exeDelete();

    int m_mode;
    LibraryItemCacheList::Bank m_bank;
    LibraryItemCacheList::ChTypeEnum m_chType;
    unsigned int m_channel;
    LibraryItemCacheList::CategoryEnum m_category;
    LibraryItemCacheList::RatingEnum m_rating;
    MMSFUNC::ListItemHandle m_handle;
    QString m_title;
    QString m_comment;
    LibraryItemCacheList::LibTypeEnum m_libType;
    unsigned int m_chFilter;
    QString m_destination;
    QString m_targetChannel;
};

}  // namespace TAVRIN

#endif
