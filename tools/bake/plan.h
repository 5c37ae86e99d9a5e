#pragma once

#include "bake/job.h"

namespace quelmora {

/// What a step reads and where it leaves its jobs.
struct Plan {
    void Add(Job job) { jobs.push_back(std::move(job)); }

    /// A job with one output.
    void Add(std::string output, std::vector<Path> inputs, std::function<Bytes()> make) {
        Add({{std::move(output)}, std::move(inputs), [make = std::move(make)] { return std::vector<Bytes>{make()}; }});
    }

    Path content;
    Path output;
    std::vector<Job> jobs;
};

}  // namespace quelmora
