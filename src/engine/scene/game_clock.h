#pragma once

#include "platform/support/singleton.h"

namespace quelmora {

/// Game time, which advances once a frame and stands still while the app is paused.
class GameClock : public Singleton<GameClock> {
public:
    /// Begins a frame that comes `realSeconds` after the last one.
    void Tick(double realSeconds);

    double Now() const { return now; }
    float Delta() const { return delta; }
    float UnscaledDelta() const { return unscaledDelta; }
    int Frame() const { return frame; }

    float timeScale = 1;
    int targetFrameRate = 60;

private:
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    int frame = 0;
};

inline float GameTime() { return static_cast<float>(GameClock::Instance().Now()); }
inline float DeltaTime() { return GameClock::Instance().Delta(); }
inline void SetTargetFrameRate(int framesPerSecond) { GameClock::Instance().targetFrameRate = framesPerSecond; }

}  // namespace quelmora
