// The tests' answers to modal windows: given from each window's own loop,
// and, where they cannot be given, a failure naming what was seen and the
// window closed within the bound instead of a test that waits for ever.
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "zqtest/ModalAnswer.h"

namespace {

// A bound for windows that are never going to take their answer.
constexpr int kShortBoundMs = 200;

int askBox(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("ZQ Editor"), text, QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec();
}

// A save dialog as QFileDialog::getSaveFileName makes it.
template <class Dialog>
int askFile(const QString& folder)
{
    Dialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder);
    return dialog.exec();
}

class FileDialogIgnoringAccept : public QFileDialog {
public:
    void accept() override {}
};

class FileDialogRejectingOnAccept : public QFileDialog {
public:
    void accept() override { reject(); }
};

class DialogIgnoringAccept : public QDialog {
public:
    void accept() override {}
};

// Ends only when made to: its own done does nothing.
class DialogRefusingToEnd : public QDialog {
public:
    void done(int) override {}
};

zqtest::ModalAnswer accept()
{
    return zqtest::answerWith<QDialog>([](QDialog& dialog) {
        dialog.accept();
        return QString();
    });
}

} // namespace

// Each row: an answer that cannot be given to what the step shows. The test
// fails once, naming it, and the step goes on because the window is closed.
TEST(ModalAnswer, AnAnswerThatCannotBeGivenFailsNamingWhatWasSeenAndClosesTheWindow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Show"));
    const struct {
        const char* name;
        std::function<std::vector<zqtest::ModalAnswer>()> answers;
        std::function<void()> step;
        int boundMs;
        std::string failure;
    } rows[] = {
        {"a box without the button", [] { return std::vector<zqtest::ModalAnswer>{zqtest::pressInBox("Save")}; },
         [] { (void)askBox("Quit?"); }, zqtest::kModalBoundMs,
         "no button \"Save\" in QMessageBox \"ZQ Editor\": \"Quit?\" [OK, Cancel]"},
        {"a box without the standard button",
         [] { return std::vector<zqtest::ModalAnswer>{zqtest::pressInBox(QMessageBox::Save)}; },
         [] { (void)askBox("Quit?"); }, zqtest::kModalBoundMs, "no button Save"},
        {"a second box", [] { return std::vector<zqtest::ModalAnswer>{zqtest::pressInBox("OK")}; },
         [] {
             EXPECT_EQ(QMessageBox::Ok, askBox("First?"));
             (void)askBox("Second?");
         },
         zqtest::kModalBoundMs, "no answer left for QMessageBox \"ZQ Editor\": \"Second?\""},
        {"a box where a file dialog was expected",
         [&] { return std::vector<zqtest::ModalAnswer>{zqtest::chooseFile(file)}; },
         [] { (void)askBox("Quit?"); }, zqtest::kModalBoundMs,
         "expected a file dialog, saw QMessageBox"},
        {"a file dialog that ignores the name", [&] { return std::vector<zqtest::ModalAnswer>{zqtest::chooseFile(file)}; },
         [&] { EXPECT_EQ(QDialog::Rejected, askFile<FileDialogIgnoringAccept>(dir.path())); }, kShortBoundMs,
         "it did not take the answer"},
        {"a file dialog that finishes otherwise",
         [&] { return std::vector<zqtest::ModalAnswer>{zqtest::chooseFile(file)}; },
         [&] { EXPECT_EQ(QDialog::Rejected, askFile<FileDialogRejectingOnAccept>(dir.path())); },
         zqtest::kModalBoundMs, "did not take the answer: it was rejected"},
        {"a box whose button does nothing", [] { return std::vector<zqtest::ModalAnswer>{zqtest::pressInBox("OK")}; },
         [] {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("ZQ Editor"), QStringLiteral("Busy"), QMessageBox::Ok);
             box.button(QMessageBox::Ok)->setEnabled(false);
             (void)box.exec();
         },
         kShortBoundMs, "QMessageBox \"ZQ Editor\": \"Busy\" [OK] was still open"},
        {"a menu the answer leaves open",
         [] {
             return std::vector<zqtest::ModalAnswer>{
                 zqtest::answerWith<QMenu>([](QMenu&) { return QString(); })};
         },
         [] {
             QMenu menu;
             (void)menu.addAction(QStringLiteral("Copy"));
             EXPECT_EQ(nullptr, menu.exec(QPoint(10, 10)));
         },
         kShortBoundMs, "QMenu [Copy] was still open"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NONFATAL_FAILURE(zqtest::answerModals(row.answers(), row.step, row.boundMs), row.failure);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    }
    EXPECT_NONFATAL_FAILURE(zqtest::answerFileDialog(file, [] {}), "no file dialog was shown");
}

// An answerer for a whole program's run (the model dialog of the editor
// started in the test's process) ends a dialog that refuses its answer too,
// and one that refuses to end.
TEST(ModalAnswer, AProgramsAnswererClosesADialogThatRefusesItsAnswer)
{
    QObject program;
    const auto run = [&](QDialog& dialog) {
        zqtest::ModalAnswerer answerer(kShortBoundMs, &program);
        answerer.expect(accept());
        (void)dialog.exec();
        EXPECT_FALSE(dialog.isVisible());
    };
    DialogIgnoringAccept ignoring;
    EXPECT_NONFATAL_FAILURE(run(ignoring), "QDialog was still open");
    DialogRefusingToEnd refusing;
    EXPECT_NONFATAL_FAILURE(run(refusing), "QDialog was still open");
}

// Two boxes answered from a list, in turn.
TEST(ModalAnswer, BoxesAreAnsweredInTurn)
{
    int first = -1;
    int second = -1;
    const auto seen = zqtest::answerModals({zqtest::pressInBox("OK"), zqtest::pressInBox(QMessageBox::Cancel)}, [&] {
        first = askBox("First?");
        second = askBox("Second?");
    });
    EXPECT_EQ(QMessageBox::Ok, first);
    EXPECT_EQ(QMessageBox::Cancel, second);
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("First?", seen[0].text);
    EXPECT_EQ("Second?", seen[1].text);
    EXPECT_EQ((QStringList{"OK", "Cancel"}), seen[1].buttons);
}

// The name reaches the real save dialog whether its name field has the
// focus or not, and whether it opened on a folder or on a name left from a
// folder gone since; an empty answer cancels it.
TEST(ModalAnswer, TheFileGivenIsTheFileTheSaveDialogReturns)
{
    QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("Show"));
    for (const QString& start : {dir.path(), dir.filePath(QStringLiteral("Gone"))}) {
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(start.toStdString() + (focused ? ", focused" : ""));
            QString chosen;
            const zqtest::ModalAnswer answer = zqtest::chooseFile(given);
            (void)zqtest::answerModals({focused ? zqtest::nameFocusedFirst(answer) : answer},
                                       [&] { chosen = QFileDialog::getSaveFileName(nullptr, "Save", start); });
            EXPECT_EQ(given, chosen);
        }
    }
    QString chosen = QStringLiteral("untouched");
    zqtest::answerFileDialog(QString(), [&] { chosen = QFileDialog::getSaveFileName(nullptr, "Save", dir.path()); });
    EXPECT_EQ(QString(), chosen);
}
