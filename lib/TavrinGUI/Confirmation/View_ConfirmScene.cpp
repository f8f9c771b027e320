#include "TavrinGUI/Confirmation/View_ConfirmScene.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "UI/GUISystem/IGUISystem.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const char* const kRelations[] = {"/Mixing/InputChannel/Signal/Relation", "/Mixing/Mix/Signal/Relation",
                                  "/Mixing/Matrix/Signal/Relation"};

int operationOf(const QString& mode)
{
    if (mode == QLatin1String("store")) {
        return View_ConfirmScene::OPERATION_STORE;
    }
    if (mode == QLatin1String("recall")) {
        return View_ConfirmScene::OPERATION_RECALL;
    }
    if (mode == QLatin1String("delete")) {
        return View_ConfirmScene::OPERATION_DELETE;
    }
    return -1;
}

}  // namespace

View_ConfirmScene::View_ConfirmScene(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_operation(OPERATION_STORE), m_bank(SceneItemCacheList::BANK_A)
{
    for (unsigned int slot = 0; slot < 3; ++slot) {
        setParameterName(QString::fromLatin1(kRelations[slot]), slot, true);
    }
}

bool View_ConfirmScene::acceptsOptions(const QMap<QString, QVariant>& options)
{
    switch (operationOf(options.value(QStringLiteral("_Mode")).toString())) {
    case OPERATION_STORE:
        return !options.value(QStringLiteral("_Number")).toString().isEmpty();
    case OPERATION_RECALL:
        return true;
    case OPERATION_DELETE:
        return handleOf(options).isValid();
    default:
        return false;
    }
}

jerr_t View_ConfirmScene::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    m_operation = operationOf(options.value(QStringLiteral("_Mode")).toString());
    m_bank = SceneItemCacheList::decodeBankEnum(options.value(QStringLiteral("_Bank")).toInt());
    switch (m_operation) {
    case OPERATION_STORE:
        m_number = options.value(QStringLiteral("_Number")).toString();
        if (m_number.isEmpty()) {
            return kFail;
        }
        m_title = options.value(QStringLiteral("_Title")).toString();
        m_comment = options.value(QStringLiteral("_Comment")).toString();
        (void)setType(TYPE_OK_CANCEL);
        (void)setMessage(QStringLiteral("Store to Scene Memory #%0?").arg(m_number));
        break;
    case OPERATION_RECALL:
        m_number = options.value(QStringLiteral("_Number")).toString();
        m_handle = handleOf(options);
        (void)setType(TYPE_OK_CANCEL);
        (void)setMessage(QStringLiteral("Recall Scene #%0?").arg(m_number));
        break;
    case OPERATION_DELETE:
        m_title = options.value(QStringLiteral("_Title")).toString();
        m_handle = handleOf(options);
        if (!m_handle.isValid()) {
            return kFail;
        }
        (void)setType(TYPE_OK_CANCEL);
        (void)setMessage(QStringLiteral("Delete?\n%0").arg(m_title));
        break;
    default:
        return kFail;
    }
    m_requestCloseView = options.value(QStringLiteral("_RequestCloseView")).toString();
    if (!m_requestCloseView.isEmpty()) {
        m_requestCloseLayer = options.value(QStringLiteral("_RequestCloseLayer")).toString();
        // A view to close needs its layer.
        if (m_requestCloseLayer.isEmpty()) {
            m_requestCloseView.clear();
        }
    }
    (void)setTitle(QStringLiteral("Scene"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    return base;
}

unsigned int View_ConfirmScene::onDone()
{
    unsigned int result = kFail;
    switch (m_operation) {
    case OPERATION_STORE:
        result = exeStore();
        break;
    case OPERATION_RECALL:
        result = exeRecall();
        break;
    case OPERATION_DELETE:
        result = exeDelete();
        break;
    default:
        break;
    }
    // The asking view keeps its entries when the operation failed, so the
    // user can try again without typing them anew.
    if (!failed(result) && !m_requestCloseView.isEmpty()) {
        (void)getGUISystem().sendCloseViewEvent(m_requestCloseLayer, m_requestCloseView, true);
    }
    return View_AbstractConfirmation::onDone();
}

unsigned int View_ConfirmScene::exeStore()
{
    const QByteArray number = m_number.toLocal8Bit();
    const QByteArray title = m_title.toUtf8();
    const QByteArray comment = m_comment.toUtf8();
    const unsigned int result = SceneItemCacheList::store(m_bank, number.constData(), title.constData(),
                                                          comment.constData());
    if (failed(result)) {
        SceneItemCacheList::warnStoreFailure(result, number.constData());
        return result;
    }
    (void)setSelectedSceneNo();
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    return result;
}

unsigned int View_ConfirmScene::exeRecall()
{
    // The bank only queues the recall for the device-control thread, which
    // tells a failure itself. The selection is not moved here: the views
    // move it to the last scene when told of a recall that took place.
    const unsigned int result = SceneItemCacheList::recall(m_bank, m_handle);
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
    }
    return result;
}

unsigned int View_ConfirmScene::exeDelete()
{
    const unsigned int result = SceneItemCacheList::remove(m_bank, m_handle);
    (void)WMSG::requestWarningMessage(failed(result) ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_DELETE");
    return result;
}

unsigned int View_ConfirmScene::setSelectedSceneNo()
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress selected(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP, nullptr,
                                 "Scene/SelectedScene");
    const QByteArray number = m_number.toLocal8Bit();
    return selected.setValue(JVariant(number.constData(), static_cast<unsigned int>(m_number.size())), 0, 1, 0, 0);
}

unsigned View_ConfirmScene::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractConfirmation::modelValueChanged(index, data);
    if (m_operation != OPERATION_STORE || index > 2) {
        return result;
    }
    if (data.value(false, nullptr, nullptr).toUInt32() != 0) {
        // A pairing changed under the store: what would be stored is no
        // longer what the user looked at.
        withdraw();
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerConfirmation"),
                                                QStringLiteral("View_ConfirmScene"), true);
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardScene"),
                                                true);
    }
    return result;
}

}  // namespace TAVRIN
