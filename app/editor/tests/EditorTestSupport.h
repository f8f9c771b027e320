// Helpers of the editor tests: answering the modal boxes a step raises,
// and a running thread tree with stand-in "DeviceControl", "GUIBridge" and
// "Sync" threads that record what the editor sends them.
#ifndef APP_EDITOR_TESTS_EDITORTESTSUPPORT_H
#define APP_EDITOR_TESTS_EDITORTESTSUPPORT_H

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestThreads.h"
#include "zqtest/EventWait.h"
#include "zqtest/ModalAnswer.h"

namespace editortest {

// What a modal box showed; answerBox answers the box a step opens (see
// zqtest/ModalAnswer.h: a second box, or one without the button, fails).
using BoxSeen = zqtest::ModalSeen;
using zqtest::answerBox;

// The stand-in threads under a system thread that registers the
// application's keys; built on first use, ended by releaseThreads().
struct Threads {
    tavrintest::TestSystem system;
    tavrintest::Worker deviceControl;
    tavrintest::Worker guiBridge;
    tavrintest::Worker sync;
};
Threads& threads();
void releaseThreads();

inline std::string text(const TMS::AbstractMessage& message, const char* key)
{
    const char* value = message.data(key).toString();
    return value != nullptr ? value : "";
}

// Processes events until condition holds or timeoutMs passes. The bound
// only ends a hang: a loaded machine may take many seconds for an event.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    return zqtest::waitForEvents(condition, timeoutMs);
}

// The real "GUIBridge" thread, for TavrinClientSystemThread::setChildMaker.
TMS::AbstractThread* makeRealBridge();

// A thread's system parameter key as a number; 0xFFFFFFFF when unread.
inline unsigned value(TMS::AbstractThread& thread, const char* key)
{
    JVariant v;
    return thread.getSysParam(v, key, 0) == 0 ? v.toUInt32() : 0xFFFFFFFFu;
}

// A show "Show.zqf" in folder, written by the project's own writer while
// model was in use; its path, empty when it could not be written. The
// model in use before stays in use.
inline QString packShow(const QString& folder, uint32_t model)
{
    TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
    // The folders a show packs, as the parameter tree leaves them: with
    // the two memory backups no show is written without.
    const QString root = QString::fromStdString(info.dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false));
    for (const char* sub : {"/Current", "/CurrentList", "/SceneList/BankA", "/SceneList/BankB", "/Library/BankA",
                            "/Library/BankB"}) {
        (void)QDir().mkpath(root + QString::fromLatin1(sub));
    }
    for (const QString& backup :
         {root + QStringLiteral("/Current/") + QString::fromLatin1(MMSFUNC::CURRENT_BACKUP_FILE),
          root + QStringLiteral("/CurrentList/") + QString::fromLatin1(MMSFUNC::CURRENT_LIST_BACKUP_FILE)}) {
        QFile file(backup);
        if (!file.exists() && file.open(QIODevice::WriteOnly)) {
            (void)file.write("memory");
        }
    }
    const uint32_t before = info.productType();
    (void)info.setProductType(model, false);
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::ProjectFile writer;
    const QByteArray where = folder.toUtf8();
    const bool ok = writer.initialize(collection, where.constData()) == 0 &&
                    writer.pack("Show.zqf", "", "", nullptr, nullptr, 0, 0) == 0;
    (void)info.setProductType(before, false);
    return ok ? folder + QStringLiteral("/Show.zqf") : QString();
}

} // namespace editortest

#endif
