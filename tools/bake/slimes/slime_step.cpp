/*
 * Plans the jobs that bake the slime list, a file for each slime and decoration, and their
 * pictures. PlanSlimes only adds jobs; their functions share one Workshop through a shared_ptr,
 * which keeps it alive for them. The slime files are made from the authored settings, and the
 * pictures take those files as inputs, along with the baked assets and the code that draws them.
 */
#include "bake/disk.h"
#include "bake/slimes/heap.h"
#include "bake/slimes/portraits.h"
#include "bake/slimes/slime_list.h"
#include "bake/slimes/slime_record.h"
#include "bake/slimes/slime_sources.h"
#include "bake/steps.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

constexpr int PICTURE_SIDE = 320;
constexpr int ICON_SIDE = 256;
constexpr int ICON_QUALITY = 90;

/// What the jobs of this step share. The game starts only when one of them has to run.
class Workshop {
public:
    explicit Workshop(const Plan& plan)
        : slimes(plan.content / "slimes"), decorations(ReadDecorations(plan.content)), assets(plan.output) {}

    // The first call builds the studio and later calls reuse it, so the jobs share one engine.
    Studio& OpenStudio() { return studio ? *studio : studio.emplace(assets); }

    // The studio opens first because ReadMaterial loads from Assets. A decoration's name is looked
    // up before a slime's, and its settings come from a carrier instead of a slime file of its
    // own.
    SlimeData Record(const std::string& name) {
        OpenStudio();
        return ReadSlimeRecord(
            Authored(decorations.contains(name) ? CarrierOf(decorations.at(name)) : slimes.Resolve(name)), decorations);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names = slimes.Names();
        for (const auto& [name, decoration] : decorations) names.push_back(name);
        return names;
    }

    const SlimeSources slimes;
    const Decorations decorations;

private:
    /// The game keeps a decoration as a slime that wears it.
    Json CarrierOf(const Decoration& decoration) const {
        // Starts from the slime called "decoration" and replaces its speed, its kind of sound and
        // its decorations. The array holds a bare name, which ReadDecoration accepts.
        Json carrier = slimes.Resolve("decoration");
        carrier["feel"]["physicsSpeed"] = decoration.physicsSpeed;
        carrier["sounds"]["kind"] = decoration.sound;
        carrier["decorations"] = Json::array({decoration.name});
        return carrier;
    }

    Path assets;
    std::optional<Studio> studio;
};

std::string SlimeFile(const std::string& name) { return "Slimes/" + name + ".slm"; }

void AddGameJob(Plan& plan, std::string output, std::vector<Path> inputs, std::function<Bytes()> make) {
    plan.Add(std::move(output), std::move(inputs), std::move(make));
    // Relies on Add putting the new job at the back of plan.jobs.
    plan.jobs.back().usesGame = true;
}

void AddPictureJob(Plan& plan, std::string output, std::vector<Path> inputs, std::function<Bytes()> make) {
    for (const char* folder : {"Shaders", "Materials", "Textures", "Meshes"}) inputs.push_back(plan.output / folder);
    for (const char* folder : {"engine/render", "slime"}) inputs.push_back(Path(GAME_SOURCE_FOLDER) / folder);
    AddGameJob(plan, std::move(output), std::move(inputs), std::move(make));
}

void PlanPictures(Plan& plan, const std::shared_ptr<Workshop>& shop, const std::string& name) {
    const Path slime = plan.output / SlimeFile(name);
    if (!SlimeStorage::IsSlimeInternal(name)) {
        AddPictureJob(plan, "Icons/" + name + ".jpg", {slime},
                      [=] { return EncodeJpeg(PhotographIcon(shop->OpenStudio(), name, ICON_SIDE), ICON_QUALITY); });
    }
    // Decorations are ruled out first, since IsBase throws for a name that has no slime file.
    if (shop->decorations.contains(name)) {
        AddPictureJob(plan, "UI/decos/" + name + ".png", {slime}, [=] {
            return EncodePng(PhotographHeap(shop->OpenStudio(), shop->decorations.at(name).ToRecord(), PICTURE_SIDE));
        });
    } else if (shop->slimes.IsBase(name)) {
        // Resolved while planning, because the outline's path has to be among the job's inputs. A
        // base without a shape or a surface throws here.
        const Json source = shop->slimes.Resolve(name);
        const Path outline = plan.content / "slimes/shapes" / (source.at("shape").get<std::string>() + ".svg");
        const BlobSurface surface = ReadBlobSurface(source.at("surface").get<std::string>());
        AddPictureJob(plan, "UI/bases/" + name + ".png", {slime, outline}, [=] {
            return EncodePng(PhotographBlob(shop->OpenStudio(), name, Svg(outline), surface, PICTURE_SIDE));
        });
    }
}

}  // namespace

void PlanSlimes(Plan& plan) {
    const auto shop = std::make_shared<Workshop>(plan);
    const std::vector<Path> sources{plan.content / "slimes", plan.content / "decorations", plan.content / "materials",
                                    Path(GAME_SOURCE_FOLDER) / "core"};

    // This job needs only the names and never opens the studio, so it isn't marked as using the
    // game.
    plan.Add("SlimeList.txt", sources, [shop, file = plan.content / "slimes/sections.txt"] {
        const std::string list = CompleteSlimeList(std::string(AsText(ReadFile(file))), shop->Names());
        return Bytes(list.begin(), list.end());
    });

    for (const std::string& name : shop->Names()) {
        // The lambda copies the name and the pointer, so it doesn't depend on the loop's string.
        AddGameJob(plan, SlimeFile(name), sources, [=] { return SlimeStorage::EncodeSlimeFile(shop->Record(name)); });
        PlanPictures(plan, shop, name);
    }
}

}  // namespace quelmora
