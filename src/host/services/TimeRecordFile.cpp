/*
 * Keeps one text in one file; a failed read becomes no record, whereas a failed write throws to
 * the caller.
 */
#include "host/services/TimeRecordFile.h"

#include "engine/core/Log.h"
#include "host/services/Files.h"

namespace host {

TimeRecordFile::TimeRecordFile(std::filesystem::path file) : _file(std::move(file)) {
    // The data directory is locked for this run, so temporaries there need not reach any age
    // before they go.
    RemoveLeftoverTemporaries(_file, true);
}

std::optional<std::string> TimeRecordFile::Read() const {
    try {
        return ReadFileIfExists(_file);
    } catch (const FileError& error) {
        engine::Log::Warning("[GameTime] The game's record of its time cannot be read, and is taken as none: {0}",
                             error.what());
        return std::nullopt;
    }
}

void TimeRecordFile::Write(const std::string& text) {
    WriteFileAtomically(_file, text);
}

} // namespace host
