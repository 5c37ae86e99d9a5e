#pragma once

#include "core/storage/slime_ui_element.h"
#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Asks before a slime is deleted.
class DeleteDialog : public Component, public Singleton<DeleteDialog> {
public:
    void OnDeleteSlimeClick(const SlimeUIElement& element);

    /// Leaves the slime on the sheet as it is; the next start loads the default one.
    void OnDeleteOk();

    /// For the jar that shows which slime is meant.
    Signal<const SlimeUIElement&> opened;

private:
    SlimeUIElement doomed;
};

}  // namespace quelmora
