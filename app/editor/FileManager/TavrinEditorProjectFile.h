// Extraction of a project file into single scene and library files, named
// after their titles, in "Scene/BankA", "Scene/BankB", "Library/BankA" and
// "Library/BankB" below a chosen folder.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORPROJECTFILE_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORPROJECTFILE_H

#include <map>
#include <string>

#include "MMSFunc/mmsf_ProjectFile.h"

namespace MMSFUNC {

class TavrinEditorProjectFile : public ProjectFile {
public:
    TavrinEditorProjectFile();
    ~TavrinEditorProjectFile() override;

    // 0 for an empty sub-tag's refusal aside (0x80000000); the first
    // folder given for a sub-tag stays.
    unsigned int addUnpackPattern(const std::string& subTag, const std::string& folder);
    // Binds the field collection and the folder that holds the project
    // file; once only (0x80000001 the second time).
    unsigned int initialize(FieldCollection& collection, const char* folder);
    // Extracts the project file fileName of the bound folder (fileName alone
    // for an empty folder) into destination. Everything is written into a
    // private work folder first and reaches destination only when every
    // block was extracted: 0, 0x80000001 when nothing is bound or a name is
    // missing, 0x80000000 when a block failed (a name that is not a single
    // file name, or a title that cannot be read, among them), or the code
    // of an unreadable or foreign file. Each file is named after its title,
    // made free in its bank's folder: two of one title get the title and
    // the title followed by " (2)". A set stop flag ends it with nothing
    // written (0).
    unsigned int extractProjectFile(const char* fileName, const char* destination, volatile bool* stop,
                                    FILECACHE::IMBDFObserver* observer);

private:
    std::map<std::string, std::string> m_unpack;
    std::string m_projectFolder;
};

} // namespace MMSFUNC

#endif
