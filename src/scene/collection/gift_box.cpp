/*
 * Assembles a gift box from separately named parts, so that callers can tint them and animate the
 * lid, front and contents on their own. The parts are stacked by the order in which they are
 * added, contents first and lid last. Packing a jar and laying a halo are separate steps, and a
 * jar needs a box that already exists.
 */
#include "scene/collection/gift_box.h"

#include "scene/kit/particles.h"
#include "scene/widgets/jars.h"
#include "shell/dialogs/toast.h"

namespace quelmora {

Object& GiftBox(Object& parent, std::string name, const Placement& placement) {
    // The pivot sits at the middle of the base, so when the box is turned or squashed its foot
    // stays where it stands.
    Object& box = Node(parent, std::move(name), placement.Pivoted(0.5f, 0));
    Node(box, "BoxContents", Bottom(0, 12, 180, 216));

    Object& front = Node(box, "BoxFront", Bottom(0, 0, 300, 240));
    Glow(front, "BoxShadow", Bottom(0, -26, 340, 56), Theme::SHADOW);
    Picture(front, "BoxImageBottom", Fill(), "gifts/box");
    Picture(front, "Shine", Fill(), "gifts/box_shine");
    Picture(front, "RibbonImageBottom", Fill(), "gifts/band");

    Object& lid = Node(box, "BoxLid", Bottom(0, 208, 340, 80));
    Picture(lid, "BoxImageTop", Fill(), "gifts/lid");
    Picture(lid, "Shine", Fill(), "gifts/lid_shine");
    // The bow is taller than the lid and starts at its base, so it reaches 208 + 190 = 398, just
    // inside the box's height of 400.
    Picture(lid, "RibbonImageTop", Bottom(0, 0, 260, 190), "gifts/bow");

    for (Object* part : {&front, &lid, &lid.DeepChild("RibbonImageTop")}) part->Add<KeepsClearOfToasts>();
    return box;
}

Object& PackJar(Object& box) { return JarHolder(box.DeepChild("BoxContents"), "CanisterHolder", Fill()); }

Object& GiftHalo(Object& parent, const Placement& placement) {
    Object& halo = Glow(parent, "Halo", placement, Color::Rgb(0xFFFFFF, 0.7f));
    ParticleEffect& sparkles = Particles(halo, "Sparkles", "particles/sparkle");
    sparkles.playOnShow = sparkles.loop = true;
    sparkles.rate = 7;
    sparkles.palette = {Theme::GOLD, Theme::PINK, Theme::SKY};
    sparkles.startLifetime = 1.6f;
    // Read once while building, so resizing the halo later needs this set again.
    sparkles.area = halo.Get<UiRect>().Size();
    sparkles.direction = {70, 110};
    sparkles.speed = {15, 50};
    sparkles.size = {26, 56};
    sparkles.endScale = 0.2f;
    return halo;
}

}  // namespace quelmora
