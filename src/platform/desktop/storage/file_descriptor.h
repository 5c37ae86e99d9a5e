#pragma once

#include <utility>

#include <unistd.h>

namespace quelmora {

/// Closes an open file or pipe when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    ~FileDescriptor() {
        if (IsOpen()) close(number);
    }

    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    bool IsOpen() const { return number >= 0; }
    /// Hands the file to an owner that closes it itself.
    int Release() { return std::exchange(number, -1); }
    int Get() const { return number; }

private:
    int number;
};

}  // namespace quelmora
