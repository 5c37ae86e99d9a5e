#pragma once

#include "core/catalogue/create_element.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Opens a creation and chooses its base at once.
class AccessTheData : public Component {
public:
    /// `ce` is a base slime that costs nothing. An open creation takes it only while it asks for its base.
    void SlimeMethodCalls(const CreateElement& ce) const;
};

}  // namespace quelmora
