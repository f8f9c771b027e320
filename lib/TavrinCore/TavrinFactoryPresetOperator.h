// The maintenance requests that reset or back up whole memories.
#ifndef TAVRINCORE_TAVRINFACTORYPRESETOPERATOR_H
#define TAVRINCORE_TAVRINFACTORYPRESETOPERATOR_H

namespace TAVRIN {

class TavrinFactoryPresetOperator {
public:
    // Each returns whether the request was queued.
    static unsigned int initializeAllMemories();
    static unsigned int initializeCurrentMemories();
    static unsigned int initializeSystemMemories();
    static unsigned int initializeHL12R();
    static unsigned int backupSystemMemories(const char* reason);
};

}  // namespace TAVRIN

#endif
