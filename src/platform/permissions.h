/*
 * Checks and requests permissions by name; the answers to a request go to a callback as a list,
 * not to the caller as a return value.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace quelmora {

enum class Permission { Granted = 0, Denied = -1 };

class Permissions : public Service {
public:
    using Answers = std::function<void(const std::vector<Permission>&)>;

    virtual bool IsGranted(const std::string& name) const = 0;
    virtual void Request(const std::vector<std::string>& names, Answers answers) = 0;
};

}  // namespace quelmora
