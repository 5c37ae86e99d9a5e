/*
 * Reads decorations from JSON and turns them into the records that slimes use. Read takes each
 * known key out of its Authored object and then calls ExpectNoMore, at every level, so a misspelt
 * key fails instead of being ignored. ToRecord builds one material for each piece.
 */
#include "bake/pieces/decoration.h"

#include "bake/authored.h"
#include "bake/disk.h"

namespace quelmora {

namespace {

PieceFinish ReadFinish(Authored source) {
    PieceFinish finish;
    // Each key is optional, and one that is absent leaves the default from PieceFinish.
    source.TakeInto("puff", finish.puff);
    source.TakeInto("bevel", finish.bevel);
    source.TakeInto("gloss", finish.gloss);
    source.TakeInto("clarity", finish.clarity);
    source.TakeInto("shadow", finish.shadow);
    source.ExpectNoMore();
    return finish;
}

Decoration::Piece ReadPiece(Authored source) {
    Decoration::Piece piece{source.Take<std::string>("art")};
    source.TakeInto("color", piece.color);
    source.ExpectNoMore();
    return piece;
}

}  // namespace

Decoration Decoration::Read(const Path& file) try {
    Authored source(ReadJson(file));
    // The file's name without its ending is the decoration's name, so `beads.json` defines
    // "beads". ReadDecorations uses the same stem as the key.
    Decoration decoration{file.stem()};
    decoration.count = source.Take<int>("count");
    decoration.scale = source.Take<float>("scale");
    decoration.physicsSpeed = source.Take<float>("physicsSpeed");
    decoration.sound = source.Take<std::string>("sound");
    source.TakeInto("height", decoration.height);
    source.TakeInto("tilts", decoration.tilts);
    source.TakeInto("stretches", decoration.stretches);
    source.TakeInto("glints", decoration.glints);
    // The finish object itself is required, though it may be empty.
    decoration.finish = ReadFinish(Authored(source.Take("finish")));
    for (const Json& piece : source.Take("pieces")) decoration.pieces.push_back(ReadPiece(Authored(piece)));
    source.ExpectNoMore();
    // An empty list is valid JSON and passes the checks above, so it is refused here.
    if (decoration.pieces.empty()) throw std::runtime_error("No pieces");
    return decoration;
} catch (const std::exception& error) {
    throw std::runtime_error(file.filename().string() + ": " + error.what());
}

DecoElementData Decoration::ToRecord() const {
    DecoElementData record{.decoName = name,
                           .childCount = count,
                           .childScale = scale,
                           .childObject = name,
                           .allowChild3dRotation = tilts,
                           .allowChildStretch = stretches,
                           .childHeight = height};
    for (const Piece& piece : pieces) {
        record.childMaterials.push_back(MaterialData{.name = "Piece",
                                                     .color = piece.color,
                                                     .mainTx = piece.TextureName(),
                                                     .metallic = glints ? 1.0f : 0.0f,
                                                     .txScale = {1, 1, 0}});
    }
    return record;
}

Decorations ReadDecorations(const Path& content) {
    Decorations decorations;
    // Without a decorations folder the list is empty, and so is the result.
    for (const Path& file : FilesUnder(content / "decorations", ".json")) {
        decorations.emplace(file.stem(), Decoration::Read(file));
    }
    return decorations;
}

}  // namespace quelmora
