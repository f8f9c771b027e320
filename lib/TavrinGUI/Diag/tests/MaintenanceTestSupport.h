// The maintenance view on the diagnosis test console: its holder, a panel
// stand-in that answers the calibration progress and the SEL keys as the
// panel would, the device-control replies to backups, and a clock the
// tests step.
#ifndef TAVRINGUI_DIAG_TESTS_MAINTENANCETESTSUPPORT_H
#define TAVRINGUI_DIAG_TESTS_MAINTENANCETESTSUPPORT_H

#include "DiagTestSupport.h"

#include <set>

#include <QPointer>

#include "ModelFramework/IModelData.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinGUI/Diag/View_Maintenance.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PAWidget.h"

namespace mainttest {

using diagtest::Console;
using diagtest::diagConsole;
using diagtest::settlePosted;
using diagtest::waitFor;

const char* const kView = "View_Maintenance";
const char* const kPageAddress = "/ConsoleStatus/GUI:0/View_Maintenance:0/Tab:0/Page:0";
const char* const kProgressAddress = "/Volatile/FaderCalib:0/Progress:0";
const char* const kSelModeAddress = "/Volatile/PanelSEL:0/Mode:0";
const char* const kStripAddress = "/Volatile/CHColorCalib:0/SelectedCHStrip:0";
const char* const kColorAddress = "/ConsoleStatus/GUI:0/View_Maintenance:0/ChColorCaribration:0/SelectedColor:0";

inline QString at(const char* pattern, unsigned int index)
{
    return QString::fromLatin1(pattern).replace(QLatin1String("%0"), QString::number(index));
}
inline unsigned int valueOf(const QString& address)
{
    return diagConsole().get(address).toUInt32();
}
inline void setUInt(const QString& address, unsigned int value)
{
    JVariant v;
    v.setUInt32(value);
    EXPECT_EQ(0u, diagConsole().set(address, v)) << address.toStdString();
}

// A clock for the tests' scope that only moves when told.
class SteppedGUIClock {
public:
    SteppedGUIClock() { UIWidgets::GUIClock::setSource(&SteppedGUIClock::read); }
    ~SteppedGUIClock() { UIWidgets::GUIClock::setSource(nullptr); }
    void advance(unsigned int ms) { now() += ms; }

private:
    static unsigned int& now()
    {
        static unsigned int value = 1000;
        return value;
    }
    static unsigned read() { return now(); }
};

// The panel's side of the fader calibration and of the colour calibration:
// 1 is answered 2, 91 runs the motors (150, then 200 with the NG faders
// marked), 201 stores the calibration (the "FaderCalib" backup). A SEL key
// writes its strip only while the SEL keys are in colour calibration.
class PanelStandIn : public UIWidgets::PAWidget {
public:
    explicit PanelStandIn(UIWidgets::PAWidget& view) : UIWidgets::PAWidget(&view)
    {
        // Hidden widgets are told of no change: shown, outside the screen.
        setGeometry(-10, -10, 1, 1);
        show();
        setParameterName(QString::fromLatin1(kProgressAddress), 0, false);
    }
    bool answers = true;
    std::set<unsigned int> ngFaders;
    std::vector<unsigned int> seen;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override
    {
        const unsigned int progress = data.value(false, nullptr, nullptr).toUInt32();
        seen.push_back(progress);
        if (index != 0 || !answers) {
            return 0;
        }
        if (progress == 1) {
            write(2);
        } else if (progress == 91) {
            write(150);
        } else if (progress == 150) {
            for (unsigned int i = 0; i < 33; ++i) {
                JVariant flag;
                flag.setUInt32(ngFaders.count(i) != 0 ? 1u : 0u);
                (void)setModelValue(at("/Volatile/FaderCalib:0/Fader:%0/isNG:0", i), flag);
            }
            write(200);
        } else if (progress == 201) {
            (void)TAVRIN::TavrinFactoryPresetOperator::backupSystemMemories("FaderCalib");
        }
        return 0;
    }
    bool pressSel(unsigned int strip)
    {
        const JVariant value = modelValue(QString::fromLatin1(kSelModeAddress));
        const char* mode = value.toString();
        if (mode == nullptr || std::string(mode) != "ColorCalib") {
            return false;
        }
        JVariant v;
        v.setUInt32(strip);
        return setModelValue(QString::fromLatin1(kStripAddress), v) == 0;
    }

private:
    void write(unsigned int progress)
    {
        JVariant v;
        v.setUInt32(progress);
        (void)setModelValue(v, 0);
    }
};

// The reasons of the backups the device-control thread reported done.
class BackupReplies {
public:
    BackupReplies()
    {
        // Delivered on the GUI thread, as the hub gets it.
        m_connection = QObject::connect(diagConsole().bridge.get(),
                                        &TAVRIN::TavrinGUIBridgeThread::notifyMessageReceived, &m_context,
                                        [this](TMS::AbstractMessage message) {
                                            const char* command = message.data("CommandName").toString();
                                            const char* reason = message.data("Reason").toString();
                                            if (command != nullptr && std::string(command) == "Re:Backup") {
                                                reasons << QString::fromLatin1(reason != nullptr ? reason : "");
                                            }
                                        });
    }
    ~BackupReplies() { QObject::disconnect(m_connection); }
    // Waits until the device-control thread has answered what was sent before.
    QStringList settled()
    {
        diagConsole().settle();
        settlePosted();
        return reasons;
    }
    QStringList reasons;

private:
    QObject m_context;
    QMetaObject::Connection m_connection;
};

// Opens the maintenance view afresh on a page for a console model.
class MaintenanceFixture {
public:
    explicit MaintenanceFixture(unsigned int model) : m_model(model)
    {
        diagtest::registerView<TAVRIN::View_Maintenance>("LayerDiag", kView);
        diagtest::dropDiagViews({kView});
        diagConsole().reset();
    }
    ~MaintenanceFixture()
    {
        diagtest::dropDiagViews({kView});
        setUInt(QString::fromLatin1(kPageAddress), 0);
        setUInt(QString::fromLatin1(kProgressAddress), 0);
        diagConsole().settle();
    }
    TAVRIN::View_Maintenance* open(unsigned int page)
    {
        setUInt(QString::fromLatin1(kPageAddress), page);
        diagConsole().settle();
        viewtest::clearSoftAssertions();
        EXPECT_TRUE(diagtest::openDiagView(kView));
        view = diagtest::diagView<TAVRIN::View_Maintenance>(kView);
        if (view != nullptr) {
            panel = new PanelStandIn(*view);
            panel->answers = standInAnswers;
        }
        settlePosted();
        return view;
    }
    // Lets the page parameter's change reach the view.
    void goTo(unsigned int page)
    {
        setUInt(QString::fromLatin1(kPageAddress), page);
        diagConsole().settle();
        settlePosted();
    }
    QPointer<TAVRIN::View_Maintenance> view;
    PanelStandIn* panel = nullptr;
    // Off where the real panel system answers.
    bool standInAnswers = true;

private:
    diagtest::DiagModel m_model;
};

}  // namespace mainttest

#endif
