/*
 * Shows a decoration's colours on swatches and fades them to the set that the player picks.
 * `Preview` puts the decoration on the slime and `Show` reads its materials back from there, so
 * `Show` needs a `Preview` before it. `Show` also fills the default button's set, which has to
 * happen before that button is passed to `OnChangeChildColor`.
 */
#include "creation/stirs/deco_color_panel.h"

#include "core/storage/slime_storage.h"
#include "engine/math/easing.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "slime/slimer.h"

namespace quelmora {

bool DecoColorPanel::Preview(const CreateElementDeco& deco) {
    SlimeDecorations& decorations = Slimer::Instance().Decorations();
    decorations.ApplyChildrenTemp(SlimeStorage::GetSlimeData(deco.name));
    // False means there are no materials to colour. The decoration stays on the slime in either
    // case.
    return !decorations.CurDeco()->childMaterials.empty();
}

void DecoColorPanel::DuplicateDecoPreviews() const {
    for (Object* preview : GetObject().DeepChild("PreviewDecos").Children()) {
        const Image& original = preview->Get<Image>();
        Object& copy = preview->AddChild(preview->name);
        copy.layer = preview->layer;
        // Anchored to the corners with no offsets, the copy covers its preview exactly and follows
        // its size.
        copy.Add<UiRect>().SetAnchors({0, 0}, {1, 1});
        copy.Get<UiRect>().SetOffsets({0, 0}, {0, 0});
        auto& picture = copy.Add<Image>(original.texture);
        picture.color = original.color;
        picture.preserveAspect = original.preserveAspect;
    }
}

CreateElementButton& DecoColorPanel::DefaultButton() const {
    for (CreateElementButton* button : Buttons()) {
        if (button->DecoColor()->defaultColor) return *button;
    }
    // `Show` and the choice of a decoration both rely on a default set, so a panel without one
    // fails here.
    throw std::out_of_range("No colour set keeps a decoration's own colours");
}

std::vector<Object*> DecoColorPanel::Swatches(std::size_t index) const {
    return GetObject().DeepChild("Preview").FindDeepChildren(fmt::format("D{}", index));
}

void DecoColorPanel::Show(const CreateElementDeco& deco, bool offersChoice) {
    constexpr float CHILD_SCALE_RANGE = 5;
    Object& panel = GetObject();
    panel.DeepChild("ChildColorScollRect").SetActive(offersChoice);
    panel.DeepChild("TitleChoose").SetActive(offersChoice);
    panel.DeepChild("TitleNoChoose").SetActive(!offersChoice);

    const DecoElement& kind = *Slimer::Instance().Decorations().CurDeco();
    // A `childScale` of 2.5 above `fromChildScale` lies halfway between the smallest scale and 1.
    const float scale =
        Lerp(previewScale.smallest, 1.0f, (kind.childScale - previewScale.fromChildScale) / CHILD_SCALE_RANGE);
    CreateElementButton& defaultButton = DefaultButton();
    // A reference into the button's own set, so the loop rewrites the default colours for this
    // decoration.
    std::vector<Color>& ownColors = defaultButton.DecoColor()->colors;
    for (std::size_t i = 0; i < ownColors.size(); ++i) {
        // The set may have more slots than the decoration has materials: with three slots and two
        // materials, the third becomes clear and its swatches are hidden.
        const MaterialPtr material = i < kind.childMaterials.size() ? kind.childMaterials[i] : nullptr;
        ownColors[i] = !material ? CLEAR : deco.childAutoColor ? WHITE : material->GetColor().WithAlpha(1);

        for (Object* swatch : Swatches(i)) {
            auto& picture = swatch->Get<Image>();
            picture.texture = material ? material->GetTexture() : nullptr;
            picture.tintsLikeAPiece = true;
            // Starts out transparent, so that the first pick fades the swatch in.
            picture.color = ownColors[i].WithAlpha(0);
            if (swatch->ChildCount() > 0) swatch->localScale = Vec3(scale);
            swatch->SetActive(picture.texture != nullptr);
        }
    }
    defaultButton.SetDecoColorData(ownColors);
    panel.SetActive(true);
}

void DecoColorPanel::OnChangeChildColor(CreateElementButton& colorButton) {
    GetObject().Get<AudioSource>().Play();
    for (CreateElementButton* button : Buttons())
        button->GetObject().DeepChild("Selector").SetActive(button == &colorButton);
    latestPick = colorButton.DecoColor()->colors;
    // A fade already running is not stopped, so quick picks leave several at work together.
    StartRoutine(ChangeChildColorGrad(latestPick));
}

Routine DecoColorPanel::ChangeChildColorGrad(std::vector<Color> pick) {
    constexpr float DURATION = 0.5f;
    const float start = GameTime();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame{};
        progress = (GameTime() - start) / DURATION;
        // Looked up anew each frame: under `LatestPick` older fades turn to the newest colours,
        // otherwise each keeps to the `pick` it was started with.
        const std::vector<Color>& colors = fadeAim == FadeAim::LatestPick ? latestPick : pick;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            for (Object* swatch : Swatches(i)) {
                Color& shown = swatch->Get<Image>().color;
                // Blends from the colour now on show, so a pick made in mid-fade carries on
                // without a jump.
                shown = Lerp(shown, colors[i], Ease::QuadIn(progress));
            }
        }
    }
}

}  // namespace quelmora
