// An empty BMP image (info header, colour table or masks, pixel rows) of
// any depth, built in one memory block.
#ifndef MINILCD_BITMAPDATA_H
#define MINILCD_BITMAPDATA_H

namespace MINILCD {

// Single owner of the block, hence no copying: two objects would free the same memory. create must
// succeed before setPalette works or the getters give anything but zero or null.
class BitmapData {
public:
    BitmapData() = default;
    virtual ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    unsigned int create(int width, int height, unsigned short bpp);
    unsigned int setPalette(int index, unsigned char red, unsigned char green, unsigned char blue);
    unsigned int getFileData(const unsigned char** data, unsigned int* size) const;
    int getWidth() const;
    int getHeight() const;
    bool isInitialized() const { return m_created; }
    // Null until create succeeds. Rows start at multiples of four bytes, so step by the padded row
    // size, not by the width.
    unsigned char* getPixels() const { return m_pixels; }

    static unsigned int set4Byte(unsigned char* target, unsigned int value);
    static unsigned int set2Byte(unsigned char* target, unsigned short value);
    static unsigned int get4Byte(const unsigned char* source);
    static unsigned short get2Byte(const unsigned char* source);

private:
    bool m_created = false;
    unsigned char* m_block = nullptr;
    unsigned char* m_header = nullptr;
    // Null for 24 and 32 bits, which have neither palette nor masks.
    unsigned char* m_colours = nullptr;
    unsigned char* m_pixels = nullptr;
    unsigned int m_headerSize = 0;
    unsigned int m_colourSize = 0;
    unsigned int m_pixelSize = 0;
};

}  // namespace MINILCD

#endif
