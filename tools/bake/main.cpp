/*
 * Collects the jobs of every step, lets the oven run them and reports the outcome. The exit code
 * is 1 if a job failed or an exception got this far, and a bake with nothing to do prints nothing.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "bake/oven.h"
#include "bake/steps.h"

using namespace quelmora;

namespace {

std::vector<Job> PlanEveryStep(const Path& content, const Path& output) {
    std::vector<Job> jobs;
    for (const Step& step : STEPS) {
        // Each step gets a fresh plan, so its source folder is added to its own jobs only. A
        // change to a step's code then reruns that step and leaves the others alone.
        Plan plan{content, output};
        step.plan(plan);
        for (Job& job : plan.jobs) {
            job.inputs.push_back(Path(BAKER_SOURCE_FOLDER) / step.folder);
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) try {
    Path content;
    Path output;
    CLI::App app("Turns the readable sources of the game's content into its assets.");
    app.add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder of assets")->required();
    CLI11_PARSE(app, argc, argv);

    const std::vector<Job> jobs = PlanEveryStep(content, output);
    const Oven::Result result = Oven(output).Bake(jobs);
    for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
    if (result.jobsRun > 0) fmt::print("Baked {} of {} jobs\n", result.jobsRun, jobs.size());
    return result.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
