#include "engine/render/codecs/jpeg.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace quelmora {

namespace {

/// A hostile progressive file can repeat scans for minutes; real ones have about ten.
constexpr int MOST_SCANS = 100;

/// Turns the library's failures, which must not return to it, into exceptions.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() {
        jpeg_std_error(this);
        error_exit = Fail;
        emit_message = [](j_common_ptr codec, int /*level*/) {
            if (codec->err->msg_code == JWRN_JPEG_EOF) Fail(codec);
        };
    }

    /// A failure jumps out of `calls`, so they must own nothing that has a destructor.
    template <class Calls>
    void Run(Calls calls) {
        if (setjmp(landing) != 0) throw ImageError(message.data());
        calls();
    }

private:
    [[noreturn]] static void Fail(j_common_ptr codec) {
        auto& trap = static_cast<ErrorTrap&>(*codec->err);
        trap.format_message(codec, trap.message.data());
        std::longjmp(trap.landing, 1);
    }

    std::jmp_buf landing{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

template <class State>
struct Codec : State {
    Codec() : State{} { this->err = &trap; }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<State*>(this))); }

    ErrorTrap trap;
};

struct Decoder : Codec<jpeg_decompress_struct> {
    explicit Decoder(ByteView file) {
        trap.Run([&] {
            jpeg_create_decompress(this);
            jpeg_mem_src(this, file.data(), file.size());
            jpeg_read_header(this, TRUE);
        });
    }
};

void LimitScans(j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > MOST_SCANS) ERREXIT(codec, JERR_BAD_SCAN_SCRIPT);
}

JSAMPROW RowFromTop(const Pixels& pixels, JDIMENSION row) {
    const Color32* first = &pixels.data[static_cast<std::size_t>(pixels.height - 1 - row) * pixels.width];
    return reinterpret_cast<JSAMPROW>(const_cast<Color32*>(first));
}

}  // namespace

glm::ivec2 ReadJpegSize(ByteView file) {
    const Decoder decoder(file);
    return {decoder.image_width, decoder.image_height};
}

Pixels DecodeJpeg(ByteView file) {
    Decoder decoder(file);
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    decoder.progress = &progress;
    decoder.out_color_space = JCS_EXT_RGBA;

    Pixels pixels(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
    decoder.trap.Run([&] {
        jpeg_start_decompress(&decoder);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = RowFromTop(pixels, decoder.output_scanline);
            jpeg_read_scanlines(&decoder, &row, 1);
        }
    });
    return pixels;
}

Bytes EncodeJpeg(const Pixels& pixels, int quality) {
    Codec<jpeg_compress_struct> encoder;
    unsigned char* file = nullptr;
    unsigned long size = 0;
    const std::unique_ptr<unsigned char*, void (*)(unsigned char**)> owner(&file,
                                                                           [](auto** held) { std::free(*held); });

    encoder.trap.Run([&] {
        jpeg_create_compress(&encoder);
        jpeg_mem_dest(&encoder, &file, &size);
        encoder.image_width = pixels.width;
        encoder.image_height = pixels.height;
        encoder.input_components = 4;
        encoder.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, quality, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        while (encoder.next_scanline < encoder.image_height) {
            JSAMPROW row = RowFromTop(pixels, encoder.next_scanline);
            jpeg_write_scanlines(&encoder, &row, 1);
        }
        jpeg_finish_compress(&encoder);
    });
    return {file, file + size};
}

}  // namespace quelmora
