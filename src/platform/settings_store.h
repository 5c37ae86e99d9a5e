#pragma once

#include <string>
#include <string_view>

#include "platform/save_problem.h"
#include "platform/service.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Small state that outlives a run. A key that holds another type reads as the fallback.
class SettingsStore : public Service {
public:
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// Commits now, and returns whether every change is stored. Changes are also committed on pause, on quit and
    /// within a second.
    virtual bool Save() = 0;
    /// What kept the last failed save from the disk; Unknown before any failed.
    virtual SaveProblem LastProblem() const { return SaveProblem::Unknown; }

    /// Saving has failed: at the first failure, and again at most once a minute while failures go on.
    Signal<SaveProblem> saveFailing;
    /// Everything is saved again after `saveFailing`.
    Signal<> savedAgain;

    /// Where this start set settings aside that couldn't be read, so that it began afresh; empty when it didn't.
    virtual std::string SetAsideFile() const { return {}; }

    /// Adds to an integer that starts at 0, stopping at the ends of its range, and returns the sum.
    int AddInt(std::string_view key, int amount);
};

}  // namespace quelmora
