/*
 * Looks up functions and their parameter choices in a catalogue's tables, by index or by stored
 * text, and finds the titles to show. Indices are checked from the outside in: the function first,
 * then the first parameter, then the record of the second. A miss gives null, -1, false or an
 * empty string rather than a read past a table. Title lists live in the tables and are refilled by
 * each call, so a returned reference changes with the next one. dispParameterText() joins these
 * steps to turn a stored assignment into its three titles.
 */
#include "TavrinGUI/UserDefined/Util_userDefinedCore.h"

#include <QMap>
#include <QVariant>

#include <cstring>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUIHelper.h"

namespace TAVRIN {

void udCopyField(char* field, unsigned int capacity, const QString& text)
{
    // With no room even for the terminator, nothing is written.
    if (field == nullptr || capacity == 0) {
        return;
    }
    // The first cut counts characters, but UTF-8 may need several bytes for one, so the byte
    // length is limited again below.
    const QByteArray bytes = text.left(static_cast<int>(capacity) - 1).toUtf8();
    unsigned int length = static_cast<unsigned int>(bytes.size());
    if (length > capacity - 1) {
        // bytes[length] is the first byte dropped; if it continues a character, the cut moves back
        // to that character's start. With capacity 4 and "abé" (4 bytes) length starts at 3, the
        // dropped byte is the second half of "é", and length becomes 2, leaving "ab".
        length = capacity - 1;
        // Never end the field inside a character.
        while (length > 0 && (static_cast<unsigned char>(bytes[static_cast<int>(length)]) & 0xC0) == 0x80) {
            --length;
        }
    }
    std::memcpy(field, bytes.constData(), length);
    field[length] = '\0';
}

// This and the other defaults of the base serve a catalogue without second parameters: no getter,
// no valid index, no text.
UDTitleGetter Util_userDefinedCore::getFuncGetTitleParam2(int, int)
{
    return nullptr;
}

bool Util_userDefinedCore::checkSelectedParam2Value(int, int, int)
{
    return false;
}

QString Util_userDefinedCore::getMMSStringParam2(int, int, int)
{
    return QString();
}

bool Util_userDefinedCore::isBookmarkWithSelParam(const QString&, const QString&)
{
    return false;
}

bool Util_userDefinedCore::isMonitorSourceSelect(const QString& function, const QString& param1)
{
    return function == QLatin1String("MONITOR") && param1 == QLatin1String("SOURCE SELECT");
}

QString Util_userDefinedCore::replacingParam2ByProduct(const QString& function, const QString& param1,
                                                       const QString& param2)
{
    if (!isMonitorSourceSelect(function, param1)) {
        return param2;
    }
    const bool rack = TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT) ==
                      TavrinProductInfo::PRODUCT_ZQRACK;
    // Only the first stereo input differs in name: the rack lists "ST IN" where other models list
    // "ST IN 1". Texts such as "ST IN 2" pass through unchanged.
    if (rack && param2 == QLatin1String("ST IN 1")) {
        return QStringLiteral("ST IN");
    }
    if (!rack && param2 == QLatin1String("ST IN")) {
        return QStringLiteral("ST IN 1");
    }
    return param2;
}

QStringList Util_userDefinedCore::titleFunc(const UDCatalogueTables& t)
{
    // The shared list is cleared first, as it still holds the titles of the previous call. The
    // result is a copy, so a later refill does not alter it.
    t.functionTitles->clear();
    for (int i = 0; i < t.functionCount; ++i) {
        t.functionTitles->append(QString::fromUtf8(t.functions[i].title));
    }
    return *t.functionTitles;
}

bool Util_userDefinedCore::checkFunc(const UDCatalogueTables& t, int func)
{
    return func >= 0 && func < t.functionCount;
}

bool Util_userDefinedCore::checkParam1(const UDCatalogueTables& t, int func, int p1)
{
    // The function is checked first because param1[func] may only be read for a valid index.
    return checkFunc(t, func) && p1 >= 0 && p1 < t.param1[func].count;
}

// Entry point for second-parameter lookups. Null when an index is out of range, when the function
// has no second parameters, or when this first choice has none. Each row of param2 must hold as
// many pointers as the count in param1.
const UDParam2Info* Util_userDefinedCore::record(const UDCatalogueTables& t, int func, int p1)
{
    return checkParam1(t, func, p1) && t.param2[func] != nullptr ? t.param2[func][p1] : nullptr;
}

UDTitleGetter Util_userDefinedCore::param1Getter(const UDCatalogueTables& t, int func)
{
    return checkFunc(t, func) ? t.param1[func].getter : nullptr;
}

UDTitleGetter Util_userDefinedCore::param2Getter(const UDCatalogueTables& t, int func, int p1)
{
    const UDParam2Info* info = record(t, func, p1);
    return info != nullptr ? info->getter : nullptr;
}

bool Util_userDefinedCore::checkParam2(const UDCatalogueTables& t, int func, int p1, int p2)
{
    const UDParam2Info* info = record(t, func, p1);
    // A choice without a getter has nothing to pick from, so its count is not trusted alone.
    return p2 >= 0 && info != nullptr && info->getter != nullptr && p2 < info->count;
}

QString Util_userDefinedCore::mmsFunc(const UDCatalogueTables& t, int func)
{
    return checkFunc(t, func) ? QString::fromUtf8(t.functions[func].mmsString) : QString();
}

QString Util_userDefinedCore::mmsParam1(const UDCatalogueTables& t, int func, int p1)
{
    if (!checkParam1(t, func, p1) || t.param1[func].items == nullptr) {
        return QString();
    }
    return QString::fromUtf8(t.param1[func].items[p1].mmsString);
}

QString Util_userDefinedCore::mmsParam2(const UDCatalogueTables& t, int func, int p1, int p2)
{
    const UDParam2Info* info = record(t, func, p1);
    if (info == nullptr || p2 < 0 || p2 >= info->count) {
        return QString();
    }
    // Entries carry a stored text apart from the title. For a title list the title is itself the
    // stored text, so the getter's list is read instead.
    if (info->kind == UDParam2Info::KIND_ENTRIES) {
        return info->items != nullptr ? QString::fromUtf8(info->items[p2].mmsString) : QString();
    }
    if (info->getter == nullptr) {
        return QString();
    }
    const QStringList& list = info->getter(p2);
    // The list may be shorter than the record's count, so its own size is checked too.
    return p2 < list.size() ? list.at(p2) : QString();
}

// Compares with the stored text, not the title; exact and case-sensitive, and the first match
// wins.
int Util_userDefinedCore::funcIndex(const UDCatalogueTables& t, const QString& function)
{
    for (int i = 0; i < t.functionCount; ++i) {
        if (function == QString::fromUtf8(t.functions[i].mmsString)) {
            return i;
        }
    }
    return -1;
}

int Util_userDefinedCore::param1Index(const UDCatalogueTables& t, int func, const QString& param1)
{
    // A function may have a count but no items; its choices then cannot be found by text.
    if (!checkFunc(t, func) || t.param1[func].items == nullptr) {
        return -1;
    }
    for (int i = 0; i < t.param1[func].count; ++i) {
        if (param1 == QString::fromUtf8(t.param1[func].items[i].mmsString)) {
            return i;
        }
    }
    return -1;
}

namespace {

// The walk both the index and the title lookup take: the index of the match
// and its title, or -1.
int findParam2(const UDParam2Info* info, const QString& param2, QString* title)
{
    // A null record is accepted, so callers can pass the result of record() without testing it.
    // title is written only on a match.
    if (info == nullptr) {
        return -1;
    }
    if (info->kind == UDParam2Info::KIND_ENTRIES) {
        if (info->items == nullptr) {
            return -1;
        }
        for (int i = 0; i < info->count; ++i) {
            if (param2 == QString::fromUtf8(info->items[i].mmsString)) {
                if (title != nullptr) {
                    *title = QString::fromUtf8(info->items[i].title);
                }
                return i;
            }
        }
        return -1;
    }
    if (info->getter == nullptr) {
        return -1;
    }
    // Takes a copy, since the getter returns a shared list that another getter may refill.
    const QStringList list = info->getter(0);
    // Stops at the smaller of the two sizes: with a count of 8 and a list of 6, only indices 0 to
    // 5 are compared.
    for (int i = 0; i < info->count && i < list.size(); ++i) {
        if (param2 == list.at(i)) {
            if (title != nullptr) {
                *title = list.at(i);
            }
            return i;
        }
    }
    return -1;
}

}  // namespace

int Util_userDefinedCore::param2Index(const UDCatalogueTables& t, int func, int p1, const QString& param2)
{
    return findParam2(record(t, func, p1), param2, nullptr);
}

QString Util_userDefinedCore::funcTitle(const UDCatalogueTables& t, int func)
{
    return checkFunc(t, func) ? QString::fromUtf8(t.functions[func].title) : QString();
}

QString Util_userDefinedCore::param1Title(const UDCatalogueTables& t, int func, int p1)
{
    if (!checkParam1(t, func, p1) || t.param1[func].items == nullptr) {
        return QString();
    }
    return QString::fromUtf8(t.param1[func].items[p1].title);
}

QString Util_userDefinedCore::param2Title(const UDCatalogueTables& t, int func, int p1, const QString& param2)
{
    QString title;
    // The title comes from the same walk as the index, so a stored text found by one is found by
    // the other.
    return findParam2(record(t, func, p1), param2, &title) >= 0 ? title : QString();
}

const QStringList& Util_userDefinedCore::param1Text(const UDCatalogueTables& t, int func)
{
    // Cleared before the checks, so an invalid function gives an empty list instead of the titles
    // of the last one.
    t.param1Titles->clear();
    if (checkFunc(t, func) && t.param1[func].items != nullptr) {
        for (int i = 0; i < t.param1[func].count; ++i) {
            t.param1Titles->append(QString::fromUtf8(t.param1[func].items[i].title));
        }
    }
    return *t.param1Titles;
}

bool Util_userDefinedCore::dispParameterText(const UDCatalogueTables& t, bool bookmarks, const QString& function,
                                             const QString& param1, const QString& param2, const QString& option,
                                             QString& funcTitleOut, QString& param1TitleOut,
                                             QString& param2TitleOut)
{
    // Outputs are filled as the lookup proceeds. On false they may be partly set: an unknown first
    // parameter leaves the function title written, an unknown second leaves both earlier titles.
    const int f = funcIndex(t, function);
    if (f < 0) {
        return false;
    }
    funcTitleOut = funcTitle(t, f);
    const int p = param1Index(t, f, param1);
    if (p < 0) {
        return false;
    }
    param1TitleOut = param1Title(t, f, p);
    // Bookmark choices must be handled before the table lookup below: their second title is
    // decoded from option, not found among fixed choices.
    if (bookmarks) {
        const bool pageChange = function == QLatin1String("PAGE CHANGE");
        const bool sel = pageChange && param1 == QLatin1String("BOOKMARK SEL");
        const bool bm = pageChange && param1 == QLatin1String("BOOKMARK");
        if (sel || bm) {
            param2TitleOut = param2;
            if (sel) {
                // The dash stays unless param2 holds a decimal number that unpacks to a valid
                // channel; the title then reads "Bookmark w/-".
                QString channel = QStringLiteral("-");
                bool number = false;
                const unsigned int packed = param2.toUInt(&number, 10);
                // toUInt() ignores leading whitespace, so the first character is tested as well to
                // accept only text that starts with a digit.
                if (!param2.isEmpty() && number && param2.at(0).isDigit()) {
                    const TavrinChInfo info(packed);
                    if (info.isValid()) {
                        channel = QString::fromStdString(info.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
                    }
                }
                param1TitleOut = QStringLiteral("Bookmark w/%1").arg(channel);
            }
            QString title;
            QString view;
            QMap<QString, QVariant> options;
            // An option that cannot be decoded gives a blank title but still counts as found, so
            // the function and first titles are shown.
            param2TitleOut = TavrinGUIHelper::decodeBookmarkInfo(title, view, options, option) == 0 ? title : QString();
            return true;
        }
    }
    // Must come before the lookup: an assignment stored as "ST IN 1" on another model is searched
    // as "ST IN" on the rack, and would otherwise not be found under the name listed there.
    const QString q = replacingParam2ByProduct(function, param1, param2);
    QString title;
    if (findParam2(record(t, f, p), q, &title) < 0) {
        return false;
    }
    param2TitleOut = title;
    return true;
}

}  // namespace TAVRIN
