#include "creation/stirs/action_banner.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quelmora {

void ActionBanner::EnterAction(const std::string& actionText, const std::string& icon) {
    GetObject().SetActive(true);
    Object& banner = GetObject().DeepChild("ActionPanel1");
    banner.DeepChild<Text>("ActionText").text = actionText;
    Object& picture = banner.DeepChild("ActionIcon");
    picture.SetActive(!icon.empty());
    if (!icon.empty()) picture.Get<Image>().texture = Assets::Instance().LoadTexture(icon);
    banner.Get<Animator>().SetTrigger("Enter");
}

void ActionBanner::ExitAction() { GetObject().DeepChild<Animator>("ActionPanel1").SetTrigger("Exit"); }

}  // namespace quelmora
