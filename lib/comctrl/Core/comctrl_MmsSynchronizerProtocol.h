// Messages of a parameter synchronisation channel (one per parameter
// configuration): association, root digests, single parameters and
// blocks; and the conversion of change factors between the tree and
// the wire.
#ifndef COMCTRL_CORE_MMSSYNCHRONIZERPROTOCOL_H
#define COMCTRL_CORE_MMSSYNCHRONIZERPROTOCOL_H

#include "MMS/Core/ISetChecker.h"

class JVariant;

namespace DeviceControl {
class IFacade;
}

namespace ComControl {

class MmsSynchronizerProtocol {
public:
    static constexpr unsigned int kAssociationBeginRequest = 0x010101u;
    static constexpr unsigned int kAssociationTellComplete = 0x010401u;
    static constexpr unsigned int kAssociationTellCompleteAnswer = 0x010410u;
    static constexpr unsigned int kAssociationEnd = 0x010501u;
    static constexpr unsigned int kAssociationEndAnswer = 0x010510u;
    static constexpr unsigned int kAssociationTellParameter = 0x011001u;
    static constexpr unsigned int kAssociationTellParameterAnswer = 0x011010u;
    static constexpr unsigned int kSetParameter = 0x011101u;
    static constexpr unsigned int kSetParameterBlock = 0x011401u;

    // Communication factors on the wire.
    static constexpr unsigned int kFactorOwn = 160;    // the sender's own or an echoed change
    static constexpr unsigned int kFactorOther = 161;  // changed elsewhere at the server side
    static constexpr unsigned int kFactorBlock = 240;

    // Bounds of an address: five node levels, an address text of at most
    // 120 characters.
    static constexpr unsigned int kMaxDepth = 5;
    static constexpr unsigned int kMaxAddressLength = 120;
    static constexpr unsigned int kDigestSize = 16;

    static unsigned int Encode_AssociationBeginRequest(unsigned char* buffer, unsigned int capacity, const char* name,
                                                       bool withTarget, unsigned int* length);
    static unsigned int Decode_AssociationBeginRequest(const unsigned char* message, unsigned int length,
                                                       const char** name, bool* withTarget);

    static unsigned int Encode_AssociationEnd(unsigned char* buffer, unsigned int capacity, unsigned int* length);
    static unsigned int Encode_AssociationEndAnswer(unsigned char* buffer, unsigned int capacity,
                                                    unsigned int* length);
    static unsigned int Encode_AssociationTellComplete(unsigned char* buffer, unsigned int capacity,
                                                       unsigned int* length);
    static unsigned int Encode_AssociationTellCompleteAnswer(unsigned char* buffer, unsigned int capacity,
                                                             unsigned int* length);
    // The command code alone carries these; only a missing message is refused.
    static unsigned int Decode_AssociationEnd(const unsigned char* message, unsigned int length);
    static unsigned int Decode_AssociationEndAnswer(const unsigned char* message, unsigned int length);
    static unsigned int Decode_AssociationTellComplete(const unsigned char* message, unsigned int length);
    static unsigned int Decode_AssociationTellCompleteAnswer(const unsigned char* message, unsigned int length);

    static unsigned int Encode_AssociationTellParameter(unsigned char* buffer, unsigned int capacity,
                                                        DeviceControl::IFacade* facade, const char* root,
                                                        unsigned int* length);
    // The same with digests the caller has computed already.
    static unsigned int Encode_AssociationTellParameter(unsigned char* buffer, unsigned int capacity,
                                                        const char* root, const unsigned char structure[kDigestSize],
                                                        const unsigned char content[kDigestSize],
                                                        unsigned int* length);
    // The told root and digests (pointing into the message); a root sent
    // without a name reads as null and leaves the digests null.
    static unsigned int Decode_AssociationTellParameter(const unsigned char* message, unsigned int length,
                                                        const char** root, const unsigned char** structure,
                                                        const unsigned char** content);
    // Compares the told digests with this end's own for the same root.
    static unsigned int Decode_AssociationTellParameter(const unsigned char* message, unsigned int length,
                                                        DeviceControl::IFacade* facade, const char** root,
                                                        bool* sameStructure, bool* sameContent);
    static unsigned int Encode_AssociationTellParameterAnswer(unsigned char* buffer, unsigned int capacity,
                                                              const char* root, bool sameStructure, bool sameContent,
                                                              unsigned int* length);
    static unsigned int Decode_AssociationTellParameterAnswer(const unsigned char* message, unsigned int length,
                                                              unsigned int* result, const char** root,
                                                              bool* sameStructure, bool* sameContent);

    // The address text, when given, wins over the node indices.
    static unsigned int Encode_SetParameter(unsigned char* buffer, unsigned int capacity, const JVariant& value,
                                            unsigned int commFactor, const char* syncName, const char* root,
                                            const char* address, const unsigned int* nodeIndices,
                                            const unsigned int* channelIndices, unsigned int depth,
                                            unsigned int* length);
    // The node's export is written straight into the message.
    static unsigned int Encode_SetParameterBlock(unsigned char* buffer, unsigned int capacity,
                                                 DeviceControl::IFacade* facade, const unsigned char* filter,
                                                 unsigned int filterSize, unsigned int commFactor,
                                                 const char* syncName, const char* root, const char* address,
                                                 const unsigned int* nodeIndices, const unsigned int* channelIndices,
                                                 unsigned int depth, unsigned int* length, bool option);
    // A block of the whole root.
    static unsigned int Encode_AssociationSetParameter(unsigned char* buffer, unsigned int capacity,
                                                       DeviceControl::IFacade* facade, const unsigned char* filter,
                                                       unsigned int filterSize, unsigned int commFactor,
                                                       const char* syncName, const char* root, unsigned int* length);
    // Texts, block and filter point into the message; the index arrays
    // hold capacity elements and must match the depth.
    static unsigned int Decode_SetParameter(const unsigned char* message, unsigned int length, JVariant* value,
                                            unsigned int* commFactor, const char** syncName, const char** root,
                                            const char** address, unsigned int* nodeIndices,
                                            unsigned int* channelIndices, unsigned int* depth,
                                            unsigned int capacity);
    static unsigned int Decode_SetParameterBlock(const unsigned char* message, unsigned int length,
                                                 const unsigned char** block, unsigned int* blockSize,
                                                 const unsigned char** filter, unsigned int* filterSize,
                                                 unsigned int* commFactor, const char** syncName, const char** root,
                                                 const char** address, unsigned int* nodeIndices,
                                                 unsigned int* channelIndices, unsigned int* depth,
                                                 unsigned int capacity);

    // Twice the largest whole-root export of the facade plus 255; 0 when a
    // root cannot be listed or sized.
    static unsigned int getMaxBufferSize(DeviceControl::IFacade* facade);
    // The structure digest (from the export header) and the content digest
    // (MD5 of the whole export) of one root.
    static unsigned int calcRootDigests(DeviceControl::IFacade* facade, const char* root,
                                        unsigned char structure[kDigestSize], unsigned char content[kDigestSize]);
};

class FactorConverter {
public:
    struct ConvertedInfoOnSend {
        ConvertedInfoOnSend() : commFactor(0) {}
        unsigned int commFactor;
    };
    struct ConvertedInfoOnReceive {
        ConvertedInfoOnReceive() : apply(false), mmsFactor(0), setChecker(nullptr), notifyOption(0) {}
        bool apply;
        unsigned char mmsFactor;
        MMS::ISetChecker* setChecker;
        unsigned char notifyOption;
    };

    static void mmsFactorToCommFactor(ConvertedInfoOnSend& sendInfo, bool isServer, unsigned int ownFactor,
                                      unsigned int prmFactor);
    static void commFactorToMmsFactor(ConvertedInfoOnReceive& receiveInfo, bool isServer, unsigned int ownFactor,
                                      unsigned int commFactor);
    static unsigned int commFactorForSetParamBlock(bool isServer, unsigned int ownFactor);
};

// Answers true for equal bytes.
class SetChecker : public MMS::ISetChecker {
public:
    bool check(unsigned char stored, unsigned char incoming) const override { return stored == incoming; }
    static SetChecker& instance();
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_MMSSYNCHRONIZERPROTOCOL_H
