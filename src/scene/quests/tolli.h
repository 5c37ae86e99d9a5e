#pragma once

#include "scene/kit/kit.h"

namespace quelmora {

enum class TolliMood { Waving, Cheering, Sorry };

/// The quest's host, who springs up when shown and then acts out the mood. The trigger "Leave" sends Tolli away.
/// The placement should be square.
Object& Tolli(Object& parent, std::string name, const Placement& placement, TolliMood mood);

/// Something that Tolli says. Its text is the child `textName`; the tail is at the left.
Object& SpeechBubble(Object& parent, std::string textName, const Placement& placement, std::string text);

}  // namespace quelmora
