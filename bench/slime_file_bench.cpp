/*
 * Measures how fast a usual slime file is read, and how much time and memory it takes to refuse a
 * malformed one. The usual files are encoded here with a chosen number of decorations; the others
 * come from a shared list or are built as a stream of nested arrays. Refuse runs each refusal,
 * expects a SerializationException and reports how far the peak memory rose.
 */
#include <algorithm>
#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "core/storage/gift_payload.h"
#include "platform/support/log.h"
#include "support/hostile_slime_files.h"

namespace quelmora {

namespace {

/// Two materials, three sounds, a light and a recipe, with that many kinds of decoration.
Bytes SlimeFileWith(int decorations) {
    const MaterialData material{.name = "gel", .mainTx = "gel-albedo", .normalTx = "gel-normal"};
    const AudioSourceData sound{.clipName = "squish"};
    SlimeData slime{.slimeUUID = "q83vEjRWeJCrze8SNFZ4kA",
                    .audioMove = sound,
                    .audioStart = sound,
                    .audioStop = sound,
                    .lightData = LightData{},
                    .slimeMat1 = material,
                    .slimeMat2 = material,
                    .recipeData = SlimeRecipeData{}};
    for (int i = 0; i < decorations; ++i) {
        const std::string name = "__deco_" + std::to_string(i);
        // Each decoration brings three materials and its name in the recipe, so the file grows
        // steadily with the count.
        slime.decoData.push_back({.decoName = name, .childCount = 10, .childMaterials = MaterialDataList(3, material)});
        slime.recipeData->decos->push_back(name);
    }
    return SlimeStorage::EncodeSlimeFile(slime);
}

/// Decoding, migrating and checking. A usual file has about three decorations; the goal for it is 0.2 ms.
void ReadSlimeFile(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    const Bytes file = SlimeFileWith(static_cast<int>(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(SlimeStorage::CreateSlimeDataFromBytes(file, "usual"));
    // The fit is against the file's size in bytes rather than the number of decorations, since the
    // fixed part of the file counts too.
    state.SetComplexityN(static_cast<std::int64_t>(file.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
// The range gives 3, 4, 16, 64, 256 and 512 decorations: both ends, and the powers of 4 between
// them.
BENCHMARK(ReadSlimeFile)->RangeMultiplier(4)->Range(3, 512)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// Skips word by word to the label of the peak resident size and takes the number after it, in
// kilobytes. If the label isn't found the stream has failed, and the result is 0.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The goal for each is 100 ms and 100 MB.
void Refuse(benchmark::State& state, const std::function<void()>& read) {
    // Hands free heap pages back to the system. Otherwise a read could reuse what earlier work had
    // left resident, and the peak would hardly rise.
    malloc_trim(0);
    // The temporary stream is closed at the end of this statement, so the reset has happened
    // before the peak is read.
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
    const double before = PeakMegabytes();
    for (auto _ : state) {
        try {
            read();
            state.SkipWithError("accepted");
            // SkipWithError doesn't leave the loop by itself. An exception of another type isn't
            // caught here either.
            break;
        } catch (const SerializationException&) {
        }
    }
    state.counters["peak_MB"] = PeakMegabytes() - before;
}

void RefuseSlimeFile(benchmark::State& state, const std::string& name) {
    const std::vector<HostileFile> files = HostileSlimeFiles();
    // The name must be one of the list's. The reference points into `files`, which outlives the
    // whole run.
    const Bytes& file = std::ranges::find(files, name, &HostileFile::name)->file;
    Refuse(state, [&file] { SlimeStorage::DecodeSlimeFile(file); });
}
BENCHMARK_CAPTURE(RefuseSlimeFile, HugeRunOfNulls, "HugeRunOfNulls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseSlimeFile, DeepNesting, "DeepNesting")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseSlimeFile, ManyObjects, "ManyObjects")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseSlimeFile, ManyMembers, "ManyMembers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseSlimeFile, OnePictureManyTimes, "OnePictureManyTimes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefuseSlimeFile, OneWideClassManyTimes, "OneWideClassManyTimes")->Unit(benchmark::kMillisecond);

/// A small payload that inflates to that many megabytes of nested arrays.
void RefuseGiftPayload(benchmark::State& state) {
    HandmadeStream stream;
    // An ArraySingleObject record takes 9 bytes, a type byte and two 4-byte numbers, so 7 MB needs
    // 7340032 / 9 = 815559 of them.
    stream.Repeat(static_cast<int>(state.range() << 20) / 9, Nrbf::RecordType::ArraySingleObject, 1, 1);
    const std::string payload = SlimeStorage::EncodePayload(stream.File());
    // Unpacking is timed along with decoding, and a refusal by either of them counts.
    Refuse(state, [&payload] { SlimeStorage::DecodeSlimeFile(SlimeStorage::DecodePayload(payload)); });
}
BENCHMARK(RefuseGiftPayload)->Arg(7)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
