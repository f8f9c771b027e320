// The component on a parameter port of a link unit: keeps the parameters
// behind one facade equal at both ends.
//
// A synchronisation (association) has both ends tell each other the two
// digests of each root; where the contents differ the end whose values win
// sends the whole root. Once associated, every change travels as a single
// parameter or, after an import and for values that have no single form,
// as the block of its collection. An analysis only compares the digests.
//
// Work runs in steps the port multiplexer drives: a send step writes at
// most one message when the port may send, a receive step handles one
// message and may answer it. The receive step names the state.
#ifndef COMCTRL_MMSSYNCHRONIZER_H
#define COMCTRL_MMSSYNCHRONIZER_H

#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_UnitTypes.h"

#include <vector>

namespace DeviceControl {
class IFacade;
}

namespace ComControl {

class IUnitComponentObserver;

class MmsSynchronizer : public UnitComponent {
public:
    // Bits of a root's state.
    static constexpr unsigned char kRootOwn = 0x40;       // a root of the own facade
    static constexpr unsigned char kRootTold = 0x20;      // the peer told it: its changes are sent
    static constexpr unsigned char kRootByText = 0x01;    // structures differ: addressed by text
    // Bits of the state flag while associating.
    static constexpr unsigned int kIndexMask = 0x00FFFFFFu;
    static constexpr unsigned int kOwnCompleteAnswered = 0x4000000u;
    static constexpr unsigned int kPeerCompleteReceived = 0x8000000u;
    // An association or analysis that hears nothing for this long ends.
    static constexpr unsigned int kSilenceLimitMs = 5000;

    MmsSynchronizer();
    ~MmsSynchronizer() override;

    unsigned int initialize(bool isServer, IUnitComponentObserver* observer);
    // name: at most 24 characters, 23 kept.
    unsigned int setFacade(const char* name, DeviceControl::IFacade* facade, const unsigned char* filter,
                           unsigned int filterSize, unsigned int ownFactor);
    DeviceControl::IFacade* getFacade() const { return m_pFacade; }
    const unsigned char* getFilter() const { return m_pFilter; }
    unsigned int getFilterSize() const { return m_FilterSize; }
    unsigned int ownFactor() const { return m_OwnFactor; }
    bool isServer() const { return m_IsServer; }
    const char* name() const { return m_Name; }

    // withTarget: this end takes the peer's values.
    unsigned int synchronize(bool withTarget);
    unsigned int synchronizeWithoutDump();
    unsigned int asynchronize();
    unsigned int analyze();
    unsigned int transferAllParam();
    unsigned int notify();
    MMSSyncStatus syncStatus() const;
    bool isTargetMatched() const;
    // A received change could not be written here: the trees differ until
    // the next synchronisation with dump, and analyses say so.
    bool isOutOfStep() const { return m_OutOfStep; }
    unsigned int disconnected();
    // Ends an association or analysis that has heard nothing for 5 s.
    unsigned int periodicHandle(unsigned int elapsedMs);
    // The state byte of a root (0 for an unknown name).
    unsigned char rootState(const char* root) const;

    unsigned int eventReset() override;
    unsigned int eventSend(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more) override;
    unsigned int eventReceived(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                               const unsigned char* message, unsigned int messageLength,
                               unsigned char* flags) override;

private:
    typedef unsigned int (MmsSynchronizer::*SendStep)(unsigned char* buffer, unsigned int capacity,
                                                        unsigned int* length, bool* more);
    struct Received;
    typedef unsigned int (MmsSynchronizer::*ReceiveStep)(Received& received);
    struct RootState {
        unsigned char state;
        char name[24];
        // The root's digests, taken once per association.
        bool digested;
        bool digestsOk;
        unsigned char structure[16];
        unsigned char content[16];
    };
    // A changed single parameter taken from the tree whose message found no room.
    struct HeldChange {
        bool valid;
        char root[24];
        unsigned int nodes[5];
        unsigned int channels[5];
        unsigned int depth;
        bool byText;
    };

    void changeState(SendStep send, ReceiveStep receive);
    unsigned int rootCount() const;
    bool rootName(unsigned int index, char (&name)[25]) const;
    unsigned int extendRootIdCounts(unsigned int count);
    unsigned int clearRootState();
    unsigned int setRootState(const char* root, bool sameStructure);
    static constexpr unsigned int kNoEntry = 0xFFFFFFFFu;
    unsigned int findRoot(const char* root) const;
    bool isOwnName(const char* name) const;
    // This end's digests of a root for the association in progress: the
    // same ones for telling and for comparing. False when none can be had.
    bool ownDigests(const char* root, unsigned char (&structure)[16], unsigned char (&content)[16]);
    void markOutOfStep(const char* what, const char* root, unsigned int result);

    // Send steps.
    unsigned int triggerAssociatingSyncWithTarget(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                                  bool* more);
    unsigned int triggerAssociatingSyncWithSelf(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                                bool* more);
    unsigned int triggerAssociating(bool withTarget, unsigned char* buffer, unsigned int capacity,
                                    unsigned int* length, bool* more);
    unsigned int doAssociating(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more);
    unsigned int triggerEstablish(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more);
    unsigned int triggerAnalysis(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more);
    unsigned int continueAnalysis(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more);
    unsigned int associationEndRequest(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                       bool* more);
    unsigned int doNotifying(unsigned char* buffer, unsigned int capacity, unsigned int* length, bool* more);
    unsigned int triggerTransferAllParam(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                         bool* more);
    // Writes the analysis's AssociationTellParameter of the current root.
    unsigned int doAnalyzing(unsigned char* buffer, unsigned int capacity, unsigned int* length);
    void endAnalysis(bool matched);

    unsigned int sendSingleParameterCommand(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                            const char* root, bool useAddressText);
    unsigned int sendParameterBlockCommand(unsigned char* buffer, unsigned int capacity, unsigned int* length,
                                           const char* root, bool useAddressText);
    unsigned int sendChange(unsigned char* buffer, unsigned int capacity, unsigned int* length, HeldChange& change);
    unsigned int sendBlock(unsigned char* buffer, unsigned int capacity, unsigned int* length, const char* root,
                           const unsigned int* nodes, const unsigned int* channels, unsigned int depth,
                           bool useAddressText);
    // An empty root names the first; an address text becomes node indices
    // of the received depth. False: the message is dropped.
    bool resolveAddress(const char*& root, const char* address, unsigned int* nodes, unsigned int depth) const;
    unsigned int receiveSetParameter(const unsigned char* message, unsigned int length);
    unsigned int receiveSetParameterBlock(const unsigned char* message, unsigned int length, bool associated);

    // Receive steps.
    unsigned int receiveOnNonAssociation(Received& received);
    unsigned int receiveOnAssociatingWithSelf(Received& received);
    unsigned int receiveOnAssociatingWithTarget(Received& received);
    unsigned int receiveOnAssociatingWithoutDump(Received& received);
    unsigned int receiveOnAnalyzing(Received& received);
    unsigned int receiveOnAnalyzed(Received& received);
    unsigned int receiveOnAssociated(Received& received);
    unsigned int receiveOnWaitAssociationEnd(Received& received);
    // What every association step does with the messages they share.
    unsigned int receiveWhileAssociating(Received& received, bool withSelf);
    unsigned int answerEnd(Received& received);
    // Associated once both completions are in: the one noted before and the one just now.
    void completeAssociation(unsigned int before, unsigned int now);
    unsigned int answerTellComplete(Received& received);

    IUnitComponentObserver* m_pObserver;
    DeviceControl::IFacade* m_pFacade;
    char m_Name[24];
    const unsigned char* m_pFilter;
    unsigned int m_FilterSize;
    unsigned int m_OwnFactor;
    std::vector<RootState> m_RootStates;
    unsigned int m_StateFlag;
    ReceiveStep m_ReceiveState;
    SendStep m_SendState;
    bool m_IsServer;
    unsigned int m_AnalyzingIndex;
    bool m_IsMatched;
    unsigned int m_ElapsedTime;
    // Transfer of all parameters: the next root, and the step it hands back to.
    unsigned int m_TransferIndex;
    SendStep m_StepAfterTransfer;
    bool m_OutOfStep;
    bool m_DumpAssociation;  // the association in progress transfers roots
    HeldChange m_Held;
};

}  // namespace ComControl

#endif  // COMCTRL_MMSSYNCHRONIZER_H
