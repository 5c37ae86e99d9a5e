/*
 * Reads and writes PNG, mostly through libpng's simplified interface, which PngImage wraps so that
 * failures throw and memory is released. Decoding yields RGBA whatever the file holds. Encoding
 * compresses first; in Quick packing, a result that saved too little is thrown away, and StoreRows
 * writes the rows again uncompressed through the lower-level interface.
 */
#include "engine/render/codecs/png.h"

#include <png.h>

namespace quelmora {

namespace {

constexpr std::size_t SIGNATURE_SIZE = 8;

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    explicit PngImage(ByteView file) : PngImage() {
        // The delegated constructor has finished by now, so a throw here still runs the
        // destructor.
        Check(png_image_begin_read_from_memory(this, file.data(), file.size()));
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int isDone) const {
        if (!isDone) throw ImageError(message);
    }

    /// Negative, because our rows run from the bottom.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

// Colours are kept as they are, not blended with anything; the rows stay in order, so Stride fits
// the result too.
Bytes WithoutAlpha(const Pixels& pixels) {
    Bytes channels;
    channels.reserve(pixels.data.size() * 3);
    for (const Color32 pixel : pixels.data) channels.insert(channels.end(), {pixel.r, pixel.g, pixel.b});
    return channels;
}

/// Without compression, which libpng's simple interface doesn't offer. Only for an image that it has accepted.
Bytes StoreRows(const PngImage& image, const void* rows) {
    Bytes file;
    const auto append = [](png_structp writer, png_bytep bytes, std::size_t count) {
        Bytes& target = *static_cast<Bytes*>(png_get_io_ptr(writer));
        target.insert(target.end(), bytes, bytes + count);
    };
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(writer, &file, append, [](png_structp) {});
    png_set_compression_level(writer, 0);
    // Filters only prepare rows for compression, so here they would cost time for nothing.
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    const int colorType = image.format == PNG_FORMAT_RGBA ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(writer, info, image.width, image.height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    // From the last row to the first, as the file starts at the top: a height of 3 writes 2, 1, 0.
    for (std::size_t y = image.height; y-- > 0;)
        png_write_row(writer, static_cast<png_const_bytep>(rows) + y * PNG_IMAGE_ROW_STRIDE(image));
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return file;
}

}  // namespace

// The size is tested first, so that a short file isn't read past its end.
bool IsPng(ByteView file) { return file.size() >= SIGNATURE_SIZE && png_sig_cmp(file.data(), 0, SIGNATURE_SIZE) == 0; }

glm::ivec2 ReadPngSize(ByteView file) {
    const PngImage image(file);
    return {image.width, image.height};
}

Pixels DecodePng(ByteView file) {
    PngImage image(file);
    image.format = PNG_FORMAT_RGBA;
    // 16-bit files that don't state their gamma are taken as sRGB and not as linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    image.Check(png_image_finish_read(&image, nullptr, pixels.data.data(), image.Stride(), nullptr));
    return pixels;
}

Bytes EncodePng(const Pixels& pixels, Alpha alpha, Packing packing) {
    if (pixels.data.empty()) throw ImageError("An empty picture can't be encoded");
    PngImage image;
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = alpha == Alpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (packing == Packing::Quick) image.flags |= PNG_IMAGE_FLAG_FAST;

    const Bytes opaque = alpha == Alpha::Keep ? Bytes() : WithoutAlpha(pixels);
    const void* rows = alpha == Alpha::Keep ? static_cast<const void*>(pixels.data.data()) : opaque.data();

    // An upper bound, so one write suffices; the call replaces it with the size used, to which the
    // file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    image.Check(png_image_write_to_memory(&image, file.data(), &size, 0, rows, image.Stride(), nullptr));
    // A noisy picture hardly shrinks, and is the slowest of all to inflate.
    constexpr std::size_t LEAST_USEFUL_RATIO = 3;
    // For 100 by 100 RGBA pixels, 40000 bytes raw, a file of 12000 is kept and one of 15000 is
    // replaced.
    if (packing == Packing::Quick && size * LEAST_USEFUL_RATIO > PNG_IMAGE_SIZE(image)) return StoreRows(image, rows);
    file.resize(size);
    return file;
}

}  // namespace quelmora
