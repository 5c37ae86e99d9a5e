#include "app/link_inbox.h"

#include "app/start_up/start_up.h"
#include "collection/gifts/gift_receiver.h"
#include "engine/engine.h"
#include "shell/dialogs/busy_panel.h"

namespace quelmora {

void LinkInbox::OnCreate() {
    linkOpened = Engine::Instance().linkOpened.Subscribe([this](const std::string& url) { link = url; });
}

// Behind the busy panel one screen is turning into another, which would sweep the gift away.
void LinkInbox::OnUpdate() {
    if (!link || !StartUp::Ready() || BusyPanel::Instance().GetObject().IsShown()) return;
    if (!GiftReceiver::Instance().IsLoading()) GiftReceiver::Instance().Init(*std::exchange(link, std::nullopt));
}

}  // namespace quelmora
