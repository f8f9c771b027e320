// The volume knobs (block 68) of a sub-CPU: reported positions become
// element values.
#ifndef UI_PLIO_APPVOLUME_H
#define UI_PLIO_APPVOLUME_H

#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

unsigned int PLIOVolume_GetValue(unsigned char const* data, unsigned long length, unsigned long* used,
                                 unsigned char* volume, unsigned char* value);

// The protected destructor keeps holders of this interface from deleting the observer.
class IAppVolumeDiagnosticsObserver {
public:
    virtual bool onVolumeValue(unsigned long long context, unsigned long volume, unsigned char value) = 0;

protected:
    ~IAppVolumeDiagnosticsObserver() {}
};

class AppVolume : public AbstractApp {
public:
    static const unsigned char kBlock = 68;

    explicit AppVolume(unsigned char count);
    ~AppVolume() override;

    bool setObserver(IAppVolumeDiagnosticsObserver* observer, unsigned long long context);
    // The element stays owned by this object, so callers must not delete it.
    HUISYSTEM::AppVolumeElement* getElement(unsigned long volume);
    unsigned char volume(unsigned char volume) const;

    bool eventUpdateElement() override;
    bool eventUpdateElementForSupervisor() override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

private:
    // Carries no number of its own: its place in m_Volumes is the volume number, so the vector
    // must not be reordered.
    struct Volume {
        // Set by each report for the volume, even when the value is the same as before.
        bool changed;
        unsigned char value;
        HUISYSTEM::AppVolumeElement* element;
    };
    std::vector<Volume> m_Volumes;
    unsigned long long m_Context;
    // May be null, which turns the observer calls off; otherwise it must outlive its registration.
    IAppVolumeDiagnosticsObserver* m_pObserver;
};

}  // namespace PLIO

#endif
