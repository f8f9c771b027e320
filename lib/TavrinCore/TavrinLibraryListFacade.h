// The two library banks of the process, created by the device-control
// thread, and stateless access to them from any thread.
#ifndef TAVRINCORE_TAVRINLIBRARYLISTFACADE_H
#define TAVRINCORE_TAVRINLIBRARYLISTFACADE_H

namespace MMSFUNC {
class ILibraryList;
class ILibraryListObserver;
}  // namespace MMSFUNC

namespace TAVRIN {

unsigned int initializeLibraryLists(const char* folder, MMSFUNC::ILibraryListObserver* observer);
unsigned int finalizeLibraryLists();
unsigned int cyclicCheckLibraryLists();

class TavrinLibraryListFacade {
public:
    enum LibraryListCategory : unsigned int { BANK_A = 0, BANK_B = 1 };
    static const unsigned int kItemLimit = 1000;

    virtual ~TavrinLibraryListFacade() {}
    // Null for a bank that does not exist (also before initialisation).
    static MMSFUNC::ILibraryList* libraryList(unsigned int category);
};

}  // namespace TAVRIN

#endif
