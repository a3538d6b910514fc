#include <csetjmp>
#include <cstdio>
#include <string>

// These need <cstdio> first, and stand in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/render/image/image_formats.h"

namespace {

/// Each scan of a progressive file costs a pass over the whole picture. Real files have about ten.
constexpr int MAX_SCANS = 100;

/// libjpeg leaves a failed call by `longjmp`, so the steps that may fail hold nothing that needs destroying.
class JpegReader {
public:
    JpegReader() {
        jpeg.err = jpeg_std_error(&errors);
        jpeg.client_data = this;
        errors.error_exit = Fail;
        errors.emit_message = OnWarning;
        progress.progress_monitor = OnProgress;
    }
    ~JpegReader() { jpeg_destroy_decompress(&jpeg); }

    Bitmap Read(ByteView file) {
        Attempt([&] { ReadHeader(file); });
        Bitmap bitmap = ImageFormats::Allocate(jpeg.image_width, jpeg.image_height);
        Attempt([&] { ReadRows(bitmap); });
        return bitmap;
    }

private:
    template <class Step>
    void Attempt(Step step) {
        if (setjmp(escape)) throw ImageError("Broken JPEG picture: " + error);
        step();
    }

    void ReadHeader(ByteView file) {
        jpeg_create_decompress(&jpeg);
        jpeg.progress = &progress;
        jpeg_mem_src(&jpeg, file.data(), file.size());
        jpeg_read_header(&jpeg, TRUE);
    }

    void ReadRows(Bitmap& bitmap) {
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        for (int y = bitmap.Height() - 1; y >= 0; --y) {
            auto* row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, y));
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    }

    static JpegReader& Of(j_common_ptr common) { return *static_cast<JpegReader*>(common->client_data); }

    [[noreturn]] void Leave(const char* reason) {
        error = reason;
        std::longjmp(escape, 1);
    }

    static void Fail(j_common_ptr common) {
        char message[JMSG_LENGTH_MAX];
        common->err->format_message(common, message);
        Of(common).Leave(message);
    }

    /// To libjpeg a file that is cut short is worth only a warning.
    static void OnWarning(j_common_ptr common, int) {
        if (common->err->msg_code == JWRN_JPEG_EOF) Fail(common);
    }

    static void OnProgress(j_common_ptr common) {
        if (Of(common).jpeg.input_scan_number > MAX_SCANS) Of(common).Leave("too many scans");
    }

    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    std::string error;
};

}  // namespace

Bitmap ImageFormats::DecodeJpeg(ByteView file) {
    return JpegReader().Read(file);
}
