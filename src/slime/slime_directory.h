#pragma once

#include <string>
#include <string_view>

#include "core/storage/slime_ui_element.h"
#include "engine/render/texture.h"
#include "platform/support/singleton.h"

namespace quelmora {

constexpr std::string_view DEFAULT_SLIME_NAME = "clear_purple";

/// Which slimes there are. The gallery keeps it.
class SlimeDirectory : public Singleton<SlimeDirectory> {
public:
    virtual ~SlimeDirectory() = default;

    /// The default slime's entry for a name that isn't known.
    virtual SlimeUIElement SlimeNameToElement(const std::string& name) = 0;
    /// Looks again at what is stored.
    virtual void CreateSlimeList() = 0;
    /// The slime's icon, or null.
    virtual TexturePtr GetSlimeImage(const std::string& name) = 0;
    virtual int GetUserSlimeCount() = 0;
    /// The priced built-in slimes that the player has bought.
    virtual int GetAvailablePremadeSlimeCount() = 0;
};

}  // namespace quelmora
