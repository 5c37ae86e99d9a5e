/*
 * Reads a sample file whole and unchanged, in binary mode; one that can't be opened gives empty
 * bytes, not an error.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "platform/support/bytes.h"
#include "support/test_data.h"

namespace quelmora {

/// A file of tests/data/slime-files.
inline Bytes SlimeSample(const std::string& fileName) {
    std::ifstream file(TestData("slime-files/" + fileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace quelmora
