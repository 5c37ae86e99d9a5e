#include "bake/art/svg.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace quelmora {

namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] void Fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

}  // namespace

Bytes RenderSvg(const Path& file, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!svg) Fail(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) {
        throw std::runtime_error("The SVG has no width and height");
    }
    const RsvgRectangle area{0, 0, std::round(width * scale), std::round(height * scale)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &area, &error)) Fail(error);

    Bytes png;
    const auto append = [](void* bytes, const unsigned char* data, unsigned size) {
        static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

}  // namespace quelmora
