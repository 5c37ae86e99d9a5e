/*
 * Shows an ingredient's text and picture on the first banner and moves it in and out with animator
 * triggers. Attaching creates the second banner, which `EnterAction` needs in place because it
 * shrinks it each time.
 */
#include "creation/stirs/action_banner.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quelmora {

void ActionBanner::OnAttach() {
    actionPanel1 = GetObject().DeepChild("ActionPanel1");
    actionPanel2 = Instantiate(bannerTemplate, GetObject());
    actionPanel2->name = "ActionPanel2";
}

void ActionBanner::EnterAction(const std::string& actionText, const std::string& icon) {
    GetObject().SetActive(true);
    currentActionPanel = actionPanel1;
    actionPanel2->localScale = Vec3(0);

    Object& banner = *currentActionPanel;
    banner.DeepChild<Text>("ActionText").text = actionText;
    Object& picture = banner.DeepChild("ActionIcon");
    // An empty path hides the picture, so that the previous ingredient's icon does not linger.
    picture.SetActive(!icon.empty());
    if (!icon.empty()) picture.Get<Image>().texture = Assets::Instance().LoadTexture(icon);
    banner.Get<Animator>().SetTrigger("Enter");
}

void ActionBanner::ExitAction() const {
    if (currentActionPanel) currentActionPanel->Get<Animator>().SetTrigger("Exit");
}

}  // namespace quelmora
