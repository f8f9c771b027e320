/* The card-slot UART as this machine offers it: a descriptor that a test or
   a setting hands in (one end of a socket pair or a pseudo-terminal). With
   none attached the slot UART stays absent. */
#ifndef PLATFORM_SLOTUARTLINK_H
#define PLATFORM_SLOTUARTLINK_H

#ifdef __cplusplus
extern "C" {
#endif

/* The descriptor is borrowed: the caller keeps it open while attached and
   closes it after detaching. A negative descriptor detaches. 0. */
int platform_slotUartAttach(int fd);
int platform_slotUartDetach(void);
/* The attached descriptor, -1 when none. */
int platform_slotUartDescriptor(void);

/* Reads what is waiting, up to size bytes, without blocking; 0 (with
   *received 0 when nothing waits), -1 on a failed read or a closed peer. */
int platform_slotUartRead(int fd, unsigned char* buffer, unsigned int size, unsigned int* received);
/* Writes all bytes (waiting while the peer is slow); 0, -1 on failure with
   *sent the bytes that went out. */
int platform_slotUartWrite(int fd, const unsigned char* data, unsigned int size, unsigned int* sent);

#ifdef __cplusplus
}
#endif

#endif /* PLATFORM_SLOTUARTLINK_H */
