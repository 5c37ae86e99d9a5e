/*
 * Keeps two lists that share an index: the kinds in `decoData` and the placed pieces in
 * `children`. CreateChildObjects serves the kind at `currentDecoIndex`: BeginPlacement opens its
 * list and prepares its materials, PieceSpots picks the vertices, and MakePiece adds an object for
 * each. Kinds must be placed in rising order from 0, because a list that doesn't land at its
 * kind's index is refused. UpdateChildSlimes then moves the pieces along with the sheet, which is
 * held by reference and must outlive this object.
 */
#include "slime/decorations/slime_decorations.h"

#include "core/util/text.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "platform/support/log.h"
#include "slime/decorations/piece_spots.h"
#include "slime/game_chance.h"

namespace quelmora {

SlimeDecorations::SlimeDecorations(Object& slime, const SlimeView& view, const SlimeSheet& sheet,
                                   const SlimeFingers& fingers)
    : slime(slime), view(view), sheet(sheet), fingers(fingers), slimeChildren(slime.DeepChild("SlimeChildren")) {}

void SlimeDecorations::Capture(SlimeData& record) const {
    // A kind without materials is left out, so later kinds can have a lower index in the record
    // than here.
    for (const DecoElement& kind : decoData) {
        if (kind.childMaterials.empty()) {
            Log::Error("DecoElement must contain at least one Material object");
        } else {
            record.decoData.push_back(kind.ToData());
        }
    }
}

void SlimeDecorations::ApplyChildren(const SlimeData& record, bool reset) {
    if (reset) {
        decoData.clear();
        currentDecoIndex = 0;
    }
    for (const DecoElementData& stored : record.decoData) decoData.push_back(DecoElement::FromData(stored));
}

void SlimeDecorations::ApplyChildrenTemp(const SlimeData& record) {
    // Built before the old preview is dropped, so that a record without kinds throws while
    // `decoData` is still whole.
    DecoElement preview = DecoElement::FromData(record.decoData.at(0));
    if (CurDeco()) decoData.pop_back();
    decoData.push_back(std::move(preview));
}

void SlimeDecorations::CreateAllChildObjects() {
    ClearChildren();
    for (currentDecoIndex = 0; CurDeco(); ++currentDecoIndex) CreateChildObjects(0, false).RunToEnd();
    currentDecoIndex = 0;
}

Routine SlimeDecorations::CreateChildObjects(int frameCount, bool byTouch) {
    if (!BeginPlacement()) co_return;
    // Only this routine's frame owns the token. When the routine ends or is destroyed the token
    // dies, and `runningPlacement` expires without any clean-up code.
    const auto placement = std::make_shared<char>();
    runningPlacement = placement;

    constexpr float SLOWEST_PACE = 0.01f;
    const int kindIndex = currentDecoIndex;
    // A copy, because `decoData` may change while the routine waits for a frame. It is taken after
    // BeginPlacement, so it holds the prepared materials.
    const DecoElement kind = *CurDeco();
    const int count = ChildObjectCount();
    // Pieces per frame, as a fraction: 10 pieces over 40 frames give 0.25, so four frames pass
    // between two pieces. With `frameCount` 0 it equals `count`, which `i` never reaches, so the
    // routine runs through without waiting.
    const float perFrame =
        std::max(SLOWEST_PACE, static_cast<float>(count) / static_cast<float>(std::max(frameCount, 1)));
    PieceSpots spots(AreaToFill(), count, GameChance());

    float due = perFrame;
    // The token is compared after the waits and before `children` is indexed. ClearChildren may
    // have emptied the lists meanwhile, and a newer placement may have put its own token there.
    for (int i = 0; i < count && runningPlacement.lock() == placement; ++i) {
        const int vertex = byTouch ? spots.TakeNearest(sheet, fingers.LatestFingerPos()) : spots.Free()[i];
        children[kindIndex].push_back(MakePiece(kind, vertex));
        for (; due <= static_cast<float>(i); due += perFrame) co_await NextFrame{};
    }
    Assets::Instance().ReleaseUnused();
}

bool SlimeDecorations::BeginPlacement() {
    if (IsChildCreationRunning()) {
        Log::Warning("Can't run multiple child creations");
        return false;
    }
    // This comes before the new list is opened, or it would remove that list as well.
    if (currentDecoIndex == 0) ClearChildren();
    // Opened before the checks on the mesh and materials, so that a kind that can't be placed
    // still fills its slot and the next kind's index fits.
    children.emplace_back();

    DecoElement* kind = CurDeco();
    if (std::ssize(children) != currentDecoIndex + 1) {
        Log::Error("Invalid children count: {} / {}", children.size(), currentDecoIndex);
        return false;
    }
    if (!kind) {
        Log::Error("curDeco is null");
        return false;
    }
    return kind->childObject && PrepareMaterials(*kind);
}

// Higher pieces are drawn later; among those of one height, the earlier kinds and materials are.
bool SlimeDecorations::PrepareMaterials(DecoElement& kind) const {
    if (kind.childMaterials.empty()) {
        Log::Error("Missing child material");
        return false;
    }
    constexpr int TOP_QUEUE = 3000;
    constexpr int QUEUES_PER_STOREY = 8;
    constexpr int QUEUES_PER_MATERIAL = 2;
    constexpr float TOP_STOREY = 20;
    constexpr float STOREYS_PER_UNIT = 10;
    constexpr float MOST_STOREYS = 1e6f;
    // Clamped while still a float, because converting a float beyond the range of int is
    // undefined.
    const auto storeysBelowTop =
        static_cast<int>(std::clamp(TOP_STOREY - STOREYS_PER_UNIT * kind.childHeight, -MOST_STOREYS, MOST_STOREYS));

    // For the first kind, height 0 lies 20 storeys down and gives 3000 - 160 = 2840; height 1
    // gives 2920. The second kind at height 0 starts at 2839, and its next material gets 2837.
    int queue = TOP_QUEUE - currentDecoIndex - QUEUES_PER_STOREY * storeysBelowTop;
    for (MaterialPtr& material : kind.childMaterials) {
        if (!material) {
            Log::Warning("null material is not allowed in child object");
            return false;
        }
        // The queue is set on a copy, so that other users of the loaded material keep theirs. The
        // copy replaces the entry in the kind itself.
        material = std::make_shared<Material>(*material);
        material->name = GameUtils::CleanObjName(material->name);
        material->renderQueue = queue;
        queue -= QUEUES_PER_MATERIAL;
    }
    return true;
}

Rect SlimeDecorations::AreaToFill() const {
    // The first and last vertices are opposite corners of the sheet. If they lie at -5 and 5, an
    // area from -5 to 0 becomes 0 to 0.5.
    const Vec2 first = slime.LocalToWorld(sheet.Position(0));
    const Vec2 size = Vec2(slime.LocalToWorld(sheet.Position(Grid::VERTEX_COUNT - 1))) - first;
    const Rect area = view.DecoArea();
    return {(area.min - first) / size, (area.max - first) / size};
}

ChildSlime SlimeDecorations::MakePiece(const DecoElement& kind, int vertex) const {
    Object& object = slimeChildren->AddChild("Piece");
    // The upper end is excluded, so the index is valid as long as there is a material, which
    // PrepareMaterials has checked.
    const int material = Random::Range(0, static_cast<int>(kind.childMaterials.size()));
    object.Add<MeshRenderer>(kind.childObject, kind.childMaterials[material]);
    ChildSlime piece = ChildSlime::Piece(object, vertex, kind);
    piece.Follow(sheet);
    return piece;
}

void SlimeDecorations::ClearChildren() {
    // Lets go of the token first, so that a waiting placement stops at its next check and a new
    // one may begin at once.
    runningPlacement.reset();
    for (auto& pieces : children) {
        for (ChildSlime& piece : pieces) piece.Destroy();
    }
    children.clear();
}

void SlimeDecorations::UpdateChildSlimes() {
    for (auto& pieces : children) {
        for (ChildSlime& piece : pieces) piece.Follow(sheet);
    }
}

DecoElement* SlimeDecorations::CurDeco() {
    return currentDecoIndex < std::ssize(decoData) ? &decoData.at(currentDecoIndex) : nullptr;
}

std::vector<ChildSlime>* SlimeDecorations::CurChildren() {
    return currentDecoIndex < std::ssize(children) ? &children.at(currentDecoIndex) : nullptr;
}

void SlimeDecorations::SetCurChildren(std::vector<ChildSlime> pieces) {
    // Growing the list gives earlier kinds without pieces empty lists, so that the index still
    // matches `decoData`.
    if (!CurChildren()) children.resize(currentDecoIndex + 1);
    *CurChildren() = std::move(pieces);
}

int SlimeDecorations::ChildObjectCount(RenderQuality quality) {
    constexpr int LOW_QUALITY_DIVISOR = 3;
    const int count = CurDeco() ? CurDeco()->childCount : 0;
    // Whole-number division: 1000 pieces become 333, and a kind of one or two pieces gets none at
    // lower quality.
    return quality == RenderQuality::High ? count : count / LOW_QUALITY_DIVISOR;
}

}  // namespace quelmora
