#pragma once

#include "collection/gallery/slime_gallery.h"

namespace quelmora {

constexpr float SLIME_ROW_HEIGHT = 304;

Object& SlimeRow(Object& list);
SlimeGallery::Templates GalleryTemplates();

}  // namespace quelmora
