/*
 * Resolves test paths against the folder set at build time.
 */
#include "support/test_data.h"

namespace quelmora {

std::filesystem::path TestData(std::string_view relativePath) {
    return std::filesystem::path(TEST_DATA_FOLDER) / relativePath;
}

}  // namespace quelmora
