/*
 * Sends the consent request over real HTTP to a loopback server and checks what the callback
 * receives. The request goes out first; the polling loop then lets the test play the server
 * between turns of the network, until the callback has filled in the answer.
 */
#include <gmock/gmock.h>

#include "platform/desktop/system/curl_network.h"
#include "platform/poll_until.h"
#include "shell/adverts/gdpr_validation.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace quelmora {
namespace {

using ConsentTest = EngineFixture;

TEST_F(ConsentTest, AsksTheServerAndReportsItsAnswerOrWhatWentWrong) {
    const struct {
        std::string status, body;
        bool inEea, fails;
    } cases[] = {{"200 OK", R"({"is_request_in_eea_or_unknown": true})", true, false},
                 {"200 OK", "{}", false, false},
                 {"200 OK", "<html>", false, true},
                 {"500 Broken", "", false, true}};

    LoopbackServer server;
    Device().network = std::make_unique<CurlNetwork>();
    Device().config.consentUrl = server.origin + "/getconfig/pubvendors";
    for (const auto& reply : cases) {
        // Empty again for each reply, so an earlier answer cannot end the polling.
        std::optional<std::pair<bool, bool>> answer;
        GDPRValidation::GDPRStatusCheck(Root().Add<Component>(), "pub&1", [&](bool inEea, const std::string& error) {
            answer = {inEea, !error.empty()};
        });
        PollUntil(*Device().network, [&] {
            server.Serve(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", reply.status, reply.body.size(),
                                     reply.body));
            return answer.has_value();
        });
        EXPECT_EQ(answer, std::pair(reply.inEea, reply.fails)) << reply.body;
    }
    // The ampersand in "pub&1" must arrive as %26, or it would start another query parameter.
    EXPECT_THAT(server.request,
                testing::StartsWith("GET /getconfig/pubvendors?es=2&plat=android&v=1.0.5&pubs=pub%261 "));
}

}  // namespace
}  // namespace quelmora
