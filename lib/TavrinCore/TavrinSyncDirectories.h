// The four synchronised bank folders of the show (scene banks A
// and B, library banks A and B) as both ends of the console link register
// them: a file accessor below each folder and the strategy that lets only
// the bank's own kind of file travel.
#ifndef TAVRINCORE_TAVRINSYNCDIRECTORIES_H
#define TAVRINCORE_TAVRINSYNCDIRECTORIES_H

#include "TavrinCore/TavrinDirSyncStrategy.h"
#include "comctrl/comctrl_FileAccessor.h"
#include "comctrl/comctrl_IDirSyncStrategy.h"

#include <string>

namespace ComControl {
class AbstractUnit;
}

namespace TAVRIN {

class TavrinSyncDirectories {
public:
    enum : unsigned int { DIR_NUM = 4, TAG = 240 };

    struct Row {
        const char* portName;
        const char* directoryName;
        const char* folder;  // below the current-show data folder
        const char* extension;
        unsigned int capacity;
    };
    static const Row kRows[DIR_NUM];

    TavrinSyncDirectories();
    // The accessors below the user data folder; 0x80000000 when one fails.
    unsigned int initialize();
    // Names the directory ports and registers the four banks on a unit.
    unsigned int registerOn(ComControl::AbstractUnit& unit);
    std::string folderPath(unsigned int index) const;

private:
    // The link asks the strategy through its own interface.
    struct Entry : public ComControl::IDirSyncStrategy {
        bool isSendFiltered(const char* file) override { return strategy.isSendFiltered(file); }
        TavrinDirSyncStrategy strategy;
        ComControl::FileAccessor accessor;
    };
    Entry m_Entries[DIR_NUM];
    std::string m_Root;
};

}  // namespace TAVRIN

#endif
