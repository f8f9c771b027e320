// The console's recall safe: for every channel marked safe in the Setup
// field, the chosen parameter groups of that channel stay out of every
// scene recall. Driven by two constant tables: the settings per channel
// kind and the target rows per kind and group.
#ifndef MMSFUNC_CONFIG_MMSF_RECALLSAFEIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_RECALLSAFEIMPLFORZQ_H

#include "MMSFunc/config/mmsf_SceneFilterSetForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class TavrinModuleInfo;

class RecallSafeImplForZQ : public SceneFilterSetForZQ {
public:
    enum : unsigned int { KIND_NUM = 15, SETTING_ROWS = 4, TARGET_ROWS = 22 };
    // Rows of a kind's settings: 0 safe on, 1 target bits, 2 with send.
    struct SettingRow {
        unsigned int kind;
        unsigned int row;
        const char* address;
    };
    // Channel modes: 1 index 0 = id; 2 index 0 = id / 2; 3 index 0 = id,
    // index 1 any; 4 index 0 any, index 1 = id (FX returns: id / 2);
    // 5 index 1 = id; 0 no index.
    struct TargetRow {
        unsigned int kind;
        unsigned int group;
        unsigned int field;
        const char* address;
        unsigned int mode;
    };
    static const SettingRow m_RecallSafeSetting[KIND_NUM][SETTING_ROWS];
    static const TargetRow m_RecallSafeTarget[KIND_NUM][TARGET_ROWS];

    RecallSafeImplForZQ();
    ~RecallSafeImplForZQ() override;

    // The settings field is `sceneField`, or the collection's Setup field.
    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField) override;
    unsigned int refresh(const ExternalInput* input) override;
    // Marks one parameter group of a channel in the filters.
    unsigned int setFilter(const TavrinModuleInfo& module, unsigned int group);

private:
    static unsigned int placeChannel(MMSAddress& address, unsigned int kind, unsigned int mode, unsigned int id);

    MMSAddress m_DataFormat;
    MMSAddress m_Setting[KIND_NUM][3];
    MMSAddress m_Target[KIND_NUM][TARGET_ROWS - 1];
    MMSAddress m_BuiltInInputPort;
    MMSAddress m_SlotInputPort;
};

} // namespace MMSFUNC

#endif
