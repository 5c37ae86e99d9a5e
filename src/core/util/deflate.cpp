/*
 * Packs and unpacks bytes through zlib's streams. Deflate can bound its output beforehand and
 * finishes in one call, while Inflate doesn't know the final size and goes chunk by chunk up to
 * the caller's limit. Once a stream is initialised, a guard releases zlib's state on every way
 * out, exceptions included.
 */
#include "core/util/deflate.h"

#include <array>
#include <memory>
#include <new>

#include <zlib.h>

namespace quelmora {

namespace GameUtils {
namespace {

constexpr int LEVEL = 6;
constexpr int MEMORY_LEVEL = 8;
// A negative window size selects raw DEFLATE in zlib.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at the input, which must therefore outlive it.
z_stream StreamOver(ByteView input) {
    return {.next_in = const_cast<Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

Bytes Deflate(ByteView data) {
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, LEVEL, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);

    // The bound covers the worst case, so one call with Z_FINISH has room to complete and the
    // array only has to shrink.
    Bytes packed(deflateBound(&stream, data.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

Bytes Inflate(ByteView packed, std::size_t maxBytes) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    Bytes data;
    data.reserve(maxBytes);  // costs nothing until it is written to, and spares the copies of growing
    std::array<std::uint8_t, 32 << 10> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut short ends here as well: with nothing left to read, inflate returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw FormatException("Invalid compressed data");
        // Checked before the chunk is added, so `data` never outgrows its reservation.
        if (stream.total_out > maxBytes) throw FormatException("Compressed data is too large");
        data.insert(data.end(), chunk.data(), stream.next_out);
    }
    return data;
}

}  // namespace GameUtils

}  // namespace quelmora
