/*
 * Scales part of an image with a filter that works on each axis separately. TapsAlong first finds,
 * for each new column and row, the source pixels that feed it and their weights. For each new row,
 * BlendRows then merges source rows into one row of floats, from which BlendColumns makes the
 * finished pixels. Rounding to bytes happens only in that last step.
 */
#include "core/util/resample.h"

#include <algorithm>
#include <cmath>

namespace quelmora {

namespace {

constexpr int CHANNELS = sizeof(Color32);

/// The neighbouring source pixels that make one new pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// A tent filter: it interpolates when enlarging, and widens when shrinking so that every source pixel counts.
std::vector<Taps> TapsAlong(int sourceLength, float from, float to, int length) {
    const float step = (to - from) / static_cast<float>(length);
    // A mirrored range has a negative step, hence the absolute value.
    const float radius = std::max(1.0f, std::abs(step));
    std::vector<Taps> axis(length);
    for (int i = 0; i < length; ++i) {
        // The halves convert between pixel centres and indices. Reducing 4 pixels to 2 gives a
        // step and radius of 2; the first centre is 0.5, its taps are 0 to 2, and their weights
        // 0.75, 0.75 and 0.25 are divided by 1.75.
        const float center = std::clamp(from + (i + 0.5f) * step - 0.5f, 0.0f, sourceLength - 1.0f);
        const int last = std::min(sourceLength - 1, static_cast<int>(center + radius));
        Taps& taps = axis[i];
        taps.first = std::max(0, static_cast<int>(std::ceil(center - radius)));
        float sum = 0;
        for (int at = taps.first; at <= last; ++at)
            sum += taps.weights.emplace_back(1 - std::abs(at - center) / radius);
        // The sum is above 0, because some source pixel lies within half a pixel of the clamped
        // centre and the radius is at least 1.
        for (float& weight : taps.weights) weight /= sum;
    }
    return axis;
}

void BlendRows(const Pixels& source, const Taps& taps, std::vector<float>& row) {
    std::fill(row.begin(), row.end(), 0.0f);
    // `row` has one float for each byte of a source row, so its size is also the stride. The
    // pointer runs on from one source row into the next.
    const auto* channels = reinterpret_cast<const std::uint8_t*>(source.data.data()) + taps.first * row.size();
    for (const float weight : taps.weights) {
        for (float& sum : row) sum += weight * *channels++;
    }
}

Color32 BlendColumns(const std::vector<float>& row, const Taps& taps) {
    glm::vec4 sum(0.5f);  // so that truncating rounds
    const float* pixel = &row[taps.first * CHANNELS];
    for (const float weight : taps.weights) {
        sum += weight * glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
        pixel += CHANNELS;
    }
    const glm::vec<CHANNELS, std::uint8_t> bytes(sum);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

Pixels Resample(const Pixels& source, Vec2 from, Vec2 to, glm::ivec2 size) {
    Pixels result(size.x, size.y);
    // Without source pixels there is no valid range to clamp the centres to.
    if (source.data.empty()) return result;

    const std::vector<Taps> columns = TapsAlong(source.width, from.x, to.x, size.x);
    const std::vector<Taps> rows = TapsAlong(source.height, from.y, to.y, size.y);
    std::vector<float> row(static_cast<std::size_t>(source.width) * CHANNELS);
    for (int y = 0; y < size.y; ++y) {
        BlendRows(source, rows[y], row);
        for (int x = 0; x < size.x; ++x) result.At(x, y) = BlendColumns(row, columns[x]);
    }
    return result;
}

}  // namespace quelmora
