/*
 * Decodes a JPEG in two stages: DecodeRaw drives libjpeg with plain C data and returns a malloc'd
 * RGB block, then Decode copies that block into a C++ vector as RGBA. libjpeg expects its fatal
 * error callback not to return, so OnError jumps back to the setjmp in DecodeRaw. The reason for a
 * failure travels through the message buffer to the caller's error string.
 */
#include "engine/graphics/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace engine {

namespace {

// mgr has to stay the first member: libjpeg hands back a pointer to it, and OnError casts that to
// the whole trap.
struct ErrorTrap {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr cinfo) {
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (a corrupt but readable file) are not errors.
void OnMessage(j_common_ptr) {}

// Only C objects live in this frame, so the jump back from an error skips no destructor.
// On success *rgb is a malloc'd block of width x height RGB triples, rows top first.
bool DecodeRaw(const unsigned char* data, unsigned long size, unsigned maxSide, unsigned* width,
               unsigned* height, unsigned char** rgb, char* message) {
    jpeg_decompress_struct cinfo;
    ErrorTrap trap;
    // Changed after setjmp and read after the jump, so without volatile its value would be
    // indeterminate there. It starts as null so that an error before the allocation frees nothing.
    unsigned char* volatile block = nullptr;
    cinfo.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = &OnError;
    trap.mgr.output_message = &OnMessage;
    trap.message[0] = '\0';
    if (setjmp(trap.jump) != 0) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", trap.message);
        std::free(block);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // Only the header has been read here, so an oversized image is turned away before memory for
    // its pixels is requested.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > maxSide ||
        cinfo.image_height > maxSide) {
        std::snprintf(message, JMSG_LENGTH_MAX, "the image claims %ux%u pixels", cinfo.image_width,
                      cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(message, JMSG_LENGTH_MAX, "CMYK images are not supported");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Must be set between reading the header and starting the decompression. Grey files are
    // expanded too, which is why the stride can count on three bytes per pixel.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
    block = static_cast<unsigned char*>(std::malloc(stride * cinfo.output_height));
    if (block == nullptr) {
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg advances output_scanline as it delivers rows, so it serves as both loop condition
    // and row index.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = block + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    *width = cinfo.output_width;
    *height = cinfo.output_height;
    *rgb = block;
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool JpegCodec::Looks(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool JpegCodec::Decode(std::span<const std::uint8_t> bytes, unsigned maxSide, Image& out,
                       std::string* error) {
    if (!Looks(bytes)) {
        if (error) *error = "not a JPEG file";
        return false;
    }
    unsigned width = 0, height = 0;
    unsigned char* rgb = nullptr;
    char message[JMSG_LENGTH_MAX];
    if (!DecodeRaw(bytes.data(), static_cast<unsigned long>(bytes.size()), maxSide, &width, &height, &rgb,
                   message)) {
        if (error) *error = message;
        return false;
    }
    // The resize can throw, and rgb is a bare malloc'd block, so the catch has to free it before
    // returning.
    try {
        out.width = static_cast<int>(width);
        out.height = static_cast<int>(height);
        out.pixels.resize(static_cast<std::size_t>(width) * height);
        for (unsigned y = 0; y < height; ++y) {
            // Flips the rows: with height 4, output row 0 is read from source row 3.
            const unsigned char* src = rgb + static_cast<std::size_t>(height - 1 - y) * width * 3;
            Color32* dst = out.pixels.data() + static_cast<std::size_t>(y) * width;
            for (unsigned x = 0; x < width; ++x) dst[x] = {src[x * 3], src[x * 3 + 1], src[x * 3 + 2], 255};
        }
    } catch (...) {
        std::free(rgb);
        if (error) *error = "out of memory";
        return false;
    }
    std::free(rgb);
    return true;
}

}  // namespace engine
