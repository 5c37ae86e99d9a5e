/*
 * Reads and writes JPEG through libjpeg, whose C error handling is bridged to ImageError. A codec
 * object owns the library's state and an ErrorTrap; the calls that can fail go through the trap's
 * Run, and the codec's destructor releases the state on success and failure alike. Decoding reads
 * the header and the Exif orientation first, then the rows, and finally turns the picture upright.
 * The library counts rows from the top and Pixels from the bottom, so RowFromTop converts for both
 * directions.
 */
#include "engine/render/codecs/jpeg.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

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
        // Fills in the default handlers, so it has to come before the two replacements.
        jpeg_std_error(this);
        error_exit = Fail;
        // Warnings are dropped, except the one that the data ended early: the library would go on
        // and make up the rest of the picture, so that counts as a failure.
        emit_message = [](j_common_ptr codec, int /*level*/) {
            if (codec->err->msg_code == JWRN_JPEG_EOF) Fail(codec);
        };
    }

    /// A failure jumps out of `calls`, so they must own nothing that has a destructor.
    template <class Calls>
    void Run(Calls calls) {
        // setjmp returns 0 at first, and 1 when Fail jumps back. Throwing from here, with the
        // library's frames already left, keeps the exception out of C code.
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

// The state starts zeroed, so that jpeg_destroy works even if creating it failed. `err` points
// into the object itself, hence no copies.
template <class State>
struct Codec : State {
    Codec() : State{} { this->err = &trap; }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<State*>(this))); }

    ErrorTrap trap;
};

constexpr int EXIF_MARKER = JPEG_APP0 + 1;

/// The orientation tag of an Exif block: how a camera says it was held, from 1 (upright) to 8; 0 when it is missing.
int ExifOrientation(ByteView block) {
    constexpr std::string_view SIGNATURE{"Exif\0\0", 6};
    constexpr std::uint32_t ORIENTATION_TAG = 0x0112;
    constexpr std::size_t ENTRY_SIZE = 12;
    if (block.size() < SIGNATURE.size() || AsText(block.first(SIGNATURE.size())) != SIGNATURE) return 0;
    const ByteView tiff = block.subspan(SIGNATURE.size());
    const bool isBigEndian = AsText(tiff.first(std::min<std::size_t>(2, tiff.size()))) == "MM";
    const auto read = [&](std::size_t at, std::size_t bytes) -> std::optional<std::uint32_t> {
        // Compared by subtraction, as at + bytes could wrap around with an offset taken from the
        // file.
        if (at > tiff.size() || bytes > tiff.size() - at) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint32_t{tiff[at + i]} << (8 * (isBigEndian ? bytes - 1 - i : i));
        return value;
    };

    const std::optional<std::uint32_t> directory = read(4, 4);
    const std::optional<std::uint32_t> count = directory ? read(*directory, 2) : std::nullopt;
    for (std::uint32_t i = 0; count && i < *count; ++i) {
        // A directory is a 2-byte count followed by its entries: one at 8 has entries at 10, 22
        // and 34.
        const std::size_t entry = *directory + 2 + i * ENTRY_SIZE;
        const std::optional<std::uint32_t> tag = read(entry, 2);
        if (!tag) return 0;
        if (*tag != ORIENTATION_TAG) continue;
        // The value is 2 bytes wide and sits at the start of the entry's last four.
        const std::optional<std::uint32_t> value = read(entry + 8, 2);
        return value && *value >= 1 && *value <= 8 ? static_cast<int>(*value) : 0;
    }
    return 0;
}

struct Decoder : Codec<jpeg_decompress_struct> {
    explicit Decoder(ByteView file) {
        constexpr unsigned LONGEST_MARKER = 0xFFFF;
        trap.Run([&] {
            jpeg_create_decompress(this);
            jpeg_mem_src(this, file.data(), file.size());
            // Must precede reading the header, which would otherwise skip the marker's contents.
            jpeg_save_markers(this, EXIF_MARKER, LONGEST_MARKER);
            jpeg_read_header(this, TRUE);
        });
        // Other data can use the same marker; it yields 0, and the search goes on.
        for (const jpeg_marker_struct* marker = marker_list; marker && orientation == 0; marker = marker->next) {
            if (marker->marker == EXIF_MARKER) orientation = ExifOrientation({marker->data, marker->data_length});
        }
    }

    /// Turned by a quarter, so that width and height change places.
    bool LiesOnItsSide() const { return orientation >= 5; }

    int orientation = 0;
};

/// The picture as the camera was held. Rows of `stored` run from the bottom, as in all `Pixels`.
Pixels Upright(const Pixels& stored, int orientation) {
    if (orientation <= 1) return stored;
    const bool isOnItsSide = orientation >= 5;
    const glm::ivec2 last{stored.width - 1, stored.height - 1};
    Pixels upright(isOnItsSide ? stored.height : stored.width, isOnItsSide ? stored.width : stored.height);
    for (int top = 0; top < upright.height; ++top) {
        for (int x = 0; x < upright.width; ++x) {
            // Both counted from the top left corner, as the tag counts them.
            glm::ivec2 from;
            switch (orientation) {
                case 2: from = {last.x - x, top}; break;
                case 3: from = {last.x - x, last.y - top}; break;
                case 4: from = {x, last.y - top}; break;
                case 5: from = {top, x}; break;
                // A stored picture of 4 by 3 becomes 3 by 4 here, and its top left pixel comes
                // from (0, 2), the stored bottom left.
                case 6: from = {top, last.y - x}; break;
                case 7: from = {last.x - top, last.y - x}; break;
                default: from = {last.x - top, x}; break;
            }
            upright.At(x, upright.height - 1 - top) = stored.At(from.x, last.y - from.y);
        }
    }
    return upright;
}

void LimitScans(j_common_ptr codec) {
    // ERREXIT ends in ErrorTrap::Fail, so this has to be called from within Run.
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > MOST_SCANS) ERREXIT(codec, JERR_BAD_SCAN_SCRIPT);
}

JSAMPROW RowFromTop(const Pixels& pixels, JDIMENSION row) {
    const Color32* first = &pixels.data[static_cast<std::size_t>(pixels.height - 1 - row) * pixels.width];
    return reinterpret_cast<JSAMPROW>(const_cast<Color32*>(first));
}

}  // namespace

glm::ivec2 ReadJpegSize(ByteView file) {
    const Decoder decoder(file);
    const glm::ivec2 stored(decoder.image_width, decoder.image_height);
    return decoder.LiesOnItsSide() ? glm::ivec2(stored.y, stored.x) : stored;
}

Pixels DecodeJpeg(ByteView file) {
    Decoder decoder(file);
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    decoder.progress = &progress;
    // Set after the header, which chooses a default, and before the start. The library fills in an
    // opaque alpha.
    decoder.out_color_space = JCS_EXT_RGBA;

    // Allocated out here because a jump out of Run would skip its destructor.
    Pixels pixels(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
    decoder.trap.Run([&] {
        jpeg_start_decompress(&decoder);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = RowFromTop(pixels, decoder.output_scanline);
            jpeg_read_scanlines(&decoder, &row, 1);
        }
    });
    return Upright(pixels, decoder.orientation);
}

Bytes EncodeJpeg(const Pixels& pixels, int quality) {
    Codec<jpeg_compress_struct> encoder;
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // The library allocates with malloc and sets `file` only later, so the owner keeps the
    // pointer's address and looks at it when the function ends, after the result has been copied.
    const std::unique_ptr<unsigned char*, void (*)(unsigned char**)> owner(&file,
                                                                           [](auto** held) { std::free(*held); });

    encoder.trap.Run([&] {
        jpeg_create_compress(&encoder);
        jpeg_mem_dest(&encoder, &file, &size);
        encoder.image_width = pixels.width;
        encoder.image_height = pixels.height;
        encoder.input_components = 4;
        encoder.in_color_space = JCS_EXT_RGBA;
        // Derives the file's colours from in_color_space and resets the quality, so it stands
        // between the two.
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
