// The Library tab: library preset files of a computer folder beside the
// show's library bank A or B.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERLIBRARYPAGE_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERLIBRARYPAGE_H

#include "FileManager/TavrinEditorFileManagerAbstractPage.h"

namespace TAVRIN {

class TavrinEditorSortFilterModelZQLib;

class TavrinEditorFileManagerLibraryPage : public TavrinEditorFileManagerAbstractPage {
    Q_OBJECT
public:
    TavrinEditorFileManagerLibraryPage(QObject* parent, const Ui::TavrinEditorLibrarySceneManagerDesign& form);

    // Reads the bank again; the selected presets stay selected by file.
    unsigned int updateZQList() override;
    // Marks and selects exactly the bank rows of these files.
    unsigned int selectZQLibList(const QStringList& paths);
    unsigned int saveCurrentDir() override;

public slots:
    // Presets dropped on the bank: the bank is read again with them selected.
    void onDropZQLibFile(QStringList droppedFileList);

protected:
    void onTableViewZQPressed(const QModelIndex& index) override;
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> copySelectedZQFiles(bool cut) override;
    unsigned int pasteSelectedFilesToZQ(bool cut, bool fromPC) override;
    TavrinEditorFileClipboard::CLIP_SOURCE clipSource() const override
    {
        return TavrinEditorFileClipboard::CLIP_SOURCE_LIBRARY;
    }
    bool hasEnablePasteFiles(bool toBank) const override;

    bool hasEditableZQItem(const QModelIndexList& rows) const override;
    bool hasDeleatableZQItem(const QModelIndexList& rows) const override;
    bool isEnablePasteToZQ(const QModelIndexList& rows) const override;

private:
    TavrinEditorSortFilterModelZQLib* m_sortFilterModelZQLib;
};

} // namespace TAVRIN

#endif
