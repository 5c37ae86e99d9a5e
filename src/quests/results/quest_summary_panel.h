#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "quests/quest_attempt.h"
#include "quests/results/scoring.h"

namespace quelmora {

/// One timed step of the result screen.
struct LineupData {
    Handle<Object> obj;
    std::string audioName;
    float delay = 0.8f;  ///< after the step before
};

/// The result screen: the two slimes side by side, a mark for each answer in turn, and then Tolli's verdict.
class QuestSummaryPanel : public Component {
public:
    void ShowResults(const QuestResults& results, TexturePtr levelIcon, const QuestAttempt& attempt);
    /// Reveals the marks from the first.
    void StartLineup();
    /// The win couldn't be kept, so no coins fly for it.
    void WithholdCoins() { paysCoins = false; }

private:
    enum class State { OFF, RENDER_ICON, LINEUP_ANIMATION, IDLE, SHRINK };

    void OnUpdate() override;

    void SetState(State newState);
    void AnalyzeResult(Mark result, Object& panel);
    void ShowJars();
    void AdvanceLineup();
    void Shrink();
    Object& Part(std::string_view name) const;

    std::string userCanister;
    std::vector<LineupData> lineup;
    std::size_t currentLineupIndex = 0;
    bool success = false;
    bool paysCoins = false;
    State state = State::OFF;
    float timer = 0;
};

}  // namespace quelmora
