#pragma once

#include "platform/permissions.h"
#include "platform/support/answer_queue.h"

namespace quelmora {

/// A desktop program may do all that its user may.
class GrantedPermissions : public Permissions {
public:
    bool IsGranted(const std::string&) const override { return true; }

    void Request(const std::vector<std::string>& names, Answers answers) override {
        queue.Post(answers, std::vector(names.size(), Permission::Granted));
    }

    void Poll() override { queue.Deliver(); }

private:
    AnswerQueue queue;
};

}  // namespace quelmora
