// The content of the console's clipboard: the buffered type and one
// sub-buffer per kind of content, of which the buffered type names the one
// in use.
#ifndef TAVRINCORE_COPYBUFFER_H
#define TAVRINCORE_COPYBUFFER_H

#include "MMSFunc/config/mmsf_ChLibraryContentsImplForZQ.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinChInfo.h"
#include "jlib/JVariant.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TAVRIN {

class CopyBuffer {
public:
    // A whole channel, stored the way a channel library entry holds it.
    struct ChStrip {
        TavrinChInfo m_ChInfo{-1, -1, -1};
        MMSFUNC::ChLibraryContentsImplForZQ m_Contents;
    };
    // Module values by unresolved address template.
    struct Param {
        TavrinChInfo m_ChInfo{-1, -1, -1};
        std::map<std::string, std::vector<JVariant>> m_Values;
    };
    // One user's exported rights.
    struct UserLevel {
        std::unique_ptr<unsigned char[]> m_Data;
        unsigned int m_Size = 0;
        unsigned int m_User = kNoUser;
    };
    static const unsigned int kNoUser = 0xFFFF;
    // Scenes by number, presets by handle, files by name, each with where
    // they come from and whether they were cut.
    struct Scene {
        bool m_IsCut = false;
        unsigned int m_Category = 0;
        std::vector<std::string> m_Numbers;
    };
    struct Library {
        bool m_IsCut = false;
        unsigned int m_Category = 0;
        std::vector<MMSFUNC::ListItemHandle> m_Items;
    };
    struct FileList {
        bool m_IsCut = false;
        std::string m_Dir;
        std::vector<std::string> m_Names;
    };

    unsigned int m_Type = 0;
    ChStrip m_ChStrip;
    Param m_Param;
    Scene m_Scene;
    Library m_Library;
    FileList m_FileList;
    UserLevel m_UserLevel;

    void clear()
    {
        m_Type = 0;
        m_ChStrip = ChStrip();
        m_Param = Param();
        m_Scene = Scene();
        m_Library = Library();
        m_FileList = FileList();
        m_UserLevel = UserLevel();
    }
};

} // namespace TAVRIN

#endif
