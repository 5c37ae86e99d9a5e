#include "scene/widgets/jars.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/catalogue/create_data.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scene/widgets/jar_animations.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

constexpr Vec2 JAR_SIZE{300, 360};
constexpr float LABEL_TEXT = 30;
constexpr float LABEL_SIDES = 14;  // the rim, and a margin inside it
constexpr float LABEL_ENDS = 8;

/// From the top left corner, as in the art.
struct Box {
    float x, y, width, height;
};

/// Its art is "jars/ID_glass", which covers the whole jar and hides the edge of the slime's picture, and "jars/ID_lid".
struct JarDesign {
    std::string_view id;
    Box slime;
    float slimeRadius;
    Box lid;
    Box label;
    Color labelRim;
};

constexpr std::array DESIGNS{
    JarDesign{"dc", {30, 108, 240, 226}, 44, {40, 12, 220, 72}, {42, 246, 216, 62}, Theme::PINK},
    JarDesign{"hex", {26, 100, 248, 236}, 66, {30, 18, 240, 108}, {42, 240, 216, 62}, Theme::MINT},
    JarDesign{"tub", {30, 104, 240, 230}, 38, {2, 0, 296, 120}, {42, 246, 216, 62}, Theme::SKY},
    JarDesign{"star", {27, 90, 246, 246}, FULLY_ROUND, {80, 0, 140, 104}, {42, 240, 216, 62}, Theme::GOLD},
    JarDesign{"pot", {28, 108, 244, 220}, 108, {40, 8, 220, 92}, {42, 238, 216, 62}, Theme::GRAPE},
};

Placement At(const Box& box) { return TopLeft(box.x, box.y, box.width, box.height); }

/// From one line to the next at the text's own size, or 0 when it takes one line.
float LineStep(const TextLayout& layout, float fontSize) {
    if (!layout.TakesMoreThanOneLine()) return 0;
    const PlacedGlyph& first = layout.glyphs.front();
    const auto next =
        std::ranges::find_if(layout.glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y != first.pen.y; });
    return (first.pen.y - next->pen.y) * fontSize / first.style.size;
}

/// Grows upwards by a line when the label takes two at its size, so that every name of a few words is written at one
/// size and clear of the rim. Only a name that needs more lines than that shrinks.
class LabelPlate : public LayoutElement {
public:
    LabelPlate(Text& label, float height) : label(label), height(height) {}

private:
    void Arrange() override {
        UiRect& plate = GetObject().Get<UiRect>();
        const auto measured = std::tuple(label->text, label->fontSize, label->GetObject().Get<UiRect>().Size().x);
        if (measured != lastMeasured) {
            lastMeasured = measured;
            extra = LineStep(label->LayoutIn({std::get<2>(measured), 1e6f}), label->fontSize);
        }
        plate.SetSize({plate.Size().x, height + extra});
    }

    Handle<Text> label;
    float height;
    std::tuple<std::string, float, float> lastMeasured;
    float extra = 0;
};

void AddLabel(Object& body, const JarDesign& design) {
    Object& background = Shape(body, "LabelBackground", At(design.label).Pivoted(0.5f, 0), Theme::CREAM, 22);
    Ring(background, "LabelRim", Fill(-1), design.labelRim, 5, 23);
    Text& label = Label(background, "SlimeLabel", Fill(LABEL_SIDES, LABEL_ENDS), "", LABEL_TEXT).Get<Text>();
    label.isBold = label.balancesLines = true;
    background.Add<LabelPlate>(label, design.label.height);
}

Object& BuildJar(Object& parent, const JarDesign& design) {
    Object& jar = Node(parent, "Canister", Sized(JAR_SIZE.x, JAR_SIZE.y));
    Object& body = Node(jar, "JarBody", Fill().Pivoted(0.5f, 0));
    Shape(body, "SlimeImage", At(design.slime), WHITE, design.slimeRadius).Get<Image>().cropsToFill = true;
    Picture(body, "Glass", Fill(), fmt::format("jars/{}_glass", design.id));
    Picture(body, "Lid", At(design.lid), fmt::format("jars/{}_lid", design.id));
    AddLabel(body, design);
    AnimateJar(jar);
    jar.Add<Canister>();
    return jar;
}

}  // namespace

Object& JarHolder(Object& parent, std::string name, const Placement& placement) {
    Object& holder = Node(parent, std::move(name), placement);
    holder.Add<CanisterHolder>();
    return holder;
}

void BuildJarTemplates() {
    for (CreateElementCanister& jar : CreateData::Instance().canisters) {
        const auto design = std::ranges::find(DESIGNS, jar.id, &JarDesign::id);
        if (design == DESIGNS.end()) throw std::out_of_range("There is no design for the jar " + jar.id);
        jar.jarTemplate = [design](Object& parent) -> Object& { return BuildJar(parent, *design); };
    }
}

}  // namespace quelmora
