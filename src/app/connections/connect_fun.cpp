#include "app/connections/connections.h"

#include "collection/pictures/fun_done_panel.h"
#include "fun/fun_area.h"
#include "shell/screens/screens.h"
#include "slime/slimer.h"

namespace quelmora {

void ConnectFun() {
    const auto showFunArea = [] { FunArea::Instance().FunShow(); };
    Screens::Instance().funAreaWanted.Connect(showFunArea);
    FunDonePanel::Instance().closed.Connect(showFunArea);

    // The slime's step asks in every frame, whether it moves or stands still.
    const auto updateChallengeData = [] { FunArea::Instance().UpdateChallengeData(); };
    Slimer::Instance().stepped.Connect([updateChallengeData](float) { updateChallengeData(); });
    Slimer::Instance().stepSkipped.Connect(updateChallengeData);
}

}  // namespace quelmora
