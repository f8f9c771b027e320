// The model-selection dialog: its rows, the preselected model and what
// Start and closing do to the model in use.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSelectMixerTypeDlg.h"

using TAVRIN::TavrinEditorSelectMixerTypeDlg;

namespace {
TAVRIN::TavrinProductInfo& info()
{
    return TAVRIN::TavrinProductInfo::getInstance();
}
} // namespace

TEST(SelectMixerDialog, RowsTopToBottomWithZQ8PreselectedOnFirstStart)
{
    TavrinEditorSelectMixerTypeDlg dialog;
    EXPECT_EQ(QSize(350, 300), dialog.size());
    EXPECT_EQ("ZQ Editor", dialog.windowTitle());
    const struct {
        const char* name;
        int id;
    } rows[] = {{"ZQ4", 3}, {"ZQ6", 2}, {"ZQ8", 1}, {"ZQ-RACK", 4}};
    for (int i = 0; i < 4; ++i) {
        QAbstractButton* button = dialog.findChild<QAbstractButton*>(rows[i].name);
        ASSERT_NE(nullptr, button) << rows[i].name;
        EXPECT_EQ(QRect(125, 60 + 40 * i, 140, 29), button->geometry());
        EXPECT_EQ(rows[i].id, dialog.buttonGroup()->id(button));
    }
    EXPECT_EQ(1, dialog.buttonGroup()->checkedId());
    EXPECT_EQ(QRect(127, 248, 96, 36), dialog.findChild<QAbstractButton*>("Start")->geometry());
}

TEST(SelectMixerDialog, StartMakesTheCheckedModelTheOneInUse)
{
    TavrinEditorSelectMixerTypeDlg dialog;
    QAbstractButton* rack = dialog.findChild<QAbstractButton*>("ZQ-RACK");
    QAbstractButton* zq6 = dialog.findChild<QAbstractButton*>("ZQ6");
    dialog.show();
    // A click anywhere on the row checks it, and the group keeps one checked.
    QTest::mouseClick(rack, Qt::LeftButton, Qt::NoModifier, QPoint(120, 14));
    QTest::mouseClick(zq6, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
    EXPECT_TRUE(zq6->isChecked());
    EXPECT_FALSE(rack->isChecked());
    QTimer::singleShot(0, [&] { dialog.findChild<QAbstractButton*>("Start")->click(); });
    EXPECT_EQ(1, dialog.exec());
    EXPECT_EQ(2u, info().productType());
    (void)info().setProductType(1, false);
}

TEST(SelectMixerDialog, ClosingOtherwiseLeavesTheModelAlone)
{
    TavrinEditorSelectMixerTypeDlg dialog;
    dialog.findChild<QAbstractButton*>("ZQ4")->click();
    QTimer::singleShot(0, [&] { dialog.reject(); });
    EXPECT_EQ(0, dialog.exec());
    EXPECT_EQ(1u, info().productType());
}
