/* Checks of firmware images for the module, formats 2 and 3. */
#ifndef BCA_BCA_IMAGE_H
#define BCA_BCA_IMAGE_H

#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The maker name a format-3 image may carry in bytes 28..33 (else zeros);
   an image builder writes the same. */
#define BCA_IMAGE_MAKER "ZQCONS"

/* 0 when the image passes, -32757 otherwise. Nothing is read beyond the
   bytes available; a partial check (the first part of a divided update)
   checks what the part holds. */
bca_result_t bca_prmchkImageV2(uint32_t imageSize, const uint8_t* image, uint8_t partial, uint32_t available);
bca_result_t bca_prmchkImageV3(uint32_t imageSize, const uint8_t* image, uint8_t partial, uint32_t available);
uint32_t bca_imageCrc32(uint32_t crc, const uint8_t* data, uint32_t length);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_IMAGE_H */
