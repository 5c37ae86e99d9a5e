/*
 * Walks a record through its schemas and throws at the first problem. Overloads of Check pick the
 * treatment by type, so nested records, optionals and lists lead down to the tests on numbers and
 * pictures. The piece counts, which depend on each other, are tested afterwards.
 */
#include "core/record/validation.h"

#include <cmath>

#include <fmt/core.h>

#include "core/record/schema.h"
#include "core/record/serialization_exception.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

/// A plain picture packs into almost nothing, so a small file could hold hundreds of the largest size.
constexpr int MAX_TEXELS_IN_ALL = 4 * MAX_USER_TEXTURE_SIDE * MAX_USER_TEXTURE_SIDE;

void Require(bool isSound, std::string_view problem) {
    if (!isSound) throw SerializationException(fmt::format("Slime data has {}", problem));
}

/// Visits every number and picture of a record.
class MemberCheck {
public:
    template <class Type>
    void Check(const Type& value) {
        // Strings, ints and enumerations match this template exactly, so they aren't converted to
        // float, and they end here untested.
        if constexpr (Record<Type>) {
            Schema<Type>::ForEachMember(value, [this](std::string_view, const auto& member) { this->Check(member); });
        }
    }

    template <class Type>
    void Check(const std::optional<Type>& value) {
        if (value) Check(*value);
    }

    template <class Item>
    void Check(const std::vector<Item>& items) {
        for (const Item& item : items) Check(item);
    }

    void Check(float number) { Require(std::isfinite(number), "a number that isn't finite"); }

    void Check(const Bytes& picture) {
        const std::optional<glm::ivec2> size = ReadImageSize(picture);
        if (!size) return;  // it will never be decoded
        const auto fits = [](int side) { return side >= 0 && side <= MAX_USER_TEXTURE_SIDE; };
        Require(fits(size->x) && fits(size->y), "a picture that is too large");
        // Both sides are bounded before they are multiplied, and the sum is tested after each
        // picture, so it never goes beyond five of the largest.
        texels += size->x * size->y;
        Require(texels <= MAX_TEXELS_IN_ALL, "too many pictures");
    }

private:
    int texels = 0;
};

}  // namespace

void Validate(const SlimeData& slime) {
    MemberCheck().Check(slime);

    // Two counts of 2,000,000,000 would overflow an int, and the total is tested only after the
    // loop.
    std::int64_t pieces = 0;
    for (const DecoElementData& deco : slime.decoData) {
        Require(deco.childCount >= 0, "a negative number of pieces");
        pieces += deco.childCount;
    }
    Require(pieces <= MAX_DECO_PIECES, "too many pieces");
}

}  // namespace quelmora
