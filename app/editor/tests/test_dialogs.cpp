// The Legal window's notice format and its limits; both Help dialogs hold
// the main window's menus while they are up.
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorAboutDlg.h"
#include "TavrinEditorLegalDlg.h"

using TAVRIN::TavrinEditorLegalDlg;

TEST(LegalDialog, NoticeLinesAreFormattedByTheirMarker)
{
    QTextEdit view;
    EXPECT_EQ(0x80000000u, TavrinEditorLegalDlg::setLicense(view, nullptr));
    const std::string longLine(300, 'x');
    const std::string text = "##* Heading\n##--dropped\nplain\n\n" + longLine + "\nafter";
    ASSERT_EQ(0u, TavrinEditorLegalDlg::setLicense(view, text.c_str()));
    const QStringList lines = view.toPlainText().split('\n');
    ASSERT_EQ(6, lines.size());
    EXPECT_EQ("Heading", lines[0]);
    EXPECT_EQ(QString(80, '-'), lines[1]);
    EXPECT_EQ("   plain", lines[2]);
    EXPECT_EQ("   ", lines[3]);
    // Past 256 characters the rest of the text is one last paragraph.
    EXPECT_EQ(QString("   ") + QString::fromStdString(longLine), lines[4]);
    EXPECT_EQ("after", lines[5]);
}

TEST(LegalDialog, OpensAtTheTopWithItsMinimumSize)
{
    TavrinEditorLegalDlg dialog(nullptr);
    EXPECT_EQ("Legal", dialog.windowTitle());
    EXPECT_EQ(QSize(500, 600), dialog.minimumSize());
    EXPECT_TRUE(dialog.textView()->toPlainText().contains("GNU LESSER GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(dialog.textView()->toPlainText().contains("The MIT License"));
    dialog.show();
    QScrollBar* bar = dialog.textView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    dialog.hide();
    dialog.show();
    EXPECT_EQ(bar->minimum(), bar->value());
}

// The notices come in lines of their own: each stays one line on screen,
// at the opening size and at the smallest.
TEST(LegalDialog, KeepsEveryNoticeLineWhole)
{
    TavrinEditorLegalDlg dialog(nullptr);
    dialog.show();
    QTextEdit* view = dialog.textView();
    const auto wrapped = [view] {
        QStringList lines;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            if (block.layout() != nullptr && block.layout()->lineCount() > 1) {
                lines << block.text();
            }
        }
        return lines;
    };
    EXPECT_EQ(QStringList(), wrapped());
    // Opened wide enough for the longest line: nothing to scroll sideways.
    EXPECT_EQ(0, view->horizontalScrollBar()->maximum());
    dialog.resize(dialog.minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(QStringList(), wrapped());
}

TEST(HelpDialogs, HoldTheMenusWhileUp)
{
    TAVRIN::TavrinClientGUI gui;
    TAVRIN::TavrinClientWindow* window = gui.mainWindow();
    ASSERT_TRUE(window->menuFile()->isEnabled());
    TAVRIN::TavrinEditorAboutDlg about(window);
    EXPECT_EQ(QSize(657, 251), about.size());
    EXPECT_FALSE(window->menuFile()->isEnabled());
    EXPECT_TRUE(window->menuWindow()->isEnabled());
    EXPECT_FALSE(gui.isTavrinEnable());
    EXPECT_EQ(0u, gui.setTavrinEnable(true, false));
    EXPECT_TRUE(window->menuFile()->isEnabled());
}
