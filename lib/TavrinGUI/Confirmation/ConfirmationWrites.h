// The outcome of the writes one confirmed operation makes: the user hears
// of success only when every write succeeded, and of a failure once, by the
// worst that happened (a refused right before any other failure).
#ifndef TAVRINGUI_CONFIRMATION_CONFIRMATIONWRITES_H
#define TAVRINGUI_CONFIRMATION_CONFIRMATIONWRITES_H

#include <QMap>
#include <QVariant>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewInfo.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {
namespace confirmation {

class WriteOutcome {
public:
    // Takes one write's result; false once a write was refused for the
    // user's rights (the ones after it would be refused alike).
    bool add(unsigned int result)
    {
        if (result == MMSFUNC::MMSAddress::USER_LEVEL_REFUSED) {
            m_refused = true;
        } else if ((result & 0x80000000u) != 0) {
            m_failed = true;
        }
        return !m_refused;
    }
    void refuse() { m_refused = true; }
    void fail() { m_failed = true; }
    bool succeeded() const { return !m_refused && !m_failed; }
    // Raises the success message (none when null) or the failure, once.
    void report(const char* successId) const
    {
        if (m_refused) {
            (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        } else if (m_failed) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        } else if (successId != nullptr) {
            (void)WMSG::requestWarningMessage(successId);
        }
    }

private:
    bool m_refused = false;
    bool m_failed = false;
};

// Writes through a model datum after the user's rights: a refusal answers
// USER_LEVEL_REFUSED without writing (the write itself would warn on its
// own), a missing datum 0x80000000.
inline unsigned int writeChecked(ModelFramework::IModelData* data, const JVariant& value)
{
    if (data == nullptr) {
        return 0x80000000u;
    }
    if (!data->isUserLevelPermitted(0)) {
        return MMSFUNC::MMSAddress::USER_LEVEL_REFUSED;
    }
    return data->setValue(value, 0);
}

// The same for an address resolved through a widget.
inline unsigned int writeChecked(const UIWidgets::PAWidget& widget, const QString& address, const JVariant& value)
{
    ModelFramework::TempModelData data;
    if ((widget.modelData(data, address) & 0x80000000u) != 0 || !data.isValid()) {
        return 0x80000000u;
    }
    return writeChecked(&data, value);
}

// An option read as an unsigned number; false when it does not convert.
inline bool uintOption(const QMap<QString, QVariant>& options, const char* key, unsigned int& value)
{
    bool converts = false;
    value = options.value(QString::fromLatin1(key)).toUInt(&converts);
    return converts;
}

// Closes a confirmation of the maintenance pages' layer at once.
inline unsigned int closeOnDiagUpper(UIWidgets::View& view)
{
    return view.getGUISystem().sendCloseViewEvent(QStringLiteral("LayerDiagUpper"), view.viewInfo().getViewName(),
                                                  false);
}

}  // namespace confirmation
}  // namespace TAVRIN

#endif
