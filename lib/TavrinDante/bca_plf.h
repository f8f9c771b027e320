/* Entry points that the Dante module host library calls for its hardware,
   its named locks and its waits (C linkage). */
#ifndef TAVRINDANTE_BCA_PLF_H
#define TAVRINDANTE_BCA_PLF_H

#ifdef __cplusplus
extern "C" {
#endif

/* Level 1 asserts the module reset, any other level releases it; 0. */
int port_Reset_DNT(int level);

/* The card-slot UART is the descriptor attached in the platform layer
   (platform/SlotUartLink.h). With none attached, as on a desktop, open
   answers -1 and the others move nothing and answer 0 (the received and sent
   counts are left alone). */
int slotUart_open(int port);
int slotUart_close(void);
int slotUart_read(int fd, unsigned char* buffer, unsigned int size, unsigned int* received);
int slotUart_write(int fd, const unsigned char* data, unsigned int size, unsigned int* sent);

/* Named recursive locks 0..6 of the module library. 0; 0x80000000 for an id
   from 7 up or a failed take/release. After bca_termSem both answer 0 and
   lock nothing. */
unsigned int bca_waiSem(unsigned short id);
unsigned int bca_sigSem(unsigned short id);
unsigned int osfWaiSem(unsigned short id);
unsigned int osfSigSem(unsigned short id);
/* Destroys the locks for the rest of the process; only once every task that
   takes them has stopped. 0. */
unsigned int bca_termSem(void);

/* Suspends the calling task; 0, or 0x80000000 when the wait fails. */
unsigned int svcWaiTsk(unsigned int ms);

#ifdef __cplusplus
}

namespace BCA {
constexpr unsigned short kBcaLockNum = 7;
/* The name of lock id, null above 6. */
const char* bcaLockName(unsigned short id);
}  // namespace BCA
#endif

#endif /* TAVRINDANTE_BCA_PLF_H */
