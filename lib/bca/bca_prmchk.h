/* Argument checks of the module API requests. */
#ifndef BCA_BCA_PRMCHK_H
#define BCA_BCA_PRMCHK_H

#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_E_LOCAL_ONLY ((bca_result_t)-32755)
#define BCA_E_REMOTE_ONLY ((bca_result_t)-32754)

enum { BCA_MACHINE_L = 1, BCA_MACHINE_R = 2, BCA_MACHINE_LR = 3 };

bca_result_t bca_prmchkMachine(uint16_t machine, int allowed);
/* Text checks over fixed-size fields (read up to the field size). */
int bca_prmchkDeviceLabel(const uint8_t* label, unsigned int size);
int bca_prmchkChannelLabel(const uint8_t* label, unsigned int size);
int bca_prmchkMdnsName(const uint8_t* name, unsigned int size);
int bca_prmchkSampleRate(uint8_t code);
/* A firmware image of the given kind: size limit, bytes available, the
   magic "AUDI" and the check of its format (2 or 3). */
bca_result_t bca_prmchkImage(uint8_t kind, uint32_t size, const uint8_t* image, uint8_t partial, uint32_t available);
/* 0 or the first failure. */
bca_result_t bca_prmchkAPIArgs(const bca_api_param_t* request, uint16_t unused);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_PRMCHK_H */
