/*
 * Shrinks a picture to half its size by averaging blocks of four pixels while still premultiplied,
 * so that clear pixels lend no colour to an edge.
 */
#include "bake/premultiplied.h"

namespace quelmora {

Pixels Resolve(const Pixels& premultiplied) {
    Pixels half(premultiplied.width / 2, premultiplied.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Color sum = CLEAR;
            for (int i = 0; i < 4; ++i) sum = sum + ToColor(premultiplied.At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = ToColor32(Straightened(sum * 0.25f));
        }
    }
    return half;
}

}  // namespace quelmora
