// The Scene tab: scene files of a computer folder beside the 100 slots of
// the show's scene bank A or B.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERSCENEPAGE_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERSCENEPAGE_H

#include "FileManager/TavrinEditorFileManagerAbstractPage.h"

namespace TAVRIN {

class TavrinEditorSortFilterModelZQScene;

class TavrinEditorFileManagerScenePage : public TavrinEditorFileManagerAbstractPage {
    Q_OBJECT
public:
    TavrinEditorFileManagerScenePage(QObject* parent, const Ui::TavrinEditorLibrarySceneManagerDesign& form);

    // Reads the bank again; the same slots stay selected.
    unsigned int updateZQList() override;
    // Marks and selects exactly the bank rows (as shown) listed.
    unsigned int selectZQSceneList(const QList<unsigned int>& rows);
    unsigned int saveCurrentDir() override;

public slots:
    // Scenes dropped on the bank: the bank is read again with the written
    // rows selected.
    void onDropZQSceneFile(QList<uint32_t> droppedList);

protected:
    void onTableViewZQPressed(const QModelIndex& index) override;
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> copySelectedZQFiles(bool cut) override;
    unsigned int pasteSelectedFilesToZQ(bool cut, bool fromPC) override;
    TavrinEditorFileClipboard::CLIP_SOURCE clipSource() const override
    {
        return TavrinEditorFileClipboard::CLIP_SOURCE_SCENE;
    }

    bool hasEditableZQItem(const QModelIndexList& rows) const override;
    bool hasDeleatableZQItem(const QModelIndexList& rows) const override;
    bool isEnablePasteToZQ(const QModelIndexList& rows) const override;
    bool hasEnablePasteFiles(bool toBank) const override;

private:
    TavrinEditorSortFilterModelZQScene* m_sortFilterModelZQScene;
};

} // namespace TAVRIN

#endif
