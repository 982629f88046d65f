/*
 * Encodes a one-colour JPEG in memory with libjpeg, building a single RGB row and handing it over
 * again for every scanline.
 */
#include "support/JpegFixture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace testsupport {

std::vector<std::uint8_t> SolidJpeg(int width, int height, engine::Color32 color) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With out null and size zero, libjpeg allocates the buffer with malloc and leaves it to the
    // caller to free.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = color.r;
        row[x * 3 + 1] = color.g;
        row[x * 3 + 2] = color.b;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The pointer and size are final only once jpeg_finish_compress has flushed the last bytes.
    // jpeg_destroy_compress does not release this buffer, hence the copy here and the free below.
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

}  // namespace testsupport
