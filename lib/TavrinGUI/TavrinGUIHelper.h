// What the console views share: channel colours and icons, the help and
// opening pages of the model in use, bookmark texts, the GUI's fonts and the
// view of each processing module.
#ifndef TAVRINGUI_TAVRINGUIHELPER_H
#define TAVRINGUI_TAVRINGUIHELPER_H

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>

namespace TAVRIN {

class TavrinChInfo;

// The processing module a selected-channel view shows.
enum ModuleType : unsigned int {
    MODULE_TYPE_INPUT = 0,
    MODULE_TYPE_MEMBER = 1,
    MODULE_TYPE_SEND_FROM = 2,
    MODULE_TYPE_EQ = 3,
    MODULE_TYPE_GEQ = 4,
    MODULE_TYPE_FBS = 5,
    MODULE_TYPE_GATE = 6,
    MODULE_TYPE_COMP = 7,
    MODULE_TYPE_FX = 8,
    MODULE_TYPE_FX1_SEND = 9,
    MODULE_TYPE_FX2_SEND = 10,
    MODULE_TYPE_INS_FX = 11,
    MODULE_TYPE_AUX = 12,
    MODULE_TYPE_LEVELER = 13,
    MODULE_TYPE_DUCKER = 14,
    MODULE_TYPE_OUTPUT = 15,
    MODULE_TYPE_ASSIGN = 16,
    MODULE_TYPE_CH_VIEW = 17,
    MODULE_TYPE_DELAY = 18,
    MODULE_TYPE_AUTOMIXER = 19,  // the first eight input channels only
    MODULE_TYPE_LIBRARY = 21,    // 20 is never used
    MODULE_TYPE_NUM = 22,
    MODULE_TYPE_NONE = 0x7FFFFFFF
};

class TavrinGUIHelper {
public:
    enum ChColorType : unsigned int { CH_COLOR_STRONG = 0, CH_COLOR_PALE = 1 };
    enum ChIconType : unsigned int { CH_ICON_SMALL = 0, CH_ICON_NORMAL = 1, CH_ICON_LARGE = 2 };

    static unsigned int getChColor(QColor& color, const QString& name, unsigned int type);
    static unsigned int getChIcon(QPixmap& pixmap, const QString& name, unsigned int size);
    static unsigned int getChIcon(QImage& image, const QString& name, unsigned int size);
    static unsigned int getColoredChIcon(QPixmap& pixmap, const QString& name, unsigned int size, const QColor& color);
    static unsigned int getChIconNames(QStringList& names);
    // The resource path of an icon; empty for an unknown name or size.
    static QString chIconPath(const QString& name, unsigned int size);
    // The stem of an icon's image files ("Hi-Hat": "hihat"); null for an
    // unknown name.
    static const char* chIconStem(const QString& name);

    static unsigned int getHelpLanguages(QStringList& languages);
    static unsigned int getHelpContents(QStringList& pages, const QString& language);
    static unsigned int getOpeningSplashContents(QStringList& pages);

    // Refuses (0x80000000, "WMID_CANNOT_BOOKMARK") a title, key or value
    // that holds a separator, since the text could not be read back.
    static unsigned int encodeBookmarkInfo(QString& bookmark, const QString& title, const QString& viewName,
                                           const QMap<QString, QVariant>& options);
    static unsigned int decodeBookmarkInfo(QString& title, QString& viewName, QMap<QString, QVariant>& options,
                                           const QString& bookmark);

    static unsigned int installFontStyles();
    // A copy: callers never share one font object.
    static QFont MPlusFont(int pointSize);

    // Whether an address holds a mark ("#SEL_CH" and the like; every mark
    // starts with "#"). Compared at each "#" without converting the mark:
    // each binding of a page asks as the page opens.
    static bool hasMark(const QString& address, QLatin1String mark) { return findMark(address, mark, 0) >= 0; }
    // Where mark stands in address from from on, -1 where it does not: the
    // letters compared in place at each "#".
    static int findMark(const QString& address, QLatin1String mark, int from)
    {
        const ushort* units = reinterpret_cast<const ushort*>(address.constData());
        const char* letters = mark.data();
        const int length = mark.size();
        const int last = address.size() - length;
        for (int at = address.indexOf(QLatin1Char('#'), from); at >= 0 && at <= last;
             at = address.indexOf(QLatin1Char('#'), at + 1)) {
            int matched = 0;
            while (matched < length && units[at + matched] == ushort(uchar(letters[matched]))) {
                ++matched;
            }
            if (matched == length) {
                return at;
            }
        }
        return -1;
    }

    // The channel's address with its root ("/Mixing/InCh:3"), spelled once
    // per channel and console model: every binding of a thumbnail asks.
    static QString channelAddress(const TavrinChInfo& channel);
    // A text spell makes for a channel, made once per channel and console
    // model (spellings follow the model's channel counts) and kept in
    // spelled, which the caller keeps per thread: no lock is taken.
    using ChannelSpeller = QString (*)(const TavrinChInfo&);
    static QString spelledOnce(QHash<quint64, QString>& spelled, const TavrinChInfo& channel, ChannelSpeller spell);
    // Replaces mark by the channel's address; false when the address holds
    // no such mark.
    static bool replaceChannelMark(QString& address, QLatin1String mark, const TavrinChInfo& channel)
    {
        const int first = findMark(address, mark, 0);
        if (first < 0) {
            return false;
        }
        replaceMarksFrom(address, mark, channelAddress(channel), first);
        return true;
    }
    // Replaces every mark by text, as QString::replace does, but found at
    // each "#" and the result made in one allocation: no matcher is set up
    // for the mark, as each binding of a page asks while the page opens.
    // False when the address holds no such mark.
    static bool replaceMark(QString& address, QLatin1String mark, const QString& text)
    {
        const int first = findMark(address, mark, 0);
        if (first < 0) {
            return false;
        }
        replaceMarksFrom(address, mark, text, first);
        return true;
    }
    // The address spelled anew in one piece, every mark from first on
    // replaced (the original's text after each mark searched, as
    // QString::replace does).
    static void replaceMarksFrom(QString& address, QLatin1String mark, const QString& text, int first)
    {
        QVarLengthArray<int, 8> marks;
        for (int at = first; at >= 0; at = findMark(address, mark, at + qMax(mark.size(), 1))) {
            marks.append(at);
        }
        QString spelled(address.size() + marks.size() * (text.size() - mark.size()), Qt::Uninitialized);
        QChar* out = spelled.data();
        const QChar* in = address.constData();
        int copied = 0;
        for (const int at : marks) {
            out = std::copy(in + copied, in + at, out);
            out = std::copy(text.constData(), text.constData() + text.size(), out);
            copied = at + mark.size();
        }
        (void)std::copy(in + copied, in + address.size(), out);
        address = spelled;
    }

    static bool hasModule(const TavrinChInfo& channel, unsigned int moduleType);
    static unsigned int getModuleType(const QString& viewName, const QMap<QString, QVariant>& options);
    static unsigned int getViewName(QString& viewName, QMap<QString, QVariant>& options, unsigned int moduleType);
};

}  // namespace TAVRIN

#endif
