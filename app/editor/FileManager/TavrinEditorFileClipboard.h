// The manager window's own clipboard (never the system's) and the drag data
// its tables exchange, recognised by class alone.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILECLIPBOARD_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILECLIPBOARD_H

#include <QList>
#include <QMimeData>
#include <QString>

namespace TAVRIN {

// Mode, source and bank tell something only while hasFileInfo() is true, since clearing the list
// leaves them at their last values.
class TavrinEditorFileClipboard {
public:
    struct CLIP_FILEINFO {
        QString filePath;
        // For a bank item this is built from its title, so it can differ from the name in
        // filePath.
        QString fileName;
    };
    enum CLIP_MODE : unsigned int { CLIP_MODE_COPY = 0, CLIP_MODE_CUT = 1 };
    enum CLIP_SOURCE : unsigned int { CLIP_SOURCE_PC = 0, CLIP_SOURCE_LIBRARY = 1, CLIP_SOURCE_SCENE = 2 };

    static TavrinEditorFileClipboard* getInstance();

    bool addFileList(const QList<CLIP_FILEINFO>& list, CLIP_MODE mode, CLIP_SOURCE source, unsigned int bank);
    bool hasFileInfo() const { return !m_list.isEmpty(); }
    // A reference into the single instance, so addFileList or clearFileInfo must not run while a
    // caller still walks it.
    const QList<CLIP_FILEINFO>& clipFileList() const { return m_list; }
    CLIP_MODE clipMode() const { return m_mode; }
    CLIP_SOURCE clipSource() const { return m_source; }
    // A cut pasted into a folder removes its sources from this bank. For items from the computer
    // it is just the bank that was shown.
    unsigned int clipSourceBank() const { return m_bank; }
    bool clearFileInfo();

private:
    TavrinEditorFileClipboard() = default;

    QList<CLIP_FILEINFO> m_list;
    CLIP_MODE m_mode = CLIP_MODE_COPY;
    CLIP_SOURCE m_source = CLIP_SOURCE_PC;
    unsigned int m_bank = 0;
};

// Kind and list travel as plain members and no mime format is set here, so a receiver must cast to
// this class to read them.
class TavrinEditorFileManagerMimeData : public QMimeData {
public:
    struct DRAG_FILEINFO {
        QString filePath;
        QString fileName;
        bool isProtected = false;
    };
    enum DRAG_FILE_KIND : unsigned int {
        DRAG_FILE_KIND_NONE = 0,
        DRAG_FILE_KIND_PC = 1,
        DRAG_FILE_KIND_LIBRARY = 2,
        DRAG_FILE_KIND_SCENE = 3
    };

    bool addFileList(DRAG_FILE_KIND kind, const QList<DRAG_FILEINFO>& list)
    {
        m_kind = kind;
        m_list = list;
        return true;
    }
    QList<DRAG_FILEINFO> fileList() const { return m_list; }
    DRAG_FILE_KIND dragFileKind() const { return m_kind; }

private:
    DRAG_FILE_KIND m_kind = DRAG_FILE_KIND_NONE;
    QList<DRAG_FILEINFO> m_list;
};

} // namespace TAVRIN

#endif
