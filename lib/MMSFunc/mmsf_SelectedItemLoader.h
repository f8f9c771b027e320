// Carries out a selective load of a project file. One model-dependent
// instance is registered per process; the generic class loads nothing and
// lets every selection run.
#ifndef MMSFUNC_MMSF_SELECTEDITEMLOADER_H
#define MMSFUNC_MMSF_SELECTEDITEMLOADER_H

#include <map>
#include <string>

namespace FILECACHE {
class FileAccessor;
class IMBDFObserver;
class MBDF;
} // namespace FILECACHE

namespace MMSFUNC {

class LoadItemSelector;

class SelectedItemLoader {
public:
    typedef std::map<std::string, std::string> PatternMap;

    SelectedItemLoader() {}
    virtual ~SelectedItemLoader() {}

    virtual unsigned int loadProject(std::string& projectPath, FILECACHE::FileAccessor& accessor,
                                     FILECACHE::MBDF& container, volatile bool* stopFlag,
                                     FILECACHE::IMBDFObserver* observer, const LoadItemSelector* selector,
                                     unsigned int factor);
    virtual unsigned int getTemporaryDirectory(std::string& path);
    virtual unsigned int countLibraries(unsigned int* numA, unsigned int* numB, const char* path,
                                        FILECACHE::MBDF& container) const;
    virtual bool checkForExecutable(FILECACHE::MBDF& container, FILECACHE::IMBDFObserver* observer,
                                    const LoadItemSelector* selector, volatile bool* stopFlag);

    // 0x80000001 for null or when one is registered already (it stays).
    static unsigned int registerModelDependentInstance(SelectedItemLoader* loader);
    static SelectedItemLoader* getInstance();
    static unsigned int setUnpackPattern(const PatternMap& patterns);
    static PatternMap unpackPattern();

private:
    SelectedItemLoader(const SelectedItemLoader&) = delete;
    SelectedItemLoader& operator=(const SelectedItemLoader&) = delete;
};

} // namespace MMSFUNC

#endif
