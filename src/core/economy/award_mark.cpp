/*
 * Keeps one setting that names the save whose award is still pending, choosing the integer or text
 * call of the settings store at compile time.
 */
#include "core/economy/award_mark.h"

#include <type_traits>

#include "core/economy/coin_awards.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

template <typename Value>
std::optional<Value> AwardMark<Value>::Marked() const {
    if (!Settings().HasKey(key)) return std::nullopt;
    if constexpr (std::is_same_v<Value, int>) {
        return Settings().GetInt(key);
    } else {
        return Settings().GetString(key);
    }
}

template <typename Value>
bool AwardMark<Value>::Mark(const Value& value) const {
    if (Marked()) CoinAwards::Instance().PayAll();
    if constexpr (std::is_same_v<Value, int>) {
        Settings().SetInt(key, value);
    } else {
        Settings().SetString(key, value);
    }
    if (Settings().Save()) return true;
    Settings().DeleteKey(key);
    return false;
}

template <typename Value>
void AwardMark<Value>::Withdraw() const {
    Settings().DeleteKey(key);
    Settings().Save();
}

template <typename Value>
std::function<void()> AwardMark<Value>::Landing(Value value) const {
    // The closure copies the mark, so it may outlive this object, but the key is only a view,
    // whose text must live until the coins land.
    return [mark = *this, value = std::move(value)] {
        // A mark set since for another save stays. The removal is left to the commit that stores
        // the coins.
        if (mark.Marked() == value) Settings().DeleteKey(mark.key);
    };
}

// The member bodies are visible only here, so a further `Value` type needs its own line.
template class AwardMark<int>;
template class AwardMark<std::string>;

}  // namespace quelmora
