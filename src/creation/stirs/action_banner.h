#pragma once

#include <string>

#include "engine/scene/object.h"

namespace quelmora {

/// Names the ingredient that is being stirred in, on "ActionPanel1". A second banner, "ActionPanel2", is made from
/// the same template, and waits shrunk to nothing.
class ActionBanner : public Component {
public:
    /// `bannerTemplate` builds a banner with "ActionText", "ActionIcon" and the triggers "Enter" and "Exit".
    explicit ActionBanner(Template bannerTemplate) : bannerTemplate(std::move(bannerTemplate)) {}

    /// `icon` is the path of a texture, or empty.
    void EnterAction(const std::string& actionText, const std::string& icon);
    void ExitAction() const;
    void Hide() const { GetObject().SetActive(false); }

private:
    void OnAttach() override;

    Template bannerTemplate;
    Handle<Object> actionPanel1;
    Handle<Object> actionPanel2;
    Handle<Object> currentActionPanel;
};

}  // namespace quelmora
