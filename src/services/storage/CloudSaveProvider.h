#pragma once

#include "services/storage/ISaveLoadProvider.h"

namespace engine {
class CloudStoreError;
}
namespace ui {
class InfoPushService;
}

namespace services {

class AuthService;

/// Keeps the progress in the device's preferences and, while the player is signed in, in the cloud as well.
class CloudSaveProvider final : public Owner, public ISaveLoadProvider {
public:
    INJECT(CloudSaveProvider(AuthService& authService, ui::InfoPushService& infoPushService));

    static bool HasProgress();

    std::string ProgressKey() const override;
    Task<StoredValues> Load(ProgressCheck judge) override;
    Task<bool> Save(StoredValues values) override;
    Task<> DeleteProgress() override;
    StoredValues LoadLocalProgress() override;
    Task<StoredValues> LoadCloudProgress() override;

    /// A pending choice between the device's copy and the cloud's keeps every save away from the cloud.
    /// It survives a restart; setting it fails when the device cannot be written.
    static bool IsChoicePending();
    static bool SetChoicePending(bool isPending);

    /// Settles the choice for the device's copy, which wins at every start until the cloud has it. False, with nothing
    /// changed, when the device cannot be written.
    static bool KeepDeviceCopy();
    /// Settles the choice for the cloud's copy. The running game still holds the other one, so from here on its saves
    /// are dropped. False, with nothing changed, when the device cannot be written.
    bool AdoptCloudCopy(const std::string& progress);
    /// Keeps a damaged copy in the cloud under a key of its own, where the next save does not reach it, and gives that
    /// key. Throws.
    Task<std::string> SetCloudCopyAside(StoredValues cloud);

private:
    enum class Mode { Saving, Deleting, Closed };
    enum class WriteFailure { None, Device, Cloud };

    /// The device's copy, with the spare in place of one that cannot be read or holds no game. None when neither can
    /// be read.
    std::optional<StoredValues> LoadReadableLocalProgress(const ProgressCheck& judge);
    /// Whether the device's copy, as its store would serve it once judged, where it is another than the cloud's, holds
    /// a game and its reading leaves nothing out.
    static bool IsDeviceCopyWhole(const ProgressCheck& judge, const std::string& cloud);
    Task<bool> SaveToCloud(StoredValues values);
    void LogError(const CloudStoreError& error);
    /// True for the first failure of a run of them.
    bool NoteFailure(WriteFailure failure);
    Task<> TellPlayer(WriteFailure failure);

    AuthService& _authService;
    ui::InfoPushService& _infoPushService;
    Mode _mode = Mode::Saving;
    WriteFailure _failure = WriteFailure::None;
    /// What the cloud took last while the device was failing.
    std::string _textOnlyInCloud;
};

} // namespace services
