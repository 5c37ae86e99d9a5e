/*
 * Builds the level's answer on the live slime in one go: the base first, then its tint, then up to
 * two decorations, each with its own colour set. The decorations' child objects are created once,
 * after both have been added.
 */
#include "quests/steps/target_slime.h"

#include "core/catalogue/create_data.h"
#include "core/storage/slime_storage.h"
#include "creation/stirs/deco_rules.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

void AddDeco(const std::string& decoName, const std::string& setName, bool isFirst) {
    const CreateData& catalogue = CreateData::Instance();
    const CreateElementDeco& deco = catalogue.allDecos.At(decoName);
    // A decoration that counts as none adds nothing, so its colour set is passed over too.
    if (deco.IsNone()) return;

    SlimeDecorations& decorations = Slimer::Instance().Decorations();
    const SlimeData record = SlimeStorage::GetSlimeData(decoName);
    decorations.ApplyChildren(record, isFirst);
    // The newest entry becomes the current one before effects and colour are applied; with two
    // entries the index is 1.
    decorations.currentDecoIndex = static_cast<int>(decorations.decoData.size()) - 1;
    ApplyDecoEffects(deco, record);
    // A set name that isn't in the catalogue leaves out the colouring.
    if (const CreateElementDecoColor* set = catalogue.allDecoColors.Find(setName)) ColorCurrentDeco(deco, *set);
}

}  // namespace

Color TargetColor(const ChallengeData& level, std::string_view protoName) {
    const CreateData& catalogue = CreateData::Instance();
    const CreateElementColor& color = catalogue.allProtoColors.At(level.protoColorAnswer);
    return color.IsNone() ? catalogue.allProtos.At(protoName).color : color.color;
}

void PreviewAnswer(const ChallengeData& level) {
    Slimer& slimer = Slimer::Instance();
    slimer.SetViewMode(SlimeViewMode::FullScreen);
    slimer.ChangeSlime(level.protoAnswer);
    slimer.Look().ChangeSlimeColor(TargetColor(level, level.protoAnswer));
    if (level.HasDecoOptions()) AddDeco(level.decoAnswer, level.decoColorAnswer, true);
    if (level.HasDecoOptions2()) AddDeco(level.decoAnswer2, level.decoColorAnswer2, false);
    slimer.Decorations().CreateAllChildObjects();
}

}  // namespace quelmora
