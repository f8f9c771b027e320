// Names on the storage medium of the save/load browser: saving the show as
// a new project file, a project file's name and comment, renaming a folder
// or another file, a new folder, and the volume label before formatting.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDSAVELOAD_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDSAVELOAD_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/StorageInfo.h"
#include "TavrinGUI/Entry/View_AbstractIncoming.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace UIWidgets {
class PALabel;
}

namespace TAVRIN {

class View_KeyboardSaveLoad : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum Kind : unsigned int {
        KIND_SAVEAS = 0,
        KIND_EDIT = 1,
        KIND_RENAME_DIR = 2,
        KIND_RENAME_OTHER = 3,
        KIND_MKDIR = 4,
        KIND_FORMAT = 5,
        KIND_NONE = 6
    };
    // A name on the medium holds at most 255 UTF-8 bytes; a project file's
    // ".zqf" takes four of them. A volume label holds 11.
    static const int kNameBytes = 255;
    static const int kProjectNameBytes = 251;
    static const int kCommentBytes = 128;
    static const int kLabelBytes = 11;

    View_KeyboardSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardSaveLoad() override;

    static Kind kindOf(const QString& mode);
    // A known mode; the item to edit or rename; the medium to format.
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);
    // The two cleanings of a typed name (project files; folders and other
    // files); an empty result when the name is refused.
    static QString cleanProjectName(const QString& typed);
    static QString cleanPlainName(const QString& typed);
    // Whether the current folder holds an entry of that name, compared as
    // the medium's FAT/exFAT file system does: without regard to case. The
    // entry `self` (the one being renamed) does not count.
    static bool exists(const QString& name, FileItemCache::TypeNum type, const MMSFUNC::ListItemHandle& self,
                       MMSFUNC::ListItemHandle& found, bool* isProtected);

    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    unsigned int closeOwn();
    unsigned int setKeyMask(UIWidgets::PAWidget* widget);

    unsigned int kind() const { return m_kind; }
    Widget_LineEdit* nameEntry() const { return m_name; }
    Widget_LineEdit* commentEntry() const { return m_comment; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    UIWidgets::PALabel* nameLabel() const { return m_labelName; }
    UIWidgets::PALabel* commentLabel() const { return m_labelComment; }
    UIWidgets::PALabel* extensionLabel() const { return m_labelExtension; }

public slots:
    void keyPressLineEdit(TAVRIN::Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent) override;
    void focusInLineEdit(TAVRIN::Widget_LineEdit* pLineEdit);

protected:
    bool focusNextPrevChild(bool next) override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
    unsigned int onDone() override;

private:
    bool exeStore();
    bool exeEdit();
    bool exeRename(FileItemCache::TypeNum type);
    bool exeMakeDir();
    bool exeFormat();
    unsigned int setTextAndShowFocusLineEdit(Widget_LineEdit* entry, const QString& text, bool visible, bool focus);
    unsigned int setTextAndShowLabel(UIWidgets::PALabel* label, const QString& text, bool visible, const QRect& rect);
    QMap<QString, QVariant> confirmOptions(const char* mode) const;

    Widget_LineEdit* m_name;
    Widget_LineEdit* m_comment;
    UIWidgets::PALabel* m_labelName;
    UIWidgets::PALabel* m_labelComment;
    UIWidgets::PALabel* m_labelExtension;
    Widget_SoftKeyboard* m_softKeyboard;
    unsigned int m_kind;
    QString m_oldName;
    MMSFUNC::ListItemHandle m_handle;
    StorageInfo m_targetStorage;
};

}  // namespace TAVRIN

#endif
