/*
 * Sets the height of a gallery row, which leaves 14 under a cell that is 284 high and starts 6
 * down, and declares the list's builders.
 */
#pragma once

#include "collection/gallery/slime_gallery.h"

namespace quelmora {

constexpr float SLIME_ROW_HEIGHT = 304;

Template SlimeRowTemplate();
SlimeGallery::Templates GalleryTemplates();

}  // namespace quelmora
