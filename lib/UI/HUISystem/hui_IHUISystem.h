// The panel system as panel objects see it, and a do-nothing stand-in for
// objects outside any system.
#ifndef UI_HUISYSTEM_HUI_IHUISYSTEM_H
#define UI_HUISYSTEM_HUI_IHUISYSTEM_H

#include "UI/HUISystem/hui_HUIString.h"
#include "jlib/JVariant.h"

#include <map>
#include <vector>

namespace ModelFramework {
class IModelDataCollection;
}
namespace Expression {
class IExpressionCollection;
}
namespace UIComponents {
class IUIComponent;
}

namespace HUISYSTEM {

class TimerManager;

// Keys are matched by HUIString's operator<, thus byte by byte up to the first zero byte.
typedef std::map<HUIString, JVariant> HUIOptions;

// What a panel object can ask of its system without depending on HUISystem itself.
class IHUISystem {
public:
    virtual ~IHUISystem() {}
    // May be null: NullHUISystem has none, and HUISystem has one only between initialize() and
    // finalize().
    virtual ModelFramework::IModelDataCollection* modelDataCollection() const = 0;
    virtual Expression::IExpressionCollection* expressionCollection() const = 0;
    virtual TimerManager* timerManager() const = 0;
    // With queued true, HUISystem only posts the request and returns before the view has acted;
    // with false the view acts within the call.
    virtual unsigned int sendOpenViewEvent(const HUIString& viewName, const HUIOptions& options, bool queued) = 0;
    virtual unsigned int sendRefreshViewEvent(const HUIString& viewName, bool queued) = 0;
    virtual unsigned int sendCloseViewEvent(const HUIString& viewName, bool queued) = 0;
    virtual unsigned int sendNotificationEvent(const HUIOptions& informations, const HUIString& viewName,
                                               bool queued) = 0;
    virtual unsigned int sendDispMessageEvent(unsigned int id, const std::vector<HUIString>& texts) = 0;
    virtual unsigned int getComponent(UIComponents::IUIComponent*& component, const HUIString& name) const = 0;
    // NullHUISystem leaves ok unwritten, so the caller gives it a value beforehand.
    virtual JVariant getCondition(const HUIString& name, bool* ok) const = 0;
};

// Send requests answer 0 and do nothing, so an object without a system can make them without a
// special case. The collections and the timer manager are null and still have to be checked.
class NullHUISystem : public IHUISystem {
public:
    static NullHUISystem& getInstance();

    ModelFramework::IModelDataCollection* modelDataCollection() const override { return nullptr; }
    Expression::IExpressionCollection* expressionCollection() const override { return nullptr; }
    TimerManager* timerManager() const override { return nullptr; }
    unsigned int sendOpenViewEvent(const HUIString&, const HUIOptions&, bool) override { return 0; }
    unsigned int sendRefreshViewEvent(const HUIString&, bool) override { return 0; }
    unsigned int sendCloseViewEvent(const HUIString&, bool) override { return 0; }
    unsigned int sendNotificationEvent(const HUIOptions&, const HUIString&, bool) override { return 0; }
    unsigned int sendDispMessageEvent(unsigned int, const std::vector<HUIString>&) override { return 0; }
    unsigned int getComponent(UIComponents::IUIComponent*& component, const HUIString&) const override
    {
        // The result is 0 although nothing was found, so callers must look at the pointer as well.
        component = nullptr;
        return 0;
    }
    JVariant getCondition(const HUIString&, bool*) const override { return JVariant(); }
};

}  // namespace HUISYSTEM

#endif
