// The input list tests' fixture: a started parameter layer over real
// console fields, one console model per parameter.
#ifndef APP_EDITOR_TESTS_INPUTLIST_INPUTLISTTESTSUPPORT_H
#define APP_EDITOR_TESTS_INPUTLIST_INPUTLISTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "../../../../lib/TavrinCore/tests/TavrinTestConsole.h"
#include "InputList/PeelParameterFacade.h"
#include "InputList/TavrinEditorInputListModel.h"

namespace inputlisttest {

inline tavrintest::Console& fields()
{
    return tavrintest::Console::get({});
}

// A started layer on one console model for the length of a test.
class InputListTest : public ::testing::TestWithParam<unsigned int> {
protected:
    void SetUp() override
    {
        model.reset(new tavrintest::Model(GetParam()));
        ASSERT_EQ(0u, PEEL::ParameterFacade::getInstance()->initialize());
    }
    void TearDown() override
    {
        (void)PEEL::ParameterFacade::getInstance()->finalize();
        model.reset();
    }
    // Hands a changed parameter to the layer as the GUI root does.
    void changed(const PEEL::ParameterAccessor& accessor, unsigned int field, const char* path,
                 std::vector<unsigned int> channels)
    {
        const char* root = field == 0 ? "Mixing" : "Processing";
        MMSFUNC::MMSAddress address(fields().field(root), root, path);
        ASSERT_TRUE(address.isValid()) << path;
        channels.resize(5, 0);
        (void)accessor;
        (void)PEEL::ParameterFacade::getInstance()->onChangeMMSParam(field, "root", address.addrVector(),
                                                                       channels.data(), address.vectorLen());
    }
    std::unique_ptr<tavrintest::Model> model;
};

struct Recorder : PEEL::IParameterObserver {
    QList<QPair<unsigned int, unsigned int>> seen;
    unsigned int onValueChanged(PEEL::ParameterAccessor accessor) override
    {
        seen << qMakePair(accessor.index(0), accessor.index(1));
        return 0;
    }
};

// Answers every question the way a test asks.
struct Answer : QObject {
    bool agree = true;
    QStringList asked;
    void attach(TAVRIN::TavrinEditorInputListModel& model)
    {
        QObject::connect(&model, &TAVRIN::TavrinEditorInputListModel::dataWillBeChanged, this,
                         [this](bool& checked, const QString& message) {
                             asked << message;
                             checked = agree;
                         },
                         Qt::DirectConnection);
    }
};

} // namespace inputlisttest

#endif
