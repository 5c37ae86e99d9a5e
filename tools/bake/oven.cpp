/*
 * Runs the jobs whose outputs are missing or whose inputs have changed, and records a key for each
 * output in a file beside the output folder. Bake loads the old keys, removes stale files, runs
 * plain jobs on several threads and then game jobs on its own thread, and saves the keys. Workers
 * share `keys`, `inputHashes` and `result`, which they touch only under `mutex`.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "bake/disk.h"

namespace quelmora {

namespace fs = std::filesystem;

namespace {

std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

Oven::Oven(const Path& output)
    : output((fs::absolute(output) / "").lexically_normal().parent_path()),
      keyFile(Path(this->output).concat(".keys")) {}

Oven::Result Oven::Bake(const std::vector<Job>& jobs) {
    result = {};
    inputHashes.clear();
    LoadKeys();
    RemoveStaleFiles(jobs);

    std::vector<const Job*> plainJobs;
    std::vector<const Job*> gameJobs;
    for (const Job& job : jobs) (job.usesGame ? gameJobs : plainJobs).push_back(&job);
    RunInParallel(plainJobs);
    // Game jobs may read what the plain jobs baked, so they don't start after a failure.
    if (result.errors.empty()) {
        for (const Job* job : gameJobs) RunIfChanged(*job);
    }

    // Saved after failures too, so the jobs that succeeded needn't run again.
    SaveKeys();
    return result;
}

// Only files that an earlier bake made are removed, so a mistyped output folder loses nothing.
void Oven::RemoveStaleFiles(const std::vector<Job>& jobs) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) {
        for (const std::string& file : job.outputs) {
            // Duplicates are found before anything is deleted.
            if (!wanted.insert(file).second) throw std::runtime_error("Two jobs make " + file);
        }
    }
    std::erase_if(keys, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::remove(output / entry.first);
        return true;
    });
}

void Oven::RunInParallel(const std::vector<const Job*>& jobs) {
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter they use goes away.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) RunIfChanged(*jobs[index]);
        });
    }
}

void Oven::RunIfChanged(const Job& job) {
    try {
        const std::size_t key = KeyOf(job);
        if (IsUpToDate(job, key)) return;

        const std::vector<Bytes> contents = job.make();
        for (std::size_t i = 0; i < job.outputs.size(); ++i) WriteFile(output / job.outputs[i], contents.at(i));

        const std::scoped_lock lock(mutex);
        // Recorded only when all outputs are written, so a failed job doesn't pass for up to date.
        for (const std::string& file : job.outputs) keys[file] = key;
        ++result.jobsRun;
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        result.errors.push_back(fmt::format("{}: {}", job.outputs.front(), error.what()));
    }
}

bool Oven::IsUpToDate(const Job& job, std::size_t key) {
    const std::scoped_lock lock(mutex);
    return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& file) {
        const auto known = keys.find(file);
        return known != keys.end() && known->second == key && fs::exists(output / file);
    });
}

std::size_t Oven::KeyOf(const Job& job) {
    std::string hashes;
    // The space keeps hashes 1 and 23 apart from 12 and 3.
    for (const Path& input : job.inputs) hashes += fmt::format("{} ", HashOf(input));
    return Hash(hashes);
}

std::size_t Oven::HashOf(const Path& input) {
    // Held while reading, so an input shared by many jobs is hashed once per bake. The mutex isn't
    // recursive, so callers must not hold it.
    const std::scoped_lock lock(mutex);
    if (const auto known = inputHashes.find(input); known != inputHashes.end()) return known->second;

    std::string listing;
    for (const Path& file : fs::is_regular_file(input) ? std::vector{input} : FilesUnder(input)) {
        listing += fmt::format("{} {}\n", file.lexically_relative(input).string(), Hash(AsText(ReadFile(file))));
    }
    return inputHashes[input] = Hash(listing);
}

void Oven::LoadKeys() {
    keys.clear();
    std::ifstream stream(keyFile);
    std::size_t key = 0;
    // The key comes first and the rest of the line is the name, so names may contain spaces.
    for (std::string file; stream >> key && std::getline(stream >> std::ws, file);) keys[file] = key;
}

void Oven::SaveKeys() const {
    std::string text;
    for (const auto& [file, key] : keys) text += fmt::format("{} {}\n", key, file);
    WriteFile(keyFile, AsBytes(text));
}

}  // namespace quelmora
