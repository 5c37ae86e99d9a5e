#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/service.h"

namespace quelmora {

struct HttpReply {
    std::string body;
    std::string error;  ///< empty on success; set for a network failure and for an HTTP error status
};

class Network : public Service {
public:
    virtual bool IsReachable() const = 0;
    virtual void Get(const std::string& url, std::chrono::seconds timeout,
                     std::function<void(const HttpReply&)> done) = 0;
};

}  // namespace quelmora
