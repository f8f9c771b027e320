// Library presets between the desktop and the library banks: ".zqp" files
// dropped on the main window are stored under new names in the bank the
// library view shows, and a preset dragged out of the library view reaches
// the desktop as a file named after its title.
#ifndef APP_EDITOR_TAVRINEDITORDRAGDROP_H
#define APP_EDITOR_TAVRINEDITORDRAGDROP_H

#include <QPointer>
#include <QString>
#include <Qt>

#include <string>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDropEvent;
class QObject;
class QWidget;

namespace TAVRIN {

class TavrinClientGUI;

class TavrinEditorDragDrop {
public:
    // Bank A (0) and B (1).
    enum Bank : unsigned int { BANK_A = 0, BANK_B = 1 };
    // Stored, but the source of a move could not be deleted.
    static constexpr unsigned int kSourceKept = 0x80000001u;

    static TavrinEditorDragDrop* getInstance();

    unsigned int dragEnterEvent(QDragEnterEvent* event);
    unsigned int dragLeaveEvent(QDragLeaveEvent* event);
    unsigned int dropEvent(QDropEvent* event);
    bool isEditorDragSource(QObject* object) const;
    unsigned int startDragLibrary(QWidget* source, const QString& filePath, const QString& title);
    // Stores a copy of filePath under a new name in bank; the bank is full
    // when its list and the files already stored by the same drop (pending)
    // reach the limit. A move deletes the source after the copy; storedPath
    // is set whenever the copy was made.
    unsigned int dropLibraryFile(Bank bank, const QString& filePath, Qt::DropAction action, QString& storedPath,
                                 unsigned int pending = 0);
    static unsigned int makeFileName(std::string& name);
    static TavrinClientGUI* getClientGUISystem();
    // The file name a preset of this title is dragged out as.
    static QString outgoingFileName(const QString& title);
    static const char* bankLetter(unsigned int bank) { return bank == BANK_A ? "A" : "B"; }

private:
    TavrinEditorDragDrop() {}
    // The last drag's folder goes with the program.
    ~TavrinEditorDragDrop();

    QPointer<QObject> m_DragSource;
    bool m_HasDragSource = false;
    QString m_LastDragFolder;
};

} // namespace TAVRIN

#endif
