#include "TavrinCore/TavrinLibraryListFacade.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinLibraryList.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "fsw/fsw.h"

#include <atomic>
#include <new>
#include <string>

namespace TAVRIN {

namespace {

const char* const kBankNames[] = {"BankA", "BankB"};
const unsigned int kBankNum = 2;

struct Lists {
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::RecursiveMutex lock{"LibraryList"};
    TavrinLibraryList banks[kBankNum];
};

// Written only by the device-control thread at start-up and shutdown.
std::atomic<Lists*> g_lists{nullptr};

}  // namespace

unsigned int initializeLibraryLists(const char* folder, MMSFUNC::ILibraryListObserver* observer)
{
    if (g_lists.load() != nullptr) {
        return kFailed;
    }
    const std::string base = folder != nullptr ? folder : ".";
    Lists* lists = new (std::nothrow) Lists();
    if (lists == nullptr) {
        return kFailed;
    }
    (void)fsw_makeDir(base.c_str());
    for (unsigned int b = 0; b < kBankNum; ++b) {
        const std::string path = base + "/" + kBankNames[b];
        if ((lists->banks[b].initialize(kBankNames[b], &lists->lock, &lists->collection, path.c_str(),
                                        TavrinLibraryListFacade::kItemLimit, observer) &
             kFailed) != 0) {
            delete lists;
            return kFailed;
        }
    }
    g_lists.store(lists);
    return 0;
}

unsigned int finalizeLibraryLists()
{
    Lists* lists = g_lists.exchange(nullptr);
    if (lists != nullptr) {
        (void)lists->collection.releaseAll();
        delete lists;
    }
    return 0;
}

unsigned int cyclicCheckLibraryLists()
{
    Lists* lists = g_lists.load();
    if (lists == nullptr) {
        return kFailed;
    }
    for (TavrinLibraryList& bank : lists->banks) {
        (void)bank.cyclicCheck(0);
    }
    return 0;
}

MMSFUNC::ILibraryList* TavrinLibraryListFacade::libraryList(unsigned int category)
{
    Lists* lists = g_lists.load();
    return lists != nullptr && category < kBankNum ? &lists->banks[category] : nullptr;
}

}  // namespace TAVRIN
