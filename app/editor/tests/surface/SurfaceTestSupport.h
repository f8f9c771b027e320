// The editor's mixing surface on real console fields: a GUI hub with model
// cores over every field, the editor's fader banks, and a window with the
// editor's layers, built once per test program (the fields, the DCA lists
// and the meter pool are process-wide).
#ifndef APP_EDITOR_TESTS_SURFACE_SURFACETESTSUPPORT_H
#define APP_EDITOR_TESTS_SURFACE_SURFACETESTSUPPORT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../../lib/TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinClientGUI.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinEditorChStripCollectionFactory.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "ZQImages.h"
#include "zqtest/EventWait.h"

namespace surfacetest {

using tavrintest::Model;

// The bound only ends a hang: a loaded machine may take many seconds.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    return zqtest::waitForEvents(condition, timeoutMs);
}

// The hub of the tests: the editor's banks (or a collection a test gives),
// and the console keys it was sent.
class Hub : public TAVRIN::TavrinGUISystem {
public:
    typedef TAVRIN::TavrinChStripCollection* (*CollectionMaker)();

    Hub()
    {
        (void)m_facadeCollection.initialize("GUI", nullptr);
        unsigned int rows = 0;
        const TAVRIN::TavrinExpressionRow* table = TAVRIN::getExpressionTable(rows);
        for (unsigned int i = 0; i < rows; ++i) {
            if (table[i].expression != nullptr) {
                (void)m_expressionCollection.add(table[i].id, *table[i].expression);
            }
        }
    }
    TAVRIN::TavrinChStripCollection* createChStripCollection() override
    {
        return TAVRIN::TavrinEditorChStripCollectionFactory().create();
    }
    bool invokeHome(UIWidgets::HUIButtonEvent& event) override { return note("home", event); }
    bool invokeLibrary(UIWidgets::HUIButtonEvent& event) override { return note("library", event); }
    // The collection of the views built from here on; null restores the hub's own.
    void useCollection(TAVRIN::TavrinChStripCollection* collection)
    {
        if (m_saved == nullptr) {
            m_saved = m_chStripCollection;
        }
        m_chStripCollection = collection != nullptr ? collection : m_saved;
        if (collection == nullptr) {
            m_saved = nullptr;
        }
    }
    // Hands the tree's changes to the widgets, as the bridge's event does.
    void deliver()
    {
        (void)onChangeMMSParam();
        QApplication::processEvents();
    }

    QStringList keys;

private:
    bool note(const char* key, UIWidgets::HUIButtonEvent& event)
    {
        keys << QString("%1 %2").arg(key).arg(event.type() == UIWidgets::HUIButtonEvent::ButtonPress ? "press"
                                                                                                       : "release");
        return true;
    }
    TAVRIN::TavrinChStripCollection* m_saved = nullptr;
};

// The process-wide surface: fields, hub, window and the editor's layers.
class Surface {
public:
    static Surface& get()
    {
        if (!instance()) {
            instance().reset(new Surface());
        }
        return *instance();
    }
    // Views and hub go first, then the fields, while the OS layer runs.
    static void release()
    {
        instance().reset();
        tavrintest::Console::release();
    }
    ~Surface()
    {
        m_Window.reset();
        (void)m_Hub->onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING);
        m_Hub.reset();
        (void)TAVRIN::finalizeUserLevel();
    }

    tavrintest::Console& fields() { return *m_Fields; }
    Hub& hub() { return *m_Hub; }
    UIWidgets::PAWidget* root() { return m_Window->getRootWidget(); }
    UIWidgets::Window& window() { return *m_Window; }

    unsigned int set(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        return m_Fields->set(root, path, channels, value);
    }
    JVariant get(const char* root, const char* path, std::vector<unsigned int> channels)
    {
        return m_Fields->get(root, path, channels);
    }

private:
    Surface()
    {
        m_Fields = &tavrintest::Console::get(tavrintest::editorRoots());
        // The accounts' rights, as the device-control thread sets them up:
        // the hub's copy buffer asks them.
        (void)TAVRIN::initializeUserLevel();
        m_Hub.reset(new Hub());
        m_Hub->setParent(qApp);
        (void)m_Hub->onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
        m_Window.reset(new UIWidgets::Window(1280, 700, *m_Hub));
        (void)m_Course.initialize(QStringLiteral("EditorCourse"), m_Window->getRootWidget());
        for (unsigned int i = 0; i < 9; ++i) {
            const TAVRIN::TavrinClientGUI::LayerRow& row = TAVRIN::TavrinClientGUI::kEditorLayers[i];
            (void)m_Layers[i].initialize(QString::fromLatin1(row.name), QString(), row.left, row.top, row.width,
                                         row.height);
            (void)m_Course.addLayer(m_Layers[i]);
        }
        (void)m_Hub->addCourse(m_Course);
        m_Window->getRootWidget()->resize(1280, 700);
        m_Window->show();
    }

    static std::unique_ptr<Surface>& instance()
    {
        static std::unique_ptr<Surface> surface;
        return surface;
    }

    tavrintest::Console* m_Fields = nullptr;
    std::unique_ptr<Hub> m_Hub;
    std::unique_ptr<UIWidgets::Window> m_Window;
    UIWidgets::ViewCourse m_Course;
    UIWidgets::ViewLayer m_Layers[9];
};

// A view of the editor course built directly, as its holder would.
template <class View>
struct Built {
    explicit Built(const char* layer, const char* name)
        : info(layer, name), view(new View(info, Surface::get().root()))
    {
        view->show();
    }
    ~Built() { delete view; }
    UIWidgets::ViewInfo info;
    View* view;
};

inline TAVRIN::TavrinChInfo ch(int category, int id)
{
    return TAVRIN::TavrinChInfo(category, id, false);
}

const TAVRIN::TavrinChInfo kEmpty(TAVRIN::TavrinChInfo::CHCAT_NONE, -1, false);

} // namespace surfacetest

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace TAVRIN {
inline void PrintTo(const TavrinChInfo& channel, std::ostream* out)
{
    *out << channel.toString(TavrinChInfo::STR_DUMP);
}
} // namespace TAVRIN

#endif
