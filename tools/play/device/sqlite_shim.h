#pragma once

#include <sqlite3.h>

namespace quelmora {

/// A disk for SQLite that lies over another and passes every call on to it, but for the file methods that its
/// maker changes. Its files come first, each with the other disk's file right after it.
class SqliteShim {
public:
    /// Passes every call on to the file underneath; change those that the shim is for.
    static sqlite3_io_methods PassingMethods();
    /// The file underneath one of the shim's.
    static sqlite3_file* Real(sqlite3_file* file);

    /// A disk like `real`, whose files take `methods`; register it yourself.
    SqliteShim(sqlite3_vfs* real, const char* name, const sqlite3_io_methods& methods);
    SqliteShim(const SqliteShim&) = delete;
    SqliteShim& operator=(const SqliteShim&) = delete;

    sqlite3_vfs vfs;

private:
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs* real;
    sqlite3_io_methods methods;
};

}  // namespace quelmora
