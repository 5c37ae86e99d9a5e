#include "app/connections/connections.h"

#include "collection/pictures/fun_done_panel.h"
#include "fun/fun_area.h"
#include "shell/screens/screens.h"

namespace quelmora {

void ConnectFun() {
    const auto showFunArea = [] { FunArea::Instance().FunShow(); };
    Screens::Instance().funAreaWanted.Connect(showFunArea);
    FunDonePanel::Instance().closed.Connect(showFunArea);
}

}  // namespace quelmora
