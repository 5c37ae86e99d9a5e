/*
 * Reads hand-written JSON and turns its mistakes into errors that say where to look: a syntax
 * error carries the file's path, and a leftover member is named by its key, one at a time.
 */
#include "bake/authored.h"

#include "bake/disk.h"

namespace quelmora {

Json ReadJson(const Path& file) {
    try {
        return Json::parse(ReadFile(file));
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void from_json(const Json& json, Color& color) {
    if (json.is_object()) {
        const Json& hsv = json.at("hsv");
        color = ToColor(Hsv{hsv.at(0), hsv.at(1), hsv.at(2)});
    } else {
        color = ReadHtmlColor(json.get<std::string>());
    }
}

void Authored::ExpectNoMore() const {
    if (!members.empty()) throw std::runtime_error("Unknown key: " + members.begin()->first);
}

}  // namespace quelmora
