#include "shell/dialogs/toast.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quelmora {

void Toast::OnCreate() { GetObject().SetActive(false); }

void Toast::ShowNotification(std::string content, bool supportRichText, TexturePtr image, float animSpeed) {
    Object& panel = GetObject();
    Text& text = *panel.FindDeepChildren<Text>().at(0);
    text.isRichText = supportRichText;
    text.text = std::move(content);

    Object& picture = panel.DeepChild("Image");
    picture.SetActive(image != nullptr);
    picture.Get<Image>().texture = std::move(image);

    panel.SetActive(false);  // a message that replaces another gets its full time
    panel.SetActive(true);
    panel.Get<Animator>().speed = animSpeed;
}

void Toast::ShowNotificationRichText(std::string content) {
    constexpr std::string_view BREAK = "<br>";
    for (auto at = content.find(BREAK); at != std::string::npos; at = content.find(BREAK, at)) {
        content.replace(at, BREAK.size(), "\n");
    }
    ShowNotification(std::move(content), true);
}

}  // namespace quelmora
