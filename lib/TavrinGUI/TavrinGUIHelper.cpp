/*
 * Holds the fixed tables that link names and numbers to what the GUI shows, and the lookups over
 * them: channel colours and icons, font styles, and the views of channel modules. Beside these it
 * lists help and splash pages from the product's folders and converts bookmarks to text and back.
 * Most functions return 0 or kFail and hand the result out through a reference. Decoded icons and
 * spelled channel names are cached, since they are asked for again and again.
 */
#include "TavrinGUI/TavrinGUIHelper.h"

#include <mutex>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {


// The colors are indexed by getChColor()'s type argument, so a further type needs a further
// column.
struct ColorRow {
    const char* name;  // null: the end row, used for every unknown name
    const char* colors[2];
};

const ColorRow kColors[] = {
    {"Blue", {"#0000ff", "#98b3e5"}},   {"Green", {"#21aa73", "#97d0b7"}},  {"Orange", {"#ff7500", "#e2a36e"}},
    {"Pink", {"#ff309c", "#eca3c4"}},   {"Purple", {"#63188c", "#caafd8"}}, {"Red", {"#e70000", "#de9d9d"}},
    {"SkyBlue", {"#009aff", "#96c5e3"}}, {"Yellow", {"#ceba00", "#d0c240"}}, {"", {"#4f4f4f", "#7b7b7b"}},
    {nullptr, {"#4f4f4f", "#7b7b7b"}},
};

struct IconRow {
    const char* name;
    const char* stem;
};

// The order here is the order in which getChIconNames() offers the icons. The null row ends every
// search and must stay last.
const IconRow kIcons[] = {
    {"Kick", "kick"},           {"Snare", "snare"},         {"Hi-Hat", "hihat"},
    {"TomTom", "tomtom"},       {"FloorTom", "floortom"},   {"Cymbal", "cymbal"},
    {"Drumkit", "drumkit"},     {"Perc.", "perc"},          {"Mallets", "mallets"},
    {"A.Bass", "abass"},        {"E.Bass", "ebass"},        {"BassAmp", "bassamp"},
    {"A.Guitar", "aguitar"},    {"E.Guitar", "eguitar"},    {"GuitarAmp", "guitaramp"},
    {"Trumpet", "trumpet"},     {"Trombone", "trombone"},   {"Saxophone", "saxophone"},
    {"Flute", "flute"},         {"Strings", "strings"},     {"Piano", "piano"},
    {"Organ", "organ"},         {"Keyboard", "keyboard"},   {"Male", "male"},
    {"Female", "female"},       {"Choir", "choir"},         {"DynamicMic", "dynamic"},
    {"CondenserMic", "condenser"}, {"InstMic", "inst"},     {"WirelessMic", "wireless"},
    {"Headset", "headset"},     {"SpeechMic", "speech"},    {"DirectBox", "directbox"},
    {"Foh", "foh"},             {"Speaker", "speaker"},     {"SubWoofer", "subwoofer"},
    {"Wedge", "wedge"},         {"In-Ear", "inear"},        {"Monitor", "monitor"},
    {"Effect", "effect"},       {"Processor", "processor"}, {"Media1", "media1"},
    {"Media2", "media2"},       {"Media3", "media3"},       {"Video", "video"},
    {"Mixer", "mixer"},         {"PC", "pc"},               {"Audience", "audience"},
    {"ArrowLeft", "arrowL"},    {"ArrowRight", "arrowR"},   {"Exclamation", "exclamation"},
    {"Smile", "smile"},         {"Money", "money"},         {"Star1", "star1"},
    {"Star2", "star2"},         {"Blank", "blank"},         {nullptr, nullptr},
};

// The icon folder of the image set; file names are "ch_icon_<size>_<stem>".
const char* const kIconFolder = ":/Common/ChIcon";
// Indexed by the size argument. chIconPath() checks it against CH_ICON_LARGE, which has to stay
// the last entry.
const char* const kIconSizes[] = {"small", "normal", "large"};

struct FontRow {
    unsigned int id;
    bool bold;
    int pixelSize;
};

// The first number is the id under which StyleCollection stores the font, so changing one changes
// the font of each widget that asks for that id.
const FontRow kFontStyles[] = {
    {0, false, 10}, {1, false, 11}, {2, false, 12}, {3, true, 12},  {4, false, 13},  {5, true, 13},
    {6, false, 14}, {7, true, 14},  {8, false, 15}, {9, true, 15},  {10, false, 16}, {11, true, 16},
    {12, false, 18}, {13, true, 18}, {14, true, 24}, {15, false, 36},
};

const char* const kFontFamily = "M+ 1c";

typedef bool (TavrinChInfo::*ModuleTest)() const;

// Ties a module type to its view and to the channel test that tells whether the module exists.
// Views shared by several types are told apart by fxKind.
struct ModuleRow {
    unsigned int type;
    const char* view;  // null: the end row
    int fxKind;        // -1: no "_FxKind"
    ModuleTest test;   // null: no such module
};

const char* const kFxView = "View_SelChFx";

// Searched from the top in both directions, so order matters. View_SelChEmpty stands for
// MODULE_TYPE_NONE and for type 5, and a search by view finds the first. Loops must end on the
// null view and not on the type, because the end row's type 0 is also the input module's.
const ModuleRow kModules[] = {
    {MODULE_TYPE_NONE, "View_SelChEmpty", -1, nullptr},
    {0, "View_SelChInput", -1, &TavrinChInfo::hasInputModule},
    {1, "View_SelChMember", -1, &TavrinChInfo::hasMemberModule},
    {2, "View_SelChSendFrom", -1, &TavrinChInfo::hasSendFromModule},
    {3, "View_SelChEQ", -1, &TavrinChInfo::hasEQModule},
    {4, "View_SelChGEQ", -1, &TavrinChInfo::hasGEQModule},
    {5, "View_SelChEmpty", -1, nullptr},
    {6, "View_SelChGate", -1, &TavrinChInfo::hasGateModule},
    {7, "View_SelChComp", -1, &TavrinChInfo::hasCompModule},
    {8, kFxView, 3, &TavrinChInfo::hasFXModule},
    {9, kFxView, 0, &TavrinChInfo::hasFX1SendModule},
    {10, kFxView, 1, &TavrinChInfo::hasFX2SendModule},
    {11, kFxView, 2, &TavrinChInfo::hasInsFXModule},
    {12, "View_SelChToAUX", -1, &TavrinChInfo::hasAUXModule},
    {13, "View_SelChLeveler", -1, &TavrinChInfo::hasLevelerModule},
    {14, "View_SelChDucker", -1, &TavrinChInfo::hasDuckerModule},
    {15, "View_SelChOutput", -1, &TavrinChInfo::hasOutputModule},
    {16, "View_SelChAssign", -1, &TavrinChInfo::hasAssignModule},
    {17, "View_ChView", -1, &TavrinChInfo::hasChViewModule},
    {18, "View_SelChDelay", -1, &TavrinChInfo::hasDelayModule},
    {0, nullptr, -1, nullptr},
};

// The comparison is exact, including upper and lower case: "Kick" is found, "kick" is not.
const IconRow* findIcon(const QString& name)
{
    for (const IconRow* row = kIcons; row->name != nullptr; ++row) {
        if (name == QLatin1String(row->name)) {
            return row;
        }
    }
    return nullptr;
}

// The sorted "*.png" files of a folder whose names hold the pattern.
unsigned int listPages(QStringList& pages, const QString& folderPath, const QString& pattern)
{
    // Found pages are appended, so a caller that wants only these must clear the list first. A
    // folder that cannot be read gives kFail, while a readable one without matches gives 0 and
    // adds nothing.
    const QDir folder(folderPath);
    if (!QFileInfo(folderPath).isReadable() || !folder.exists()) {
        return kFail;
    }
    const QRegularExpression match(pattern);
    // Sorted by name, so the leading digits of the file names set the page order.
    for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        if (match.match(file).hasMatch()) {
            pages << folder.path() + QLatin1Char('/') + file;
        }
    }
    return 0;
}

// These three characters structure a bookmark text, so no title, view name, key or value may
// contain them.
bool holdsSeparator(const QString& text)
{
    return text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('&')) || text.contains(QLatin1Char('='));
}

}  // namespace

// Fails only for a type outside the table. An unknown name is no error and gets the end row's
// grey.
unsigned int TavrinGUIHelper::getChColor(QColor& color, const QString& name, unsigned int type)
{
    if (type > CH_COLOR_PALE) {
        return kFail;
    }
    const ColorRow* row = kColors;
    while (row->name != nullptr && name != QLatin1String(row->name)) {
        ++row;
    }
    color = QColor(QLatin1String(row->colors[type]));
    return 0;
}

// Null for an unknown name.
const char* TavrinGUIHelper::chIconStem(const QString& name)
{
    const IconRow* row = findIcon(name);
    return row != nullptr ? row->stem : nullptr;
}

QString TavrinGUIHelper::chIconPath(const QString& name, unsigned int size)
{
    const IconRow* row = findIcon(name);
    if (row == nullptr || size > CH_ICON_LARGE) {
        return QString();
    }
    // "Hi-Hat" in size 1 gives ":/Common/ChIcon/ch_icon_normal_hihat". There is no suffix, since
    // QImage::load() tries those of its known formats itself.
    return QStringLiteral("%1/ch_icon_%2_%3").arg(QLatin1String(kIconFolder), QLatin1String(kIconSizes[size]),
                                                  QLatin1String(row->stem));
}

// The icons are compiled in and never change: each is decoded once (name
// plates paint them on every refresh).
static bool loadChIcon(QImage& image, const QString& path)
{
    // Guards the table for callers on different threads. It is held during decoding as well, so
    // two threads cannot decode the same icon at once.
    static std::mutex lock;
    static QHash<QString, QImage> decoded;
    std::lock_guard<std::mutex> hold(lock);
    auto found = decoded.constFind(path);
    if (found != decoded.constEnd()) {
        // QImage shares its pixels until one side writes, so this copy is cheap and a caller's
        // changes do not reach the stored icon.
        image = found.value();
        return true;
    }
    // A failed load is not remembered, so the next request tries again.
    if (!image.load(path)) {
        return false;
    }
    decoded.insert(path, image);
    return true;
}

// An unknown name, a size out of range and an icon that does not load all end in kFail.
unsigned int TavrinGUIHelper::getChIcon(QImage& image, const QString& name, unsigned int size)
{
    const QString path = chIconPath(name, size);
    return !path.isEmpty() && loadChIcon(image, path) ? 0 : kFail;
}

unsigned int TavrinGUIHelper::getChIcon(QPixmap& pixmap, const QString& name, unsigned int size)
{
    // Goes through QImage because that is what the cache holds. The caller's pixmap is left alone
    // on failure.
    QImage image;
    if (getChIcon(image, name, size) != 0) {
        return kFail;
    }
    pixmap = QPixmap::fromImage(image);
    return 0;
}

// Paints the icon's shape in one colour: each pixel takes the given red, green and blue and keeps
// its own alpha. The alpha of the given colour is ignored.
unsigned int TavrinGUIHelper::getColoredChIcon(QPixmap& pixmap, const QString& name, unsigned int size,
                                               const QColor& color)
{
    QImage image;
    const unsigned int result = getChIcon(image, name, size);
    if (result != 0) {
        return result;
    }
    // The icons are alpha masks: only their transparency survives.
    if (image.format() == QImage::Format_Indexed8) {
        // In an indexed image the pixels are only table indexes, so recolouring the table is
        // enough. With #ff7500, an entry of alpha 128 becomes 255, 117, 0, 128.
        QVector<QRgb> table = image.colorTable();
        for (QRgb& entry : table) {
            entry = qRgba(color.red(), color.green(), color.blue(), qAlpha(entry));
        }
        image.setColorTable(table);
    } else {
        // Gives one QRgb per pixel, which the cast below relies on. The format is not
        // premultiplied, so colour and alpha can be set independently.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                line[x] = qRgba(color.red(), color.green(), color.blue(), qAlpha(line[x]));
            }
        }
    }
    pixmap = QPixmap::fromImage(image);
    return 0;
}

unsigned int TavrinGUIHelper::getChIconNames(QStringList& names)
{
    names.clear();
    for (const IconRow* row = kIcons; row->name != nullptr; ++row) {
        names << QLatin1String(row->name);
    }
    return 0;
}

// Lists the subfolders of the help folder that hold at least one page for this product, so no
// language is offered that would open empty.
unsigned int TavrinGUIHelper::getHelpLanguages(QStringList& languages)
{
    languages.clear();
    const QString helpPath = QString::fromStdString(TavrinProductInfo::getInstance().helpContentsPath());
    const QDir folder(helpPath);
    if (!QFileInfo(helpPath).isReadable() || !folder.exists()) {
        return kFail;
    }
    for (const QString& language : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QStringList pages;
        // An unreadable language folder is skipped and does not fail the whole list.
        if (getHelpContents(pages, language) == 0 && !pages.isEmpty()) {
            languages << language;
        }
    }
    return 0;
}

unsigned int TavrinGUIHelper::getHelpContents(QStringList& pages, const QString& language)
{
    pages.clear();
    const QString folder =
        QString::fromStdString(TavrinProductInfo::getInstance().helpContentsPath()) + QLatin1Char('/') + language;
    const bool rack = TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK;
    // The tag is optional in the pattern. With "ZQ", both 001.png and 001_ZQ.png are listed, but
    // 001_DOVavu.png is not.
    const QString tag = QStringLiteral("(_%1)?").arg(rack ? QStringLiteral("DOVavu") : QStringLiteral("ZQ"));
    return listPages(pages, folder, QStringLiteral("^\\d{3}%1.png").arg(tag));
}

unsigned int TavrinGUIHelper::getOpeningSplashContents(QStringList& pages)
{
    const TavrinProductInfo& product = TavrinProductInfo::getInstance();
    const QString folder = QString::fromStdString(product.openingContentsPath()) + QLatin1Char('/');
    const unsigned int type = product.productType();
    // The rack takes only pages with its tag, such as 01_DOVAVU.png. The types from PRODUCT_ZQ8 to
    // PRODUCT_ZQ4 take plain pages and those with their own product name. For any other type the
    // tag stays empty and only plain pages match.
    QString tag;
    if (type == TavrinProductInfo::PRODUCT_ZQRACK) {
        tag = QStringLiteral("_DOVAVU");
    } else if (type >= TavrinProductInfo::PRODUCT_ZQ8 && type <= TavrinProductInfo::PRODUCT_ZQ4) {
        tag = QStringLiteral("(_%1)?").arg(QString::fromStdString(product.productName()));
    }
    return listPages(pages, folder, QStringLiteral("^\\d{2}%1.png").arg(tag));
}

// Writes title, view and options as one text, for example "USER
// SETUP:View_UserSettingMenu&_LeftButton=View_SettingMenu". Nothing is escaped, so a part that
// contains a separator is refused with a warning, and the caller's bookmark stays as it was.
unsigned int TavrinGUIHelper::encodeBookmarkInfo(QString& bookmark, const QString& title, const QString& viewName,
                                                 const QMap<QString, QVariant>& options)
{
    bool refused = holdsSeparator(title) || holdsSeparator(viewName) || viewName.isEmpty();
    QString text = title + QLatin1Char(':') + viewName;
    // QMap runs in key order, so equal options always give the same text.
    for (auto it = options.constBegin(); it != options.constEnd() && !refused; ++it) {
        // The value's type is lost here: a number and its digits as text look the same when read
        // back.
        const QString value = it.value().toString();
        refused = holdsSeparator(it.key()) || holdsSeparator(value);
        text += QLatin1Char('&') + it.key() + QLatin1Char('=') + value;
    }
    if (refused) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_BOOKMARK");
        return kFail;
    }
    bookmark = text;
    return 0;
}

// Reverses encodeBookmarkInfo(). Options are added to the caller's map, which is not cleared, and
// the title may already be set when a later step fails.
unsigned int TavrinGUIHelper::decodeBookmarkInfo(QString& title, QString& viewName, QMap<QString, QVariant>& options,
                                                 const QString& bookmark)
{
    if (!bookmark.contains(QLatin1Char(':'))) {
        return kFail;
    }
    const QStringList parts = bookmark.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // Exactly one colon is accepted, which fits the encoder's ban on colons in the parts.
    if (parts.size() != 2) {
        return kFail;
    }
    title = parts[0];
    const QStringList pieces = parts[1].split(QLatin1Char('&'), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        return kFail;
    }
    viewName = pieces[0];
    if (viewName.isEmpty()) {
        return kFail;
    }
    for (int i = 1; i < pieces.size(); ++i) {
        const QStringList pair = pieces[i].split(QLatin1Char('='), Qt::KeepEmptyParts);
        // A piece without exactly one equals sign is skipped and the rest is still read.
        if (pair.size() != 2) {
            continue;
        }
        bool isNumber = false;
        const int number = pair[1].toInt(&isNumber, 10);
        // Text that reads as a decimal number returns as an int: "12" becomes 12, and "007"
        // becomes 7. Everything else stays a string.
        options.insert(pair[0], isNumber ? QVariant(number) : QVariant(pair[1]));
    }
    return 0;
}

// Registers the two font files first, since the family can be looked up only after that, then
// stores one font per table row. The result is 0 even if a file could not be loaded.
unsigned int TavrinGUIHelper::installFontStyles()
{
    const QString folder = QString::fromStdString(TavrinProductInfo::getInstance().fontPath());
    (void)QFontDatabase::addApplicationFont(folder + QStringLiteral("/mplus-1c-medium.ttf"));
    (void)QFontDatabase::addApplicationFont(folder + QStringLiteral("/mplus-1c-bold.ttf"));
    const QFontDatabase database;
    for (const FontRow& row : kFontStyles) {
        QFont font = database.font(QLatin1String(kFontFamily), row.bold ? QStringLiteral("bold") : QStringLiteral("medium"),
                                   row.pixelSize);
        // The database takes its size in points. Setting pixels afterwards replaces that and keeps
        // the text height independent of the screen's resolution.
        font.setPixelSize(row.pixelSize);
        (void)UIWidgets::StyleCollection::getInstance().addFont(row.id, font);
    }
    return 0;
}

QFont TavrinGUIHelper::MPlusFont(int pointSize)
{
    QFont font = QFontDatabase().font(QLatin1String(kFontFamily), QStringLiteral("Normal"), pointSize);
    // The database gives its default font when the family is missing.
    if (pointSize > 0) {
        // Qt accepts only point sizes above zero, so others leave the size as the database chose
        // it.
        font.setPointSize(pointSize);
    }
    return font;
}

// Returns the stored text for a channel, or spells it and stores it. The text may depend on
// nothing but product type, category and id, and each way of spelling needs a table of its own,
// because the speller is not part of the key.
QString TavrinGUIHelper::spelledOnce(QHash<quint64, QString>& spelled, const TavrinChInfo& channel,
                                     ChannelSpeller spell)
{
    // Product type fills bits 48 to 63, category bits 32 to 47 and the id the low 32. The unsigned
    // casts stop a negative id from spreading into the upper fields: -1 becomes 0xFFFFFFFF.
    const quint64 key = (quint64(quint16(TavrinChInfo::getProductType())) << 48) |
                        (quint64(quint16(channel.getCategory())) << 32) | quint64(quint32(channel.getId()));
    const auto found = spelled.constFind(key);
    if (found != spelled.constEnd()) {
        return found.value();
    }
    // Bounds the memory by emptying the whole table at 4096 entries; it then fills again on
    // demand.
    if (spelled.size() >= 4096) {
        spelled.clear();
    }
    const QString text = spell(channel);
    spelled.insert(key, text);
    return text;
}

QString TavrinGUIHelper::channelAddress(const TavrinChInfo& channel)
{
    // One table per thread, so no lock is needed.
    thread_local QHash<quint64, QString> spelled;
    return spelledOnce(spelled, channel, [](const TavrinChInfo& ch) {
        return QString::fromStdString(ch.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    });
}

// Asks the channel through the test in the module's row. Types without a test, such as 5, and
// types not in the table count as absent.
bool TavrinGUIHelper::hasModule(const TavrinChInfo& channel, unsigned int moduleType)
{
    for (const ModuleRow* row = kModules; row->view != nullptr; ++row) {
        if (row->type == moduleType) {
            return row->test != nullptr && (channel.*(row->test))();
        }
    }
    return false;
}

// Finds the type that belongs to a view. For most views the name decides, but the effect view
// serves types 8 to 11 and needs "_FxKind" as well: kind 0 gives 9, 1 gives 10, 2 gives 11 and 3
// gives 8.
unsigned int TavrinGUIHelper::getModuleType(const QString& viewName, const QMap<QString, QVariant>& options)
{
    for (const ModuleRow* row = kModules; row->view != nullptr; ++row) {
        if (viewName != QLatin1String(row->view)) {
            continue;
        }
        if (viewName != QLatin1String(kFxView)) {
            return row->type;
        }
        bool ok = false;
        const unsigned int kind = options.value(QStringLiteral("_FxKind")).toUInt(&ok);
        // A missing or non-numeric kind names no module; guessing one would select the wrong
        // effect.
        if (!ok) {
            return MODULE_TYPE_NONE;
        }
        for (const ModuleRow* fx = kModules; fx->view != nullptr; ++fx) {
            // The sign is tested before the cast, which would turn -1 into a huge kind that an
            // option could match.
            if (fx->fxKind >= 0 && static_cast<unsigned int>(fx->fxKind) == kind) {
                return fx->type;
            }
        }
        return MODULE_TYPE_NONE;
    }
    return MODULE_TYPE_NONE;
}

// The way back from getModuleType(): type 9 gives View_SelChFx with "_FxKind" 0. An unknown type
// changes neither output and still returns 0, so the caller must preset viewName to notice it.
unsigned int TavrinGUIHelper::getViewName(QString& viewName, QMap<QString, QVariant>& options, unsigned int moduleType)
{
    for (const ModuleRow* row = kModules; row->view != nullptr; ++row) {
        if (row->type == moduleType) {
            viewName = QLatin1String(row->view);
            // Other modules leave the options alone, so a "_FxKind" that the caller passed in
            // stays there.
            if (row->fxKind >= 0) {
                options.insert(QStringLiteral("_FxKind"), static_cast<unsigned int>(row->fxKind));
            }
            break;
        }
    }
    return 0;
}

}  // namespace TAVRIN
