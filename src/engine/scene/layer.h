/*
 * Keeps a set of layers in one integer, a bit for each enumerator, so a membership test is a
 * single AND; Cutout, fourth from zero, is 1 << 3 = 8.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace quelmora {

/// Decides which cameras see an object.
enum class Layer { Default, ChildAddIn, FunWatermark, Cutout, Interface };

class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= Bit(layer);
    }

    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits = 0;
};

}  // namespace quelmora
