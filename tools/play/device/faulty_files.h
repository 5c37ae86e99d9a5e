#pragma once

#include "platform/desktop/storage/disk_files.h"
#include "play/device/device_state.h"

namespace quelmora {

/// The real disk, with the fault that the device was told to have.
class FaultyFiles : public DiskFiles {
public:
    FaultyFiles(const std::filesystem::path& persistent, const std::filesystem::path& packaged, DeviceAnswers& answers,
                DeviceRecord& record)
        : DiskFiles(persistent, packaged), answers(answers), operations(record.fileOperations) {}

    void Write(const std::string& path, ByteView bytes) override;
    void Remove(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

private:
    void CountOperation(const std::string& path);

    DeviceAnswers& answers;
    int& operations;
};

}  // namespace quelmora
