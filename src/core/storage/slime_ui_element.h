#pragma once

#include <string>
#include <string_view>

#include "core/storage/slime_names.h"

namespace quelmora {

/// A gallery entry: the value by which the game names one stored slime.
struct SlimeUIElement : SlimeNameInfo {
    /// Marks an empty cell.
    static const SlimeUIElement EmptyElement;

    SlimeUIElement() { isLocal = false; }

    /// `fallbackCanister` is the jar of a slime whose name gives none.
    explicit SlimeUIElement(std::string name, int cost = 0, std::string_view extraLabel = {},
                            std::string_view fallbackCanister = {}, bool isDeletionAllowed = false);

    /// When it fails it logs why, and `info` holds what was read until then.
    static bool ParseName(std::string_view slimeName, SlimeNameInfo& info);

    /// 0 when the gallery sells nothing.
    int Cost() const;

    /// Every slime of the player's but their own quest results.
    bool IsDeleteable() const { return isUser && (!isQuest || !isLocal); }

    /// -1 when never bought, else the times it was used since.
    int UsageValue() const;

    /// Always true: asking about a priced entry that was never bought records it as bought.
    bool IsPurchased() const;
    bool IsAvailable(int credits) const;
    bool IsNew() const;
    bool IsBuyLockedVisible() const;
    bool IsBuyAvailableVisible() const;

    void Purchase() const;
    void Use() const;

    bool operator==(const SlimeUIElement&) const = default;

    std::string name;
    int cost = 0;
    bool isUser = false;
    std::string localizedLabel;  ///< what a cell shows, in logical order
    bool isDeletionAllowed = false;
};

}  // namespace quelmora
