#pragma once

#include "core/economy/economics.h"
#include "shell/fitters/edge_fitter.h"

namespace quelmora {

/// Moves the edges of a panel that hang from the top down below the info bar.
class LowerByTransformHeight : public EdgeFitter {
public:
    bool dontChangeIfInfo = false;
    bool stickToTopIfNoInfo = false;

    /// The lowest mode in which the info bar counts as shown.
    Economics::Mode infoVisibleMode = Economics::Mode::Legacy;

private:
    void Fit() override;
};

}  // namespace quelmora
