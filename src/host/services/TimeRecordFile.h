#pragma once

#include "engine/platform/Clocks.h"

#include <filesystem>

namespace host {

/// The installation's record of the game's time, as a file of its own in the data directory. Whatever stands in its
/// place, a damaged file, a folder, a pipe or a link that leads nowhere, reads as no record and never stops the start.
class TimeRecordFile final : public engine::ITimeRecord {
public:
    explicit TimeRecordFile(std::filesystem::path file);

    std::optional<std::string> Read() const override;
    void Write(const std::string& text) override;

private:
    std::filesystem::path _file;
};

} // namespace host
