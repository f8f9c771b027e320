// The shared tables of the GUI: user messages and value expressions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "Expression/ExpressionCollection.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/TavrinWarningMessageTable.h"
#include "WMSG/WarningMessageTableStatic.h"

// Pins the contents of the two built-in tables, first as raw rows and then through the containers
// that look them up by id. Message rows are loaded into a WarningMessageTableStatic and read back
// with find(); expressions are added one by one to an ExpressionCollection and compared by
// address, because some ids share an object. Adding or removing a row means changing the fixed
// counts here, and for messages perhaps the id expected in the last row.
TEST(WarningMessageTable, RowsIdsAndAttributes)
{
    unsigned int count = 0;
    const WMSG::WarningMessage* rows = TAVRIN::getWarningMessageTable(count);
    ASSERT_EQ(146u, count);
    EXPECT_STREQ("WMID_DEBUG", rows[0].id);
    EXPECT_STREQ("WMID_DEBUG_BREAK", rows[145].id);
    std::set<std::string> ids;
    for (unsigned int i = 0; i < count; ++i) {
        EXPECT_EQ(0, std::strncmp(rows[i].id, "WMID_", 5)) << i;
        // insert() reports false for a known id. The set holds std::string, so the texts are
        // compared and not the pointers.
        EXPECT_TRUE(ids.insert(rows[i].id).second) << rows[i].id;
        EXPECT_NE(nullptr, rows[i].text) << rows[i].id;
        EXPECT_EQ(nullptr, rows[i].replaceFunc) << rows[i].id;
        EXPECT_GE(rows[i].type, 1u);
        EXPECT_LE(rows[i].type, 4u);
    }
    WMSG::WarningMessageTableStatic table;
    ASSERT_EQ(0u, table.initialize("JPN", rows, count));
    // flag, level and ms are compared with logMode, priority and displayTime. A null text means
    // the text is not compared, while "" demands an empty one.
    struct Case {
        const char* id;
        unsigned type, flag, level, ms;
        bool forward;
        const char* text;
    } cases[] = {
        {"WMID_DEBUG", 1, 0, 0, 3000, false, ""},
        {"WMID_DEBUG_BREAK", 3, 0, 30, 0, false, ""},
        {"WMID_RECALLED_SCENE", 1, 0, 1, 3000, true, "SCENE #%1 Recalled"},
        {"WMID_FILE_FORMAT_ERROR", 2, 0, 20, 0, false, nullptr},
        {"WMID_MEMORYCHECKSUM_ERROR", 3, 0, 31, 0, false, nullptr},
        {"WMID_MACADDRESS_ERROR", 3, 0, 32, 0, false, nullptr},
        {"WMID_UNAVAILABLE_KNOB", 2, 1, 3, 1000, false, "Operation Ignored"},
        {"WMID_OPERATION_FAILED", 2, 0, 3, 3000, false, "Operation Failed!"},  // a default row
        {"WMID_CAPTURE_ENABLED", 1, 0, 1, 3000, false, "Debug Mode"},
        {"WMID_RECORDER_WORD_CLOCK_ERROR", 3, 0, 5, 6000, false, nullptr},
    };
    for (const Case& c : cases) {
        const WMSG::WarningMessage* row = table.find(c.id);
        ASSERT_NE(nullptr, row) << c.id;
        EXPECT_EQ(c.type, row->type) << c.id;
        EXPECT_EQ(c.flag, row->logMode) << c.id;
        EXPECT_EQ(c.level, row->priority) << c.id;
        EXPECT_EQ(c.ms, row->displayTime) << c.id;
        EXPECT_EQ(c.forward, row->forward) << c.id;
        if (c.text != nullptr) {
            EXPECT_STREQ(c.text, row->text) << c.id;
        }
    }
    const WMSG::WarningMessage* progress = table.find("WMID_RECORDER_UPDATE_PROGRESS");
    ASSERT_NE(nullptr, progress);
    // The message needs the placeholder with a percent sign right behind it; the rest of its
    // wording is left open.
    EXPECT_NE(nullptr, std::strstr(progress->text, "%1%"));
}

TEST(ExpressionTable, EveryKindRegisteredSharedObjectsShared)
{
    unsigned int rows = 0;
    const TAVRIN::TavrinExpressionRow* table = TAVRIN::getExpressionTable(rows);
    ASSERT_EQ(46u, rows);
    // The row behind the last one is an end marker with a null expression, and the count of 46
    // leaves it out.
    EXPECT_EQ(nullptr, table[rows].expression);
    Expression::ExpressionCollection collection;
    std::set<const void*> objects;
    for (unsigned int i = 0; i < rows; ++i) {
        // Ids equal row numbers, so get(n) below can be read as row n of the table.
        EXPECT_EQ(i, table[i].id);
        ASSERT_NE(nullptr, table[i].expression) << i;
        EXPECT_EQ(0u, collection.add(table[i].id, *table[i].expression)) << i;
        objects.insert(table[i].expression);
    }
    // Ids 24, 28 and 35 reuse the object of 11, id 38 that of 17 and id 29 that of 25: five rows
    // without an object of their own, 46 - 5 = 41.
    EXPECT_EQ(41u, objects.size());
    EXPECT_EQ(collection.get(11), collection.get(24));
    EXPECT_EQ(collection.get(11), collection.get(28));
    EXPECT_EQ(collection.get(11), collection.get(35));
    EXPECT_EQ(collection.get(17), collection.get(38));
    EXPECT_EQ(collection.get(25), collection.get(29));
    EXPECT_NE(collection.get(11), collection.get(17));
    EXPECT_EQ(nullptr, collection.get(46));
    // An id can be added once; a second add is refused and does not replace the entry.
    EXPECT_EQ(0x80000000u, collection.add(0, *table[1].expression));  // the first stays
    EXPECT_EQ(table[0].expression, collection.get(0));
}
