// The operations every catalogue has over its own tables, written once:
// Self gives tables(), its parameter-2 list and whether it knows bookmarks.
#ifndef TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDCATALOGUE_H
#define TAVRINGUI_USERDEFINED_UTIL_USERDEFINEDCATALOGUE_H

#include "TavrinGUI/UserDefined/Util_userDefinedCore.h"

namespace TAVRIN {

// Self is the derived catalogue, so its static tables() is bound at compile time and the static
// functions work without an object. Self must also offer kHasBookmarks and, where
// getTitleParam2Empty() is used, param2Titles().
template <class Self>
class Util_userDefinedCatalogue : public Util_userDefinedCore {
public:
    QStringList getTitleFunc() override { return titleFunc(Self::tables()); }
    // Null for a function index out of range, so callers must test the getter before calling it.
    UDTitleGetter getFuncGetTitleParam1(int func) override { return param1Getter(Self::tables(), func); }
    UDTitleGetter getFuncGetTitleParam2(int func, int p1) override { return param2Getter(Self::tables(), func, p1); }
    bool checkSelectedFuncValue(int func) override { return checkFunc(Self::tables(), func); }
    bool checkSelectedParam1Value(int func, int p1) override { return checkParam1(Self::tables(), func, p1); }
    // Also false when the choice has no title getter, even if p2 lies below its count.
    bool checkSelectedParam2Value(int func, int p1, int p2) override
    {
        return checkParam2(Self::tables(), func, p1, p2);
    }
    QString getMMSStringFunc(int func) override { return mmsFunc(Self::tables(), func); }
    QString getMMSStringParam1(int func, int p1) override { return mmsParam1(Self::tables(), func, p1); }
    QString getMMSStringParam2(int func, int p1, int p2) override { return mmsParam2(Self::tables(), func, p1, p2); }

    // Turns stored texts back into indices, step by step: the function index feeds the first
    // parameter's lookup, and both feed the second's. A -1 from one step may be passed straight
    // on, since the next one checks its range and gives -1 as well.
    static int getFuncIndex(const QString& function) { return funcIndex(Self::tables(), function); }
    static int getParam1Index(int func, const QString& param1) { return param1Index(Self::tables(), func, param1); }
    static int getParam2Index(int func, int p1, const QString& param2)
    {
        return param2Index(Self::tables(), func, p1, param2);
    }
    static QString getFuncTitle(int func) { return funcTitle(Self::tables(), func); }
    static QString getParam1Title(int func, int p1) { return param1Title(Self::tables(), func, p1); }
    static QString getParam2Title(int func, int p1, const QString& param2)
    {
        return param2Title(Self::tables(), func, p1, param2);
    }
    // Refills the shared param1Titles list; the reference shows the new content after the next
    // call that fills it.
    static const QStringList& getTitleParam1Text(int func) { return param1Text(Self::tables(), func); }
    // Getter for functions with no first choice to show: the list holds one blank title rather
    // than none. It overwrites the same list that getTitleParam1Text() fills.
    static const QStringList& getTitleParam1Empty(int)
    {
        QStringList& list = *Self::tables().param1Titles;
        list = QStringList(QString());
        return list;
    }
    // The second parameter's counterpart, writing to Self's own list instead of one from tables().
    static const QStringList& getTitleParam2Empty(int)
    {
        QStringList& list = Self::param2Titles();
        list = QStringList(QString());
        return list;
    }
    static bool getDispParameterText(const QString& function, const QString& param1, const QString& param2,
                                     const QString& option, QString& funcTitleOut, QString& param1TitleOut,
                                     QString& param2TitleOut)
    {
        return dispParameterText(Self::tables(), Self::kHasBookmarks, function, param1, param2, option,
                                 funcTitleOut, param1TitleOut, param2TitleOut);
    }
    // Matches the plain bookmark choice only; "BOOKMARK SEL" is left to isBookmarkSel(), so at
    // most one of the two is true.
    static bool isBookmarkParam(const QString& function, const QString& param1)
    {
        return Self::kHasBookmarks && function == QLatin1String("PAGE CHANGE") && param1 == QLatin1String("BOOKMARK");
    }

protected:
    static bool isBookmarkSel(const QString& function, const QString& param1)
    {
        return Self::kHasBookmarks && function == QLatin1String("PAGE CHANGE") &&
               param1 == QLatin1String("BOOKMARK SEL");
    }
};

}  // namespace TAVRIN

#endif
