#pragma once

#include <map>

#include "bake/job.h"
#include "core/record/slime_data.h"

namespace quelmora {

/// The side of a piece's picture in world units, at scale 1.
constexpr float PIECE_SIDE = 0.2f;

/// How flat art is turned into a solid thing.
struct PieceFinish {
    float puff = 1;       ///< 1 blows a disc up to a ball
    float bevel = 100;    ///< how far from the edge it levels off, in hundredths of the picture
    float gloss = 0.5f;   ///< the strength of the highlight
    float clarity = 0;    ///< how much of the slime shows through
    float shadow = 0.4f;  ///< the darkness of the contact shadow
};

/// A file of content/decorations.
struct Decoration {
    struct Piece {
        std::string TextureName() const { return "piece_" + art; }

        std::string art;
        Color color = WHITE;
    };

    /// An error names the file.
    static Decoration Read(const Path& file);

    DecoElementData ToRecord() const;

    std::string name;
    int count = 0;
    float scale = 1;
    float height = 0;
    bool tilts = false;
    bool stretches = false;
    bool glints = false;
    float physicsSpeed = 1;
    std::string sound;
    PieceFinish finish;
    std::vector<Piece> pieces;
};

using Decorations = std::map<std::string, Decoration>;

Decorations ReadDecorations(const Path& content);

}  // namespace quelmora
