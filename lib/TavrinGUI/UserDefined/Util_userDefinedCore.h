// What a user-defined key, knob or foot switch can be assigned: functions,
// their first and second parameter choices, the texts stored in the tree for
// each choice and the titles shown for them. The tables are process-wide;
// a catalogue object only picks which tables the virtual operations use.
#ifndef TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDCORE_H
#define TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDCORE_H

#include <QString>
#include <QStringList>

namespace TAVRIN {

// One choice: the text written to the tree and the text shown.
struct UDItemInfo {
    char mmsString[17];
    char title[21];
};

// Fills a process-wide list and returns it; the argument is ignored. The
// list stays valid until the next getter sharing it runs.
typedef const QStringList& (*UDTitleGetter)(int);

struct UDParam2Info {
    enum Kind { KIND_TITLE_LIST = 0, KIND_ENTRIES = 1 };
    UDTitleGetter getter;
    int count;
    int kind;
    const UDItemInfo* items;  // entries only; null until a channel list fills it
};

struct UDParam1Info {
    UDTitleGetter getter;
    int count;
    const UDItemInfo* items;
};

// One catalogue's tables: functions, the first parameter per function and,
// per function, the second parameter's record of each first choice (records
// are shared between functions and catalogues, hence pointers).
struct UDCatalogueTables {
    const UDItemInfo* functions;
    int functionCount;
    UDParam1Info* param1;
    UDParam2Info* const* const* param2;
    QStringList* functionTitles;
    QStringList* param1Titles;
};

class Util_userDefinedCore {
public:
    virtual QStringList getTitleFunc() = 0;
    virtual UDTitleGetter getFuncGetTitleParam1(int func) = 0;
    virtual UDTitleGetter getFuncGetTitleParam2(int func, int p1);
    virtual bool checkSelectedFuncValue(int func) = 0;
    virtual bool checkSelectedParam1Value(int func, int p1) = 0;
    virtual bool checkSelectedParam2Value(int func, int p1, int p2);
    virtual QString getMMSStringFunc(int func) = 0;
    virtual QString getMMSStringParam1(int func, int p1) = 0;
    virtual QString getMMSStringParam2(int func, int p1, int p2);
    virtual bool isBookmarkWithSelParam(const QString& function, const QString& param1);

    static bool isMonitorSourceSelect(const QString& function, const QString& param1);
    // A monitor source stored on one model, named as the model in use lists it.
    static QString replacingParam2ByProduct(const QString& function, const QString& param1, const QString& param2);

protected:
    // Lookups over one catalogue's tables, shared by the three catalogues.
    static QStringList titleFunc(const UDCatalogueTables& t);
    static UDTitleGetter param1Getter(const UDCatalogueTables& t, int func);
    static UDTitleGetter param2Getter(const UDCatalogueTables& t, int func, int p1);
    static bool checkFunc(const UDCatalogueTables& t, int func);
    static bool checkParam1(const UDCatalogueTables& t, int func, int p1);
    static bool checkParam2(const UDCatalogueTables& t, int func, int p1, int p2);
    static QString mmsFunc(const UDCatalogueTables& t, int func);
    static QString mmsParam1(const UDCatalogueTables& t, int func, int p1);
    static QString mmsParam2(const UDCatalogueTables& t, int func, int p1, int p2);
    static int funcIndex(const UDCatalogueTables& t, const QString& function);
    static int param1Index(const UDCatalogueTables& t, int func, const QString& param1);
    static int param2Index(const UDCatalogueTables& t, int func, int p1, const QString& param2);
    static QString funcTitle(const UDCatalogueTables& t, int func);
    static QString param1Title(const UDCatalogueTables& t, int func, int p1);
    static QString param2Title(const UDCatalogueTables& t, int func, int p1, const QString& param2);
    static const QStringList& param1Text(const UDCatalogueTables& t, int func);
    // bookmarks: whether the catalogue has the page-change bookmark choices.
    static bool dispParameterText(const UDCatalogueTables& t, bool bookmarks, const QString& function,
                                  const QString& param1, const QString& param2, const QString& option,
                                  QString& funcTitleOut, QString& param1TitleOut, QString& param2TitleOut);
    static const UDParam2Info* record(const UDCatalogueTables& t, int func, int p1);
};

// Copies text into a field of capacity bytes (capacity - 1 characters at
// most), always terminated.
void udCopyField(char* field, unsigned int capacity, const QString& text);

}  // namespace TAVRIN

#endif
