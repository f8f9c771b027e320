// The help pages of the resources folder are what zq_make_help draws: the
// same files, the same pictures, each one viewer page in size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QDir>
#include <QImage>
#include <QStringList>

#include "zqtest/TempDir.h"

namespace {

const char kHelpFolder[] = "/resources/Help/English";

QStringList pagesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST(HelpMaker, WritesTheCommittedPages)
{
    zqtest::TempDir out;
    ASSERT_FALSE(out.path().empty());
    const std::string command = std::string("'") + ZQ_MAKE_HELP + "' '" + out.path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const QString made = QString::fromStdString(out.path()) + "/Help/English";
    const QString committed = QString::fromLatin1(ZQ_SOURCE_DIR) + kHelpFolder;
    const QStringList names = pagesIn(made);
    EXPECT_EQ((QStringList{"001.png", "002_DOVavu.png", "002_ZQ.png", "003.png"}), names);
    EXPECT_EQ(names, pagesIn(committed)) << "run zq_make_help on the resources folder";
    for (const QString& name : names) {
        const QImage image(made + "/" + name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(QSize(750, 448), image.size()) << name.toStdString();
        // Compared as pictures: another PNG writer may pack the same pixels
        // differently.
        EXPECT_TRUE(image == QImage(committed + "/" + name))
            << name.toStdString() << " differs: run zq_make_help on the resources folder";
    }
}

}  // namespace
