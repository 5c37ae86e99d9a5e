#pragma once

#include <functional>
#include <map>

#include "engine/math/vectors.h"
#include "play/hosted_game.h"

namespace quelmora {

/// The player's fingers. Points are the engine's pixels.
class Hand {
public:
    explicit Hand(HostedGame& game) : game(game) {}

    // These three take effect in the next frame.
    void Down(int id, Vec2 point);
    void Move(int id, Vec2 point);
    void Up(int id);

    bool IsDown(int id) const { return fingers.contains(id); }

    /// For a game that starts anew or has been paused, which lifts every finger.
    void Forget() { fingers.clear(); }

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Press(Key key);

    void Stir(double seconds, int fingerCount);

    /// In strokes, since some steps of the game wait for a lift.
    void StirUntil(const std::function<bool()>& isDone);

private:
    int FreeId() const;
    std::vector<int> BeginStir(int fingerCount);
    void StirOnce(const std::vector<int>& ids, float strokeSeconds);
    void EndStir(const std::vector<int>& ids);
    Vec2 StirPoint(std::size_t finger, std::size_t fingerCount) const;

    HostedGame& game;
    std::map<int, Vec2> fingers;
    float stirAngle = 0;
};

}  // namespace quelmora
