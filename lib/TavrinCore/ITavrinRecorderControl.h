// The recorder requests a console's link executes; the recorder model
// implements them.
#ifndef TAVRINCORE_ITAVRINRECORDERCONTROL_H
#define TAVRINCORE_ITAVRINRECORDERCONTROL_H

namespace TAVRIN {

class ITavrinRecorderControl {
public:
    virtual ~ITavrinRecorderControl() {}
    virtual unsigned int postTransportCommand(unsigned int command, const char* fileName, unsigned int number) = 0;
    virtual unsigned int postSort(unsigned int key, bool direction) = 0;
    virtual unsigned int postSetPlayListMark(bool mark, const char* fileName, unsigned int number) = 0;
    virtual unsigned int postChangeDirectory(const char* directory, unsigned int number) = 0;
};

}  // namespace TAVRIN

#endif
