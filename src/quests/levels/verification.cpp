/*
 * Compares a level's options and answers with the catalogue, logging what doesn't fit. One
 * `Verifier` serves one level: its checks run in a fixed order and add to a shared tally, which
 * becomes the result. A colour on a decoration that can't take it is logged without being added.
 */
#include "quests/levels/verification.h"

#include <algorithm>

#include "core/catalogue/create_data.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

using Names = ChallengeData::Names;

bool Contains(const Names& names, const std::string& name) { return std::ranges::count(names, name) > 0; }

class Verifier {
public:
    Verifier(const ChallengeData& level, const CreateData& catalogue) : level(level), catalogue(catalogue) {}

    // The check of a decoration's colours depends on the result of `CheckPart`, so it is skipped
    // when the answer isn't among the options or when no colours are asked.
    int Run() {
        CheckPart("proto", level.protoOptions, level.protoAnswer, catalogue.allProtos);
        CheckPart("proto color", level.protoColorOptions, level.protoColorAnswer, catalogue.allProtoColors);

        if (CheckPart("deco", level.decoOptions, level.decoAnswer, catalogue.allDecos) && level.HasDecoColorOptions())
            CheckColorable("Deco", level.decoAnswer);
        CheckPart("deco color", level.decoColorOptions, level.decoColorAnswer, catalogue.allDecoColors);

        if (CheckPart("deco (Deco2)", level.decoOptions2, level.decoAnswer2, catalogue.allDecos) &&
            level.HasDecoColorOptions2())
            CheckColorable("Deco2", level.decoAnswer2);
        // Applies to the answer alone: the two lists may share other names.
        if (level.HasDecoOptions2() && Contains(level.decoOptions, level.decoAnswer2))
            Count(fmt::format("answer for Deco2 {} cannot be in the options of Deco1", level.decoAnswer2));
        CheckPart("deco color (Deco2)", level.decoColorOptions2, level.decoColorAnswer2, catalogue.allDecoColors);
        return faults;
    }

private:
    /// Says whether the answer is on offer.
    template <class Element>
    bool CheckPart(std::string_view kind, const Names& options, const std::string& answer,
                   const NameIndex<Element>& known) {
        // Faults add up. With options A and B, of which the catalogue lacks B, and the answer C,
        // the tally grows by two: one for B and one for C.
        for (const std::string& option : options) {
            if (!known.Find(option)) Count(fmt::format("{} is invalid {}", option, kind));
        }
        const bool isOffered = Contains(options, answer);
        // A part without options isn't a fault here, though the method still returns false for it.
        if (!options.empty() && !isOffered) Count(fmt::format("answer {} {} is not in options", kind, answer));
        return isOffered;
    }

    // Not counted, since the level can still be won: nothing to choose is taken as chosen right.
    void CheckColorable(std::string_view layer, const std::string& decoName) const {
        const CreateElementDeco* deco = catalogue.allDecos.Find(decoName);
        // The null test covers a name that the catalogue lacks, which `CheckPart` has already
        // counted as an invalid option.
        if (deco && deco->childSingleColor)
            Report(fmt::format("{} {} cannot have deco colors (marked as single color).", layer, decoName));
    }

    void Report(const std::string& fault) const { Log::Error("Error in Level <{}> : {}", level.levelName, fault); }

    void Count(const std::string& fault) {
        Report(fault);
        ++faults;
    }

    // Both are references, so the level and the catalogue must outlive the verifier, which lasts
    // for a single call of `Verify`.
    const ChallengeData& level;
    const CreateData& catalogue;
    int faults = 0;
};

}  // namespace

int Verify(const ChallengeData& level, const CreateData& catalogue) { return Verifier(level, catalogue).Run(); }

}  // namespace quelmora
