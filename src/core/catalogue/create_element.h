#pragma once

#include <string>
#include <string_view>

#include "core/util/weighted_randomization.h"

namespace quelmora {

/// One thing that a slime can be made of. Its locks live in the settings store and are read on every query.
class CreateElement : public IWeighted {
public:
    enum class ElemType { proto, child, color, decocolor, canister };

    static constexpr std::string_view NONE = "None";
    static constexpr std::string_view QUEST_UNLOCK_KEY = "QuestUnlock.";
    static constexpr std::string_view PURCHASE_UNLOCK_KEY = "PurchaseUnlock.";

    virtual ~CreateElement() = default;

    ElemType Type() const { return type; }
    bool IsNone() const { return name == NONE; }

    /// Cheap elements come up more often in a draw.
    int Weight() const override;

    // Each unlock returns whether the element was locked.

    bool IsLockedInAlbum() const;
    bool AlbumUnlock();
    std::string AlbumUnlockKey() const;

    bool IsLockedByQuest() const;
    bool IsUnlockedByQuest() const;
    bool QuestUnlock();

    bool IsPurchased() const;
    bool Unlock();
    bool Purchase();

    bool IsNew() const { return isNew; }
    void SetNew(bool value);

    /// True once, just after the element became new, for its card's entrance.
    bool IsFirstTimeVisible();

    // Views remember the code and redraw when it differs.
    int GetDirtyCode() const { return dirtyCode; }
    bool IsDirty(int code) const { return code != dirtyCode; }
    void SetDirty() { ++dirtyCode; }

    std::string name;  ///< unique in its kind; a base slime or a decoration also has a slime file of this name
    std::string buttonLabel;
    std::string buttonImage;  ///< the path of a texture
    int cost = 0;
    int questLevelUnlocking = -1;
    int lockMinutes = 0;  ///< after the first run
    bool isLongLock = false;
    bool showNewBannerUntilUsed = false;

protected:
    explicit CreateElement(ElemType type) : type(type) {}

private:
    static constexpr float LONG_AGO = -5000;

    ElemType type;
    bool isNew = false;
    float firstVisibleTime = LONG_AGO;
    int dirtyCode = 0;
};

/// As in settings keys and events: "child" for a decoration.
std::string ToString(CreateElement::ElemType type);

}  // namespace quelmora
