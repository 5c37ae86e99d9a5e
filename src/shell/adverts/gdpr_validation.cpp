/*
 * Sends one request about the player's region and reduces the reply, or its failure, to a flag and
 * an error text.
 */
#include "shell/adverts/gdpr_validation.h"

#include <nlohmann/json.hpp>

#include "core/util/encoding.h"
#include "platform/network.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

constexpr std::chrono::seconds TIMEOUT{30};

std::pair<bool, std::string> ReadReply(const HttpReply& reply) {
    if (!reply.error.empty()) {
        Log::Info("GDPR Error While Sending: {}", reply.error);
        return {false, reply.error};
    }
    Log::Info("GDPR Received: {}", reply.body);
    try {
        // A missing field counts as false without an error. A body that is not JSON, is not an
        // object or has another type in that field throws, and ends up as an error text.
        return {nlohmann::json::parse(reply.body).value("is_request_in_eea_or_unknown", false), ""};
    } catch (const nlohmann::json::exception& error) {
        return {false, error.what()};
    }
}

}  // namespace

void GDPRValidation::GDPRStatusCheck(Component& caller, const std::string& publisherId, Answer answer) {
    const std::string url = fmt::format("{}?es=2&plat=android&v=1.0.5&pubs={}", Device().config.consentUrl,
                                        GameUtils::EscapeDataString(publisherId));
    Device().network->Get(url, TIMEOUT, [owner = Handle(caller), answer = std::move(answer)](const HttpReply& reply) {
        // The handle is tested when the reply arrives, as the caller may have gone meanwhile.
        if (owner) std::apply(answer, ReadReply(reply));
    });
}

}  // namespace quelmora
