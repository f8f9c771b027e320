// uITRON-style OS wrapper on POSIX threads: tasks with task flags,
// semaphores, event flags, mailboxes, millisecond timers and clock services.
// Every operation returns a signed 32-bit result code; bit 31 set = failure.
#ifndef OSWRAP_OSWRAP_H
#define OSWRAP_OSWRAP_H

#include <stddef.h>
#include <stdint.h>

/* ---- Result codes ------------------------------------------------------ */

#define OSWRAP_E_OK          0                      /* success */
#define OSWRAP_NO_TASK_ID    9                      /* GetTskId: no id could be given (id 0) */
#define OSWRAP_TIMER_EXPIRED 12                     /* a millisecond timer has expired */
#define OSWRAP_E_FAIL        ((int)0x80000000u)     /* general failure (mailbox wake-up) */
#define OSWRAP_E_NOSPT       ((int)0x80000002u)     /* not supported on this platform */
#define OSWRAP_E_ID          ((int)0x80000005u)     /* id out of range, or null pointer */
#define OSWRAP_E_MBXID       ((int)0x80000006u)     /* mailbox id out of range (send/receive) */
#define OSWRAP_E_NOEXS       ((int)0x80000007u)     /* task or mailbox not created */
#define OSWRAP_E_OBJ         ((int)0x80000008u)     /* wrong object / wrapper state */
#define OSWRAP_E_CTX         ((int)0x80000009u)     /* calling thread has no task id */
#define OSWRAP_E_TMOUT       ((int)0x8000000Cu)     /* time-out / condition not met when polling */
#define OSWRAP_E_NONAME      ((int)0x8000000Eu)     /* no object with that name */
#define OSWRAP_E_NOID        ((int)0x80000010u)     /* no free id for automatic creation */
#define OSWRAP_E_TERMINATE   ((int)0x80000011u)     /* task-flag wait ended by a termination request */
#define OSWRAP_E_SYS         ((int)0x80000013u)     /* a system call failed */

/* ---- Ids, limits, modes ------------------------------------------------ */

#define OSWRAP_MAX_TASK      50   /* task ids 1..50 */
#define OSWRAP_MAX_FIXED_TSK 9    /* CreTsk: 1..9, AcreTsk: 10..50 */
#define OSWRAP_MAX_OBJ       100  /* semaphore, event-flag, mailbox ids 1..100 */
#define OSWRAP_MAX_FIXED_OBJ 19   /* Cre*: 1..19, Acre*: 20..100 */
#define OSWRAP_FOREIGN_BASE  0x8000 /* ids of threads the wrapper did not create */
#define OSWRAP_FOREIGN_SLOTS 100
#define OSWRAP_NAME_LEN      17   /* characters kept of an object name */

#define OSWRAP_TMO_POL       0    /* poll once */
#define OSWRAP_TMO_FEVR      (-1) /* wait without limit */

#define OSWRAP_TFL_TERMINATE 0x10000u /* task-flag bit: termination requested */

#define OSWRAP_TTS_RUN       1    /* task state: running */
#define OSWRAP_TTS_DMT       16   /* task state: dormant (created, no thread) */

#define OSWRAP_TA_CLR        4u   /* event-flag attribute: clear whole pattern on release */
#define OSWRAP_TWF_ANDW      0u   /* event-flag wait mode: all wait bits */
#define OSWRAP_TWF_ORW       1u   /* event-flag wait mode: any wait bit */

/* RefTsk: an all-ones name pointer means "no name wanted". */
#define OSWRAP_REF_NONAME    ((char*)~(uintptr_t)0)

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Records ------------------------------------------------------------ */

typedef void (*OSWRAP_TASK_ENTRY)(void* argument);

/* Task creation record (copied at creation; priority and stack not applied). */
typedef struct _T_OSF_CTSK {
    void* exinf;              /* extended information, stored only */
    unsigned int tskatr;      /* attribute, not used */
    OSWRAP_TASK_ENTRY task;   /* entry */
    short itskpri;            /* initial priority, stored only */
    short itskpri2;           /* second priority word, stored only */
    size_t stksz;             /* stack size, not applied */
    void* stk;                /* stack address, not applied */
    const char* name;         /* first 17 characters are kept */
} T_OSF_CTSK;

/* Task reference record (oswrap_RefTsk). The caller sets name to a buffer of
   at least OSWRAP_NAME_LEN + 1 bytes, or to OSWRAP_REF_NONAME / null. */
typedef struct _T_OSF_RTSK {
    void* exinf;
    unsigned short tskstat;   /* OSWRAP_TTS_RUN or OSWRAP_TTS_DMT */
    unsigned int tflptn;      /* current task-flag pattern */
    OSWRAP_TASK_ENTRY task;
    short itskpri;
    short itskpri2;
    size_t stksz;
    char* name;
} T_OSF_RTSK;

/* Semaphore creation record. A semaphore is a binary lock whatever the count. */
typedef struct _T_OSF_CSEM {
    void* exinf;
    unsigned int sematr;
    unsigned int isemcnt;     /* kept, not applied */
    unsigned int maxsem;      /* not used */
    const char* name;
} T_OSF_CSEM;

/* Event-flag creation record. */
typedef struct _T_OSF_CFLG {
    void* exinf;
    unsigned int flgatr;      /* OSWRAP_TA_CLR or 0 */
    uintptr_t iflgptn;        /* initial pattern: its low 32 bits */
    const char* name;
} T_OSF_CFLG;

/* Mailbox creation record. */
typedef struct _T_OSF_CMBX {
    void* exinf;
    unsigned int mbxatr;
    const char* name;
} T_OSF_CMBX;

/* Head of a caller-owned message; the mailbox uses the link while queued. */
typedef struct _T_OSF_MSG {
    struct _T_OSF_MSG* next;
} T_OSF_MSG;

/* Millisecond timer record, owned by the caller. All zero = stopped. */
typedef struct _T_OSF_SVC_MSTIMER {
    unsigned char state;      /* 0 stopped, 1 free-running, 2 one-shot running, 3 one-shot expired */
    unsigned int start;       /* 1 ms count at start (or last re-base) */
    unsigned int period;      /* one-shot period in ms */
} _T_OSF_SVC_MSTIMER;
typedef _T_OSF_SVC_MSTIMER T_OSF_SVC_MSTIMER;

#define OSWRAP_TIMER_STOPPED  0
#define OSWRAP_TIMER_FREERUN  1
#define OSWRAP_TIMER_ONESHOT  2
#define OSWRAP_TIMER_EXPIRED_STATE 3

/* ---- Common --------------------------------------------------------------- */

/* Until oswrap_init (and after oswrap_exit) every object operation answers
   OSWRAP_E_OBJ (IsMsgBoxEmpty, which takes no lock, excepted); clock, timer
   and GetTskId work at any time. */
int oswrap_init(void);
int oswrap_exit(void);
int oswrap_os_start(void);

/* ---- Tasks ---------------------------------------------------------------- */

int oswrap_CreTsk(unsigned short id, const T_OSF_CTSK* record);
int oswrap_AcreTsk(unsigned short* id, const T_OSF_CTSK* record);
int oswrap_StaTsk(unsigned short id, void* argument);
int oswrap_TerTsk(unsigned short id);
int oswrap_DelTsk(unsigned short id);
int oswrap_ExtTsk(void);
int oswrap_GetTskId(unsigned short* id);
int oswrap_CheckReqTerminate(void);
int oswrap_RefTsk(T_OSF_RTSK* info, unsigned short id);
int oswrap_SusTsk(unsigned short id);
int oswrap_RsmTsk(unsigned short id);
int oswrap_RsmTskFromISR(unsigned short id);
int oswrap_VinqTsk(unsigned short* id, const char* name);

/* ---- Task flags ----------------------------------------------------------- */

int oswrap_VsetTfl(unsigned short id, unsigned int bits);
int oswrap_VclrTfl(unsigned short id, unsigned int mask);
/* timeoutMs: 0 polls, -1 (OSWRAP_TMO_FEVR) waits without limit. */
int oswrap_VtwaiTfl(unsigned int* bits, unsigned int waitBits, int timeoutMs);

/* ---- Semaphores ----------------------------------------------------------- */

int oswrap_CreSem(unsigned short id, const T_OSF_CSEM* record);
int oswrap_AcreSem(unsigned short* id, const T_OSF_CSEM* record);
/* DelSem by the holder gives the semaphore back; while another thread holds
   it the semaphore stays and OSWRAP_E_OBJ is returned. */
int oswrap_DelSem(unsigned short id);
int oswrap_WaiSem(unsigned short id);
int oswrap_SigSem(unsigned short id);
int oswrap_TwaiSem(unsigned short id, int timeoutMs);
int oswrap_SigSemFromISR(unsigned short id);
int oswrap_VinqSem(unsigned short* id, const char* name);

/* ---- Event flags ---------------------------------------------------------- */

int oswrap_CreFlg(unsigned short id, const T_OSF_CFLG* record);
int oswrap_AcreFlg(unsigned short* id, const T_OSF_CFLG* record);
int oswrap_DelFlg(unsigned short id);
int oswrap_SetFlg(unsigned short id, unsigned int bits);
int oswrap_ClrFlg(unsigned short id, unsigned int mask);
int oswrap_PolFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode);
int oswrap_WaiFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode);
int oswrap_TwaiFlg(unsigned int* pattern, unsigned short id, unsigned int waitBits, unsigned int mode,
                   int timeoutMs);
int oswrap_SetFlgFromISR(unsigned short id, unsigned int bits);
int oswrap_ClrFlgFromISR(unsigned short id, unsigned int mask);
int oswrap_VinqFlg(unsigned short* id, const char* name);

/* ---- Mailboxes ------------------------------------------------------------ */

int oswrap_CreMbx(unsigned short id, const T_OSF_CMBX* record);
int oswrap_AcreMbx(unsigned short* id, const T_OSF_CMBX* record);
int oswrap_DelMbx(unsigned short id);
int oswrap_SndMsg(unsigned short id, T_OSF_MSG* message);
int oswrap_SndMsgFromISR(unsigned short id, T_OSF_MSG* message);
int oswrap_RcvMsg(T_OSF_MSG** message, unsigned short id);
int oswrap_TrcvMsg(T_OSF_MSG** message, unsigned short id, int timeoutMs);
int oswrap_VinqMbx(unsigned short* id, const char* name);
int oswrap_IsMsgBoxEmpty(unsigned short id);

/* ---- Millisecond timers ---------------------------------------------------- */

int oswrap_svcInitTimerMs(_T_OSF_SVC_MSTIMER* timer);
int oswrap_svcStartOneshotTimerMs(_T_OSF_SVC_MSTIMER* timer, unsigned int ms);
int oswrap_svcCheckOneshotTimerMs(_T_OSF_SVC_MSTIMER* timer);
int oswrap_svcStartFreerunTimerMs(_T_OSF_SVC_MSTIMER* timer);
int oswrap_svcWatchFreerunTimerMs(_T_OSF_SVC_MSTIMER* timer, unsigned int* elapsed, unsigned int limitMs);
int oswrap_svcStopTimerMs(_T_OSF_SVC_MSTIMER* timer);
int oswrap_svcIsActiveTimerMs(_T_OSF_SVC_MSTIMER* timer);

/* ---- Clock and scheduling --------------------------------------------------- */

/* Free-running 1 ms count from a monotonic clock; wraps at 2^32.
   An installed time callback replaces the clock (timed waits keep the real one). */
int oswrap_Get1msCount(unsigned int* count);
typedef unsigned int (*OSWRAP_TIME_CALLBACK)(void* context);
/* Installs the callback whose answer is the 1 ms count; null restores the clock.
   Meant for tests that step time, the 32-bit wrap included. Returns once no
   other thread is inside the callback it replaces, so the old callback's
   context may go then. Not to be called from inside the callback. */
int oswrap_SetTimeCallback(OSWRAP_TIME_CALLBACK callback, void* context);
/* Wall-clock time of day. */
int oswrap_Get1usCount(unsigned int* seconds, unsigned int* microseconds);
int oswrap_WaiTsk(unsigned int ms);
int oswrap_yield(void);
int oswrap_RotRdq(void);
unsigned int oswrap_CnvSysClk(unsigned int ticks);
unsigned int oswrap_CnvSysClkToMsec(unsigned int ticks);
int oswrap_RefSys(void);
int oswrap_VsysClk(void);

#ifdef __cplusplus
}
#endif

#endif /* OSWRAP_OSWRAP_H */
