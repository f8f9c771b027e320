/*
 * Asks about storing over, recalling or deleting a library item, or reports a refused store or
 * paste. eventOpen turns "_Mode" into a Mode and copies the options that mode needs into members;
 * onDone later works from those members alone, so they must be complete once the view is open.
 * Each operation posts a message about its outcome, and the view then closes whatever the result.
 * Through its base class, the view also withdraws when the selected channel changes, before a
 * press could act on the stored channel.
 */
#include "TavrinGUI/Confirmation/View_ConfirmLibrary.h"

#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef LibraryItemCacheList List;

// The position of a word is its Mode value, so the order must follow the enum: "recall" is at 3,
// which is MODE_RECALL.
const char* const kModes[] = {"store", "dontStoreAs", "dontPaste", "recall", "delete"};

int modeOf(const QMap<QString, QVariant>& options)
{
    const QString mode = options.value(QStringLiteral("_Mode")).toString();
    for (int i = 0; i < 5; ++i) {
        if (mode == QLatin1String(kModes[i])) {
            return i;
        }
    }
    // A missing or unknown mode gives -1, which acceptsOptions and eventOpen both refuse.
    return -1;
}

unsigned int uintOf(const QMap<QString, QVariant>& options, const char* key)
{
    // A missing key or a text that is not a number gives 0.
    return options.value(QString::fromLatin1(key)).toUInt();
}

QString textOf(const QMap<QString, QVariant>& options, const char* key)
{
    return options.value(QString::fromLatin1(key)).toString();
}

}  // namespace

View_ConfirmLibrary::View_ConfirmLibrary(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent),
      m_mode(MODE_STORE),
      m_bank(List::BANK_A),
      m_chType(List::ChTypeEnum(0)),
      m_channel(0),
      m_category(List::CategoryEnum(0)),
      m_rating(List::RatingEnum(0)),
      m_libType(List::LibTypeEnum(0)),
      m_chFilter(0)
{
}

bool View_ConfirmLibrary::acceptsOptions(const QMap<QString, QVariant>& options)
{
    // These conditions mirror the failures in eventOpen: a store needs a valid handle and a title,
    // a delete a valid handle. A change to one belongs in the other as well.
    switch (modeOf(options)) {
    case MODE_STORE:
        return handleOf(options).isValid() && !textOf(options, "_Title").isEmpty();
    case MODE_DELETE:
        return handleOf(options).isValid();
    case -1:
        return false;
    default:
        return true;
    }
}

jerr_t View_ConfirmLibrary::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The base resets the type and message, so it runs before the mode sets its own.
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    m_mode = modeOf(options);
    switch (m_mode) {
    case MODE_STORE:
        // Only 1 selects bank B; a missing option or another number gives bank A.
        m_bank = options.value(QStringLiteral("_Bank")).toInt() == 1 ? List::BANK_B : List::BANK_A;
        m_chType = List::ChTypeEnum(uintOf(options, "_ChType"));
        m_channel = uintOf(options, "_Channel");
        m_category = List::CategoryEnum(uintOf(options, "_Category"));
        m_rating = List::RatingEnum(uintOf(options, "_Rating"));
        m_handle = handleOf(options);
        if (!m_handle.isValid()) {
            return kFail;
        }
        m_title = textOf(options, "_Title");
        if (m_title.isEmpty()) {
            return kFail;
        }
        // The comment may be empty, unlike the title.
        m_comment = textOf(options, "_Comment");
        (void)setType(TYPE_OK_CANCEL);
        (void)setMessage(QStringLiteral("Item Already Exists. Replace it?"));
        break;
    // A refusal is only a notice: no item is stored in the members, and a single button closes it.
    case MODE_STORE_REFUSED:
        (void)setType(TYPE_CLOSE);
        (void)setMessage(QStringLiteral("Store Failed.\nOvered Maximum Size 1000."));
        break;
    case MODE_PASTE_REFUSED:
        (void)setType(TYPE_CLOSE);
        (void)setMessage(QStringLiteral("Paste Failed.\nOvered Maximum Size 1000."));
        break;
    case MODE_RECALL:
        m_bank = options.value(QStringLiteral("_Bank")).toInt() == 1 ? List::BANK_B : List::BANK_A;
        m_handle = handleOf(options);
        m_title = textOf(options, "_Title");
        m_chType = List::ChTypeEnum(uintOf(options, "_ChType"));
        m_channel = uintOf(options, "_Channel");
        m_libType = List::LibTypeEnum(uintOf(options, "_LibType"));
        m_chFilter = uintOf(options, "_ChFilter");
        // Used twice: in the question below and in the message exeRecall posts on success.
        m_destination = textOf(options, "_Destination");
        m_targetChannel = textOf(options, "_TargetSelCh");
        (void)setType(TYPE_OK_CANCEL);
        (void)setMessage(QStringLiteral("Recall %0 Parameters from the Library?").arg(m_destination));
        break;
    case MODE_DELETE:
        m_bank = options.value(QStringLiteral("_Bank")).toInt() == 1 ? List::BANK_B : List::BANK_A;
        // For a delete the title serves the question alone; the item is found by bank and handle.
        m_title = textOf(options, "_Title");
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
    (void)setTitle(QStringLiteral("Library"));
    // The two refusals report something that has already failed, hence the error icon; the
    // questions get the warning icon.
    const bool refused = m_mode == MODE_STORE_REFUSED || m_mode == MODE_PASTE_REFUSED;
    (void)setConfirmationLevel(refused ? LEVEL_ERROR : LEVEL_WARNING);
    (void)changeButtonText();
    return base;
}

unsigned int View_ConfirmLibrary::changeButtonText()
{
    // A refusal shows the Close button, relabelled "OK". The title is not set back, but the other
    // modes use TYPE_OK_CANCEL, which hides this button.
    if ((m_mode == MODE_STORE_REFUSED || m_mode == MODE_PASTE_REFUSED) && m_closeButton != nullptr) {
        m_closeButton->setTitle(QStringLiteral("OK"));
        m_closeButton->update();
    }
    return 0;
}

unsigned int View_ConfirmLibrary::onDone()
{
    switch (m_mode) {
    case MODE_STORE:
        (void)exeStore();
        break;
    case MODE_RECALL:
        (void)exeRecall();
        break;
    case MODE_DELETE:
        (void)exeDelete();
        break;
    // The Close button also leads here, so dismissing a refusal runs no operation and goes
    // straight to closing.
    default:
        break;
    }
    return View_AbstractConfirmationSelCh::onDone();
}

unsigned int View_ConfirmLibrary::exeStore()
{
    // The arrays are kept in named variables because constData points into them and must stay
    // valid during the call to store.
    const QByteArray title = m_title.toUtf8();
    const QByteArray comment = m_comment.toUtf8();
    const unsigned int result = List::store(m_bank, m_handle, m_chType, m_channel, title.constData(),
                                            comment.constData(), List::categoryToText(m_category), m_rating);
    (void)WMSG::requestWarningMessage(failed(result) ? "WMID_CANNOT_STORE" : "WMID_STORED_LIBRARY");
    return result;
}

unsigned int View_ConfirmLibrary::exeRecall()
{
    const unsigned int result = List::recall(m_bank, m_handle, m_chType, m_channel, m_libType, m_chFilter);
    // A failed recall posts its own message and returns before the texts for the success message
    // are prepared.
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_CANNOT_RECALL");
        return result;
    }
    const QByteArray from = m_destination.toUtf8();
    // A long title is shortened, ending in "..", for the message only; m_title itself stays whole.
    const QByteArray title = UIWidgets::DrawHelper::elidedText(m_title, 12, 410, QStringLiteral("..")).toUtf8();
    const QByteArray to = m_targetChannel.toUtf8();
    (void)WMSG::requestWarningMessage("WMID_RECALLED_LIBRARY", JVariant(from.constData(), JVariant::kMaxStringBlock),
                                      JVariant(title.constData(), JVariant::kMaxStringBlock),
                                      JVariant(to.constData(), JVariant::kMaxStringBlock));
    return result;
}

unsigned int View_ConfirmLibrary::exeDelete()
{
    // Bank and handle alone identify the item. The result picks the message and is also returned,
    // though onDone does not use it.
    const unsigned int result = List::remove(m_bank, m_handle);
    (void)WMSG::requestWarningMessage(failed(result) ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_DELETE");
    return result;
}

}  // namespace TAVRIN
