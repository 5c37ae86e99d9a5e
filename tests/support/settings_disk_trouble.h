#pragma once

namespace quelmora {

/// While it lives, every SQLite database that the process opens sits on a disk that fails when told to: the
/// settings' writes or syncs then fail as a full, read-only or failing disk makes them fail.
class SettingsDiskTrouble {
public:
    enum class Kind { Full, ReadOnly, Faulty };

    SettingsDiskTrouble();
    ~SettingsDiskTrouble();
    SettingsDiskTrouble(const SettingsDiskTrouble&) = delete;
    SettingsDiskTrouble& operator=(const SettingsDiskTrouble&) = delete;

    /// From now on, until `Heal`.
    void FailWrites(Kind kind);
    void FailSyncs(Kind kind);
    void Heal();
};

}  // namespace quelmora
