#include <optional>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/desktop/storage/file_descriptor.h"
#include "platform/desktop/system/curl_network.h"
#include "platform/poll_until.h"

namespace quelmora {
namespace {

using testing::HasSubstr;

/// The server runs on the test's own thread, so a request that blocked would never be answered.
struct Http : testing::Test {
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener.Get(), 1), 0);
        getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/consent?es=2", ntohs(address.sin_port));
    }

    /// With an empty response the server stays silent.
    HttpReply Fetch(const std::string& response, int timeoutSeconds = 15) {
        std::optional<HttpReply> reply;
        network.Get(url, std::chrono::seconds(timeoutSeconds), [&](const HttpReply& answer) { reply = answer; });
        FileDescriptor client;
        EXPECT_TRUE(PollUntil(network, [&] {
            if (!client.IsOpen()) client = FileDescriptor(accept(listener.Get(), nullptr, nullptr));
            char buffer[1024];
            if (const ssize_t size = recv(client.Get(), buffer, sizeof buffer, MSG_DONTWAIT); size > 0) {
                request.assign(buffer, size);
                send(client.Get(), response.data(), response.size(), MSG_NOSIGNAL);
            }
            return reply.has_value();
        }));
        return reply.value_or(HttpReply{});
    }

    FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    CurlNetwork network;
    std::string url;
    std::string request;
};

TEST_F(Http, DeliversTheBody) {
    const HttpReply reply = Fetch("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_THAT(request, testing::StartsWith("GET /consent?es=2 "));
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(reply.error, "");
}

TEST_F(Http, ReportsErrorStatusSilenceAndOtherProtocols) {
    EXPECT_THAT(Fetch("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n").error, HasSubstr("404"));
    EXPECT_THAT(Fetch("", 1).error, HasSubstr("timed out"));
    url = "file:///proc/version";
    EXPECT_THAT(Fetch("").error, HasSubstr("not supported"));
}

}  // namespace
}  // namespace quelmora
