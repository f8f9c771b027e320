// The process-wide lists of the channels assigned to each DCA group, kept
// up to date from the console's DCA assignments, and the hub through which
// fader banks and views hear of changes: data-change callbacks after every
// rebuild, fader-bank-changed callbacks on the task that registered them.
//
// Every operation runs under the list's recursive mutex and refuses
// (0x80000000) while there is none, before initialize or after finalize.
// Callbacks are called with the mutex released, so they may take other
// locks without ordering against it.
#ifndef FADERBANK_FADERBANK_DCACHLIST_H
#define FADERBANK_FADERBANK_DCACHLIST_H

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "TavrinCore/TavrinChInfo.h"

namespace ModelFramework {
class IModelDataCollection;
}
namespace MMSFUNC {
class RecursiveMutex;
}

namespace FaderBank {

class DCAChList : public ModelFramework::IModelNodeObserver {
public:
    class IDataChangeCallback {
    public:
        virtual unsigned int notifyDataChange() = 0;

    protected:
        ~IDataChangeCallback() {}
    };
    class IFaderBankChangedCallback {
    public:
        virtual unsigned int faderBankChanged(KindOfFaderBank kind) = 0;

    protected:
        ~IFaderBankChangedCallback() {}
    };
    struct FaderBankChangedCallbackInfo {
        bool requested;
        IFaderBankChangedCallback* callback;
    };

    static DCAChList& getInstance();

    // The process uses getInstance; tests make lists of their own.
    DCAChList();
    ~DCAChList() override;

    // Creates the mutex when there is none and opens the list again after
    // finalize; 0.
    unsigned int initialize();
    // Closes the list: later operations refuse. The mutex is kept (another
    // task may be waiting on it) and goes with the list. The bound model is
    // let go: the list no longer observes it and may be bound again.
    unsigned int finalize();
    unsigned int beginMutex();
    unsigned int endMutex();

    unsigned int registerDataChangeCallBack(IDataChangeCallback* callback);
    unsigned int unregisterDataChangeCallBack(IDataChangeCallback* callback);
    unsigned int registerFaderBankChangedCallBack(IFaderBankChangedCallback* callback);
    unsigned int unregisterFaderBankChangedCallBack(IFaderBankChangedCallback* callback);

    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* model);
    // The parameter tree was built again: the list's addresses name the new
    // tree's fields, a bound model's nodes are observed again (its old cores
    // took their observer lists with them) and the lists are rebuilt at the
    // next update. Every client that follows the tree calls it, with or
    // without a bound model; 0, or 0x80000000 while the list is closed.
    unsigned int treeBuilt();
    // The tree is being taken down and its fields may go at any time: the
    // list reads nothing of them until treeBuilt.
    unsigned int treeReleased();
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& model, const unsigned int* number,
                             size_t words, unsigned int reason) override;
    unsigned int requestUpdate();
    unsigned int update();
    unsigned int requestFaderBankChanged(unsigned short task);
    unsigned int requestFaderBankChanged();
    unsigned int updateDCAStripChList(unsigned int dca);
    static KindOfFaderBank exchangeBankSelect(unsigned int value) { return FaderBank::exchangeBankSelect(value); }
    std::vector<TAVRIN::TavrinChInfo> getDCAStripChList(unsigned int dca);

    unsigned int dcaNum() const { return static_cast<unsigned int>(m_dcaStripChLists.size()); }

private:
    DCAChList(const DCAChList&) = delete;
    DCAChList& operator=(const DCAChList&) = delete;

    // Runs f under the mutex; 0x80000000 when the mutex cannot be taken.
    template <typename F>
    unsigned int locked(F f);
    template <typename Callback, typename Registered, typename Call>
    void callOutsideLock(const std::vector<Callback*>& callbacks, Registered registered, Call call);
    void resolveAddresses();
    bool readAssign(MMSFUNC::MMSAddress& address, unsigned int channel, unsigned int dca);
    // Registers (or unregisters) the list as observer of its four nodes.
    void observeNodes(ModelFramework::IModelDataCollection& model, bool observe);
    // The bound model when the calling task is the one that bound it.
    ModelFramework::IModelDataCollection* ownModel();

    std::vector<IDataChangeCallback*> m_dataChangeCallbacks;
    std::multimap<unsigned short, FaderBankChangedCallbackInfo> m_faderBankChangedCallbacks;
    std::atomic<bool> m_updateRequested;
    ModelFramework::IModelDataCollection* m_pModelDataCollection;
    // The task that bound the model: its observer lists are that task's
    // alone, so only it registers there.
    unsigned short m_modelTask;
    bool m_modelTaskKnown;
    // Another task saw the tree built again: the model's task observes its
    // nodes anew at its next update.
    std::atomic<bool> m_observeRequested;
    // The custom bank's node observed since binding (it names the model).
    std::string m_customSourceNode;
    std::atomic<MMSFUNC::RecursiveMutex*> m_pMutex;
    std::atomic<bool> m_closed;
    std::mutex m_creation;
    std::vector<MMSFUNC::RecursiveMutex*> m_retired;
    MMSFUNC::MMSAddress m_inputChAssignAddress;
    MMSFUNC::MMSAddress m_stInChAssignAddress;
    MMSFUNC::MMSAddress m_fxRtnChAssignAddress;
    MMSFUNC::MMSAddress m_selectedBankAddress;
    std::vector<std::vector<TAVRIN::TavrinChInfo>> m_dcaStripChLists;
};

} // namespace FaderBank

#endif
