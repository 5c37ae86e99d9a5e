#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/save_problem.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"
#include "slime/decorations/slime_decorations.h"
#include "slime/look/slime_look.h"
#include "slime/sheet/slime_sheet.h"
#include "slime/slime_directory.h"
#include "slime/slime_sounds.h"
#include "slime/slime_view.h"
#include "slime/touch/shake_detector.h"
#include "slime/touch/slime_fingers.h"

namespace quelmora {

/// The one playable slime, which every activity borrows. `BuildSlime` puts it in the scene.
class Slimer : public Component, public Singleton<Slimer> {
public:
    Slimer(Object& slime, PresetLook presets);

    SlimeSheet& Sheet() { return sheet; }
    SlimeParameters& Parameters() { return sheet.parameters; }
    SlimeLook& Look() { return look; }
    SlimeSounds& Sounds() { return sounds; }
    SlimeFingers& Fingers() { return fingers; }
    SlimeDecorations& Decorations() { return decorations; }

    SlimeData Capture() const;
    /// Becomes that slime, on a new sheet.
    void Apply(const SlimeData& record);
    /// A new sheet with a fresh tint and fresh pieces, from the present parameters.
    void Init();

    /// Applies a stored slime. Like both forms of `ChangeSlime`, it throws `SerializationException` for a bad file.
    void Load(std::string_view name);
    /// Loads a slime and takes on its name and label. It ends no activity and stores nothing.
    void ChangeSlime(const SlimeUIElement& element);
    void ChangeSlime(std::string_view name);
    /// Applies a gift. Throws `SerializationException` with the slime untouched, or
    /// `MissingSlimeElementException` with it half changed.
    void CreateSlimeFromBase64Compressed(std::string_view payload);

    /// Stores the live slime, with its icon, as a new slime of the player's. When that can't be written it changes
    /// nothing, emits `saveFailed` with the likely cause and returns false.
    bool InitSlimeAndSave(bool createUUID, bool isLocal, bool isQuest, std::string_view namePrefix = {});
    /// Throws `FileError`.
    void SaveIcon(const std::string& path) const;
    /// Removes the files of a slime of the player's. The live slime stays as it is.
    static void DeleteSlime(const SlimeUIElement& element);
    /// The stored icon of the current slime; null for an internal one, or when it can't be read.
    TexturePtr GetSlimeIconTexture() const;

    void SetViewMode(SlimeViewMode mode) { view.SetViewMode(mode); }
    void EnableSlimeGraphics() { ShowGraphics(true); }
    void DisableSlimeGraphics() { ShowGraphics(false); }

    /// 5, 15, 20 or 30.
    int GetRoundedFPS() const;

    std::string slimeName;
    SlimeUIElement uiElement;
    std::string slimeUUID;
    std::string displayLabel;
    std::string canisterID;
    std::optional<SlimeRecipeData> recipeData;

    /// Asked in every frame. While it says no, the slime stands still and is silent.
    std::function<bool()> isPlayable = [] { return true; };
    /// The sheet has moved on by a frame, with this summed speed of its vertices.
    Signal<float> stepped;
    /// In place of `stepped`, while the slime isn't playable.
    Signal<> stepSkipped;
    /// At the end of `Init`.
    Signal<> rebuilt;
    /// A slime of the player's, or what its saving needs, couldn't be stored, most likely for this reason.
    Signal<SaveProblem> saveFailed;

protected:
    void OnUpdate() override;

private:
    void Step();
    void HandleDeviceShake();
    void CreateBubbleEffect();
    void ShowGraphics(bool isOn);
    /// Returns why the files couldn't be written; nothing when they were.
    std::optional<SaveProblem> WriteFiles(const std::string& name, const SlimeData& record) const;

    SlimeSheet sheet;
    SlimeView view;
    SlimeLook look;
    SlimeSounds sounds;
    SlimeFingers fingers;
    SlimeDecorations decorations;
    ShakeDetector shakeDetector;
    bool hasSheet = false;
    float avgFrameDuration = 0;
};

}  // namespace quelmora
