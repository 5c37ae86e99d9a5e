#pragma once

#include <string>

#include "platform/desktop/storage/file_descriptor.h"

namespace quelmora {

/// An HTTP server on this machine. It runs on the test's own thread, so a request that blocked would never be answered.
class LoopbackServer {
public:
    LoopbackServer();

    /// Sends `response` once a request has come in; with an empty one the server stays silent.
    void Serve(const std::string& response);

    std::string origin;
    std::string request;

private:
    FileDescriptor listener;
    FileDescriptor client;
};

}  // namespace quelmora
