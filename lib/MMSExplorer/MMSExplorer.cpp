/*
 * Builds the explorer's main window, with the model tree beside the list of monitored parameters
 * and a tool bar that holds the slider and the snapshot controls. addModel wraps a model core in a
 * collection and gives it to both panes. From there a leaf of the tree is turned into a model name
 * and path, which is either dragged or added to the monitored list. Snapshots need
 * setSnapshotController first; stepping with the buttons or the wheel then chooses the current
 * one, which store and recall work on.
 */
#include "MMSExplorer/MMSExplorer.h"

#include <QAction>
#include <QDrag>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <new>

#include "MMSExplorer/ExplorerText.h"
#include "MMSExplorer/ModelParameterList.h"
#include "MMSExplorer/MonitoringParameterList.h"
#include "MMSExplorer/ParameterSlider.h"
#include "MMSExplorer/SearchParameterWindow.h"
#include "MMSExplorer/SnapshotList.h"
#include "ModelFramework/ModelCore.h"

namespace UI {

const char* const MMSExplorer::mp_delimiter = "/";

namespace {

QIcon resourceIcon(const char* name)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(name), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// The window becomes the action's parent and deletes it, so callers need not keep the pointer.
// Without an icon the action shows its text alone.
QAction* makeAction(QMainWindow* window, const char* objectName, const QString& text, const char* icon = nullptr)
{
    QAction* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setText(text);
    if (icon != nullptr) {
        action->setIcon(resourceIcon(icon));
    }
    return action;
}

}  // namespace

// Climbs from the item to the root and puts each name in front, so the list ends up root first.
// For C below B below the model M it is M, B, C, which gives model "M", path "B/C" and depth 2. A
// null item gives empty strings and depth 0.
void nodePathOf(QTreeWidgetItem* item, QString& model, QString& path, unsigned& depth)
{
    QStringList names;
    for (QTreeWidgetItem* at = item; at != nullptr; at = at->parent()) {
        names.prepend(at->text(0));
    }
    // Has to come before the two lines below: it takes the model name off the list, and depth and
    // path count only the levels under the model.
    model = names.isEmpty() ? QString() : names.takeFirst();
    depth = static_cast<unsigned>(names.size());
    path = names.join(QLatin1Char('/'));
}

MMSExplorer::MMSExplorer(unsigned int* result)
    : QMainWindow(nullptr),
      mp_splitter(nullptr),
      mp_modelParameterlist(nullptr),
      mp_monitoringParameterlist(nullptr),
      mp_paramslider(nullptr),
      mp_snapshotListAction(nullptr),
      mp_snapshotStoreAction(nullptr),
      mp_snapshotRecallAction(nullptr),
      mp_snapshot(nullptr),
      mp_snapshotLabel(nullptr)
{
    // The default way of showing a report is a message box. reportFiles goes through this member
    // instead of opening the box itself.
    inform = [this](const QString& title, const QString& text) {
        QMessageBox::information(this, title, text, QMessageBox::Ok);
    };
    // The form.
    setObjectName(QStringLiteral("MMSExplorerDesign"));
    resize(838, 653);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("MMS Explorer"));
    QAction* open = makeAction(this, "action_monitoring_open", tr("&Open"), ":/MMSExplorer/Open_List");
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* save = makeAction(this, "action_monitoring_save", tr("&Save"), ":/MMSExplorer/Save_List");
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* saveAs = makeAction(this, "action_monitoring_save_as", tr("Save &As"), ":/MMSExplorer/Save_List");
    saveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QAction* load = makeAction(this, "action_prm_load", tr("&Load"), ":/MMSExplorer/Load_Data");
    load->setToolTip(tr("Load data"));
    QAction* storeData = makeAction(this, "action_prm_save", tr("&Store"), ":/MMSExplorer/Save_Data");
    storeData->setIconText(tr("Store"));
    storeData->setToolTip(tr("Store data"));
    (void)makeAction(this, "action_Normal", tr("&Normal"));
    QAction* preview = makeAction(this, "action_preview", tr("&Preview"));
    preview->setCheckable(true);
    (void)makeAction(this, "actionDD", tr("DD"));
    mp_snapshotStoreAction = makeAction(this, "action_snapshot_store", tr("Store"), ":/MMSExplorer/Snapshot_Store");
    // Store and Recall stay disabled until selectSnapshot has set a current snapshot, the list
    // action below until a controller is set.
    mp_snapshotStoreAction->setEnabled(false);
    mp_snapshotRecallAction =
        makeAction(this, "action_snapshot_recall", tr("Recall"), ":/MMSExplorer/Snapshot_Recall");
    mp_snapshotRecallAction->setEnabled(false);
    mp_snapshotListAction = makeAction(this, "action_snapshot", tr("Snapshot list"), ":/MMSExplorer/SnapshotIcon");
    mp_snapshotListAction->setToolTip(tr("Snapshot"));
    mp_snapshotListAction->setEnabled(false);
    QAction* refreshAction = makeAction(this, "action_refresh", tr("Refresh"), ":/MMSExplorer/Refresh");
    refreshAction->setToolTip(tr("Refresh"));
    QAction* hex = makeAction(this, "action_toHex", tr("Hex"), ":/MMSExplorer/To_Hex");
    hex->setToolTip(tr("toHex"));
    hex->setCheckable(true);
    QAction* black = makeAction(this, "action_resetColor", tr("ResetColor"), ":/MMSExplorer/Set_Black");
    black->setToolTip(tr("ResetColor"));
    QAction* ascend = makeAction(this, "action_sortAscend", tr("Ascend"), ":/MMSExplorer/Sort_Ascend");
    ascend->setToolTip(tr("Ascend"));
    QAction* descend = makeAction(this, "action_sortDescend", tr("Descend"), ":/MMSExplorer/Sort_Descend");
    descend->setToolTip(tr("Descend"));
    QAction* search = makeAction(this, "action_search_open", tr("&Search"));
    search->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));

    QMenuBar* menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(0, 0, 838, 19);
    setMenuBar(menubar);
    QMenu* menuFile = menubar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addActions({open, save, saveAs});
    QMenu* menuEdit = menubar->addMenu(tr("&Edit"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuEdit->addAction(search);
    QMenu* menuModel = menubar->addMenu(tr("&Model"));
    menuModel->setObjectName(QStringLiteral("menu_Model"));
    menuModel->addActions({load, storeData});
    QMenu* menuMode = menuModel->addMenu(tr("&Mode"));
    menuMode->setObjectName(QStringLiteral("menu_mode"));
    menuMode->setEnabled(false);
    menuMode->setTearOffEnabled(false);
    menuMode->addAction(preview);
    QMenu* menuSnapshot = menubar->addMenu(tr("&Snapshot"));
    menuSnapshot->setObjectName(QStringLiteral("menu_Snapshot"));
    menuSnapshot->addActions({mp_snapshotStoreAction, mp_snapshotRecallAction, mp_snapshotListAction});
    QStatusBar* statusbar = new QStatusBar(this);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(statusbar);
    QToolBar* toolBar = new QToolBar(tr("toolBar"), this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->addActions({open, save});
    toolBar->addSeparator();
    toolBar->addActions({storeData, load});
    toolBar->addSeparator();
    // The snapshot label and the step buttons are put in front of the Store action further down,
    // so this group ends up as list, label, buttons, Store, Recall.
    toolBar->addActions({mp_snapshotListAction, mp_snapshotStoreAction, mp_snapshotRecallAction});
    toolBar->addSeparator();
    toolBar->addActions({refreshAction, hex, black});
    toolBar->addSeparator();
    toolBar->addActions({ascend, descend});

    // The panes and the slider.
    mp_paramslider = new (std::nothrow) ParameterSlider(Qt::Horizontal, this);
    mp_modelParameterlist = new (std::nothrow) ModelParameterList(this);
    // Takes the slider's pointer, so the slider has to be created before this list.
    mp_monitoringParameterlist = new (std::nothrow) MonitoringParameterList(this, mp_paramslider);
    // connect needs an existing sender and receiver, so the links to a pane are made only if its
    // allocation worked. The links further down end in the window itself and need no such test.
    if (mp_modelParameterlist != nullptr) {
        connect(mp_modelParameterlist, &QTreeWidget::itemPressed, this, &MMSExplorer::modelListItemPressed);
        connect(mp_modelParameterlist, &QTreeWidget::itemDoubleClicked, this, &MMSExplorer::modelitemDoubleClicked);
    }
    if (mp_monitoringParameterlist != nullptr) {
        connect(open, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::open);
        connect(save, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::save);
        connect(saveAs, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::saveAs);
        connect(hex, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::toHex);
        connect(black, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::resetColor);
        connect(ascend, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::sortAscend);
        connect(descend, &QAction::triggered, mp_monitoringParameterlist, &MonitoringParameterList::sortDescend);
    }
    connect(load, &QAction::triggered, this, &MMSExplorer::loadData);
    connect(storeData, &QAction::triggered, this, &MMSExplorer::saveData);
    connect(preview, &QAction::triggered, this, &MMSExplorer::changeEditMode);
    connect(mp_snapshotStoreAction, &QAction::triggered, this, &MMSExplorer::store);
    connect(mp_snapshotRecallAction, &QAction::triggered, this, &MMSExplorer::recall);
    connect(mp_snapshotListAction, &QAction::triggered, this, &MMSExplorer::openSnapshotlist);
    connect(refreshAction, &QAction::triggered, this, &MMSExplorer::refresh);
    connect(search, &QAction::triggered, this, &MMSExplorer::searchParameter);

    mp_splitter = new (std::nothrow) QSplitter(this);
    QPushButton* dec = new (std::nothrow) QPushButton();
    QPushButton* inc = new (std::nothrow) QPushButton();
    QGroupBox* box = new (std::nothrow) QGroupBox();
    QVBoxLayout* layout = new (std::nothrow) QVBoxLayout();
    mp_snapshotLabel = new (std::nothrow) QLabel();
    // The allocations above return null instead of throwing, so one test here covers them all
    // before anything is put together.
    if (mp_splitter == nullptr || dec == nullptr || inc == nullptr || box == nullptr || layout == nullptr ||
        mp_snapshotLabel == nullptr || mp_modelParameterlist == nullptr || mp_monitoringParameterlist == nullptr ||
        mp_paramslider == nullptr) {
        // The buttons, box, layout and label have no parent yet and would not be freed by anyone
        // else. As none contains another at this point, each can be deleted on its own, and
        // deleting a null pointer does nothing.
        delete mp_splitter;
        delete dec;
        delete inc;
        delete box;
        delete layout;
        delete mp_snapshotLabel;
        delete mp_paramslider;
        // The destructor deletes the splitter and the slider as well, so their pointers must be
        // null after this.
        mp_splitter = nullptr;
        mp_snapshotLabel = nullptr;
        mp_paramslider = nullptr;
        return;
    }
    // Adding a pane makes the splitter its parent, so from here on deleting the splitter deletes
    // both lists.
    mp_splitter->addWidget(mp_modelParameterlist);
    mp_splitter->addWidget(mp_monitoringParameterlist);
    // Factor 0 against 1: when the window grows, the extra width goes to the monitored list and
    // the tree keeps its own.
    mp_splitter->setStretchFactor(0, 0);
    mp_splitter->setStretchFactor(1, 1);
    setCentralWidget(mp_splitter);

    mp_snapshotLabel->setText(QStringLiteral("------------------"));
    mp_snapshotLabel->setMinimumWidth(150);
    mp_snapshotLabel->setMaximumHeight(30);
    mp_snapshotLabel->setFrameShape(QFrame::Box);
    mp_snapshotLabel->setFrameShadow(QFrame::Raised);
    mp_snapshotLabel->setAlignment(Qt::AlignCenter);
    // Inserted in front of the Store action, which is why that action is kept as a member and not
    // only as a local variable.
    toolBar->insertWidget(mp_snapshotStoreAction, mp_snapshotLabel);
    mp_paramslider->setMinimumWidth(200);
    mp_paramslider->setMaximumHeight(40);
    mp_paramslider->setFixedSize(200, 30);
    toolBar->addWidget(mp_paramslider);

    dec->setMaximumSize(20, 20);
    dec->setIcon(resourceIcon(":/MMSExplorer/Snapshot_DEC"));
    inc->setMaximumSize(20, 20);
    inc->setIcon(resourceIcon(":/MMSExplorer/Snapshot_INC"));
    // Linked to pressed, not clicked, so the step happens as soon as the button goes down.
    connect(dec, &QPushButton::pressed, this, &MMSExplorer::decbuttonPressed);
    connect(inc, &QPushButton::pressed, this, &MMSExplorer::incbuttonPressed);
    box->setMaximumSize(20, 45);
    // Wheel events on the box and the label pass through eventFilter, which turns them into
    // snapshot steps.
    box->installEventFilter(this);
    mp_snapshotLabel->installEventFilter(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(dec);
    layout->addWidget(inc);
    box->setLayout(layout);
    // Goes in front of the same action as the label did before it, so it lands between the label
    // and Store.
    toolBar->insertWidget(mp_snapshotStoreAction, box);
    if (result != nullptr) {
        *result = 0;
    }
}

MMSExplorer::~MMSExplorer()
{
    // The lists and rows go with the window's children; the collections
    // they refer to go after them.
    delete mp_splitter;
    // The two lists were the splitter's children and are gone with it, so their pointers are
    // cleared too.
    mp_splitter = nullptr;
    mp_modelParameterlist = nullptr;
    mp_monitoringParameterlist = nullptr;
    // Deleted after the monitored list, which was given a pointer to it. The slider sits in the
    // tool bar by now, but deleting a child takes it out of its parent, so it is not deleted
    // twice.
    delete mp_paramslider;
    mp_paramslider = nullptr;
    for (ExplorerModelDataCollection* collection : m_ownedCollections) {
        delete collection;
    }
}

// The window owns the collection it makes here but not the core, which has to stay alive as long
// as the window does.
jerr_t MMSExplorer::addModel(ModelFramework::ModelCore* core)
{
    if (core == nullptr) {
        return kExplorerFailed;
    }
    ExplorerModelDataCollection* collection = new (std::nothrow) ExplorerModelDataCollection(core);
    if (collection == nullptr) {
        return kExplorerFailed;
    }
    // Recorded as owned before a pane sees it, so the destructor frees it even if a step below
    // fails and a pane already refers to it.
    m_ownedCollections.append(collection);
    m_modelCollections.insert(QString::fromUtf8(collection->name()), collection);
    // If the tree refuses the model, the monitored list is not told about it.
    if (mp_modelParameterlist != nullptr && failed(mp_modelParameterlist->setModel(*collection))) {
        return kExplorerFailed;
    }
    if (mp_monitoringParameterlist != nullptr) {
        const jerr_t result = mp_monitoringParameterlist->addModelCollection(*collection);
        // The list's own failure codes are reduced to kExplorerFailed, while success codes are
        // passed on as they are.
        return failed(result) ? kExplorerFailed : result;
    }
    return 0;
}

jerr_t MMSExplorer::refresh()
{
    if (mp_monitoringParameterlist != nullptr) {
        mp_monitoringParameterlist->refresh();
    }
    if (mp_paramslider != nullptr) {
        (void)mp_paramslider->update();
    }
    return 0;
}

// A controller can be set once: null or a second one is refused, and the first stays in use. The
// window does not delete it, so it has to outlive the window. Only the list action becomes
// available here, because there is no current snapshot yet to store or recall.
jerr_t MMSExplorer::setSnapshotController(IExplorerSnapshotController* controller)
{
    if (controller == nullptr || mp_snapshot != nullptr) {
        return kExplorerFailed;
    }
    mp_snapshot = controller;
    mp_snapshotListAction->setEnabled(true);
    return 0;
}

void MMSExplorer::modelListItemPressed(QTreeWidgetItem* p_item, int)
{
    // Only a leaf can be dragged; a press on an item with children is left alone.
    if (p_item == nullptr || p_item->childCount() != 0) {
        return;
    }
    QString model;
    QString path;
    unsigned depth = 0;
    nodePathOf(p_item, model, path, depth);
    QMimeData* mime = new (std::nothrow) QMimeData();
    if (mime == nullptr) {
        return;
    }
    // The bytes have the form that decodeModelNode reads back: model name, path without the model,
    // and depth.
    mime->setData(QLatin1String(kModelNodeMime), encodeModelNode(model, path, depth));
    QDrag* drag = new (std::nothrow) QDrag(this);
    if (drag == nullptr) {
        // Nobody owns the mime data until setMimeData hands it to the drag, so it is freed by hand
        // on this path.
        delete mime;
        return;
    }
    // From here the drag owns the mime data. The exec call below returns only when the drag has
    // ended.
    drag->setMimeData(mime);
    (void)drag->exec(Qt::MoveAction);
}

// Shared by the double click and the Return key. It accepts a leaf only and also refuses null, so
// callers can pass on the tree's current item without a test.
jerr_t MMSExplorer::registerMonitorModel(QTreeWidgetItem* item)
{
    if (item == nullptr || mp_monitoringParameterlist == nullptr || item->childCount() != 0) {
        return kExplorerFailed;
    }
    QString model;
    QString path;
    unsigned depth = 0;
    nodePathOf(item, model, path, depth);
    return mp_monitoringParameterlist->addMonitoringParameter(model, path, depth);
}

void MMSExplorer::modelitemDoubleClicked(QTreeWidgetItem* p_item, int) { (void)registerMonitorModel(p_item); }

void MMSExplorer::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    // Key_Return is the main key; Enter on the number pad has a key code of its own and does
    // nothing here. The tree may have no current item, in which case registerMonitorModel refuses
    // the null.
    if (event->key() == Qt::Key_Return && mp_modelParameterlist != nullptr) {
        (void)registerMonitorModel(mp_modelParameterlist->currentItem());
    }
}

bool MMSExplorer::eventFilter(QObject* object, QEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        // A negative angle means the wheel was turned towards the user: -120 moves on to the next
        // stored snapshot, +120 back to the one before.
        if (static_cast<QWheelEvent*>(event)->angleDelta().y() < 0) {
            incbuttonPressed();
        } else {
            decbuttonPressed();
        }
    }
    // The step does not use the event up: the base class returns false, so the watched widget
    // still receives it.
    return QObject::eventFilter(object, event);
}

void MMSExplorer::changeEditMode(bool) {}

// Lists the files one per line and skips empty names. "a", "" and "b" give two lines, while a list
// that is empty or holds only empty names shows the text passed as none.
void MMSExplorer::reportFiles(const QStringList& files, const QString& title, const QString& none)
{
    QString message;
    for (const QString& file : files) {
        if (!file.isEmpty()) {
            message += file + QLatin1Char('\n');
        }
    }
    inform(title, message.isEmpty() ? none : message);
}

void MMSExplorer::saveData()
{
    if (mp_modelParameterlist != nullptr) {
        reportFiles(mp_modelParameterlist->store(), tr("Store data to files"), tr("No files were saved!"));
    }
}

void MMSExplorer::loadData()
{
    if (mp_modelParameterlist != nullptr) {
        reportFiles(mp_modelParameterlist->recall(), tr("Load data from files"), tr("No files were loaded!"));
    }
}

void MMSExplorer::searchParameter()
{
    if (mp_modelParameterlist == nullptr || mp_monitoringParameterlist == nullptr) {
        return;
    }
    // Can live on the stack because exec returns only after the window is closed. Both lists are
    // handed over before it is shown.
    SearchParameterWindow window;
    window.setModelParameterList(mp_modelParameterlist);
    window.setMonitoringParameterList(mp_monitoringParameterlist);
    window.setModal(false);
    window.show();
    (void)window.exec();
}

// Writes the slider's position to the slider's parameter, in a variant of the kind the parameter's
// type asks for.
void MMSExplorer::paramsliderChanged(int value)
{
    if (mp_paramslider == nullptr) {
        return;
    }
    IExplorerModelData* data = mp_paramslider->getModelData();
    if (data == nullptr) {
        return;
    }
    // The error code is not needed: ExplorerModelData answers a failed query with kTypeNone, which
    // matches no branch below, so nothing is written.
    const unsigned code = data->valueType(nullptr);
    JVariant written;
    // The masks sort the types into groups. For kTypeU16, 16 & 0x07 is 0 and 16 & 0x38 is not, so
    // the value goes out unsigned.
    if ((code & kSignedMask) != 0) {
        written = JVariant(value);
    } else if ((code & kUnsignedMask) != 0) {
        written = JVariant(static_cast<unsigned int>(value));
    } else if (code == kTypeString) {
        // A position of 42 becomes the two characters "42", with a length of 2 that does not count
        // a closing zero.
        const QByteArray text = QByteArray::number(value);
        written = JVariant(text.constData(), static_cast<unsigned int>(text.size()));
    } else {
        // Float parameters end up here along with kTypeNone, so moving the slider does not change
        // them.
        return;
    }
    (void)data->setValue(written);
}

void MMSExplorer::openSnapshotlist()
{
    if (mp_snapshot == nullptr) {
        return;
    }
    SnapshotList list(*mp_snapshot, this);
    (void)list.exec();
}

void MMSExplorer::store()
{
    // The id stays empty until a first snapshot has been chosen. The UTF-8 bytes are a temporary
    // that lives until the call below has returned, so their pointer is valid during the call but
    // not after it.
    if (mp_snapshot != nullptr && !m_currentSnapshotId.isEmpty()) {
        (void)mp_snapshot->storeSnapshot(m_currentSnapshotId.toUtf8().constData());
    }
}

void MMSExplorer::recall()
{
    if (mp_snapshot != nullptr && !m_currentSnapshotId.isEmpty()) {
        (void)mp_snapshot->recallSnapshot(m_currentSnapshotId.toUtf8().constData());
    }
}

// Makes the snapshot at index the current one. It does not test mp_snapshot, so callers must have
// done so, as both step functions do.
void MMSExplorer::selectSnapshot(unsigned index)
{
    // With an id size of 0 there is no id to keep, so the previous choice and the label stay as
    // they were.
    if (mp_snapshot->sizeOfId(nullptr) == 0) {
        return;
    }
    const QByteArray id = snapshotIdOf(*mp_snapshot, index);
    // The id is kept, not the index; the step functions ask the controller for its index again
    // each time.
    m_currentSnapshotId = QString::fromUtf8(id);
    // The index is padded to three digits, so 7 is shown as "007: " followed by the snapshot's
    // name.
    mp_snapshotLabel->setText(QString::asprintf("%03d", static_cast<int>(index)) + QStringLiteral(": ") +
                              QString::fromUtf8(snapshotNameOf(*mp_snapshot, id.constData())));
    // A current id exists from here on, so both actions have something to work on.
    mp_snapshotStoreAction->setEnabled(true);
    mp_snapshotRecallAction->setEnabled(true);
}

void MMSExplorer::incbuttonPressed()
{
    if (mp_snapshot == nullptr) {
        return;
    }
    // -1 stands for no choice yet, so that the search below starts at index 0.
    const int current = m_currentSnapshotId.isEmpty()
                            ? -1
                            : static_cast<int>(mp_snapshot->snapshotIndex(m_currentSnapshotId.toUtf8().constData(),
                                                                          nullptr));
    const unsigned count = mp_snapshot->sizeOfSnapshots(nullptr);
    // Nothing lies beyond the last snapshot: with 5 snapshots and current at 4, 4 + 1 equals the
    // count. The test also covers an empty list, where -1 + 1 equals 0.
    if (static_cast<unsigned>(current + 1) == count) {
        return;
    }
    // Passes over places with nothing stored. With 0, 1 and 4 stored and current at 1, it tries 2
    // and 3 and chooses 4. It does not wrap round: if no later one is stored, the choice stays.
    for (int i = current + 1; static_cast<unsigned>(i) < count; ++i) {
        if (mp_snapshot->isStored(static_cast<unsigned>(i), nullptr)) {
            selectSnapshot(static_cast<unsigned>(i));
            return;
        }
    }
}

void MMSExplorer::decbuttonPressed()
{
    if (mp_snapshot == nullptr) {
        return;
    }
    // No choice yet counts as index 0, and nothing comes before 0, so both cases end at the test
    // below.
    const int current = m_currentSnapshotId.isEmpty()
                            ? 0
                            : static_cast<int>(mp_snapshot->snapshotIndex(m_currentSnapshotId.toUtf8().constData(),
                                                                          nullptr));
    if (current == 0) {
        return;
    }
    // Searches downwards for the nearest stored snapshot and keeps the choice if there is none.
    // The counter has to be signed, since an unsigned one would never drop below 0 and end the
    // loop.
    for (int i = current - 1; i >= 0; --i) {
        if (mp_snapshot->isStored(static_cast<unsigned>(i), nullptr)) {
            selectSnapshot(static_cast<unsigned>(i));
            return;
        }
    }
}

}  // namespace UI
