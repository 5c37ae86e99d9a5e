#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

class ChildSlime;

/// A slime with a face, which groans when it is stretched, yelps when it is poked and yawns when it is left alone.
class MonsterSlime : public Component, public Singleton<MonsterSlime> {
public:
    struct Voice {
        Handle<AudioSource> stretch;
        Handle<AudioSource> yawn;
        Handle<AudioSource> ouch;
    };

    /// The mouth has an `Animator` with the trigger "Open".
    MonsterSlime(Template monsterEye, Template monsterMouth, Voice voice)
        : monsterEye(std::move(monsterEye)), monsterMouth(std::move(monsterMouth)), voice(std::move(voice)) {}

    void Init();
    void OnClose();

private:
    void OnCreate() override;
    void OnStart() override;

    void CreateChildObjects();
    static ChildSlime CreateChild(const Template& piece, int vertex, float zdelta, float zRotation);
    Routine RunAnimation();

    /// Returns whether a finger is on the slime.
    bool ReactToFingers();

    /// Opens the mouth to the sound, unless that is still playing.
    void PlayAudio(AudioSource& source);
    bool OnFinalize();

    Template monsterEye;
    Template monsterMouth;
    Voice voice;
    bool isActive = false;
    Handle<Object> mainPanel;
    Handle<Object> mouth;
};

}  // namespace quelmora
