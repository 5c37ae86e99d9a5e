/*
 * Reads and writes whole files and lists folders in a fixed order. Failures are thrown, so callers
 * needn't check a result.
 */
#include "bake/disk.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace quelmora {

namespace fs = std::filesystem;

Bytes ReadFile(const Path& file) {
    Bytes content(fs::file_size(file));
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) {
        throw std::runtime_error("Can't read " + file.string());
    }
    return content;
}

void WriteFile(const Path& file, ByteView content) {
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder as the file, so the rename stays on one file system and
    // replaces the old file in one step.
    const Path draft = Path(file).concat(".part");
    std::ofstream stream(draft, std::ios::binary);
    stream << AsText(content);
    // Closing flushes what is still buffered, so a full disk shows up in the check below, before
    // the old file is replaced.
    stream.close();
    if (!stream) throw std::runtime_error("Can't write " + file.string());
    fs::rename(draft, file);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace quelmora
