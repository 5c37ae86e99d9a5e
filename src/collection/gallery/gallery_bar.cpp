/*
 * Keeps the tab toggles and the highlight in step with the gallery's group. Each toggle's group is
 * read from its object's name, and switching one on emits tabTapped. ChangeGroup sets the same
 * toggles from outside with isFollowing raised, so that its own changes aren't reported as taps.
 */
#include "collection/gallery/gallery_bar.h"

#include <algorithm>
#include <array>

#include "core/util/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

// The order must match the values of GalleryGroup, because places in this array are cast to groups
// and back.
constexpr std::array<std::string_view, 4> GROUP_NAMES{"User", "Album", "Quest", "Premade"};

}  // namespace

std::string ToString(GalleryGroup group) { return std::string(GROUP_NAMES.at(static_cast<std::size_t>(group))); }

// "Toggle-Album" yields "Album", found at place 1 and so the group of value 1. A second part that
// isn't in the list throws.
GalleryGroup GetGroupFromToggleName(std::string_view name) {
    const auto* known = std::ranges::find(GROUP_NAMES, GameUtils::Split(name, '-').at(1));
    if (known == GROUP_NAMES.end()) throw std::invalid_argument(fmt::format("No gallery group in '{}'", name));
    return static_cast<GalleryGroup>(known - GROUP_NAMES.begin());
}

void GalleryBar::OnAttach() {
    for (Toggle* toggle : GetObject().FindDeepChildren<Toggle>()) {
        toggle->changed.Connect([this, group = GetGroupFromToggleName(toggle->GetObject().name)](bool isOn) {
            if (isOn && !isFollowing) tabTapped.Emit(group);
        });
    }
}

void GalleryBar::ChangeGroup(GalleryGroup group) {
    isFollowing = true;
    for (Toggle* toggle : GetObject().FindDeepChildren<Toggle>()) {
        const bool isOn = GetGroupFromToggleName(toggle->GetObject().name) == group;
        toggle->SetOn(isOn);
        toggle->GetObject().Get<Animator>().SetBool("isOn", isOn);
    }
    isFollowing = false;
}

void GalleryBar::SetHighlightPos(float normalizedPos) {
    auto& highlight = GetObject().DeepChild<UiRect>("Highlight");
    // The highlight can move by the bar's width less its own: with 400 and 100, position 0.5 puts
    // it at 150. Clamping keeps it inside the bar when the pages overshoot.
    const float travel = GetObject().Get<UiRect>().Size().x - highlight.Size().x;
    highlight.SetAnchoredPosition({travel * Clamp01(normalizedPos), highlight.AnchoredPosition().y});
}

Routine GalleryBar::SetHighlight(Handle<Object> target) {
    Object& highlight = GetObject().DeepChild("Highlight");
    const Vec3 start = highlight.WorldPosition();
    for (float seconds = 0; seconds < 1; seconds += DeltaTime()) {
        // The target's position is read anew in each frame, so the slide still ends on it if the
        // layout moves.
        highlight.SetWorldPosition(Lerp(start, target->WorldPosition(), seconds));
        co_await NextFrame{};
    }
    // The loop stops before the fraction 1 is drawn, so the last step is made here.
    highlight.SetWorldPosition(target->WorldPosition());
}

}  // namespace quelmora
