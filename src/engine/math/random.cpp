/*
 * Shapes the platform's random bits into floats, integers and UUIDs.
 */
#include "engine/math/random.h"

#include "platform/platform.h"
#include "platform/random_source.h"

namespace quelmora {

float Random::Value() {
    constexpr int MANTISSA_BITS = 24;
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(Device().random->Next() >> (64 - MANTISSA_BITS)) / (1 << MANTISSA_BITS);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Taken in 64 bits, because the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Device().random->Next() % count));
}

Random::Uuid Random::NewUuid() {
    Uuid uuid{};
    Device().random->Fill(uuid);
    // Byte 7 is the high byte of the little-endian third field.
    uuid[7] = (uuid[7] & 0x0F) | 0x40;  // version
    uuid[8] = (uuid[8] & 0x3F) | 0x80;  // variant
    return uuid;
}

}  // namespace quelmora
