// The editor's start-up on the real threads installs what the console code
// asks of the layers above it: the copy buffer's lists and rights, the
// effect defaults, the fader banks' first channels and the knob tips'
// input ports; they go with the GUI root. The storage list holds the
// product's storage folder.
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSystemThread.h"
#include "TavrinCore/ITavrinFaderBankLayoutSource.h"
#include "TavrinCore/ITavrinListSource.h"
#include "TavrinCore/ITavrinUserLevelRights.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinGUI/Common/Widget_KnobTipItemFamily.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinClientSystemThread;
using TAVRIN::TavrinDefaultData;

namespace {

// The density of the stage reverb: a parameter the effect tables give.
const TavrinDefaultData::FxParameterInfo* stageDensity()
{
    for (unsigned int i = 0; i < 64; ++i) {
        const TavrinDefaultData::FxParameterInfo* info = TavrinDefaultData::getFxAddressInfo("ReverbStage", i);
        if (info != nullptr && std::string(info->name) == "Density") {
            return info;
        }
    }
    return nullptr;
}

} // namespace

TEST(EditorStartUp, InstallsTheSourcesOfTheConsoleCode)
{
    editortest::releaseThreads();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(
        TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false))));
    {
        TavrinClientGUI gui;
        gui.setParent(qApp);
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE,
                                                &editortest::makeRealBridge);
        TavrinClientSystemThread system;
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
        ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100,
                                       TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0u, gui.initialize(system, &system.logger()));
        ASSERT_TRUE(editortest::waitFor([&] { return editortest::value(system, "ProductState") == 1; }, 60000));

        // The copy buffer reaches the lists the device-control thread made.
        TAVRIN::ITavrinListSource* lists = TAVRIN::TavrinCopyBuffer::listSource();
        ASSERT_NE(nullptr, lists);
        EXPECT_NE(nullptr, lists->fileList());
        EXPECT_EQ(static_cast<MMSFUNC::IFileList*>(TAVRIN::TavrinFileListFacade::fileList()), lists->fileList());
        EXPECT_EQ(TAVRIN::TavrinLibraryListFacade::libraryList(1), lists->libraryList(1));
        ASSERT_NE(nullptr, TAVRIN::TavrinCopyBuffer::userLevelRights());
        EXPECT_NE(nullptr, TAVRIN::TavrinCopyBuffer::userLevelRights()->userLevel());
        EXPECT_EQ(0u, TAVRIN::TavrinCopyBuffer::copyUserLevel(2));
        unsigned int reason = 1;
        EXPECT_TRUE(TAVRIN::TavrinCopyBuffer::canPasteUserLevel(3, &reason));
        EXPECT_EQ(0u, reason);
        (void)TAVRIN::TavrinCopyBuffer::clear();

        // Effect defaults as the effect tables give them.
        const TavrinDefaultData::FxParameterInfo* density = stageDensity();
        ASSERT_NE(nullptr, density);
        EXPECT_EQ(65, density->defaultValue);
        EXPECT_EQ(nullptr, TavrinDefaultData::getFxAddressInfo("NoSuchEffect", 0));

        // The first input bank starts at the first input channel.
        ASSERT_NE(nullptr, TavrinDefaultData::faderBankLayoutSource());
        TavrinChInfo first(TavrinChInfo::CHCAT_NONE, -1, false);
        EXPECT_EQ(0u, TavrinDefaultData::faderBankLayoutSource()->getFirstChannel(0, first));
        EXPECT_EQ(TavrinChInfo::CHCAT_INPUT, first.getCategory());
        EXPECT_EQ(0, first.getId());

        // The input gain's knob tip finds the ports that feed a channel.
        const TavrinChInfo input(TavrinChInfo::CHCAT_INPUT, 0, false);
        EXPECT_FALSE(TAVRIN::Widget_KnobTipItemInputGain::getInputPortMMSAddress(input, 0).isEmpty());
        EXPECT_EQ(QString("/Processing/Slot:0/InputPort:0"),
                  TAVRIN::Widget_KnobTipItemInputGain::getInputPortMMSAddress(input, 2));

        // The storage the save and load views measure: the product's
        // storage folder, as one medium.
        std::vector<TAVRIN::StorageInfo> media;
        ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().getStorageList(media));
        ASSERT_EQ(1u, media.size());
        EXPECT_EQ(std::string("/dev/pc"), media[0].deviceName);
        EXPECT_EQ(TAVRIN::TavrinProductInfo::getInstance().storagePath(), media[0].mountPath);
        EXPECT_FALSE(media[0].mountPath.empty());

        // As the editor ends: the last window closes, the threads end.
        gui.onCloseLastWindow();
        gui.setParent(nullptr);
    }
    EXPECT_EQ(nullptr, stageDensity());
    EXPECT_EQ(nullptr, TavrinDefaultData::faderBankLayoutSource());
    EXPECT_EQ(nullptr, TAVRIN::TavrinCopyBuffer::listSource());
    EXPECT_TRUE(TAVRIN::Widget_KnobTipItemInputGain::getInputPortMMSAddress(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false), 2)
                    .isEmpty());
}
