#pragma once

#include <map>
#include <mutex>

#include "bake/job.h"

namespace quelmora {

/// Brings an output folder up to date with a set of jobs, and remembers beside it what each file was made from.
class Oven {
public:
    struct Result {
        int jobsRun = 0;
        std::vector<std::string> errors;
    };

    explicit Oven(const Path& output);

    /// Removes the files that no job makes, and runs the jobs whose keys have changed.
    Result Bake(const std::vector<Job>& jobs);

private:
    void RemoveStaleFiles(const std::vector<Job>& jobs);
    void RunInParallel(const std::vector<const Job*>& jobs);
    void RunIfChanged(const Job& job);
    bool IsUpToDate(const Job& job, std::size_t key);
    std::size_t KeyOf(const Job& job);
    std::size_t HashOf(const Path& input);
    void LoadKeys();
    void SaveKeys() const;

    Path output;
    Path keyFile;
    std::mutex mutex;
    std::map<std::string, std::size_t> keys;  ///< by output
    std::map<Path, std::size_t> inputHashes;
    Result result;
};

}  // namespace quelmora
