#include "core/storage/slime_storage.h"
#include "fuzz/fuzzing.h"

using namespace quelmora;

/// A file is refused with the one error that callers expect, or gives a record that survives being saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartDeviceOnce();
    SlimeData slime;
    try {
        slime = SlimeStorage::CreateSlimeDataFromBytes({data, size}, "fuzzed");
    } catch (const SerializationException&) {
        return 0;
    }
    slime.version = CURRENT_DATA_VERSION;
    Require(SlimeStorage::DecodeSlimeFile(SlimeStorage::EncodeSlimeFile(slime)) == slime);
    return 0;
}
