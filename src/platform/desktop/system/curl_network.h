#pragma once

#include <memory>

#include "platform/network.h"

namespace quelmora {

class CurlNetwork : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    /// Whether an interface other than the loopback is up and has an address.
    bool IsReachable() const override;

    /// Speaks only HTTP and HTTPS.
    void Get(const std::string& url, std::chrono::seconds timeout, std::function<void(const HttpReply&)> done) override;

    void Poll() override;

private:
    class Transfers;

    std::unique_ptr<Transfers> transfers;  ///< made for the first request
};

}  // namespace quelmora
