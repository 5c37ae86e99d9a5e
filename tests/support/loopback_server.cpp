/*
 * Listens on a free loopback port and answers from within `Serve`, which looks for a connection
 * and a request without waiting for either. A test therefore calls it repeatedly while its client
 * makes progress.
 */
#include "support/loopback_server.h"

#include <cstdlib>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quelmora {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one; `getsockname` reads it back for `origin`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener.Get(), generic, size) != 0 || listen(listener.Get(), 1) != 0) {
        throw std::runtime_error("Can't listen on the loopback address");
    }
    getsockname(listener.Get(), generic, &size);
    origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

void LoopbackServer::Serve(const std::string& response) {
    // A new connection replaces the previous client; with none waiting, the earlier one is kept.
    if (FileDescriptor next(accept(listener.Get(), nullptr, nullptr)); next.IsOpen()) client = std::move(next);
    char buffer[1024];
    if (const ssize_t size = recv(client.Get(), buffer, sizeof buffer, MSG_DONTWAIT); size > 0) {
        request.assign(buffer, size);
        // MSG_NOSIGNAL turns a connection closed by the client into an error result, where SIGPIPE
        // would end the process.
        send(client.Get(), response.data(), response.size(), MSG_NOSIGNAL);
    }
}

}  // namespace quelmora
