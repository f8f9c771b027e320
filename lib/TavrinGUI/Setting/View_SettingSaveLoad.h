// The save/load page: a browser of the storage medium's current folder with
// the medium's label and free space, a sortable list of folders and files,
// and folder navigation that never leaves the storage root.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGSAVELOAD_H
#define TAVRINGUI_SETTING_VIEW_SETTINGSAVELOAD_H

#include <QProcess>
#include <QStringList>
#include <QVector>

#include "TavrinCore/StorageInfo.h"
#include "TavrinGUI/Scene/FileItemCacheList.h"
#include "TavrinGUI/Setup/View_AbstractUserSetting.h"
#include "UI/GUIWidget/PATable.h"

namespace UIWidgets {
class HUIButtonEvent;
class PAButton;
class PALabel;
}

namespace TAVRIN {

// The class holds these three through pointers, so declaring their names is enough here; a source
// that calls into them must include their own headers.
class TavrinStorageOperator;
class TavrinTable;
class Widget_ScrollBar;

// The page is its table's callback as well as a view: through ICallBack the table asks it for
// cells, row heights and selection. With several bases, Qt's moc needs the QObject-derived one
// listed first, so the order of the two must stay.
class View_SettingSaveLoad : public View_AbstractUserSetting, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    // The numbers that button() and label() take as a plain unsigned int. The values 6 and 7 are
    // skipped, so a loop from 1 to 15 meets two numbers without a tag.
    enum Tag : unsigned int {
        TAG_UP_DIR = 1,
        TAG_CURRENT_DIR = 2,
        TAG_CAPACITY = 3,
        TAG_VOLUME_LABEL = 4,
        TAG_HEADER_TYPE = 5,
        TAG_HEADER_TIMESTAMP = 8,
        TAG_HEADER_LOCK = 9,
        TAG_SAVE_AS = 10,
        TAG_SAVE = 11,
        TAG_LOAD = 12,
        TAG_EDIT = 13,
        TAG_LIST = 14,
        TAG_SCROLL_BAR = 15
    };
    // Result of getCellInfoByUniqueID(), handed back through its reference parameter. The defaults
    // give a form that was not filled a defined position and index of 0.
    struct CellInfoForm {
        int position = 0;
        int index = 0;
        JVariant text;
        // The braces pick QVector's list constructor, so a new form holds two entries of 0.0 and
        // both [0] and [1] can be read at once. QVector<double>(0.0, 0.0) would be an empty vector
        // instead.
        QVector<double> timeLine{0.0, 0.0};
    };
    // Height that getCellSize() reports; ten rows thus ask for 460. It is a plain in-class
    // constant, so using it by value is fine, but binding it to a reference, as std::min does,
    // needs a definition outside the class.
    static const int kRowHeight = 46;
    enum MenuIndexEnum : unsigned int { MENU_COPY = 0, MENU_PASTE = 1, MENU_MAKE_DIR = 2, MENU_DELETE = 3, MENU_FORMAT = 4 };
    // The general right that loading a show needs.
    static const unsigned int kFileLoadRight = 21;

    View_SettingSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingSaveLoad() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int getBookmarkTitle(QString& title) const override;
    bool hasContextMenu() const override { return true; }
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    // Table and index are ignored because rows share one height. Rows of differing height would
    // have to be told apart here.
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }
    unsigned setSelected(UIWidgets::PATable* table, unsigned index, bool on) override;
    bool getSelected(const UIWidgets::PATable* table, unsigned index) override;

    unsigned int refreshContents(bool force);
    unsigned int reload(bool updateFolder);
    unsigned int reload(const QString& uniqueID, int offset, bool keepPosition, bool updateFolder,
                        const QVector<double>& timeLine);
    unsigned int blockOperations(bool block);
    unsigned int setConditionButton();
    unsigned int setConditionMenu();
    bool enableCopy() const;
    bool enablePaste() const;
    // Asks the file list whether it is mounted, not the page's own m_mount that mounted() tests,
    // so the two answers come from separate state.
    bool enableMakeDir() const { return m_list.mounted(); }
    bool enableDelete() const;
    bool enableDiskFormant() const;
    unsigned int changeCurrentDir(unsigned int index);
    const FileItemCache& selectedFile(int& index) const;
    // The folder relative to the storage root ("" at the root).
    QString pretendCurDir() const;
    // "<free> <unit>   <percent> %" of kilobyte counts, in 64 bits.
    static QString capacityText(uint64_t freeKB, uint64_t totalKB);
    // The label as shown: its first 11 characters without trailing blanks.
    static QString shownVolumeLabel(const QString& label);
    QString volumeLabel() const;

    // Compares with 2 exactly: a nonzero m_mount such as 1 still counts as not mounted, so don't
    // shorten this to a truth test.
    bool mounted() const { return m_mount == 2; }
    bool blocked() const { return m_blocked; }
    const FileItemCacheList& fileList() const { return m_list; }
    TavrinTable* table() const { return m_table; }
    UIWidgets::PAButton* button(unsigned int tag) const;
    UIWidgets::PALabel* label(unsigned int tag) const;
    // Returns the member itself, not a snapshot: a caller that keeps the reference sees later
    // updates and must not outlive the page.
    const StorageInfo& pageStorage() const { return m_pageStorage; }

public slots:
    void changeSeleted();
    // The paint slots answer through returnConsumed, a reference into the emitter. That works over
    // a direct connection; a queued one could not bring the answer back in time.
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseListHeaderButton(UIWidgets::PAButton* button);
    void selectedCell(UIWidgets::PAWidget* cell, jsize32_t index);
    void releasedCell(UIWidgets::PAWidget* cell, jsize32_t index);
    void releaseButtonUpDir(UIWidgets::PAButton* button);
    void releaseButtonSaveAs(UIWidgets::PAButton* button);
    void releaseButtonSave(UIWidgets::PAButton* button);
    void releaseButtonLoad(UIWidgets::PAButton* button);
    void releaseButtonEdit(UIWidgets::PAButton* button);
    void menuCopy();
    void menuPaste();
    void menuMakeDir();
    void menuDelete();
    void menuDiskFormat();
    void toggledLock(UIWidgets::PAButton& button, jsize32_t index);
    // Takes an id besides the two values QProcess reports at its end. By Qt's rules exitCode means
    // something only when exitStatus is NormalExit, so check the status first.
    void onStorageOperateFinished(int id, int exitCode, QProcess::ExitStatus exitStatus);

protected:
    // Returning true keeps the event from the watched object; events of no interest must go on to
    // the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool checkChangeUSBMountStatus();
    unsigned int updateVolumeLabel();
    unsigned int getStorageInfo();
    unsigned int requestStorageInfo();
    unsigned int getCellInfoByUniqueID(const QString& uniqueID, CellInfoForm& form) const;
    unsigned int adjustViewArea(int offset, const QString& uniqueID);
    unsigned int setSelectedFile(const QString& uniqueID, const QVector<double>& timeLine);
    QString normalisedCurrentDir() const;
    // Whether the folder named by the item stays inside the storage root.
    bool staysInStorage(const FileItemCache& item) const;
    void substituteUpdate();
    unsigned int openPage(const char* view, const QMap<QString, QVariant>& options);
    // The item of the current folder whose full name is the name, compared
    // without regard to case as FAT media do; null when none.
    const FileItemCache* findInCurrentFolder(const QString& name) const;

    // Members are constructed in the order they stand here, whatever order a constructor lists
    // them in, so one that depends on another must come after it.
    FileItemCacheList m_list;
    unsigned int m_mount;
    bool m_suppressNewItem;
    TavrinTable* m_table;
    Widget_ScrollBar* m_scrollBar;
    // Two separate storage records: pageStorage() hands out this one, while m_formatStorage is not
    // reachable from outside the class.
    StorageInfo m_pageStorage;
    StorageInfo m_formatStorage;
    TavrinStorageOperator* m_operator;
    QString m_rememberedDir;
    bool m_labelKnown;
    bool m_blocked;
    bool m_open;
    QStringList m_popups;
    QString m_copySource;
    QString m_copiedName;
    QString m_copiedFile;
    // Holds bare pointers, so clearing or destroying the list deletes no button.
    QList<UIWidgets::PAButton*> m_headers;
};

}  // namespace TAVRIN

#endif
