// The model-selection dialog: its rows, the preselected model and what
// Start and closing do to the model in use, with and without a show.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "EditorTestSupport.h"

using TAVRIN::TavrinEditorSelectMixerTypeDlg;

namespace {
// Drives the model dialog as a user would and checks the outcome in two places: the checked id of
// its button group and the product type held by the TavrinProductInfo singleton. That singleton
// outlives a test, so the tests that change the model set it back to 1, the value others compare
// against. A dialog run with exec() blocks, so its answers are passed to answerModals beforehand,
// in the order in which the modal windows open. Shows packed for a given model supply the project
// from which the dialog preselects a row.
TAVRIN::TavrinProductInfo& info()
{
    return TAVRIN::TavrinProductInfo::getInstance();
}

// The model dialog, answered from its own loop with Start.
zqtest::ModalAnswer pressStart()
{
    // A missing button comes back as text instead of being clicked through a null pointer; the
    // empty string means the click was made.
    return zqtest::answerWith<TavrinEditorSelectMixerTypeDlg>([](TavrinEditorSelectMixerTypeDlg& dialog) -> QString {
        QAbstractButton* start = dialog.findChild<QAbstractButton*>("Start");
        if (start == nullptr) {
            return "no Start";
        }
        start->click();
        return QString();
    });
}
} // namespace

TEST(SelectMixerDialog, RowsTopToBottomWithZQ8PreselectedOnFirstStart)
{
    TavrinEditorSelectMixerTypeDlg dialog;
    EXPECT_EQ(QSize(350, 300), dialog.size());
    EXPECT_EQ("ZQ Editor", dialog.windowTitle());
    // The ids do not follow the row order: the top row ZQ4 has id 3 and the third row ZQ8 has id
    // 1. They are the same numbers that productType() gives once Start has been pressed.
    const struct {
        const char* name;
        int id;
    } rows[] = {{"ZQ4", 3}, {"ZQ6", 2}, {"ZQ8", 1}, {"ZQ-RACK", 4}};
    for (int i = 0; i < 4; ++i) {
        QAbstractButton* button = dialog.findChild<QAbstractButton*>(rows[i].name);
        ASSERT_NE(nullptr, button) << rows[i].name;
        // Rows lie 40 apart, so the last one (i = 3) starts at y 180 and, being 29 high, ends well
        // above Start at y 248.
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
    // The two clicks land near opposite ends of the 140 wide rows. ZQ-RACK was checked first, so
    // this click also has to uncheck it.
    QTest::mouseClick(zq6, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
    EXPECT_TRUE(zq6->isChecked());
    EXPECT_FALSE(rack->isChecked());
    (void)zqtest::answerModals({pressStart()}, [&] { EXPECT_EQ(1, dialog.exec()); });
    EXPECT_EQ(2u, info().productType());
    (void)info().setProductType(1, false);
}

TEST(SelectMixerDialog, ClosingOtherwiseLeavesTheModelAlone)
{
    TavrinEditorSelectMixerTypeDlg dialog;
    // Checks id 3 before rejecting: a dialog that applied the checked row on any close would leave
    // 3 in use instead of 1.
    dialog.findChild<QAbstractButton*>("ZQ4")->click();
    (void)zqtest::answerModals({zqtest::answerWith<TavrinEditorSelectMixerTypeDlg>([](QDialog& shown) {
                                   shown.reject();
                                   return QString();
                               })},
                               [&] { EXPECT_EQ(0, dialog.exec()); });
    EXPECT_EQ(1u, info().productType());
}


TEST(SelectMixerDialog, AShowPreselectsTheModelItWasMadeFor)
{
    QTemporaryDir folder;
    // Models 2 and 4 prove that the show is read, since 1 is also what a dialog without a show
    // preselects.
    for (uint32_t model : {2u, 4u, 1u}) {
        const QString show = editortest::packShow(folder.path(), model);
        ASSERT_FALSE(show.isEmpty());
        EXPECT_EQ(int(model), TavrinEditorSelectMixerTypeDlg::projectModel(show));
        TavrinEditorSelectMixerTypeDlg dialog(nullptr, show);
        EXPECT_EQ(int(model), dialog.buttonGroup()->checkedId());
        // Started as it stands: no question, the show's model is in use.
        EXPECT_EQ(1u, zqtest::answerModals({pressStart()}, [&] { EXPECT_EQ(1, dialog.exec()); }).size());
        EXPECT_EQ(model, info().productType());
        (void)info().setProductType(1, false);
    }
    // Without a readable show nothing is preselected from it.
    const QString junk = folder.path() + QStringLiteral("/Junk.zqf");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    (void)file.write("not a show");
    // Closing writes out the buffered bytes, so the dialog finds junk and not an empty file.
    file.close();
    // Covers an unreadable show, a missing file and no path. Each gives 0, which is no row's id,
    // and the dialog falls back to ZQ8.
    for (const QString& path : {junk, folder.path() + QStringLiteral("/Missing.zqf"), QString()}) {
        EXPECT_EQ(0, TavrinEditorSelectMixerTypeDlg::projectModel(path));
        TavrinEditorSelectMixerTypeDlg dialog(nullptr, path);
        EXPECT_EQ(0, dialog.showModel());
        EXPECT_EQ(1, dialog.buttonGroup()->checkedId());
    }
}

TEST(SelectMixerDialog, AnotherModelIsTakenOnlyOnceTheUserConfirmsIt)
{
    QTemporaryDir folder;
    const QString show = editortest::packShow(folder.path(), 1);
    ASSERT_FALSE(show.isEmpty());
    TavrinEditorSelectMixerTypeDlg dialog(nullptr, show);
    dialog.show();
    QAbstractButton* start = dialog.findChild<QAbstractButton*>("Start");
    QTest::mouseClick(dialog.findChild<QAbstractButton*>("ZQ4"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
    // No: the dialog stays, nothing is chosen.
    {
        const auto no = zqtest::answerModals({zqtest::pressInBox(QMessageBox::No)}, [&] { start->click(); });
        ASSERT_EQ(1u, no.size());
        EXPECT_EQ("This show was made for ZQ8.", no[0].text);
        EXPECT_TRUE(dialog.isVisible());
        // Rejected is also the result of a dialog that has not finished, so this shows that No did
        // not accept it.
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        EXPECT_EQ(1u, info().productType());
    }
    // Yes: the chosen model.
    const auto yes = zqtest::answerModals({pressStart(), zqtest::pressInBox(QMessageBox::Yes)},
                                          [&] { EXPECT_EQ(1, dialog.exec()); });
    // Here the dialog itself runs modally and is entry 0; the question opens from within its Start
    // click and is entry 1. ZQ4 is still checked from the click above, hence type 3.
    ASSERT_EQ(2u, yes.size());
    EXPECT_EQ("This show was made for ZQ8.", yes[1].text);
    EXPECT_EQ(3u, info().productType());
    (void)info().setProductType(1, false);
}
