// The focus of one scene: its information field's "Focus/ZQ/Target" bits
// choose the parts of the console the scene recalls; everything else is
// kept out. Target 0 means no focus: the whole scene is recalled.
#ifndef MMSFUNC_CONFIG_MMSF_FOCUSRECALLIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_FOCUSRECALLIMPLFORZQ_H

#include "MMSFunc/config/mmsf_SceneFilterSetForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class FocusRecallImplForZQ : public SceneFilterSetForZQ {
public:
    enum : unsigned int {
        FOCUS_FX = 0x00000001u,
        FOCUS_INPUT = 0x00000002u,
        FOCUS_INPUT_C = 0x00000004u,
        FOCUS_OUTPUT_PORT = 0x00000008u,
        FOCUS_CHANNEL = 0x00000010u,
        FOCUS_BUS = 0x00000020u,
        FOCUS_SEND = 0x80000000u
    };

    FocusRecallImplForZQ();
    ~FocusRecallImplForZQ() override;

    // `sceneField` is the scene's information field (required).
    unsigned int initialize(FieldCollection& collection, MMS::IField* field, MMS::IField* sceneField) override;
    unsigned int refresh(const ExternalInput* input) override;

private:
    enum Node : unsigned int {
        INPUT_A, INPUT_B, INPUT_C, STIN_A, STIN_B, STIN_C, FXRTN_A, FXRTN_B,
        GROUP, DCA, MIX, STMIX, STEREO, MONO,
        SEND_FIRST, SEND_LAST = SEND_FIRST + 11,
        FX, INSFX, BUILTIN_INPUT, BUILTIN_OUTPUT, SLOT_INPUT, NODE_NUM
    };
    struct NodeRow {
        Node node;
        unsigned int field;
        const char* address;
    };
    static const NodeRow m_Nodes[NODE_NUM];

    // Clears or sets a node at every channel of the given levels (bits).
    void mark(Node node, bool keep, unsigned int anyLevels);

    MMSAddress m_DataFormat;
    MMSAddress m_Target;
    MMSAddress m_Address[NODE_NUM];
};

} // namespace MMSFUNC

#endif
