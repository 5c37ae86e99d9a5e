#pragma once

#include <string_view>

#include "core/catalogue/element_kinds.h"

namespace quelmora {

/// Reads the JSON of content/data/catalogue.json; throws when it is malformed.
CatalogueLists ReadCatalogue(std::string_view json);

}  // namespace quelmora
