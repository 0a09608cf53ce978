#pragma once

#include <filesystem>
#include <functional>

namespace host {

/// The failures that a test can switch on in the stand-ins, at any time: `engine::Local<ServiceFaults>()`.
struct ServiceFaults {
    bool DiskIsFull = false;
    /// The file system cannot swap two files in one step, nor rename without replacing, as some network folders.
    bool CannotExchange = false;
    /// Runs as a write of a copy of the progress is about to swap its temporary into the file's place, given that
    /// file: another program may put a file there in that very instant.
    std::function<void(const std::filesystem::path& file)> AsTheWriteSwaps;
    /// Runs as a copy is about to take the name `<file>.damaged-N` under which it is kept, given that name, once the
    /// number is chosen: another keeping may take the same name in that very instant.
    std::function<void(const std::filesystem::path& name)> AsACopyTakesItsName;
    bool IsOffline = false;
    bool KitInitializationFails = false;
    bool SignInIsRejected = false;
    bool SignInRequestFails = false;
    /// The player leaves the account portal without signing in.
    bool PortalIsAbandoned = false;
    bool CloudReadFails = false;
    bool CloudWriteFails = false;
    bool CloudDeleteFails = false;
    bool RemoteConfigFails = false;
    bool AdLoadFails = false;
    bool AdDisplayFails = false;
    bool AnalyticsFails = false;
    bool ReviewFails = false;
};

} // namespace host
