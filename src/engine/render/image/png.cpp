/*
 * Reads PNG files row by row through libpng's callbacks and writes them through its simplified
 * interface. A read takes the header first, then allocates the bitmap, then decodes into it.
 * Errors in these steps come back by a jump to Attempt, which turns them into an ImageError.
 */
#include <png.h>

#include <cstring>
#include <string>

#include "engine/render/image/image_formats.h"

namespace {

/// Reads with libpng's full interface, as the simple one would apply the file's gamma to the colours.
/// libpng leaves a failed call by `longjmp`, so the steps that may fail hold nothing that needs destroying.
class PngReader {
public:
    explicit PngReader(ByteView file) : rest(file) {
        // The reader passes itself along, so that the static callbacks can find it. Warnings are
        // ignored.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, [](png_structp, png_const_charp) {});
        info = png_create_info_struct(png);
        png_set_read_fn(png, this, OnRead);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    Bitmap Read() {
        Attempt([this] { png_read_info(png, info); });
        Bitmap bitmap = ImageFormats::Allocate(png_get_image_width(png, info), png_get_image_height(png, info));
        Attempt([&] { ReadRows(bitmap); });
        return bitmap;
    }

private:
    template <class Step>
    void Attempt(Step step) {
        // Each step sets its own return point, as a jump is valid only while the function that
        // called setjmp is still running. The bitmap lives in Read, outside the step, so the
        // exception destroys it properly.
        if (setjmp(png_jmpbuf(png))) throw ImageError("Broken PNG picture: " + error);
        step();
    }

    void ReadRows(Bitmap& bitmap) {
        // Together these turn palettes, greys, 16-bit channels and pictures without alpha into
        // 8-bit RGBA, so that a row fills exactly one row of Color32.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
        // An interlaced file takes several passes, each adding pixels to rows that must still hold
        // those of earlier passes.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        for (int pass = 0; pass < passes; ++pass) {
            // PNG stores the top row first, which is the last one in a bitmap.
            for (int y = bitmap.Height() - 1; y >= 0; --y) {
                png_read_row(png, reinterpret_cast<png_bytep>(&bitmap.At(0, y)), nullptr);
            }
        }
    }

    static void OnRead(png_structp png, png_bytep into, size_t count) {
        ByteView& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest;
        // png_error does not return, so the copy below never reads past the end.
        if (count > rest.size()) png_error(png, "the file ends early");
        std::memcpy(into, rest.data(), count);
        rest = rest.subspan(count);
    }

    static void OnError(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->error = message;
        png_longjmp(png, 1);
    }

    ByteView rest;
    std::string error;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

Bitmap ImageFormats::DecodePng(ByteView file) {
    return PngReader(file).Read();
}

Bytes EncodePng(const Bitmap& bitmap) {
    if (bitmap.Empty()) throw ImageError("An empty picture cannot be written as PNG");
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Width()),
                    .height = static_cast<png_uint_32>(bitmap.Height()),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the file's size; writing replaces it with the true length, to which the
    // result is cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(length);
    // A negative stride tells libpng that the first row in memory is the bottom one.
    const int bottomUpStride = -bitmap.Width() * static_cast<int>(sizeof(Color32));
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, bitmap.Pixels().data(), bottomUpStride, nullptr)) {
        throw ImageError(std::string("Cannot write a PNG picture: ") + image.message);
    }
    return Bytes(file.data(), file.data() + length);
}
