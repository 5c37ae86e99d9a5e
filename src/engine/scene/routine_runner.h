#pragma once

#include <list>

#include "engine/scene/component.h"

namespace quelmora {

/// Resumes started routines, oldest first, as their waits run out.
class RoutineRunner {
public:
    void Start(Component& owner, Routine routine);

    void ResumeDue();
    void ResumeAtEndOfFrame();

    /// Ends the routines whose owner satisfies `isLeaving`, while that owner is still whole.
    template <class Predicate>
    void EndWhere(Predicate isLeaving) {
        running.remove_if([&](const Entry& entry) { return isLeaving(*entry.owner); });
    }

private:
    struct Entry {
        Component* owner;
        Routine routine;
        int dueFrame = 0;
        double dueTime = 0;
    };

    static void Resume(Entry& entry);
    void ResumeAll(bool isEndOfFrame);

    std::list<Entry> running;
};

}  // namespace quelmora
