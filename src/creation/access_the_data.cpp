/*
 * Starts a creation when none is active, then hands over the element only if the state is
 * ProtoSelect.
 */
#include "creation/access_the_data.h"

#include "creation/slime_creator.h"

namespace quelmora {

void AccessTheData::SlimeMethodCalls(const CreateElement& ce) const {
    SlimeCreator& creator = SlimeCreator::Instance();
    if (!creator.IsActive()) creator.OnCreateStart();
    if (creator.GetState() == CreateState::ProtoSelect) creator.OnCreateProto(ce);
}

}  // namespace quelmora
