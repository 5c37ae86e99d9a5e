/*
 * Fetches from a server on the same machine and checks the body, or the error text for a bad
 * status, a silent server and a protocol other than HTTP.
 */
#include <optional>

#include <gmock/gmock.h>

#include "platform/desktop/system/curl_network.h"
#include "platform/poll_until.h"
#include "support/loopback_server.h"

namespace quelmora {
namespace {

using testing::HasSubstr;

struct Http : testing::Test {
    HttpReply Fetch(const std::string& response, int timeoutSeconds = 15) {
        std::optional<HttpReply> reply;
        network.Get(url, std::chrono::seconds(timeoutSeconds), [&](const HttpReply& answer) { reply = answer; });
        // Server and client share this thread, so the server is served between the polls that move
        // the request along.
        EXPECT_TRUE(PollUntil(network, [&] {
            server.Serve(response);
            return reply.has_value();
        }));
        return reply.value_or(HttpReply{});
    }

    LoopbackServer server;
    CurlNetwork network;
    std::string url = server.origin + "/consent?es=2";
};

TEST_F(Http, DeliversTheBody) {
    const HttpReply reply = Fetch("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_THAT(server.request, testing::StartsWith("GET /consent?es=2 "));
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(reply.error, "");
}

TEST_F(Http, ReportsErrorStatusSilenceAndOtherProtocols) {
    EXPECT_THAT(Fetch("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n").error, HasSubstr("404"));
    // An empty response keeps the server silent until the one-second limit passes.
    EXPECT_THAT(Fetch("", 1).error, HasSubstr("timed out"));
    url = "file:///proc/version";
    EXPECT_THAT(Fetch("").error, HasSubstr("not supported"));
}

}  // namespace
}  // namespace quelmora
