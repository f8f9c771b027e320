// Stand-in for the recorder views' item list until they are built: the
// process-wide list of the recorder's current folder, its signals, and the
// rename and new-folder requests to the recorder host. No list exists until
// one is installed (the editor runs no recorder host).
#ifndef TAVRINGUI_ENTRY_RECORDERITEMCACHELIST_H
#define TAVRINGUI_ENTRY_RECORDERITEMCACHELIST_H

#include <QObject>
#include <QString>

namespace TAVRIN {

class RecorderItemCacheList : public QObject {
    Q_OBJECT
public:
    // The transport commands of the recorder page, the recorder key and
    // the console's "Transport" event.
    enum TRANSPORT_COMMAND : unsigned int {
        TRANSPORT_PLAY_OR_PAUSE = 1,
        TRANSPORT_STOP = 2,
        TRANSPORT_PREV = 3,
        TRANSPORT_NEXT = 4,
        TRANSPORT_REC = 5,
        TRANSPORT_PLAY_OR_START = 6,
        TRANSPORT_PLAY = 7,
        TRANSPORT_PAUSE = 8,
        TRANSPORT_RESTART = 9,
        TRANSPORT_AUTO_REC = 10,
        TRANSPORT_REC_AND_START = 11,
        TRANSPORT_SMART_PLAY = 12
    };

    ~RecorderItemCacheList() override;

    // The list of the running recorder; null without one.
    static RecorderItemCacheList* getInstancePtr();
    static void setInstancePtr(RecorderItemCacheList* list);

    // Requests to the host: 0 when sent; 0x80000000 while another request
    // is pending, while the transport runs, without a host or when the host
    // refuses.
    virtual unsigned int changeFileName(const char* oldName, const char* newName) = 0;
    virtual unsigned int makeDir(const char* name) = 0;
    // Deletes a file of the recorder's storage: 0 when the request was
    // sent, non-zero when refused (busy) or failed.
    virtual unsigned int deleteFile(const char* fileName) = 0;
    // Starts recording (record or record-pause) when the transport allows
    // it: 0 on success, non-zero otherwise.
    virtual unsigned int startRecording(TRANSPORT_COMMAND command) = 0;
    // Position of the entry of the current folder with that name, or -1.
    virtual int getFileIndex(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const = 0;

signals:
    void blinkRecPrepare(bool isStartblink);
    void notifyRecPlay(int type);
};

}  // namespace TAVRIN

#endif
