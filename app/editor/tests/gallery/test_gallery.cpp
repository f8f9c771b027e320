// Every view the editor's GUI root registers with a maker, and the pages
// it registers none for with holders of the test's own, opened on the
// real parameter tree for each of the four console models: no parameter
// address may stay unresolved, no image of the program may be missing and
// no soft assertion may fire while it opens and shows, every text must be
// readable whole and every opaque widget painted. A picture of each
// view and model is kept under the build tree. New rows of the registry are
// covered as soon as they get a maker.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QSet>
#include <QAbstractAnimation>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimeLine>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../../lib/TavrinCore/tests/TavrinTestConsole.h"
#include "../EditorProcess.h"
#include "PaintCheck.h"
#include "../../../../lib/TavrinGUI/Confirmation/tests/ConfirmationOptions.h"
#include "../../../../lib/TavrinGUI/Confirmation/tests/OperationOptions.h"
#include "../../../../lib/TavrinGUI/Entry/tests/EntryOptions.h"
#include "ModelFramework/IModelData.h"
#include "TMS/ThreadRepository.h"
#include "TavrinApplication.h"
#include "TavrinClientGUI.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"
#include "TavrinGUI/Common/Widget_ModuleThumbInput.h"
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"
#include "TavrinGUI/Common/Widget_SelChModuleInput.h"
#include "TavrinGUI/Main/Widget_ModuleThumbInputPatch.h"
#include "Expression/IExpressionCollection.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/Common/Widget_Skavrel.h"
#include "Widget_EditorChStrip.h"
#include "Widget_EditorChStripSlider.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "TavrinGUI/Service/View_ServiceRack.h"
#include "TavrinGUI/Service/View_ServiceRecorder.h"
#include "TavrinGUI/Setting/View_Lock.h"
#include "TavrinGUI/Setting/View_SettingLoadFilter.h"
#include "TavrinGUI/Setting/View_SettingLogin.h"
#include "TavrinGUI/Setting/View_SettingPreference.h"
#include "TavrinGUI/Setting/View_SettingSaveLoad.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "TavrinGUI/Setting/View_SettingUserAccount.h"
#include "TavrinGUI/Setting/View_SettingUserLevel.h"
#include "TavrinGUI/Setup/View_SettingBrightness.h"
#include "TavrinGUI/Setup/View_SettingNetwork.h"
#include "TavrinGUI/Setup/View_UserSettingMenu.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"
#include "zqtest/EventWait.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/ParameterAddressCache.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"

using TAVRIN::TavrinClientGUI;

// Failures name what was found.
void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << "{ " << list.join(QStringLiteral(", ")).toStdString() << " }";
}

namespace {

const char* const kModelNames[] = {"", "ZQ8", "ZQ6", "ZQ4", "ZQRACK"};

template <class T>
UIWidgets::ViewHolder* ownHolder(QObject* parent, const char* layer, const char* view, bool keep)
{
    return new UIWidgets::DefaultViewHolder<T>(parent, layer, view, keep);
}

// Console pages this editor registers no holder for: opened here with
// holders of the test's own, on the layers the pages belong to.
const TavrinClientGUI::ViewRow kUnregisteredViews[] = {
    {"LayerService", "View_UserSettingMenu", true, &ownHolder<TAVRIN::View_UserSettingMenu>},
    {"LayerService", "View_SettingUserLevel", true, &ownHolder<TAVRIN::View_SettingUserLevel>},
    {"LayerService", "View_SettingUserAccount", true, &ownHolder<TAVRIN::View_SettingUserAccount>},
    {"LayerService", "View_SettingLoadFilter", true, &ownHolder<TAVRIN::View_SettingLoadFilter>},
    {"LayerService", "View_SettingSaveLoad", true, &ownHolder<TAVRIN::View_SettingSaveLoad>},
    {"LayerService", "View_SettingPreference", true, &ownHolder<TAVRIN::View_SettingPreference>},
    {"LayerService", "View_SettingLogin", true, &ownHolder<TAVRIN::View_SettingLogin>},
    {"LayerService", "View_SettingBrightness", true, &ownHolder<TAVRIN::View_SettingBrightness>},
    {"LayerService", "View_SettingNetwork", true, &ownHolder<TAVRIN::View_SettingNetwork>},
    {"LayerService", "View_SettingSlotSetup", true, &ownHolder<TAVRIN::View_SettingSlotSetup>},
    {"LayerService", "View_ServiceRack", true, &ownHolder<TAVRIN::View_ServiceRack>},
    {"LayerService", "View_ServiceRecorder", true, &ownHolder<TAVRIN::View_ServiceRecorder>},
    {"LayerLogin", "View_Lock", true, &ownHolder<TAVRIN::View_Lock>},
};


// The editor's GUI root with a record of the views that finished opening.
class GalleryGUI : public TavrinClientGUI {
public:
    jerr_t viewOpened(const QString& layerName, const QString& viewName) override
    {
        opened << viewName;
        return TavrinClientGUI::viewOpened(layerName, viewName);
    }
    QStringList opened;
};

// The images the generator draws a caption on ("label", "label-low",
// "arrows", "plate" and "panel" lines with words after the colour, and the
// captions of each "tabs" line), so that the text check sees their captions
// where pages draw them.
void noteCaptionImages()
{
    QFile list(QStringLiteral(ZQ_SOURCE_DIR "/tools/images.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<qint64, QString> captions;
    QHash<qint64, QList<QPair<QRectF, QString>>> parts;
    QSet<qint64> images;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const QStringList f = line.split(QRegularExpression("\\s+"));
        if (line.startsWith('#') || f.size() < 5) {
            continue;
        }
        QPixmap buffer;
        const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, ":/" + f[0]);
        if (image.isNull() || &image == &buffer) {
            continue;
        }
        images.insert(image.cacheKey());
        if (f.size() >= 6 && f[3] == QLatin1String("tabs")) {
            // "x,y,width,height:TEXT" for each tab, '_' a space.
            QList<QPair<QRectF, QString>> tabs;
            for (const QString& tab : f.mid(5)) {
                const QStringList at = tab.section(':', 0, 0).split(',');
                if (at.size() == 4) {
                    tabs.append({QRectF(at[0].toDouble(), at[1].toDouble(), at[2].toDouble(), at[3].toDouble()),
                                 tab.section(':', 1).replace('_', ' ')});
                }
            }
            parts.insert(image.cacheKey(), tabs);
        } else if (f.size() >= 6 &&
            QStringList({"label", "label-low", "arrows-v", "arrows-h", "plate", "panel"}).contains(f[3])) {
            captions.insert(image.cacheKey(), f.mid(5).join(' '));
        }
    }
    gallerycheck::setCaptionImages(captions);
    gallerycheck::setCaptionParts(parts);
    gallerycheck::setProgramImages(images);
}

// One process: a private home, the application, the images, the threads,
// the product information, the parameter tree and a log of soft assertions.
class GalleryEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home.reset(new QTemporaryDir());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_App = editortest::startEditorProcess(m_Home->path(), "ZQEditorGallery_tests");
        m_Threads = new TMS::TMSystem();
        (void)DBGC::DataLogger::getInstance().initialize(0, 16, 512);
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)tavrintest::Console::get(tavrintest::editorRoots());
        noteCaptionImages();
    }
    void TearDown() override
    {
        gui().reset();
        tavrintest::Console::release();
        (void)DBGC::DataLogger::getInstance().finalize();
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        delete m_Threads;
        m_Home.reset();
        // The application stays to the end of the process, as in the editor tests.
    }

    // The GUI root of the model shown now: built again when the model changes.
    static std::unique_ptr<GalleryGUI>& gui()
    {
        static std::unique_ptr<GalleryGUI> root;
        return root;
    }
    static unsigned int& model()
    {
        static unsigned int current = 0;
        return current;
    }

private:
    std::unique_ptr<QTemporaryDir> m_Home;
    static TAVRIN::TavrinApplication* m_App;
    TMS::TMSystem* m_Threads = nullptr;
};

TAVRIN::TavrinApplication* GalleryEnvironment::m_App = nullptr;
::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new GalleryEnvironment);

GalleryGUI& rootFor(unsigned int model)
{
    std::unique_ptr<GalleryGUI>& root = GalleryEnvironment::gui();
    if (!root || GalleryEnvironment::model() != model) {
        root.reset();
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(model, false);
        TAVRIN::TavrinChInfo::resetProductType();
        root.reset(new GalleryGUI());
        for (const TavrinClientGUI::ViewRow& row : kUnregisteredViews) {
            (void)root->addViewHolder(row.make(root.get(), row.layer, row.view, row.keep));
        }
        // The tree is there: the root builds its cores, banks and lists.
        (void)root->facadeCollection().initialize("GUI", nullptr);
        // The value texts of every parameter kind, as the editor's start gives them.
        unsigned int kinds = 0;
        const TAVRIN::TavrinExpressionRow* table = TAVRIN::getExpressionTable(kinds);
        for (unsigned int i = 0; i < kinds; ++i) {
            if (table[i].expression != nullptr) {
                (void)root->expressionCollection()->add(table[i].id, *table[i].expression);
            }
        }
        (void)root->onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
        GalleryEnvironment::model() = model;
    }
    return *root;
}

// Soft assertions since a record count, as "file:line" texts.
QStringList softAssertionsSince(unsigned int count)
{
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    const unsigned int now = logger.logCount(DBGC::LOG_CATEGORY_DEVICELOG);
    const unsigned int kept = logger.size(DBGC::LOG_CATEGORY_DEVICELOG);
    const unsigned int added = now - count;
    QStringList found;
    for (unsigned int i = kept > added ? kept - added : 0; i < kept; ++i) {
        DBGC::LogRecord record;
        if (logger.at(DBGC::LOG_CATEGORY_DEVICELOG, i, record) == 0 && record.m_code == DBGC::LOG_CODE_DBGBRK) {
            found << QString::fromStdString(record.m_source) + ":" + QString::number(record.m_line);
        }
    }
    return found;
}

// Addresses of the view and every widget in it that resolve to nothing.
QStringList unresolvedAddresses(UIWidgets::PAWidget& view)
{
    QList<UIWidgets::PAWidget*> widgets = view.findChildren<UIWidgets::PAWidget*>();
    widgets.prepend(&view);
    QStringList found;
    for (UIWidgets::PAWidget* widget : widgets) {
        // What the view hides for this channel and model is not shown.
        if (widget != &view && !widget->isVisibleTo(&view)) {
            continue;
        }
        for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
            const UIWidgets::ParameterAddressCache& binding = widget->binding(i);
            // No address, or the pages' own placeholder for "nothing there".
            if (binding.parameter().isEmpty() || binding.resolvedAddress().isEmpty() ||
                binding.resolvedAddress().startsWith(QLatin1String("/dummy/"))) {
                continue;
            }
            if (binding.modelData() == nullptr && binding.numAddress().empty()) {
                found << QString("%1 [%2] %3 -> %4")
                             .arg(widget->objectName())
                             .arg(i)
                             .arg(binding.parameter(), binding.resolvedAddress());
            }
        }
    }
    return found;
}

// Faults a page may still show, by view, widget and kind ("cut", "covered",
// "unpainted"; see PaintCheck.h), while their mend waits. A listed case
// that no longer shows must leave the list.
struct KnownFault {
    const char* view;
    const char* widget;
    const char* kind;
};
const std::vector<KnownFault> kKnownFaults = {};

// Soft assertions a page may still raise while it opens, by view and
// "file:line" (the end of the path), while their mend waits.
const std::vector<KnownFault> kKnownSoftAssertions = {};


QString faultKey(const gallerycheck::Finding& f)
{
    return f.widget + " " + f.kind;
}

QSet<QString> knownFaultKeys(const QString& view)
{
    QSet<QString> keys;
    for (const KnownFault& k : kKnownFaults) {
        if (view == QLatin1String(k.view)) {
            keys << QString::fromLatin1(k.widget) + " " + k.kind;
        }
    }
    return keys;
}

// Gallery cases run in this process.
size_t& galleryCasesRun()
{
    static size_t run = 0;
    return run;
}

// Whether a known case showed on at least one model: kept across the cases.
QSet<QString>& seenKnownFaults()
{
    static QSet<QString> seen;
    return seen;
}

// Whether a time line or an animation of the view still runs.
bool isMoving(QObject& view)
{
    for (QTimeLine* line : view.findChildren<QTimeLine*>()) {
        if (line->state() == QTimeLine::Running && line->loopCount() != 0) {
            return true;
        }
    }
    for (QAbstractAnimation* animation : view.findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running) {
            return true;
        }
    }
    return false;
}

// A selected-channel module page gives way when the selected channel has no
// such module: the page is shown on the first channel of the model that has it.
// The module of the effect page follows its opening options ("_FxKind"), and
// the channel an earlier case selected (a DCA for the member page) has none.
void selectChannelFor(const QString& view, const QMap<QString, QVariant>& options)
{
    const unsigned int type = TAVRIN::TavrinGUIHelper::getModuleType(view, options);
    if (type == 0x7FFFFFFFu) {
        // A page of no module is shown on the first input channel, whatever
        // an earlier case selected.
        (void)tavrintest::Console::get({}).set(
            "ConsoleSetup", "Common/SelectedCH", {},
            JVariant(TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_INPUT, 0, false).toData()));
        return;
    }
    for (int category = 0; category < TAVRIN::TavrinChInfo::CHCAT_NUM; ++category) {
        for (int id = 0;; ++id) {
            const TAVRIN::TavrinChInfo channel(category, id, false);
            if (!channel.isValidForProduct()) {
                break;
            }
            if (TAVRIN::TavrinGUIHelper::hasModule(channel, type)) {
                (void)tavrintest::Console::get({}).set("ConsoleSetup", "Common/SelectedCH", {},
                                                       JVariant(channel.toData()));
                return;
            }
        }
    }
}

// The texts of a view as its widgets draw them: a thumbnail keeps a
// picture of its body, and the check reads the texts it draws there.
QList<gallerycheck::Finding> textFaultsUncached(QWidget& view)
{
    QList<TAVRIN::Widget_AbstractModuleThumb*> cached;
    for (TAVRIN::Widget_AbstractModuleThumb* thumb : view.findChildren<TAVRIN::Widget_AbstractModuleThumb*>()) {
        if (thumb->hasCache()) {
            (void)thumb->setEnableCache(false);
            cached << thumb;
        }
    }
    // A name plate keeps its picture at the size it was built with and
    // paints directly at any other: one pixel taller for the check.
    QList<TAVRIN::Widget_ChNamePlate*> plates;
    for (TAVRIN::Widget_ChNamePlate* plate : view.findChildren<TAVRIN::Widget_ChNamePlate*>()) {
        if (plate->isVisibleTo(&view)) {
            plate->resize(plate->width(), plate->height() + 1);
            plates << plate;
        }
    }
    const QList<gallerycheck::Finding> faults = gallerycheck::textFaults(view);
    for (TAVRIN::Widget_ChNamePlate* plate : plates) {
        plate->resize(plate->width(), plate->height() - 1);
    }
    for (TAVRIN::Widget_AbstractModuleThumb* thumb : cached) {
        (void)thumb->setEnableCache(true);
    }
    return faults;
}

struct Case {
    unsigned int row;
    unsigned int model;
};

// Whether a course of the editor holds the row's layer: the maintenance
// pages' "LayerDiagUpper" is on none, so its views never open here.
bool onAnEditorCourse(const TavrinClientGUI::ViewRow& row)
{
    for (const TavrinClientGUI::LayerRow& layer : TavrinClientGUI::kMainLayers) {
        if (QLatin1String(layer.name) == QLatin1String(row.layer)) {
            return true;
        }
    }
    for (const TavrinClientGUI::LayerRow& layer : TavrinClientGUI::kEditorLayers) {
        if (QLatin1String(layer.name) == QLatin1String(row.layer)) {
            return true;
        }
    }
    return false;
}

// Pages that show another face by a page parameter of their own: each face
// is a case of its own, the parameter written before the page opens.
struct Face {
    const char* view;
    const char* name;  // "" for the face the page opens with
    const char* path;  // in the "ConsoleStatus" field
    int value;
};
const Face kFaces[] = {
    {"View_ServiceMonitor", "", "GUI/View_ServiceMonitor/Tab/Page", 0},
    {"View_ServiceMonitor", "Oscillator", "GUI/View_ServiceMonitor/Tab/Page", 1},
    {"View_SettingLoadFilter", "", "GUI/View_SettingLoadFilter/SelectMode", 0},
    {"View_SettingLoadFilter", "Custom", "GUI/View_SettingLoadFilter/SelectMode", 1},
    {"View_ToolBar", "", "GUI/View_ToolBar/Tab/Services", 0},
    {"View_ToolBar", "Scene", "GUI/View_ToolBar/Tab/Services", 1},
    {"View_ToolBar", "Meter", "GUI/View_ToolBar/Tab/Services", 2},
    {"View_ToolBar", "Recorder", "GUI/View_ToolBar/Tab/Services", 4},
    {"View_ToolBar", "Monitor", "GUI/View_ToolBar/Tab/Services", 5},
    {"View_ToolBar", "System", "GUI/View_ToolBar/Tab/Services", 6},
    {"View_ToolBar", "Account", "GUI/View_ToolBar/Tab/Services", 7},
};

// The face a page opens with: the first listed for it.
const Face* firstFace(const Face& face)
{
    for (const Face& f : kFaces) {
        if (std::strcmp(f.view, face.view) == 0) {
            return &f;
        }
    }
    return &face;
}

// Pages shown again on another selected channel whose plate carries an
// icon beside a long category text: the stereo input with the media icon a
// fresh console gives it, an input of two digits; the channel view on a
// channel of every other kind it shows, none of which has a direct out; the
// overview with a long name on its first plate.
struct ChannelFace {
    const char* view;
    const char* name;
    int category;
    int id;
    const char* node;  // under "Mixing"
    const char* icon;   // none to keep the channel's own
    const char* label;  // the name written; none to keep the channel's own
};
const ChannelFace kChannelFaces[] = {
    {"View_ChView", "Ch10", TAVRIN::TavrinChInfo::CHCAT_INPUT, 9, "InputChannel", "Media2", nullptr},
    {"View_ChView", "StIn", TAVRIN::TavrinChInfo::CHCAT_ST_IN, 0, "StInChannel", "Media3", nullptr},
    {"View_ChView", "FxRtn", TAVRIN::TavrinChInfo::CHCAT_FX_RTN, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Dca", TAVRIN::TavrinChInfo::CHCAT_DCA, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Group", TAVRIN::TavrinChInfo::CHCAT_GROUP, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Aux", TAVRIN::TavrinChInfo::CHCAT_AUX, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "StAux", TAVRIN::TavrinChInfo::CHCAT_AUX_EXT, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Monitor", TAVRIN::TavrinChInfo::CHCAT_MONITOR, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Sub", TAVRIN::TavrinChInfo::CHCAT_SUB, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Stereo", TAVRIN::TavrinChInfo::CHCAT_STEREO, 0, nullptr, nullptr, nullptr},
    {"View_ChView", "Matrix", TAVRIN::TavrinChInfo::CHCAT_MATRIX, 0, nullptr, nullptr, nullptr},
    {"View_ServiceLibrary", "StIn", TAVRIN::TavrinChInfo::CHCAT_ST_IN, 0, "StInChannel", "Media3", nullptr},
    {"View_Overview", "KickIn", TAVRIN::TavrinChInfo::CHCAT_INPUT, 0, "InputChannel", nullptr, "Kick In"},
};

struct GalleryView {
    const TavrinClientGUI::ViewRow* row;
    const Face* face;  // none for a page of one face
    const ChannelFace* channel = nullptr;  // none for the channel the page is shown on first
};

// The gallery's views: the registered ones with a maker on an editor
// course, then the unregistered ones above, each face of a page apart.
const std::vector<GalleryView>& galleryViews()
{
    static const std::vector<GalleryView> views = [] {
        std::vector<const TavrinClientGUI::ViewRow*> rows;
        for (unsigned int row = 0; row < TavrinClientGUI::kViewCount; ++row) {
            if (TavrinClientGUI::kViews[row].make != nullptr && onAnEditorCourse(TavrinClientGUI::kViews[row])) {
                rows.push_back(&TavrinClientGUI::kViews[row]);
            }
        }
        for (const TavrinClientGUI::ViewRow& row : kUnregisteredViews) {
            rows.push_back(&row);
        }
        std::vector<GalleryView> out;
        for (const TavrinClientGUI::ViewRow* row : rows) {
            bool faced = false;
            for (const Face& face : kFaces) {
                if (std::strcmp(face.view, row->view) == 0) {
                    out.push_back({row, &face});
                    faced = true;
                }
            }
            if (!faced) {
                out.push_back({row, nullptr});
            }
            for (const ChannelFace& channel : kChannelFaces) {
                if (std::strcmp(channel.view, row->view) == 0) {
                    out.push_back({row, nullptr, &channel});
                }
            }
        }
        return out;
    }();
    return views;
}

std::string caseName(const GalleryView& view)
{
    return std::string(view.row->view) +
           (view.face != nullptr && *view.face->name != 0 ? std::string("_") + view.face->name : "") +
           (view.channel != nullptr ? std::string("_") + view.channel->name : "");
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (unsigned int row = 0; row < galleryViews().size(); ++row) {
        for (unsigned int model = 1; model <= 4; ++model) {
            out.push_back({row, model});
        }
    }
    return out;
}

class Gallery : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Gallery, ViewOpensCleanly)
{
    const GalleryView& shown = galleryViews()[GetParam().row];
    const TavrinClientGUI::ViewRow& row = *shown.row;
    const unsigned int model = GetParam().model;
    GalleryGUI& root = rootFor(model);
    const QString name = QString::fromLatin1(row.view);
    UIWidgets::StyleCollection::getInstance().clearMissingImages();
    const unsigned int before = DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_DEVICELOG);
    root.opened.clear();

    QMap<QString, QVariant> options = entrytest::optionsFor(name);
    if (options.isEmpty()) {
        options = confirmtest::galleryOptions(name);
    }
    const QMap<QString, QVariant> confirming = optest::operationOptionsFor(name);
    for (auto it = confirming.begin(); it != confirming.end(); ++it) {
        options.insert(it.key(), it.value());
    }
    if (name == QLatin1String("View_SelChView")) {
        // Where the Home key leads elsewhere, this page opens from a bookmark.
        options.insert(QStringLiteral("_Reason"), QStringLiteral("Bookmark"));
    }
    selectChannelFor(name, options);
    // The icon and name go back as they were for the cases after this one.
    std::vector<std::pair<std::string, JVariant>> written;
    struct Restore {
        std::vector<std::pair<std::string, JVariant>>& written;
        unsigned int id;
        ~Restore()
        {
            for (const auto& label : written) {
                (void)tavrintest::Console::get({}).set("Mixing", label.first.c_str(), {id}, label.second);
            }
        }
    } restore{written, shown.channel != nullptr ? unsigned(shown.channel->id) : 0u};
    if (shown.channel != nullptr) {
        const TAVRIN::TavrinChInfo channel(shown.channel->category, shown.channel->id, false);
        ASSERT_TRUE(channel.isValidForProduct()) << shown.channel->name;
        for (const auto& label : {std::make_pair("/Label/Icon", shown.channel->icon),
                                  std::make_pair("/Label/Name", shown.channel->label)}) {
            if (label.second == nullptr) {
                continue;
            }
            const std::string path = std::string(shown.channel->node) + label.first;
            written.emplace_back(path, tavrintest::Console::get({}).get("Mixing", path.c_str(), {unsigned(shown.channel->id)}));
            ASSERT_EQ(0u, tavrintest::Console::get({}).set("Mixing", path.c_str(), {unsigned(shown.channel->id)},
                                                           JVariant(label.second, unsigned(std::strlen(label.second) + 1))) &
                              0x80000000u)
                << path;
        }
        ASSERT_EQ(0u, tavrintest::Console::get({}).set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(channel.toData())) &
                          0x80000000u);
    }
    if (shown.face != nullptr) {
        ASSERT_EQ(0u, tavrintest::Console::get({}).set("ConsoleStatus", shown.face->path, {}, JVariant(shown.face->value)) &
                          0x80000000u)
            << shown.face->path;
    }
    // What the earlier cases posted (page changes, views sliding out) lands
    // before this view opens: a confirmation closes on a page change.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(0u, root.sendOpenViewEvent(name, options, false) & 0x80000000u) << row.view;
    UIWidgets::ViewHolder* holder = root.viewHolder(name);
    ASSERT_NE(nullptr, holder);
    QPointer<UIWidgets::View> view = holder->view();
    ASSERT_FALSE(view.isNull());
    EXPECT_TRUE(root.opened.contains(name)) << row.view;
    // Views that open over time (fades, slides) are waited for; a time line
    // that loops for ever ends the wait at its bound.
    for (int waited = 0; waited < 3000 && !view.isNull() && isMoving(*view); waited += 10) {
        QTest::qWait(10);
    }
    ASSERT_FALSE(view.isNull()) << row.view << " closed itself while it opened";
    const QImage picture = view->grab().toImage();
    QCoreApplication::processEvents();

    EXPECT_EQ(QStringList(), unresolvedAddresses(*view)) << row.view << " on " << kModelNames[model];
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages())
        << row.view << " on " << kModelNames[model];
    QStringList asserted = softAssertionsSince(before);
    for (const KnownFault& k : kKnownSoftAssertions) {
        if (name == QLatin1String(k.view)) {
            const int was = asserted.size();
            asserted.erase(std::remove_if(asserted.begin(), asserted.end(),
                                          [&](const QString& at) { return at.endsWith(QLatin1String(k.widget)); }),
                           asserted.end());
            if (asserted.size() != was) {
                seenKnownFaults() << name + " " + k.widget + " " + k.kind;
            }
        }
    }
    EXPECT_EQ(QStringList(), asserted) << row.view << " on " << kModelNames[model];
    // Every text readable whole and every opaque widget painted, but for
    // the known cases above. The images the view put into the style cache
    // as it was built are known by their cached copies.
    noteCaptionImages();
    QList<gallerycheck::Finding> faults = textFaultsUncached(*view);
    faults += gallerycheck::opaqueFaults(*view);
    if (shown.face != nullptr && firstFace(*shown.face) != shown.face) {
        // A face that selects a tab: its selected look against the look the
        // page opens with, which the face's parameter goes back to.
        const Face& first = *firstFace(*shown.face);
        faults += gallerycheck::selectedLookFaults(*view, [&] {
            (void)tavrintest::Console::get({}).set("ConsoleStatus", first.path, {}, JVariant(first.value));
            QCoreApplication::processEvents();
        });
    }
    const QSet<QString> known = knownFaultKeys(name);
    QStringList unexpected;
    for (const gallerycheck::Finding& f : faults) {
        if (known.contains(faultKey(f))) {
            seenKnownFaults() << name + " " + faultKey(f);
        } else {
            unexpected << f.toString();
        }
    }
    EXPECT_EQ(QStringList(), unexpected) << row.view << " on " << kModelNames[model];
    ++galleryCasesRun();

    const QDir out(QString::fromLatin1(ZQ_GALLERY_DIR) + "/" + kModelNames[model]);
    ASSERT_TRUE(out.exists() || QDir().mkpath(out.path()));
    EXPECT_FALSE(picture.isNull());
    const QString file = QString::fromStdString(caseName(shown)) + ".png";
    EXPECT_TRUE(picture.save(out.filePath(file))) << out.filePath(file).toStdString();
    (void)root.sendCloseViewEvent(QString::fromLatin1(row.layer), name, false);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredView, Gallery, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return caseName(galleryViews()[info.param.row]) + "_" +
                                    kModelNames[info.param.model];
                         });

// The list of known faults holds only cases that still show: checked when
// every gallery case ran in this process (not under a filter or a shard).
class KnownFaultsCheck : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (galleryCasesRun() != cases().size()) {
            return;
        }
        for (const std::vector<KnownFault>* list : {&kKnownFaults, &kKnownSoftAssertions}) {
            for (const KnownFault& k : *list) {
                const QString key = QString::fromLatin1(k.view) + " " + k.widget + " " + k.kind;
                EXPECT_TRUE(seenKnownFaults().contains(key)) << key.toStdString() << " no longer shows: remove it";
            }
        }
    }
};
::testing::Environment* const g_KnownFaults = ::testing::AddGlobalTestEnvironment(new KnownFaultsCheck);

// The views still to build: registered without a maker, so the gallery
// cannot open them. Listed in the test's output; a name here is no failure.
TEST(GalleryRegistry, ListsTheViewsRegisteredWithoutAMaker)
{
    QStringList unmade;
    QSet<QString> names;
    for (unsigned int row = 0; row < TavrinClientGUI::kViewCount; ++row) {
        const TavrinClientGUI::ViewRow& view = TavrinClientGUI::kViews[row];
        EXPECT_FALSE(names.contains(QLatin1String(view.view))) << view.view << " is registered twice";
        names.insert(QLatin1String(view.view));
        if (view.make == nullptr) {
            unmade << QString::fromLatin1("%1 (%2)").arg(QLatin1String(view.view), QLatin1String(view.layer));
        }
    }
    std::printf("views registered without a maker: %d%s%s\n", int(unmade.size()), unmade.isEmpty() ? "" : ": ",
                unmade.join(QStringLiteral(", ")).toLocal8Bit().constData());
    ::testing::Test::RecordProperty("views_without_maker", unmade.join(QStringLiteral(", ")).toStdString());
}

// ---- the text check itself ----

namespace {

// A caption of the given pixel size from the top left of a box.
void drawCaption(QPainter& painter, int pixels, const QColor& ink, const QRect& box, const char* text)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

// A row caption painted into a cache of the widget's own, as list rows do.
class CachedCaption : public QWidget {
public:
    explicit CachedCaption(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPixmap cache(size());
        cache.fill(Qt::transparent);
        {
            QPainter painter(&cache);
            drawCaption(painter, 16, Qt::white, QRect(6, 6, width() - 12, height() - 12), "CH1");
        }
        QPainter(this).drawPixmap(0, 0, cache);
    }
};

// A strip laid over the top of the row.
class Strip : public UIWidgets::PAWidget {
public:
    Strip(QWidget* parent, int alpha) : UIWidgets::PAWidget(parent), m_alpha(alpha) { setOpaquePaint(alpha == 255); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x15, 0x17, 0x1a, m_alpha)); }

private:
    int m_alpha;
};

}  // namespace

// A caption that reaches the check only as its widget's cached pixels is
// covered where a band that takes no touch hides it; a shadow that only
// darkens it, and a control laid over it on purpose, are no fault.
TEST(GalleryPaintCheck, ACachedCaptionHiddenUnderABandIsCovered)
{
    const struct {
        int alpha;
        bool touchable;
        bool covered;
    } cases[] = {{255, false, true}, {40, false, false}, {255, true, false}};
    for (const auto& k : cases) {
        QWidget view;
        view.setAutoFillBackground(true);
        view.resize(200, 60);
        new CachedCaption(&view);
        view.findChild<QWidget*>()->setGeometry(0, 0, 200, 60);
        auto* band = new Strip(&view, k.alpha);
        band->setGeometry(0, 0, 200, 16);
        band->setClickable(k.touchable);
        band->setAttribute(Qt::WA_TransparentForMouseEvents, !k.touchable);
        view.show();
        QStringList covered;
        for (const gallerycheck::Finding& f : gallerycheck::textFaults(view)) {
            covered << f.toString();
        }
        EXPECT_EQ(k.covered ? 1 : 0, covered.size()) << k.alpha << " " << k.touchable << ": "
                                                     << covered.join(", ").toStdString();
    }
}

namespace {

// Two captions one above the other, "gap" pixels between their boxes.
class TwoCaptions : public QWidget {
public:
    TwoCaptions(QWidget* parent, int gap) : QWidget(parent), m_gap(gap) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(10, 0, 100, 20), Qt::AlignLeft | Qt::AlignTop, "SCENE");
        const int line = QFontMetrics(font).ascent();
        font.setPixelSize(36);
        painter.setFont(font);
        // The capitals' top "gap" pixels under the caption's line.
        const QFontMetrics number(font);
        painter.drawText(QRect(10, line + m_gap - (number.ascent() - number.capHeight()), 100, 60),
                         Qt::AlignLeft | Qt::AlignTop, "A00");
    }

private:
    int m_gap;
};

// A bar with a tab's caption and the tab over it, which paints itself
// selected with or without a window for the caption.
class TabBar : public QWidget {
public:
    TabBar(bool window) : m_window(window)
    {
        resize(200, 40);
        m_tab = new UIWidgets::PAButton(this, UIWidgets::PAButton::ToggleOnPress, QString(), 0);
        m_tab->setObjectName("Tab");
        m_tab->setUseModel(false);
        m_tab->setOpaquePaint(false);
        (void)m_tab->addState(JVariant(0), QStringLiteral("off"));
        (void)m_tab->addState(JVariant(1), QStringLiteral("on"));
        m_tab->setGeometry(50, 0, 100, 40);
        connect(m_tab, &UIWidgets::PAWidget::delegatePaintEvent, this,
                [this](UIWidgets::PAWidget& widget, QPaintEvent&, bool&) {
                    if (m_tab->isOnState()) {
                        QPainter(&widget).fillRect(QRect(0, m_window ? 16 : 0, 100, 40), QColor(0x2c, 0x4a, 0x66));
                    }
                });
    }
    UIWidgets::PAButton* tab() const { return m_tab; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont font = painter.font();
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(50, 3, 100, 12), Qt::AlignHCenter | Qt::AlignTop, "METER");
    }

private:
    bool m_window;
    UIWidgets::PAButton* m_tab = nullptr;
};

// A value between the two marks of a focus overlay, a caption image.
class MarkedValue : public QWidget {
public:
    MarkedValue(QWidget* parent, const QPixmap& marks) : QWidget(parent), m_marks(marks) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_marks);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, m_marks.width(), m_marks.height()), Qt::AlignCenter, "20");
    }

private:
    QPixmap m_marks;
};

QStringList kinds(const QList<gallerycheck::Finding>& found, const char* kind)
{
    QStringList out;
    for (const gallerycheck::Finding& f : found) {
        if (f.kind == QLatin1String(kind)) {
            out << f.toString();
        }
    }
    return out;
}

}  // namespace

// A caption drawn over the top of another text of the window is a fault;
// one clear of it is none.
TEST(GalleryPaintCheck, ACaptionDrawnOverAnotherTextOverlaps)
{
    const struct {
        int gap;
        int overlaps;
    } cases[] = {{-4, 1}, {2, 0}};
    for (const auto& k : cases) {
        QWidget view;
        view.setAutoFillBackground(true);
        view.resize(200, 60);
        (new TwoCaptions(&view, k.gap))->setGeometry(0, 0, 200, 60);
        view.show();
        const QStringList found = kinds(gallerycheck::textFaults(view), "overlaps");
        EXPECT_EQ(k.overlaps, found.size()) << k.gap << ": " << found.join(", ").toStdString();
    }
}

// The marks of a focus overlay above and below a knob's value share their
// caption's box with it, not their ink: no overlap.
TEST(GalleryPaintCheck, MarksAroundAValueDoNotOverlapIt)
{
    QPixmap marks(60, 60);
    marks.fill(Qt::transparent);
    {
        QPainter painter(&marks);
        painter.fillRect(QRect(26, 4, 8, 6), Qt::white);
        painter.fillRect(QRect(26, 50, 8, 6), Qt::white);
    }
    gallerycheck::setCaptionImages({{marks.cacheKey(), QStringLiteral("^ v")}});
    QWidget view;
    view.setAutoFillBackground(true);
    view.resize(60, 60);
    (new MarkedValue(&view, marks))->setGeometry(0, 0, 60, 60);
    view.show();
    const QStringList found = kinds(gallerycheck::textFaults(view), "overlaps");
    noteCaptionImages();
    EXPECT_EQ(QStringList(), found);
}

namespace {

// A pictogram: a ring on a clear ground.
QPixmap ring()
{
    QPixmap icon(24, 24);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    return icon;
}

// A plate that draws a pictogram at "iconX", then a caption from x 4; with
// "cached" both go into a cache of its painting first, then a caption is
// drawn over the cache, as faders draw their names over their scale.
class IconAndCaption : public QWidget {
public:
    IconAndCaption(QWidget* parent, int iconX, bool cached) : QWidget(parent), m_iconX(iconX), m_cached(cached) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font = painter.font();
        font.setPixelSize(16);
        if (m_cached) {
            QPixmap cache(size());
            cache.fill(QColor(0x1c, 0x1d, 0x20));
            QPainter(&cache).fillRect(QRect(m_iconX, 14, 30, 4), QColor(0xd8, 0xd8, 0xd8));
            painter.drawPixmap(0, 0, cache);
        } else {
            painter.fillRect(rect(), QColor(0x1c, 0x1d, 0x20));
            painter.drawPixmap(m_iconX, 4, ring());
        }
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 0, 200, 32), Qt::AlignLeft | Qt::AlignVCenter, "STIN1L");
    }

private:
    int m_iconX;
    bool m_cached;
};

}  // namespace

// A caption that runs into a pictogram or a mark drawn before it overlaps
// it; the ground it stands on, and a pictogram or mark clear of it, are no
// fault.
TEST(GalleryPaintCheck, ACaptionOverAnImageOrAMarkDrawnBeforeItOverlaps)
{
    const struct {
        int iconX;
        bool cached;
        int overlaps;
    } cases[] = {{30, false, 1}, {120, false, 0}, {6, true, 1}, {120, true, 0}};
    for (const auto& k : cases) {
        QWidget view;
        view.setAutoFillBackground(true);
        view.resize(160, 32);
        (new IconAndCaption(&view, k.iconX, k.cached))->setGeometry(0, 0, 160, 32);
        view.show();
        const QStringList found = kinds(gallerycheck::textFaults(view), "overlaps");
        EXPECT_EQ(k.overlaps, found.size()) << k.iconX << " " << k.cached << ": " << found.join(", ").toStdString();
    }
}

namespace {

// A plate that draws a pictogram on its face.
class IconPlate : public QWidget {
public:
    explicit IconPlate(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
        painter.drawPixmap(60, 4, ring());
    }
};

}  // namespace

// A control laid over a pictogram hides it: covered; one beside it is none.
TEST(GalleryPaintCheck, AControlOverAPictogramCoversIt)
{
    for (const int x : {70, 100}) {
        QWidget view;
        view.setAutoFillBackground(true);
        view.resize(140, 40);
        (new IconPlate(&view))->setGeometry(0, 0, 90, 40);
        auto* pencil = new Strip(&view, 255);
        pencil->setGeometry(x, 0, 30, 20);
        view.show();
        const QStringList found = kinds(gallerycheck::textFaults(view), "covered");
        EXPECT_EQ(x < 90 ? 1 : 0, found.size()) << x << ": " << found.join(", ").toStdString();
    }
}

namespace {

// A caption at "y" in a list taller than its window, as a channel bar's
// lower thumbnails.
class ListCaption : public QWidget {
public:
    ListCaption(QWidget* parent, int y) : QWidget(parent), m_y(y) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawCaption(painter, 12, Qt::white, QRect(10, m_y, 60, 14), "FX2");
    }

private:
    int m_y;
};

// An opaque plate with a name on its face, laid over the list's window.
class NamePlate : public QWidget {
public:
    explicit NamePlate(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
        drawCaption(painter, 16, Qt::black, QRect(12, 6, 80, 20), "Kick In");
    }
};

}  // namespace

// A text of a list under a plate laid across the bottom of the list's
// window is out of view until the list scrolls: neither covered nor met by
// the plate's own name. Where the list ends in its window, the plate hides
// the text for good.
TEST(GalleryPaintCheck, ATextScrolledUnderAPlateIsOutOfView)
{
    for (const bool goesOn : {true, false}) {
        QWidget view;
        view.setAutoFillBackground(true);
        view.resize(120, 100);
        auto* window = new QWidget(&view);
        window->setGeometry(0, 0, 120, 100);
        (new ListCaption(window, 68))->setGeometry(0, 0, 120, goesOn ? 160 : 100);
        (new NamePlate(&view))->setGeometry(0, 60, 120, 40);
        view.show();
        const QList<gallerycheck::Finding> found = gallerycheck::textFaults(view);
        EXPECT_EQ(QStringList(), kinds(found, "overlaps")) << goesOn;
        EXPECT_EQ(goesOn ? 0 : 1, kinds(found, "covered").size()) << goesOn << ": "
                                                                 << kinds(found, "covered").join(", ").toStdString();
    }
}

// A tab whose selected look hides the caption its unselected look shows is
// a fault; one that leaves the caption a window is none.
TEST(GalleryPaintCheck, ASelectedTabWithoutItsCaptionIsUnlabelled)
{
    for (const bool window : {false, true}) {
        TabBar bar(window);
        bar.show();
        ASSERT_EQ(0u, bar.tab()->changeState(1, false));
        const QStringList found =
            kinds(gallerycheck::selectedLookFaults(bar, [&] { (void)bar.tab()->changeState(0, false); }), "unlabelled");
        EXPECT_EQ(window ? 0 : 1, found.size()) << window << ": " << found.join(", ").toStdString();
    }
}

// Rows with a maker on a layer no editor course holds are registered and
// refuse to open, leaving nothing behind.
TEST(GalleryOffCourse, MaintenanceLayerViewsRefuseToOpen)
{
    GalleryGUI& root = rootFor(1);
    int seen = 0;
    for (unsigned int row = 0; row < TavrinClientGUI::kViewCount; ++row) {
        const TavrinClientGUI::ViewRow& view = TavrinClientGUI::kViews[row];
        if (view.make == nullptr || onAnEditorCourse(view)) {
            continue;
        }
        ++seen;
        const QString name = QString::fromLatin1(view.view);
        EXPECT_NE(nullptr, root.viewHolder(name)) << view.view;
        EXPECT_EQ(0x80000000u, root.sendOpenViewEvent(name, optest::operationOptionsFor(name), false) & 0x80000000u)
            << view.view;
        EXPECT_FALSE(root.opened.contains(name)) << view.view;
    }
    EXPECT_EQ(3, seen);
}

// The editor has no Dante card: the about page's Dante line, read from the
// card's slot-setup model, says so on every model.
TEST(GalleryNoCard, AboutPageShowsNoCardInserted)
{
    for (unsigned int model = 1; model <= 4; ++model) {
        GalleryGUI& root = rootFor(model);
        const QString name = QStringLiteral("View_SettingAbout");
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(0u, root.sendOpenViewEvent(name, {}, false) & 0x80000000u) << kModelNames[model];
        UIWidgets::ViewHolder* holder = root.viewHolder(name);
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        QCoreApplication::processEvents();
        auto* dante = holder->view()->findChild<UIWidgets::PALabel*>(QStringLiteral("about_version_dante"));
        ASSERT_NE(nullptr, dante) << kModelNames[model];
        EXPECT_EQ(QStringLiteral("No Card Inserted"), dante->title()) << kModelNames[model];
        (void)root.sendCloseViewEvent(QStringLiteral("LayerService"), name, false);
    }
}

// ---- module thumbnails ----

namespace {

// Hosts thumbnails for one channel as the pages do ("#SEL_CH").
class ThumbHost : public UIWidgets::PAWidget {
public:
    explicit ThumbHost(QWidget* parent) : UIWidgets::PAWidget(parent) {}
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override
    {
        const TAVRIN::Widget_AbstractModuleThumb* thumb = nullptr;
        for (const QObject* at = &widget; at != nullptr && thumb == nullptr; at = at->parent()) {
            thumb = qobject_cast<const TAVRIN::Widget_AbstractModuleThumb*>(at);
        }
        if (thumb != nullptr && thumb->ChInfo().isValid()) {
            address.replace(QLatin1String("#SEL_CH"), QString::fromStdString(thumb->ChInfo().toString(
                                                          TAVRIN::TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
        }
        return true;
    }
};

class ThumbnailGallery : public ::testing::TestWithParam<unsigned int> {};

}  // namespace

// Every channel kind's bar of module thumbnails, the channel view's input
// patch and input, the selected-channel page's own thumbnails and its input
// module, on each model.
TEST_P(ThumbnailGallery, EveryThumbnailShowsCleanly)
{
    using TAVRIN::TavrinChInfo;
    using TAVRIN::Widget_AbstractModuleThumb;
    const unsigned int model = GetParam();
    GalleryGUI& root = rootFor(model);
    ASSERT_EQ(0u, root.sendOpenViewEvent(QStringLiteral("View_Overview"), {}, false) & 0x80000000u);
    UIWidgets::View* overview = root.viewHolder(QStringLiteral("View_Overview"))->view();
    ASSERT_NE(nullptr, overview);
    UIWidgets::StyleCollection::getInstance().clearMissingImages();
    const unsigned int before = DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_DEVICELOG);

    // Below the navigation bars, each kind's overview bar with its fader
    // section, drawn whole rather than through the bar's scroll window.
    // Five thumbnail rows, the input modules and the Skavrel indicators above.
    const int overviewTop = 420 + 6 * 92 + 50;
    std::unique_ptr<ThumbHost> host(new ThumbHost(overview));
    host->setGeometry(0, 0, 12 * 100, overviewTop + TAVRIN::Widget_ChBar::kHeight);
    host->setAutoFillBackground(true);
    std::vector<std::pair<TAVRIN::Widget_ChBar*, int>> overviewBars;
    int column = 0;
    for (int category = TavrinChInfo::CHCAT_INPUT; category <= TavrinChInfo::CHCAT_MATRIX; ++category) {
        const TavrinChInfo channel(category, 0, false);
        if (!channel.isValidForProduct()) {
            continue;
        }
        const int x = column++ * 100;
        auto* bar = new TAVRIN::Widget_ChBar(host.get(), channel, TAVRIN::Widget_ChBar::TypeNavigation);
        bar->move(x, 0);
        auto* full = new TAVRIN::Widget_ChBar(host.get(), channel, TAVRIN::Widget_ChBar::TypeOverview);
        full->move(x, overviewTop);
        overviewBars.emplace_back(full, x);
        std::vector<Widget_AbstractModuleThumb*> extra;
        if (category <= TavrinChInfo::CHCAT_ST_IN) {
            extra.push_back(new TAVRIN::Widget_ModuleThumbInputPatch(host.get()));
            extra.push_back(new TAVRIN::Widget_ModuleThumbInput(host.get(), Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW));
            auto* module = new TAVRIN::Widget_SelChModuleInput(host.get());
            module->setGeometry((category - TavrinChInfo::CHCAT_INPUT) * 250, 420 + 5 * 92, 246, 92);
            (void)module->setChInfo(channel);
            auto* skavrel = new TAVRIN::Widget_Skavrel(host.get(), TAVRIN::Widget_Skavrel::SKAVREL_SELCH);
            skavrel->move(x, overviewTop - 46);
            (void)skavrel->setGainMeterAccessor(channel, true);
        }
        if (channel.hasAutoMixer()) {
            extra.push_back(new TAVRIN::Widget_ModuleThumbAutoMixer(host.get(), Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH));
        }
        if (channel.hasDelayModule()) {
            extra.push_back(new TAVRIN::Widget_ModuleThumbDelay(host.get(), Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH));
        }
        if (TAVRIN::SelChModuleTypes::hasLibrary(channel)) {
            extra.push_back(new TAVRIN::Widget_ModuleThumbLibrary(host.get()));
        }
        int y = 420;
        for (Widget_AbstractModuleThumb* thumb : extra) {
            thumb->setGeometry(x, y, 96, qobject_cast<TAVRIN::Widget_ModuleThumbInputPatch*>(thumb) ? 80 : 89);
            if (qobject_cast<TAVRIN::Widget_ModuleThumbInput*>(thumb) != nullptr) {
                (void)thumb->setThumbnailType(Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
                thumb->resize(97, 100);
            }
            (void)thumb->setChInfo(channel);
            (void)thumb->refreshAddress(true);
            y += 92;
        }
    }
    host->show();
    QCoreApplication::processEvents();
    // Rendered on its own, not through the window's backing store, which
    // still holds the previous model's picture.
    int tallest = 0;
    for (const auto& bar : overviewBars) {
        if (bar.first->contentWidget() != nullptr) {
            tallest = std::max(tallest, bar.first->contentWidget()->height());
        }
    }
    QImage picture(host->width(), overviewTop + tallest, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    host->render(&picture);
    for (const auto& bar : overviewBars) {
        if (UIWidgets::PAWidget* content = bar.first->contentWidget()) {
            content->render(&picture, QPoint(bar.second, overviewTop));
        }
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(QStringList(), unresolvedAddresses(*host)) << kModelNames[model];
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages()) << kModelNames[model];
    EXPECT_EQ(QStringList(), softAssertionsSince(before)) << kModelNames[model];
    const QDir out(QString::fromLatin1(ZQ_GALLERY_DIR) + "/" + kModelNames[model]);
    ASSERT_TRUE(out.exists() || QDir().mkpath(out.path()));
    EXPECT_TRUE(picture.save(out.filePath("ModuleThumbnails.png")));
    host.reset();
    (void)root.sendCloseViewEvent(QStringLiteral("LayerMain"), QStringLiteral("View_Overview"), false);
}

INSTANTIATE_TEST_SUITE_P(EachModel, ThumbnailGallery, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned int>& info) {
                             return std::string(kModelNames[info.param]);
                         });

// ---- the editor's fader strips ----

class StripGallery : public ::testing::TestWithParam<unsigned int> {};

// The editor's fader strips of the channel kinds, with the names a fresh
// console gives them and a long input name: every name up a fader, on a
// plate or in a box reads whole, clear of the fader's scale and icons.
TEST_P(StripGallery, EveryStripReadsWhole)
{
    using TAVRIN::TavrinChInfo;
    const unsigned int model = GetParam();
    GalleryGUI& root = rootFor(model);
    ASSERT_EQ(0u, root.sendOpenViewEvent(QStringLiteral("View_Overview"), {}, false) & 0x80000000u);
    UIWidgets::View* overview = root.viewHolder(QStringLiteral("View_Overview"))->view();
    ASSERT_NE(nullptr, overview);
    const struct {
        int category;
        const char* node;
        const char* name;
    } strips[] = {{TavrinChInfo::CHCAT_INPUT, "InputChannel", "Kick In"},
                  {TavrinChInfo::CHCAT_ST_IN, "StInChannel", "StIn 1"},
                  {TavrinChInfo::CHCAT_DCA, "DCA", "DCA 1"},
                  {TavrinChInfo::CHCAT_AUX, "Mix", "Aux 1"}};
    std::unique_ptr<UIWidgets::PAWidget> host(new UIWidgets::PAWidget(overview));
    host->setAutoFillBackground(true);
    // The names go back as they were for the cases after this one.
    std::vector<std::pair<std::string, JVariant>> names;
    struct Restore {
        std::vector<std::pair<std::string, JVariant>>& names;
        ~Restore()
        {
            for (const auto& name : names) {
                (void)tavrintest::Console::get({}).set("Mixing", name.first.c_str(), {0}, name.second);
            }
        }
    } restore{names};
    int x = 0;
    for (const auto& strip : strips) {
        const TavrinChInfo channel(strip.category, 0, false);
        const std::string path = std::string(strip.node) + "/Label/Name";
        names.emplace_back(path, tavrintest::Console::get({}).get("Mixing", path.c_str(), {0}));
        ASSERT_EQ(0u, tavrintest::Console::get({}).set("Mixing", (std::string(strip.node) + "/Label/Name").c_str(), {0},
                                                       JVariant(strip.name, unsigned(std::strlen(strip.name) + 1))) &
                          0x80000000u)
            << strip.name;
        auto* shown = new TAVRIN::Widget_EditorChStrip(host.get(), channel.toData(), false);
        shown->move(x, 0);
        x += shown->fader()->width() + 2;
        host->resize(x, std::max(host->height(), shown->height()));
    }
    host->show();
    QCoreApplication::processEvents();
    noteCaptionImages();
    QStringList found;
    for (const gallerycheck::Finding& f : textFaultsUncached(*host)) {
        found << f.toString();
    }
    EXPECT_EQ(QStringList(), found) << kModelNames[model];
    const QDir out(QString::fromLatin1(ZQ_GALLERY_DIR) + "/" + kModelNames[model]);
    ASSERT_TRUE(out.exists() || QDir().mkpath(out.path()));
    EXPECT_TRUE(host->grab().toImage().scaled(host->size() * 3).save(out.filePath("EditorStrips.png")));
    host.reset();
    (void)root.sendCloseViewEvent(QStringLiteral("LayerMain"), QStringLiteral("View_Overview"), false);
}

INSTANTIATE_TEST_SUITE_P(EachModel, StripGallery, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned int>& info) {
                             return std::string(kModelNames[info.param]);
                         });

// ---- the SETUP page ----

// The page the tool bar's "System" tab opens by name, as it posts it: the
// eight pages the editor lacks are greyed out there and an enabled entry
// opens its page, whose back button returns to the menu.
TEST(GallerySetupMenu, SetupPageOpensItsPagesAndTheyReturnToIt)
{
    GalleryGUI& root = rootFor(1);
    const auto service = [&] { return root.viewLayer(QStringLiteral("LayerService")).currentViewName(); };
    const auto waitForPage = [&](const char* view) {
        return zqtest::waitForEvents([&] { return service() == QLatin1String(view); }, 60000);
    };
    ASSERT_EQ(0u, root.sendOpenViewEvent(QStringLiteral("View_SettingMenu"), {}, true) & 0x80000000u);
    ASSERT_TRUE(waitForPage("View_SettingMenu"));
    UIWidgets::View* menu = root.viewHolder(QStringLiteral("View_SettingMenu"))->view();
    QStringList disabled;
    for (UIWidgets::PAButton* button : menu->findChildren<UIWidgets::PAButton*>()) {
        if (button->tag() >= 1 && button->tag() <= 16 && !button->isEnabled()) {
            disabled << button->objectName();
        }
    }
    disabled.sort();
    EXPECT_EQ(QStringList({"About", "Brightness", "Help", "Network", "Preference", "SaveLoad", "Slot", "Time"}),
              disabled);
    // Opened by the tool bar: no back button.
    EXPECT_FALSE(menu->findChild<UIWidgets::PAButton*>(QStringLiteral("LeftButton"))->isVisible());

    const struct {
        const char* entry;
        const char* page;
    } entries[] = {{"Recall Safe", "View_SettingRecallSafe"},
                   {"OMNI OUT", "View_SettingOmniOut"},
                   {"Mute Group", "View_SettingMuteGroupAssign"}};
    for (const auto& entry : entries) {
        auto* button = menu->findChild<UIWidgets::PAButton*>(QString::fromLatin1(entry.entry));
        ASSERT_NE(nullptr, button) << entry.entry;
        EXPECT_TRUE(button->isEnabled()) << entry.entry;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        ASSERT_TRUE(waitForPage(entry.page)) << entry.page;
        UIWidgets::View* page = root.viewHolder(QString::fromLatin1(entry.page))->view();
        auto* back = page->findChild<UIWidgets::PAButton*>(QStringLiteral("LeftButton"));
        ASSERT_NE(nullptr, back) << entry.page;
        EXPECT_TRUE(back->isVisible()) << entry.page;
        QTest::mouseClick(back, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_TRUE(waitForPage("View_SettingMenu")) << entry.page;
    }
    (void)root.sendCloseViewEvent(QStringLiteral("LayerService"), QString(), false);
    EXPECT_TRUE(service().isEmpty());
}
