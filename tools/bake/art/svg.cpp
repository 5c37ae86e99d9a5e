/*
 * Loads an SVG with librsvg and draws all of it, or one element, into Pixels by way of a Cairo
 * surface. Errors from librsvg arrive as a GError and leave as a std::runtime_error through Fail.
 */
#include "bake/art/svg.h"

#include <stdexcept>

#include "bake/premultiplied.h"

namespace quelmora {

namespace {

// The release function is part of the type, so the pointer carries no deleter of its own and frees
// its object on every way out, exceptions included.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before `owned` frees the error during unwinding.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

/// Cairo's pixels are premultiplied ARGB words, from the top row down.
Pixels ReadSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* word = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo's first row is the top one, and it goes to the highest y. An ARGB32 row has no
    // padding, so `word` can run straight on from row to row.
    for (int y = pixels.height - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.width; ++x, ++word) {
            const float alpha = static_cast<float>(*word >> 24) / 255;
            // A half-transparent red is stored as 0x80800000, and dividing by alpha brings its red
            // back from 128 to 255.
            pixels.At(x, y) = ToColor32(Straightened(Color::Rgb(*word, alpha)));
        }
    }
    return pixels;
}

}  // namespace

Svg::Svg(const Path& file) {
    GError* error = nullptr;
    RsvgHandle* loaded = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!loaded) Fail(error);
    handle.reset(loaded, g_object_unref);
}

Vec2 Svg::Size() const {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw std::runtime_error("The SVG has no width and height");
    }
    return {width, height};
}

bool Svg::HasElement(const std::string& id) const { return rsvg_handle_has_sub(handle.get(), id.c_str()); }

Pixels Svg::Render(glm::ivec2 size, const std::string& id) const {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle area{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    // A null id draws the whole picture.
    if (!rsvg_handle_render_layer(handle.get(), canvas.get(), id.empty() ? nullptr : id.c_str(), &area, &error)) {
        Fail(error);
    }
    return ReadSurface(surface.get());
}

}  // namespace quelmora
