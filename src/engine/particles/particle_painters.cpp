/*
 * Turns an effect's sprites into textured quads, one for each, in two settings. UiParticles adds
 * them to the mesh that it is handed, while WorldParticles builds a mesh and a context of its own
 * and passes them to the shared canvas renderer.
 */
#include "engine/particles/particle_painters.h"

#include "engine/particles/particle_effect.h"
#include "engine/ui/draw/canvas_system.h"
#include "engine/ui/draw/draw_list_renderer.h"
#include "engine/ui/draw/paint_context.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

void PaintSprites(const ParticleEffect& effect, const PaintContext& context, UiMesh& mesh) {
    mesh.ink.picture = effect.texture.get();
    for (const ParticleSprite& sprite : effect.Sprites()) {
        // Both edges carry the size, so corners at 0.5 either way span the square: unturned and of
        // size 2, the corner (0.5, 0.5) lies (1, 1) from the centre.
        const Vec2 right = Heading(sprite.degrees) * sprite.size;
        const Vec2 up{-right.y, right.x};
        const Color32 color = ToColor32(sprite.color.WithAlpha(sprite.color.a * context.alpha));
        mesh.AddQuad({Vec2(-0.5f), Vec2(0.5f)}, {{0, 0}, {1, 1}}, [&](Vec2 corner, Vec2 uv) {
            return UiVertex{context.ToPixels(sprite.center + right * corner.x + up * corner.y), uv, color};
        });
    }
}

}  // namespace

void UiParticles::Paint(const PaintContext& context, UiMesh& mesh) {
    PaintSprites(GetObject().Get<ParticleEffect>(), context, mesh);
}

// An emitter is often a mere point, but a graphic without an area isn't painted.
void UiParticles::OnCreate() {
    auto& rect = GetObject().GetOrAdd<UiRect>();
    // Each side is raised on its own: (0, 40) becomes (1, 40).
    rect.SetSize(glm::max(rect.Size(), Vec2(1)));
}

WorldParticles::WorldParticles() : system(CanvasSystem::Share()) {}

void WorldParticles::Draw(const View& view) {
    const PaintContext context = PaintContext::For(GetObject().WorldMatrix(), view);
    UiMesh mesh;
    PaintSprites(GetObject().Get<ParticleEffect>(), context, mesh);
    if (mesh.vertices.empty()) return;

    DrawList list;
    list.Add(mesh, context.clip);
    system->GetRenderer().Draw(list, system->Atlas(), view.pixelSize);
}

}  // namespace quelmora
