/*
 * Writes a number into the text on its own object: either the coin balance, read afresh each
 * frame, or whatever Set was last given.
 */
#include "shell/coins/credit_text_view.h"

#include "core/economy/economics.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

constexpr int STARTING_COINS = 1000;

}  // namespace

void CreditTextView::Set(int value) { GetObject().Get<Text>().text = std::to_string(value); }

void CreditTextView::OnCreate() {
    if (shows != Shows::CoinBalance) return;
    // Writes the balance back, so that a first start stores the 1000 coins.
    Settings().SetInt(Economics::COINS_KEY, Settings().GetInt(Economics::COINS_KEY, STARTING_COINS));
}

void CreditTextView::OnLateUpdate() {
    if (shows == Shows::CoinBalance) Set(Economics::Coins());
}

}  // namespace quelmora
