// The transport side of the recorder list: commands, steps, recording
// names, play modes, marks and file operations.
#include "TavrinGUI/Service/RecorderItemCacheList.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "TavrinGUI/Service/RecorderStatusManager.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "WMSG/WarningRequest.h"
#include "ossupport/OSSupport.h"

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

namespace TAVRIN {

RecPlay::TimeInfo RecorderItemCacheList::localDateTime()
{
    // All parts start at zero because the result of the clock call is not checked; a part it does
    // not fill in stays 0 in the returned time.
    unsigned int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    (void)OSSUPPORT::GetLocalDateTime(&year, &month, &day, nullptr, &hour, &minute, &second);
    RecPlay::TimeInfo time;
    time.year = static_cast<uint16_t>(year);
    time.month = static_cast<uint8_t>(month);
    time.day = static_cast<uint8_t>(day);
    time.hour = static_cast<uint8_t>(hour);
    time.minute = static_cast<uint8_t>(minute);
    time.second = static_cast<uint8_t>(second);
    return time;
}

// ---------------------------------------------------------------- commands

unsigned int RecorderItemCacheList::execTransportCommand(int command, const QString& fileName)
{
    // Every command is refused unless the device is USB and the folder listing has finished.
    // Returning 0 further down covers commands that are merely ignored in the present state, so 0
    // does not prove that something was started.
    if (m_DeviceKind != DEVICE_USB || !isDirEntrySearchEnd()) {
        return kFailed;
    }
    // An acquisition status of 2 blocks all commands, while 1 blocks only the three that can begin
    // a recording and still lets playback commands through.
    const unsigned int songs = getFileAcquisitionStatus();
    if (songs == 2 || (songs == 1 && (command == TRANSPORT_REC || command == TRANSPORT_AUTO_REC ||
                                      command == TRANSPORT_REC_AND_START))) {
        return kFailed;
    }
    // getTransport() also gives 4 when there is no data object, so nothing below runs without one.
    const unsigned int t = getTransport();
    if (t == 4) {
        return kFailed;
    }
    const REC_STATE rs = m_RecState;
    // With an incomplete listing the command goes to the confirmation view as an option instead of
    // starting the recording here.
    const auto recordOrConfirm = [this](TRANSPORT_COMMAND c) -> unsigned int {
        // The listing may have become incomplete since the admission.
        if (!isDirEntrySearchEnd()) {
            return confirmStartRecording(c);
        }
        return startRecording(c);
    };
    // One command serves both directions: a paused transport resumes and anything else pauses. The
    // record state only selects the REC variant of the step; the host request is the same for both
    // variants.
    const auto pauseOrResume = [&]() -> unsigned int {
        if (t == RecPlay::TRANSPORT_PAUSE) {
            return transportProc(rs != REC_IDLE ? CMD_REC_RESUME : CMD_RESUME, QString());
        }
        return transportProc(rs != REC_IDLE ? CMD_REC_PAUSE : CMD_PAUSE, QString());
    };
    switch (command) {
        case TRANSPORT_PLAY_OR_PAUSE:
            // Standby is the armed state left by TRANSPORT_REC, so play is the second press that
            // really begins recording. In any other non-idle record state a stopped transport
            // ignores the press.
            if (t == RecPlay::TRANSPORT_STOP) {
                if (rs == REC_STANDBY) {
                    return transportProc(CMD_RECORD, QString());
                }
                return rs == REC_IDLE ? playSelectedFile() : 0u;
            }
            return pauseOrResume();
        case TRANSPORT_STOP:
            // A stop while already stopped sends nothing to the host. It only drops the record
            // state, which is how an armed standby is cancelled.
            if (t == RecPlay::TRANSPORT_STOP) {
                (void)setRecState(REC_IDLE);
                (void)updateCurrentSongRecordStatusManager();
                return 0;
            }
            return transportProc(CMD_STOP, QString());
        case TRANSPORT_PREV: return rs == REC_IDLE ? transportProc(CMD_PREV, QString()) : 0u;
        case TRANSPORT_NEXT: return rs == REC_IDLE ? transportProc(CMD_NEXT, QString()) : 0u;
        case TRANSPORT_REC: return t == RecPlay::TRANSPORT_STOP && rs == REC_IDLE ? recordOrConfirm(TRANSPORT_REC) : 0u;
        case TRANSPORT_PLAY_OR_START:
            if (t != RecPlay::TRANSPORT_STOP) {
                return 0;
            }
            if (rs == REC_STANDBY) {
                return transportProc(CMD_RECORD, QString());
            }
            return rs == REC_IDLE ? playSelectedFile() : 0u;
        // CMD_CHANGE_TO starts the named song at once when stopped, or first stops the current one
        // and leaves the start to changeTransportEvent().
        case TRANSPORT_PLAY: return transportProc(CMD_CHANGE_TO, fileName);
        case TRANSPORT_PAUSE: return t == RecPlay::TRANSPORT_STOP ? 0u : pauseOrResume();
        case TRANSPORT_RESTART:
            return t == RecPlay::TRANSPORT_STOP ? playSelectedFile() : transportProc(CMD_STOP_AND_PLAY, QString());
        case TRANSPORT_AUTO_REC:
            // Unlike the other two recording commands this one is also accepted while recording,
            // where startRecording() closes the current file and goes on in a new one.
            return (t == RecPlay::TRANSPORT_STOP && rs == REC_IDLE) || t == RecPlay::TRANSPORT_REC
                       ? recordOrConfirm(TRANSPORT_AUTO_REC)
                       : 0u;
        case TRANSPORT_REC_AND_START:
            return t == RecPlay::TRANSPORT_STOP && rs == REC_IDLE ? recordOrConfirm(TRANSPORT_REC_AND_START) : 0u;
        default: return 0;
    }
}

// Only the two play commands use the name and index; for the rest both are dropped. An empty name
// turns the command into play or pause, and a name the search cannot find fails without touching
// the transport.
unsigned int RecorderItemCacheList::execTransportCommandWithIndex(int command, const QString& fileName, int index)
{
    if (command != TRANSPORT_PLAY && command != TRANSPORT_SMART_PLAY) {
        return execTransportCommand(command, QString());
    }
    if (fileName.isEmpty()) {
        return execTransportCommand(TRANSPORT_PLAY_OR_PAUSE, QString());
    }
    const QString found = searchFileName(fileName, static_cast<unsigned int>(index), false);
    return found.isNull() ? kFailed : execTransportCommand(TRANSPORT_PLAY, found);
}

// Only emits the signal, so the 0 returned says nothing about whether the command was accepted.
// The index travels as an int and is cast back to unsigned in execTransportCommandWithIndex(),
// which restores the same value.
unsigned int RecorderItemCacheList::postTransportCommand(TRANSPORT_COMMAND command, const std::string& fileName,
                                                         unsigned int index)
{
    emit reqTransportCommand(static_cast<int>(command), QString::fromStdString(fileName), static_cast<int>(index));
    return 0;
}

// A null name becomes an empty one here, because a std::string must not be built from a null
// pointer.
unsigned int RecorderItemCacheList::postTransportCommand(unsigned int command, const char* fileName,
                                                         unsigned int number)
{
    return postTransportCommand(static_cast<TRANSPORT_COMMAND>(command),
                                std::string(fileName != nullptr ? fileName : ""), number);
}

// ---------------------------------------------------------------- steps

unsigned int RecorderItemCacheList::stopRequest()
{
    // The local shared_ptr keeps the host alive for the length of the call. The pending mark is
    // set only for an accepted request, so a refused stop leaves nothing to wait for.
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    const unsigned int result = h != nullptr ? h->requestStop() : kFailed;
    if (result == 0) {
        setPending(PENDING_STOP);
    }
    return result;
}

// Carries out one step and, if it was accepted, keeps it in m_LastCommand. changeTransportEvent()
// reads that value once the transport has stopped and decides from it what comes next, so the
// stored step matters as much as the request itself. A busy list, or a missing data object or
// host, refuses every step.
unsigned int RecorderItemCacheList::transportProc(RECPLAY_COMMAND step, const QString& fileName)
{
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    if (isBusy() || data() == nullptr || h == nullptr) {
        return kFailed;
    }
    // Names go to the host as UTF-8, the form its folder cache keeps.
    const QByteArray name = fileName.toUtf8();
    unsigned int result = 0;
    RECPLAY_COMMAND stored = step;
    switch (step) {
        case CMD_STOP:
        case CMD_STOP_AND_PLAY:
            // Cleared so that the coming stop does not run on to the next song. CMD_STOP_AND_PLAY
            // still gets its new start, because changeTransportEvent() handles that step before it
            // looks at this flag.
            m_PlayContinue = false;
            result = stopRequest();
            if (result == 0) {
                (void)setRecState(REC_IDLE);
            }
            break;
        case CMD_PLAY:
        case CMD_CUE:
            // Play and cue differ only in the second argument. The accepted name becomes
            // m_LastPlayFileName, the starting point for later next, previous and continue
            // searches.
            result = h->requestPlay(name.constData(), step == CMD_PLAY);
            if (result == 0) {
                m_LastPlayFileName = fileName;
                setPending(PENDING_PLAY);
            }
            break;
        case CMD_CHANGE_TO: {
            const unsigned int t = getTransport();
            if (t == RecPlay::TRANSPORT_STOP) {
                result = h->requestPlay(name.constData(), true);
                if (result == 0) {
                    m_LastPlayFileName = fileName;
                    setPending(PENDING_PLAY);
                }
                // Stored as CMD_PLAY because nothing is left to change to. When this song ends,
                // the stop event then searches for the following song instead of starting
                // m_ChangeToFileName.
                stored = CMD_PLAY;
            } else if (t == RecPlay::TRANSPORT_PLAY || t == RecPlay::TRANSPORT_PAUSE) {
                result = stopRequest();
                if (result == 0) {
                    // The new song cannot start until the stop has been reported, so its name
                    // waits here for changeTransportEvent().
                    m_ChangeToFileName = fileName;
                }
            }
            break;
        }
        case CMD_PAUSE:
        case CMD_REC_PAUSE:
            result = h->requestPause();
            if (result == 0) {
                setPending(PENDING_PAUSE);
            }
            break;
        case CMD_RESUME:
        case CMD_REC_RESUME:
            // Resuming uses the play request with a null name, and m_LastPlayFileName is left as
            // it is because the song does not change.
            result = h->requestPlay(nullptr, true);
            if (result == 0) {
                setPending(PENDING_PLAY);
            }
            break;
        case CMD_REC_STANDBY:
            // Standby exists only in this class: no host request is made and nothing becomes
            // pending. The recording starts with a later CMD_RECORD.
            m_PlayContinue = false;
            (void)setRecState(REC_STANDBY);
            break;
        case CMD_RECORD: result = recordNewFile(); break;
        // The two skips return directly because they choose their own value for m_LastCommand and
        // publish the status themselves; falling through would overwrite their choice with the
        // plain step.
        case CMD_NEXT: return skipNext();
        case CMD_PREV: return skipPrev();
        default: break;
    }
    // A step the host refused is not the last command: a later reported
    // stop must not carry it out.
    if (result == 0) {
        m_LastCommand = stored;
    }
    (void)updateCurrentSongRecordStatusManager();
    return result == 0 ? 0u : kFailed;
}

// Builds a name that sorts by time, with every part except the year padded to two digits: 5 March
// 2024, 07:08:09 gives 20240305_070809.
QString RecorderItemCacheList::recordingBaseName(const RecPlay::TimeInfo& time)
{
    const auto two = [](unsigned int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1%2%3_%4%5%6")
        .arg(time.year)
        .arg(two(time.month), two(time.day), two(time.hour), two(time.minute), two(time.second));
}

// Enters REC_STARTING before anything else, a state in which selectFile() ignores presses. The
// file name and the time handed to the host come from one clock reading, so they cannot differ.
unsigned int RecorderItemCacheList::recordNewFile()
{
    (void)setRecState(REC_STARTING);
    const RecPlay::TimeInfo time = localDateTime();
    const QString base = recordingBaseName(time);
    QString name;
    unsigned int result = makeUndupicateFileName(base, QStringLiteral("wav"), name);
    if (result == 0) {
        // The sampling rate is read from the word clock field at the moment of recording, so the
        // file is described with the rate in force now.
        JVariant fs;
        (void)MMSFUNC::MMSAddress(&m_Fields, 7, nullptr, "WordClock/LockFs").getValue(fs);
        RecPlay::PcmMetaData pcm;
        pcm.channels = 2;
        pcm.samplingRate = fs.toUInt32(nullptr);
        pcm.bits = 24;
        pcm.playTime = 0;
        RecPlay::PcmOptMetaData opt;
        opt.text1 = base.toStdString();
        const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
        result = h != nullptr ? h->requestRecPcm(name.toUtf8().constData(), pcm, opt, time) : kFailed;
    }
    // A failed name search and a refused request end the same way: the record state returns to
    // idle, a warning is shown, and m_LastPlayFileName keeps its former value.
    if (result != 0) {
        (void)setRecState(REC_IDLE);
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFailed;
    }
    m_LastPlayFileName = name;
    // Makes changeTransportEvent() reload the list when the transport reports recording, since the
    // new file is not in the list yet.
    m_RecordedFile = false;
    setPending(PENDING_RECORD);
    return 0;
}

// Tries the plain name first and then numbers from 2: a.wav, a(2).wav, a(3).wav. Only the names in
// this list are compared.
unsigned int RecorderItemCacheList::makeUndupicateFileName(const QString& base, const QString& extension,
                                                           QString& name) const
{
    QString candidate = base;
    for (unsigned int n = 2;; ++n) {
        name = candidate + QLatin1Char('.') + extension;
        if (getFileIndex(name) < 0) {
            return 0;
        }
        // Gives up before the counter wraps to 0, which would repeat names already tried.
        if (n == 0xFFFFFFFFu) {
            return kFailed;
        }
        candidate = QStringLiteral("%1(%2)").arg(base).arg(n);
    }
}

// Moves to the next marked song. When stopped only the selection moves; otherwise the current song
// is stopped and changeTransportEvent() repeats the search and starts the result. With no further
// song, neither the transport nor m_LastCommand changes.
unsigned int RecorderItemCacheList::skipNext()
{
    const QString target = getNextMarkedSong(m_LastPlayFileName, nextSearchPlayMode(), true);
    const unsigned int t = getTransport();
    unsigned int result = 0;
    RECPLAY_COMMAND stored = CMD_NEXT;
    if (target.isNull()) {
        (void)updateCurrentSongRecordStatusManager();
        return 0;
    }
    if (t == RecPlay::TRANSPORT_STOP) {
        result = changeSelectFile(target.toUtf8().constData());
    } else if (t == RecPlay::TRANSPORT_PLAY) {
        // Calls stopRequest() directly rather than the CMD_STOP step, because that step clears
        // m_PlayContinue and the stop event needs it to go on.
        result = stopRequest();
    } else if (t == RecPlay::TRANSPORT_PAUSE) {
        // The cue variant keeps a paused player from running on: the next song is requested with
        // CMD_CUE instead of CMD_PLAY.
        stored = CMD_NEXT_CUE;
        result = stopRequest();
    }
    if (result == 0) {
        m_LastCommand = stored;
    }
    (void)updateCurrentSongRecordStatusManager();
    return result == 0 ? 0u : kFailed;
}

unsigned int RecorderItemCacheList::skipPrev()
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    unsigned int position = 0;
    unsigned int maximum = 0;
    // The position decides between restart and previous, so without it the skip is dropped and 0
    // is returned.
    if (d == nullptr || d->getSongPosition(position, maximum) != 0) {
        (void)updateCurrentSongRecordStatusManager();
        return 0;
    }
    const QString target = getNextMarkedSong(m_LastPlayFileName, nextSearchPlayMode(), false);
    const unsigned int t = getTransport();
    unsigned int result = 0;
    RECPLAY_COMMAND stored = CMD_PREV;
    if (t == RecPlay::TRANSPORT_STOP) {
        if (!target.isNull()) {
            result = changeSelectFile(target.toUtf8().constData());
        }
    } else if (t == RecPlay::TRANSPORT_PLAY || t == RecPlay::TRANSPORT_PAUSE) {
        const bool paused = t == RecPlay::TRANSPORT_PAUSE;
        // Past the start, previous means back to the beginning of the same song; at 0 it means the
        // song before. At position 12 while playing, CMD_RESTART is stored and the stop event
        // plays the same name again; at 0 CMD_PREV is stored.
        if (position > 0) {
            stored = paused ? CMD_RESTART_CUE : CMD_RESTART;
            result = stopRequest();
        } else {
            stored = paused ? CMD_PREV_CUE : CMD_PREV;
            if (!target.isNull()) {
                result = stopRequest();
            }
        }
    }
    if (result == 0) {
        m_LastCommand = stored;
    }
    (void)updateCurrentSongRecordStatusManager();
    return result == 0 ? 0u : kFailed;
}

unsigned int RecorderItemCacheList::playSelectedFile()
{
    unsigned int index = 0;
    const RecorderItemCache& item = getSelected(index);
    // An invalid or unplayable selection, such as a folder, is not an error: nothing starts and 0
    // is returned.
    if (item.isValid() && item.isFileTypePlayable()) {
        return transportProc(CMD_PLAY, QString::fromStdString(item.fileInfo().m_Name));
    }
    return 0;
}

unsigned int RecorderItemCacheList::playFile(unsigned int index)
{
    if (index >= size()) {
        return kFailed;
    }
    if (getTransport() == RecPlay::TRANSPORT_PAUSE) {
        return transportProc(m_RecState != REC_IDLE ? CMD_REC_RESUME : CMD_RESUME, QString());
    }
    return transportProc(m_RecState != REC_IDLE ? CMD_REC_PAUSE : CMD_PAUSE, QString());
}

unsigned int RecorderItemCacheList::selectFile(unsigned int index)
{
    if (index >= size()) {
        return kFailed;
    }
    // While a recording is armed or starting, a press neither changes the folder nor disturbs the
    // transport, and it is not reported as a failure.
    if (getFileAcquisitionStatus() == 2 || m_RecState == REC_STANDBY || m_RecState == REC_STARTING) {
        return 0;
    }
    const RecorderItemCache& item = (*this)[index];
    if (item.isFileTypeDir()) {
        (void)changeDirectory(item.fileInfo().m_Name.c_str());
        return 0;
    }
    const unsigned int t = getTransport();
    // p is the row of the song last played or recorded, or -1 if there is none in this list. A
    // press on another row is ignored during a recording; with -1 the press is treated like one on
    // the current row.
    const int p = m_LastPlayFileName.isEmpty() ? -1 : getFileIndex(m_LastPlayFileName);
    if (p >= 0 && static_cast<unsigned int>(p) != index) {
        if (m_RecState == REC_RECORDING || m_RecState == REC_PAUSED) {
            return 0;
        }
        if (t != RecPlay::TRANSPORT_STOP) {
            // The song that follows is the one selected when the stop is reported, because
            // playSelectedFile() reads the selection and not this index.
            return transportProc(CMD_STOP_AND_PLAY, QString());
        }
    }
    if (t == RecPlay::TRANSPORT_STOP) {
        return transportProc(CMD_PLAY, QString::fromStdString(item.fileInfo().m_Name));
    }
    if (t == RecPlay::TRANSPORT_PAUSE) {
        return transportProc(m_RecState != REC_IDLE ? CMD_REC_RESUME : CMD_RESUME, QString());
    }
    return transportProc(m_RecState != REC_IDLE ? CMD_REC_PAUSE : CMD_PAUSE, QString());
}

unsigned int RecorderItemCacheList::changeSelectFile(const char* name)
{
    const int index = getFileIndex(QString::fromUtf8(name != nullptr ? name : ""));
    if (index < 0) {
        return kFailed;
    }
    bool handled = false;
    // A listener may move the selection itself and set handled; otherwise it is set here. The
    // answer is read right after the emit, so the slot has to run within it, not through a queued
    // connection.
    emit changeSelectedFile(index, handled);
    if (!handled) {
        (void)setSelected(static_cast<unsigned int>(index));
    }
    return 0;
}

bool RecorderItemCacheList::isRecorderStopping() const
{
    const unsigned int t = getTransport();
    // m_PlayContinue stays true in the short stop between two songs, so that gap does not count as
    // stopping. A transport of 4, including a missing data object, does count.
    return t == 4 || (t == RecPlay::TRANSPORT_STOP && m_RecState == REC_IDLE && !m_PlayContinue);
}

unsigned int RecorderItemCacheList::getTransport() const
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    // 4 stands in for the transport when there is no data object, and callers compare against that
    // number.
    return d != nullptr ? static_cast<unsigned int>(d->getTransport()) : 4u;
}

unsigned int RecorderItemCacheList::getPlayPosition(unsigned int& position, unsigned int& maxPosition) const
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    // Without a data object neither output is written, so the caller must check the result before
    // using them.
    return d != nullptr ? d->getSongPosition(position, maxPosition) : kFailed;
}

unsigned int RecorderItemCacheList::updatePlayPosition()
{
    return m_pStatusManager != nullptr ? m_pStatusManager->updatePlayPosition(*this) : 0u;
}

unsigned int RecorderItemCacheList::updateCurrentSongRecordStatusManager()
{
    if (m_pStatusManager == nullptr) {
        return kFailed;
    }
    (void)m_pStatusManager->updateCurrentSong(*this);
    (void)m_pStatusManager->updateTransport(*this);
    // Emitted after both updates, so a listener that reads the status fields finds them already
    // written.
    emit transportProcEnd();
    return 0;
}

// ---------------------------------------------------------------- recording

unsigned int RecorderItemCacheList::setRecState(REC_STATE state)
{
    m_RecState = state;
    // Sent on every call: only standby turns the blinking on, and any other state turns it off.
    emit blinkRecPrepare(state == REC_STANDBY);
    return 0;
}

unsigned int RecorderItemCacheList::confirmStartRecording(TRANSPORT_COMMAND command)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QStringLiteral("warningEditMakingList"));
    options.insert(QStringLiteral("_EditMode"), QStringLiteral("recording"));
    options.insert(QStringLiteral("_RecCommand"), static_cast<int>(command));
    QCoreApplication* app = QCoreApplication::instance();
    TavrinGUISystem* gui = app != nullptr ? app->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
    // The GUI object is found by its object name below the application. The function returns 0
    // whatever happens here, so 0 does not mean that recording has begun.
    if (gui != nullptr && gui->sendOpenViewEvent(QStringLiteral("View_ConfirmRecorder"), options, true) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return 0;
}

unsigned int RecorderItemCacheList::startRecording(TRANSPORT_COMMAND command)
{
    switch (command) {
        case TRANSPORT_REC: return transportProc(CMD_REC_STANDBY, QString());
        case TRANSPORT_AUTO_REC: {
            const unsigned int t = getTransport();
            if (t == RecPlay::TRANSPORT_REC) {
                const unsigned int result = transportProc(CMD_STOP, QString());
                if (result == 0) {
                    // Must follow transportProc(), which has just stored CMD_STOP. With
                    // CMD_RECORD_NEXT the stop event records the next file; with CMD_STOP it would
                    // forget the last name and end there.
                    m_LastCommand = CMD_RECORD_NEXT;
                }
                return result;
            }
            return t == RecPlay::TRANSPORT_STOP ? transportProc(CMD_RECORD, QString()) : 0u;
        }
        case TRANSPORT_REC_AND_START: return transportProc(CMD_RECORD, QString());
        default: return 0;
    }
}

bool RecorderItemCacheList::setRecFileStatus()
{
    (void)reload(QString());
    (void)sort();
    // Looked up after the reload and the sort, since both can move rows. If the file is not listed
    // yet, false leaves m_RecordedFile unset and the next event during the recording tries again.
    const int index = getFileIndex(m_LastPlayFileName);
    if (index < 0) {
        return false;
    }
    (void)(*this)[static_cast<unsigned int>(index)].setPlayState(RecorderItemCache::PLAY_RECORDING);
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updateSongList(*this);
    }
    emit recFileGenerated();
    return true;
}

void RecorderItemCacheList::changeTransportEvent()
{
    const unsigned int t = getTransport();
    // Runs before the lookup below, because a newly recorded file only gets a row through this
    // reload.
    if (t == RecPlay::TRANSPORT_REC && !m_RecordedFile) {
        m_RecordedFile = setRecFileStatus();
    }
    const int i = getFileIndex(m_LastPlayFileName);
    if (m_LastPlayFileName.isEmpty() || i < 0) {
        return;
    }
    RecorderItemCache& item = (*this)[static_cast<unsigned int>(i)];
    // A null name means the search found nothing more to play. Clearing m_PlayContinue then ends
    // the run and lets isRecorderStopping() report a real stop.
    const auto continueWith = [this](RECPLAY_COMMAND step, const QString& name) {
        if (name.isNull()) {
            m_PlayContinue = false;
        } else {
            (void)transportProc(step, name);
        }
    };
    switch (t) {
        case RecPlay::TRANSPORT_STOP: {
            (void)item.setPlayState(RecorderItemCache::PLAY_NONE);
            (void)setRecState(REC_IDLE);
            const unsigned int c = m_LastCommand;
            // A skip must reach another song even in the single modes, so only repeat-all is kept.
            // nextSearchPlayMode() cannot serve here: the transport is already stopped, and it
            // would answer MODE_ALL even under repeat-all.
            const unsigned int m = getPlayMode() == MODE_REPEAT_ALL ? MODE_REPEAT_ALL : MODE_ALL;
            // Copied because the steps below replace m_LastPlayFileName.
            const QString last = m_LastPlayFileName;
            // These three cases come before the m_PlayContinue test because their steps went
            // through the stop step, which cleared that flag.
            if (c == CMD_RECORD_NEXT) {
                (void)transportProc(CMD_RECORD, QString());
            } else if (c == CMD_STOP) {
                // After a plain stop the next search starts from the selected row, which
                // getNextMarkedSong() uses when the name is empty.
                m_LastPlayFileName.clear();
            } else if (c == CMD_STOP_AND_PLAY) {
                (void)playSelectedFile();
            } else if (m_PlayContinue) {
                // The song ran out by itself, so the real play mode applies: single ends here,
                // repeat-single gets the same song again.
                if (c == CMD_PLAY || c == CMD_RESUME) {
                    continueWith(CMD_PLAY, getNextMarkedSong(last, getPlayMode(), true));
                } else if (c == CMD_CHANGE_TO) {
                    (void)transportProc(CMD_PLAY, m_ChangeToFileName);
                } else if (c == CMD_NEXT || c == CMD_NEXT_CUE) {
                    continueWith(c == CMD_NEXT_CUE ? CMD_CUE : CMD_PLAY, getNextMarkedSong(last, m, true));
                } else if (c == CMD_PREV || c == CMD_PREV_CUE) {
                    continueWith(c == CMD_PREV_CUE ? CMD_CUE : CMD_PLAY, getNextMarkedSong(last, m, false));
                } else if (c == CMD_RESTART) {
                    (void)transportProc(CMD_PLAY, last);
                } else if (c == CMD_RESTART_CUE) {
                    (void)transportProc(CMD_CUE, last);
                }
            }
            break;
        }
        case RecPlay::TRANSPORT_PLAY:
            (void)item.setPlayState(RecorderItemCache::PLAY_PLAYING);
            // Set once playback is really reported and left alone by a pause, so a skip from pause
            // can still continue after its stop.
            m_PlayContinue = true;
            break;
        case RecPlay::TRANSPORT_REC:
            (void)item.setPlayState(RecorderItemCache::PLAY_RECORDING);
            (void)setRecState(REC_RECORDING);
            break;
        case RecPlay::TRANSPORT_PAUSE:
            (void)item.setPlayState(RecorderItemCache::PLAY_PAUSED);
            // Only a running recording becomes REC_PAUSED; pausing playback leaves the record
            // state idle.
            if (m_RecState == REC_RECORDING) {
                (void)setRecState(REC_PAUSED);
            }
            break;
        default: break;
    }
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updateCurrentSong(*this);
        (void)m_pStatusManager->updateTransport(*this);
    }
    emit changeTransport(t);
}

// ---------------------------------------------------------------- play mode and play list

unsigned int RecorderItemCacheList::getPlayMode() const
{
    // Read from the field on every call with no copy kept, so a mode changed elsewhere applies to
    // the next decision.
    JVariant value;
    (void)m_PlayModeAddress.getValue(value);
    return value.toUInt32(nullptr);
}

unsigned int RecorderItemCacheList::incPlayMode()
{
    // Steps through the modes and returns to 0 after MODE_REPEAT_ALL, which therefore has to stay
    // the highest value.
    const unsigned int next = getPlayMode() + 1;
    (void)m_PlayModeAddress.setValue(JVariant(next > MODE_REPEAT_ALL ? 0u : next));
    return 0;
}

unsigned int RecorderItemCacheList::nextSearchPlayMode() const
{
    const unsigned int t = getTransport();
    return (t == RecPlay::TRANSPORT_PLAY || t == RecPlay::TRANSPORT_PAUSE) && getPlayMode() == MODE_REPEAT_ALL
               ? MODE_REPEAT_ALL
               : MODE_ALL;
}

// Finds the next marked song before or after the given one; a null string means there is none. An
// empty name starts from the selection, and a name no longer in the list gives no result.
// Repeat-single returns the starting song itself, marked or not.
QString RecorderItemCacheList::getNextMarkedSong(const QString& name, unsigned int mode, bool forward) const
{
    if (mode == MODE_SINGLE) {
        return QString();
    }
    long start = -1;
    if (!name.isEmpty()) {
        start = getFileIndex(name);
    } else {
        unsigned int selected = NoneSelected;
        (void)getSelected(selected);
        start = selected == NoneSelected ? -1 : static_cast<long>(selected);
    }
    if (start < 0) {
        return QString();
    }
    const long count = static_cast<long>(size());
    if (mode == MODE_REPEAT_SINGLE) {
        return QString::fromStdString((*this)[static_cast<unsigned int>(start)].fileInfo().m_Name);
    }
    long i = forward ? start + 1 : start - 1;
    // MODE_ALL ends at the edge of the list, while repeat-all wraps. With four rows, only row 1
    // marked and a forward start at 2, it looks at 3, wraps to 0 and returns 1.
    for (;;) {
        if (i >= count || i < 0) {
            if (mode == MODE_ALL) {
                return QString();
            }
            i = forward ? 0 : count - 1;
        }
        const RecorderItemCache& item = (*this)[static_cast<unsigned int>(i)];
        if (item.isMarked()) {
            return QString::fromStdString(item.fileInfo().m_Name);
        }
        // The starting row is tested last, so a lone marked song repeats itself. If it is unmarked
        // too, the full round ends here instead of looping forever.
        if (i == start) {
            return QString();
        }
        i = forward ? i + 1 : i - 1;
    }
}

unsigned int RecorderItemCacheList::togglePlayListMark(unsigned int index)
{
    if (index >= size()) {
        return kFailed;
    }
    return setPlayListMark(index, !(*this)[index].isMarked());
}

unsigned int RecorderItemCacheList::setPlayListMark(unsigned int index, bool on)
{
    if (index >= size()) {
        return kFailed;
    }
    RecorderItemCache& item = (*this)[index];
    // Folders cannot be marked, which keeps them out of the search for the next song; the request
    // counts as done, not failed.
    if (item.isFileTypeDir()) {
        return 0;
    }
    (void)item.setMarked(on);
    if (m_pStatusManager != nullptr) {
        (void)m_pStatusManager->updateSongCheckMark(*this, index);
    }
    return 0;
}

unsigned int RecorderItemCacheList::setPlayListMark(bool bMark, const QString& fileName, int index)
{
    const int found = searchFileIndex(fileName, static_cast<unsigned int>(index));
    // The unsigned first argument selects the overload that works on a row.
    return found < 0 ? kFailed : setPlayListMark(static_cast<unsigned int>(found), bMark);
}

unsigned int RecorderItemCacheList::postSetPlayListMark(bool on, const std::string& name, unsigned int number)
{
    emit reqSetPlayListMark(on, QString::fromStdString(name), static_cast<int>(number));
    return 0;
}

unsigned int RecorderItemCacheList::postSetPlayListMark(bool mark, const char* fileName, unsigned int number)
{
    return postSetPlayListMark(mark, std::string(fileName != nullptr ? fileName : ""), number);
}

// ---------------------------------------------------------------- files and folders

unsigned int RecorderItemCacheList::changeFileName(const char* oldName, const char* newName)
{
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    // The host request stands last in the condition, so it is made only when the names are given,
    // nothing is pending and the transport is stopped. A missing data object also refuses, since
    // getTransport() then gives 4.
    if (oldName == nullptr || newName == nullptr || isBusy() || getTransport() != RecPlay::TRANSPORT_STOP ||
        h == nullptr || h->requestRenameFile(oldName, newName) != 0) {
        return kFailed;
    }
    // The row and the new name are kept together with the pending mark, because the request has
    // only been accepted at this point. The row is -1 if the old name is not in the list.
    m_RenameIndex = getFileIndex(QString::fromUtf8(oldName));
    m_RenameNewName = QString::fromUtf8(newName);
    setPending(PENDING_RENAME);
    return 0;
}

unsigned int RecorderItemCacheList::deleteFile(const char* name)
{
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    if (name == nullptr || isBusy() || getTransport() != RecPlay::TRANSPORT_STOP || h == nullptr ||
        h->requestDeleteFile(name) != 0) {
        return kFailed;
    }
    m_DeleteIndex = getFileIndex(QString::fromUtf8(name));
    setPending(PENDING_DELETE);
    return 0;
}

unsigned int RecorderItemCacheList::makeDir(const char* name)
{
    const std::shared_ptr<RecPlay::IRecPlayHost> h = host();
    // The folder is created with the current local time, under the same conditions as renaming and
    // deleting.
    if (name == nullptr || isBusy() || getTransport() != RecPlay::TRANSPORT_STOP || h == nullptr ||
        h->requestMakeDirectory(name, localDateTime()) != 0) {
        return kFailed;
    }
    m_MadeDir = true;
    m_MadeDirName = QString::fromUtf8(name);
    setPending(PENDING_MAKE_DIR);
    return 0;
}

// ---------------------------------------------------------------- storage

QString RecorderItemCacheList::getVolumeName() const
{
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    char buffer[32] = {0};
    if (d == nullptr || d->getVolumeName(buffer, sizeof(buffer)) != 0) {
        return QString();
    }
    // Ends the text even if the call filled all 32 bytes, so at most 31 bytes of the name are
    // used.
    buffer[sizeof(buffer) - 1] = '\0';
    return QString::fromUtf8(buffer);
}

unsigned int RecorderItemCacheList::getStorageSize(unsigned int& used) const
{
    // The capacity is the return value and the used amount goes out through the reference; both
    // are 0 without a data object.
    used = 0;
    const std::shared_ptr<RecPlay::IRecPlayData> d = data();
    unsigned int capacity = 0;
    if (d != nullptr) {
        (void)d->getUsbStorageInfo(used, capacity);
    }
    return capacity;
}

}  // namespace TAVRIN
