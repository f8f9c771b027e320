// SCP snapshots on the console's two scene banks: "scene_a" is bank A,
// "scene_b" bank B, the snapshot index the scene number in the bank.
#ifndef TAVRINSCP_TAVRINSCPSNAPSHOTADAPTOR_H
#define TAVRINSCP_TAVRINSCPSNAPSHOTADAPTOR_H

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "SCPMMS/scpmms_ScpParameter.h"

namespace MMSFUNC {
class ISceneList;
}

namespace TAVRIN {

// initialize() must succeed before getCurrentSnapshot() and updateSnapshot() can work, as both
// need the last scene; a recall does not.
class TavrinSCPSnapshotAdaptor : public SCPMMS::ISnapshotAdaptor {
public:
    // Scene numbers run from 0 to 99, which index2string() relies on for its two digits. The
    // server thread also passes this value as the index when it reports a project load.
    static const uint32_t MAX_TAVRIN_SCENE_NUM = 100;

    uint32_t initialize() override;
    uint32_t getSnapshotNum(const SCPMMS::JString& category) const override;
    uint32_t getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const SCPMMS::JString& category,
                               uint32_t index) const override;
    uint32_t getCurrentSnapshot(uint32_t& index, bool& modified, const SCPMMS::JString& category) const override;
    uint32_t recallSnapshot(uint32_t factor, const SCPMMS::JString& category, uint32_t index) override;
    uint32_t updateSnapshot(uint32_t factor, const SCPMMS::JString& category, uint32_t index) override;

    // Gives 0 for "scene_a", 1 for "scene_b" and 2 for anything else.
    static uint32_t getCategory(const SCPMMS::JString& category);
    static MMSFUNC::ISceneList* getSceneList(uint32_t bank);
    static MMSFUNC::ListItemHandle getHandle(uint32_t bank, const MMSFUNC::ISceneList* list, uint32_t index);
    static uint32_t index2string(std::string& text, uint32_t bank, uint32_t index);
    static uint32_t splitNumberString(char& letter, int32_t& number, const char* text, uint32_t length);
    static bool isEqualCategory(uint32_t bank, char letter);
    // The reverse of index2string(), with the category name in place of the bank number.
    static uint32_t getSnapshotIndex(SCPMMS::JString& category, uint32_t& index, const char* text, uint32_t length);
    static uint32_t getSnapshotCategory(SCPMMS::JString& category, uint32_t bank);

private:
    // Holds the number text of the last scene, such as "A05".
    MMSFUNC::MMSAddress m_lastScene;
    // Any value other than zero is reported as modified.
    MMSFUNC::MMSAddress m_editFlag;
};

// Steps from the last scene to its stored neighbours; it keeps no state, so no object is needed.
class TavrinSCPScene {
public:
    static uint32_t incRecall();
    static uint32_t decRecall();

private:
    // The direction must be 1 or -1; with 0 the search would not move on from its number.
    static uint32_t step(int direction);
};

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPSNAPSHOTADAPTOR_H
