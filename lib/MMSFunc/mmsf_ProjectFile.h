// One project (show) file: the project information in a parameter block and
// every file of the working folders the unpack patterns name, in one
// container file of type "ProjectFile".
#ifndef MMSFUNC_MMSF_PROJECTFILE_H
#define MMSFUNC_MMSF_PROJECTFILE_H

#include <map>
#include <string>
#include <vector>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "jlib/JVariant.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class FieldCollection;
class FieldFactory;
class LoadItemSelector;

class ProjectFile {
public:
    typedef std::map<std::string, std::string> PatternMap;

    static const char* const ADDR_PRODUCTSERIESNAME;
    static const char* const ADDR_PRODUCTSUBNAME;
    static const char* const ADDR_COMMENT;
    static const char* const ADDR_OWNERNAME;
    static const char* const ADDR_TIMESTAMP_YEAR;
    static const char* const ADDR_TIMESTAMP_MONTH;
    static const char* const ADDR_TIMESTAMP_DAY;
    static const char* const ADDR_TIMESTAMP_HOUR;
    static const char* const ADDR_TIMESTAMP_MINUTE;
    static const char* const ADDR_TIMESTAMP_SECOND;

    // The one scramble mask of every file block a project file writes.
    static constexpr unsigned char FILE_SCRAMBLE_MASK = 0x5A;
    static constexpr int FILE_COMPRESSION_LEVEL = 6;

    ProjectFile();
    virtual ~ProjectFile();

    // 0 also for a name already present (its first folder stays);
    // 0x80000000 for an empty name.
    static unsigned int addUnpackPattern(const std::string& pattern, const std::string& folder);
    // The pattern's folder from now on, or no such pattern for an empty
    // folder; 0x80000000 for an empty name.
    static unsigned int setUnpackPattern(const std::string& pattern, const std::string& folder);
    static PatternMap unpackPatterns();
    // A file the pattern's folder must hold for a show to be written at all
    // (an empty name drops the rule); 0x80000000 for an empty pattern.
    static unsigned int setRequiredFile(const std::string& pattern, const std::string& fileName);

    unsigned int initialize(FieldCollection& collection, const char* folder);
    unsigned int importFromFile(const char* name);
    unsigned int readProjectFile(const char* name, bool unpack, volatile bool* stop,
                                 FILECACHE::IMBDFObserver* observer, const LoadItemSelector* selector,
                                 unsigned int factor);
    unsigned int pack(const char* name, const char* comment, const char* owner, volatile bool* stop,
                      FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor);
    unsigned int unpack(const char* name, volatile bool* stop, FILECACHE::IMBDFObserver* observer,
                        const LoadItemSelector* selector, unsigned int factor);
    std::string fileName() const { return m_FileName; }
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local);
    unsigned int getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            JVariant& value, unsigned int factor) const;
    unsigned int setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                            const JVariant& value, unsigned int factor);
    unsigned int setInfoStringPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                  const char* text, unsigned int factor);
    unsigned int flushToFile(const char* name, unsigned int ignored);
    bool isValid() const { return m_Collection != nullptr; }
    unsigned int renameFile(const char* newName);
    unsigned int removeFile();
    unsigned int removeProjectFile(const char* name);
    bool isDirty(unsigned int ignored, bool clear);
    unsigned int writeProjectFile(const char* name, volatile bool* stop, FILECACHE::IMBDFObserver* observer);
    unsigned int countLibraries(unsigned int* first, unsigned int* second, const char* path);
    unsigned int validateProjectFile(const std::string& path, FILECACHE::FileAccessor* accessor,
                                     FILECACHE::IMBDFObserver* observer);

    const FILECACHE::MBDF& container() const { return m_Container; }

private:
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    struct Entry {
        std::string folder;
        std::string name;
    };

    static FieldFactory& infoFactory();
    static unsigned int listFolder(const std::string& path, std::vector<Entry>& entries);
    std::string fullPath(const char* name) const;
    bool resetInfo();
    unsigned int checkReady(const char* name) const;
    unsigned int packCore(const char* name, const char* comment, const char* owner, volatile bool* stop,
                          FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor);
    unsigned int checkContainer(const std::string& path, FILECACHE::IMBDFObserver& observer);
    unsigned int importInfo(const std::string& path, const FILECACHE::FileAccessor& accessor,
                            FILECACHE::IMBDFObserver& observer, unsigned int factor);
    unsigned int extractAll(const std::string& path, volatile bool* stop, FILECACHE::IMBDFObserver& observer);
    unsigned int copyBlocks(const std::string& source, const std::string& target);

    FieldCollection* m_Collection;
    std::string m_Folder;
    std::string m_FileName;
    MMS::IField* m_InfoField;
    bool m_Dirty;
    FILECACHE::MBDF m_Container;
};

} // namespace MMSFUNC

#endif
