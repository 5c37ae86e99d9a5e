#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelmora {

/// The mark of an award that a save has earned and whose coins have not landed yet. It is stored before the save's
/// files are written and goes in the same commit as the coins, so that the award pays once however the run ends: a
/// start that finds it completes the save from what reached the disk, or forgets it.
///
/// `Value` says which save it is: `int` or `std::string`, as its setting has always held it.
template <typename Value>
class AwardMark {
public:
    explicit constexpr AwardMark(std::string_view key) : key(key) {}

    std::optional<Value> Marked() const;

    /// Stores the mark at once. An earlier mark's coins land first, or this commit would take the earlier mark off the
    /// disk while they are still in the air. False when the settings can't be written: the mark is then dropped, so
    /// that no later commit saves it after all.
    bool Mark(const Value& value) const;

    /// The save has failed, or the start has settled it: the mark goes from the disk at once, so that no start finds it
    /// again.
    void Withdraw() const;

    /// For the award's coins to run as they land: the mark goes in their commit, when it is still the one of `value`.
    std::function<void()> Landing(Value value) const;

private:
    std::string_view key;
};

extern template class AwardMark<int>;
extern template class AwardMark<std::string>;

}  // namespace quelmora
