#include "host/services/LocalOnlineKit.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Waits.h"
#include "host/services/Crypto.h"
#include "host/services/Files.h"
#include "host/services/KeptCopies.h"
#include "host/services/ServiceFaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace host {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int Unauthorized = 401;
constexpr int Unavailable = 503;
constexpr int Damaged = 500;
constexpr size_t TokenBytes = 32;

const ServiceFaults& Faults() {
    return Local<ServiceFaults>();
}

/// The players' files. A player's id is a digest of the account name, so no name can reach outside the folder.
struct CloudFolder {
    fs::path Path;

    fs::path ValuesOf(const std::string& playerId) const { return Path / (playerId + ".json"); }
    fs::path SessionsOf(const std::string& playerId) const { return Path / (playerId + ".sessions"); }
    /// The file that shows the folder to be the cloud, made with it.
    fs::path Mark() const { return Path / "cloud-folder"; }

    /// A folder that has gone, on an unplugged drive say, or one moved away, must not pass for an empty cloud: a
    /// player who holds a token has had it. Nor must the bare folder that such a drive leaves at its mount point, or
    /// one that may not be read. Only a sign-in that begins a session may find none yet, and make it.
    void RequireReachable(bool hasFault, bool mayBeMade = false) const {
        if (hasFault || Faults().IsOffline)
            Fail("The service is unavailable");
        if (mayBeMade && CanBeMade())
            return;
        std::error_code error;
        const fs::file_status status = fs::status(Path, error);
        if (error && !IsNotThere(error))
            FailOutOfReach(error.message());
        if (!fs::is_directory(status))
            FailOutOfReach("it is not there");
        if (!mayBeMade && !ShowsCloud())
            FailOutOfReach("it holds no cloud");
    }

    /// Whether the file of the folder is there. One that cannot be told of is in a cloud that cannot be reached, as is
    /// one inside a player's folder that is a link to a folder that is gone, on a drive not yet mounted say.
    bool Holds(const fs::path& file) const {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        if (error && !IsNotThere(error))
            FailOutOfReach(error.message());
        if (fs::exists(status))
            return true;
        const fs::path folder = file.parent_path();
        if (folder != Path && fs::is_symlink(fs::symlink_status(folder, error)) &&
            !fs::exists(fs::status(folder, error)))
            FailOutOfReach(fmt::format("'{0}' is a link to '{1}', which is not there", folder.string(),
                                       fs::read_symlink(folder, error).string()));
        return false;
    }

    /// Marks a folder that is the cloud as one, where it is not yet, as one that an older version made. A mark that
    /// cannot be written is tried again at the next save; meanwhile the players' files show what the folder is.
    void MarkAsCloud() const {
        try {
            if (!Holds(Mark()))
                AppendToFile(Mark(), "The cloud of the game: every player's progress and sessions. Keep it whole.\n");
        } catch (const std::exception&) {
        }
    }

    /// One that is not there yet, in a folder where it can be made.
    bool CanBeMade() const {
        std::error_code error;
        return fs::symlink_status(Path, error).type() == fs::file_type::not_found &&
               fs::is_directory(Path.parent_path(), error) &&
               faccessat(AT_FDCWD, Path.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    }

    [[noreturn]] void FailOutOfReach(const std::string& why) const {
        Fail("The cloud folder '{0}' cannot be reached: {1}", Path.string(), why);
    }

private:
    static bool IsNotThere(const std::error_code& error) {
        return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    }

    /// By its mark, or, in a folder that an older version made, by the files of a player: sessions or values.
    bool ShowsCloud() const {
        if (Holds(Mark()))
            return true;
        std::error_code error;
        for (auto entry = fs::directory_iterator(Path, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            const fs::path name = entry->path().filename();
            if ((name.extension() == ".sessions" || name.extension() == ".json") && IsPlayerId(name.stem().string()))
                return true;
        }
        if (error)
            FailOutOfReach(error.message());
        return false;
    }

    /// A digest, as every player's id is.
    static bool IsPlayerId(const std::string& text) {
        return text.size() == crypto::Digest("").size() &&
               std::ranges::all_of(text, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); });
    }
};

/// What a session file holds: the account and a token of it.
struct Session {
    std::string Account;
    std::string Token;

    std::string PlayerId() const { return crypto::Digest(Account); }
    FIELDS(Account, Token)
};

/// Why the text is no session, or nothing when it is one. The text is a secret, so nothing of it is quoted.
std::string SessionFault(const std::string& text) {
    if (strings::IsBlank(text))
        return "it is empty";
    Json tree;
    try {
        tree = json::ParseWithoutQuoting(text);
    } catch (const Error& error) {
        return fmt::format("it cannot be read, as {0}", error.what());
    }
    Session session;
    try {
        ReadValue(tree, session);
    } catch (const Error&) {
        session = {};
    }
    if (session.Account.empty() || session.Token.empty())
        return "it holds no sign-in token";
    return {};
}

/// The session token, or none when there is none that can be used. A token is only a key, so one that cannot be read
/// signs the player out: the start goes on with the progress on the device, and the next sign-in writes a new token in
/// its place. What stands there is left as it is until then.
std::optional<std::string> ReadSession(const fs::path& file) {
    std::optional<std::string> text;
    std::string fault;
    try {
        text = ReadFileIfExists(file);
        if (text)
            fault = SessionFault(*text);
    } catch (const FileError& error) {
        fault = std::string(error.Reason());
    }
    if (fault.empty())
        return text;
    Log::Warning("[Session] The sign-in token in '{0}' will not serve: {1}. The game goes on signed out, with the "
                 "progress on this device",
                 file.string(), fault);
    return std::nullopt;
}

/// Only a file that held a token, or one that a write left, is removed at a sign-out: a folder or a link that stands in
/// its place is the player's.
bool MayRemoveSession(const fs::path& file, bool heldToken) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    return heldToken ? status.type() != fs::file_type::directory : fs::is_regular_file(status);
}

class Authentication final : public Tracked, public IAuthenticationService {
public:
    Authentication(CloudFolder cloud, fs::path sessionFile)
        : _cloud(std::move(cloud)), _sessionFile(std::move(sessionFile)), _storedSession(ReadSession(_sessionFile)) {
        RemoveLeftoverTemporaries(_sessionFile, true);
    }

    bool IsSignedIn() const override { return !_playerId.empty(); }
    bool IsAuthorized() const override { return IsSignedIn(); }
    bool IsExpired() const override { return false; }
    bool SessionTokenExists() const override { return _storedSession.has_value(); }
    std::string PlayerId() const override { return _playerId; }

    Task<> SignInAnonymously() override {
        co_await NextFrame();
        const bool begins = !_storedSession;
        SignIn([this, begins] { return begins ? BeginSession(crypto::RandomHex(TokenBytes)) : ResumeSession(); },
               begins);
    }

    Task<> SignInWithAccessToken(std::string accessToken) override {
        co_await NextFrame();
        SignIn([&] { return BeginSession(accessToken); }, true);
    }

    void SignOut() override {
        std::error_code error;
        if (MayRemoveSession(_sessionFile, _storedSession.has_value()))
            fs::remove(_sessionFile, error);
        if (error)
            Log::Error("Cannot remove '{0}': {1}", _sessionFile.string(), error.message());
        _storedSession.reset();
        _session.reset();
        if (!std::exchange(_playerId, "").empty())
            SignedOut.Invoke();
    }

    Task<> DeleteAccount() override {
        co_await NextFrame();
        if (!IsSignedIn())
            throw AuthenticationError(Unauthorized, "Nobody is signed in");
        try {
            _cloud.RequireReachable(Faults().SignInRequestFails);
            RequireSession(true);
            fs::remove(_cloud.ValuesOf(_playerId));
            fs::remove_all(_cloud.SessionsOf(_playerId));
        } catch (const RequestFailedError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw RequestFailedError(Unavailable, error.what());
        }
        SignOut();
    }

    /// A request of the player's is served only while the player's session stands in the cloud, as a service refuses
    /// one whose session has ended: a bare folder in the cloud's place, or an account deleted from another
    /// installation, takes no save. A deletion has nothing to refuse where the player has no session there at all, as
    /// once another installation deleted the account: it takes what a race left of the player's, and the player sees
    /// the account gone, as it is. One that another sign-in still holds is refused, as its progress is played there
    /// now. Throws.
    void RequireSession(bool isDeletion = false) const {
        if (_session && _cloud.Holds(RecordOf(*_session)))
            return;
        if (isDeletion && !HoldsAnySession())
            return;
        throw CloudStoreError(Unauthorized, fmt::format("The request is refused: the player's session is no longer "
                                                        "in the cloud folder '{0}', as when the account was "
                                                        "deleted from another installation",
                                                        _cloud.Path.string()));
    }

private:
    /// `request` gives the player's id, or nothing for credentials that are no good. Only one that `begins` a session
    /// may make the cloud folder.
    void SignIn(const std::function<std::string()>& request, bool begins) {
        try {
            _cloud.RequireReachable(Faults().SignInRequestFails, begins);
            _playerId = Faults().SignInIsRejected ? "" : request();
        } catch (const std::runtime_error& error) {
            Refuse(RequestFailedError(Unavailable, error.what()));
        }
        if (!IsSignedIn())
            Refuse(AuthenticationError(Unauthorized, "The credentials are not valid"));
        SignedIn.Invoke();
    }

    template <class Failure>
    [[noreturn]] void Refuse(Failure failure) {
        SignInFailed.Invoke(failure);
        throw failure;
    }

    fs::path RecordOf(const Session& session) const {
        return _cloud.SessionsOf(session.PlayerId()) / crypto::Digest(session.Token);
    }

    /// Whether the player's sessions' folder holds anything; one that cannot be read is a cloud out of reach.
    bool HoldsAnySession() const {
        const fs::path sessions = _cloud.SessionsOf(_playerId);
        if (!_cloud.Holds(sessions))
            return false;
        std::error_code error;
        const bool isEmpty = fs::is_directory(fs::status(sessions, error)) && fs::is_empty(sessions, error);
        if (error)
            _cloud.FailOutOfReach(error.message());
        return !isEmpty;
    }

    std::string BeginSession(const std::string& account) {
        if (account.empty())
            return "";
        const Session session{account, crypto::RandomHex(TokenBytes)};
        const std::string text = ToJsonText(session);
        CreatePrivateDirectory(_cloud.Path);
        _cloud.MarkAsCloud();
        CreatePrivateDirectory(_cloud.SessionsOf(session.PlayerId()));
        WriteFileAtomically(RecordOf(session), "");
        WriteFileAtomically(_sessionFile, text);
        _storedSession = text;
        _session = session;
        return session.PlayerId();
    }

    /// Only a cloud that holds sessions, but not this one, finds the credentials not valid: a folder that shows
    /// nothing of a cloud has been refused as one that cannot be reached already.
    std::string ResumeSession() {
        Session session;
        try {
            FromJsonText(_storedSession.value_or(""), session);
        } catch (const Error&) {
            return "";
        }
        if (!_cloud.Holds(RecordOf(session)))
            return "";
        _session = session;
        return session.PlayerId();
    }

    CloudFolder _cloud;
    fs::path _sessionFile;
    std::optional<std::string> _storedSession;
    /// The session of the player who is signed in.
    std::optional<Session> _session;
    std::string _playerId;
};

class PlayerAccounts final : public Tracked, public IPlayerAccountService {
public:
    explicit PlayerAccounts(std::string accountName) : _accountName(std::move(accountName)) {}

    Task<> StartSignIn() override {
        co_await NextFrame();
        if (Faults().PortalIsAbandoned)
            co_return;
        _isSignedIn = true;
        SignedIn.Invoke();
    }

    bool IsSignedIn() const override { return _isSignedIn; }
    std::string AccessToken() const override { return _isSignedIn ? _accountName : ""; }
    void SignOut() override { _isSignedIn = false; }

private:
    std::string _accountName;
    bool _isSignedIn = false;
};

/// It answers without waiting, so that even the save made while the game quits arrives. Otherwise that device would
/// prefer its own copy at every start, over whatever another device had saved since.
class CloudStore final : public ICloudStore {
public:
    CloudStore(CloudFolder cloud, const Authentication& authentication)
        : _cloud(std::move(cloud)), _authentication(authentication) {}

    Task<Values> LoadAll() override {
        Values values;
        Request(&ServiceFaults::CloudReadFails, [&](const fs::path& file) {
            if (std::optional<Values> stored = Read(file))
                values = std::move(*stored);
            else
                throw CloudValuesDamagedError(Damaged, "The player's values cannot be read");
        });
        co_return values;
    }

    Task<Values> Save(Values values) override {
        Values receipts;
        Request(&ServiceFaults::CloudWriteFails, [&](const fs::path& file) {
            // A failed save is asked for again every frame. One that met the cap meets it again for as long as neither
            // it nor the file has changed, and the file is not read for that again.
            const Stamp stamp = StampOf(file);
            if (_refused && _refused->File == file && _refused->Of == stamp && _refused->Asked == values)
                throw CloudStoreError(Unavailable, _refused->Why);
            _refused.reset();
            std::optional<std::string> text;
            std::optional<Values> stored = Read(file, &text);
            // Once a copy was kept for a write that then failed, what was read is kept only once the write can take its
            // place: while it fails, it replaces nothing, and keeps nothing anew at each try, as of one of the system's
            // own files that reads otherwise at every look.
            const bool isDamaged = !stored;
            const bool isDeferred = isDamaged && text && _keepingDeferred.contains(file);
            if (isDamaged && !isDeferred)
                SetAside(file, text);
            if (isDamaged)
                stored.emplace();
            for (const auto& [key, value] : values) {
                stored->Set(key, value);
                receipts.Set(key, crypto::Digest(value));
            }
            // What the next start could not read again must not take the place of what it can.
            const std::string written = ToJsonText(*stored);
            if (written.size() > LargestDataFile) {
                _refused = Refusal{file, StampOf(file), values,
                                   fmt::format("At {0} bytes the player's values would pass the cap of {1} MiB that a "
                                               "start reads, so '{2}' stays as it is",
                                               written.size(), LargestDataFile >> 20, file.string())};
                throw CloudStoreError(Unavailable, _refused->Why);
            }
            try {
                WriteFileAtomically(file, written, [&] {
                    if (isDeferred)
                        SetAside(file, text);
                });
            } catch (...) {
                if (isDamaged && text)
                    _keepingDeferred.insert(file);
                throw;
            }
            _keepingDeferred.erase(file);
            _cloud.MarkAsCloud();
        });
        co_return receipts;
    }

    Task<> DeleteAll() override {
        Request(&ServiceFaults::CloudDeleteFails, [](const fs::path& file) { fs::remove(file); }, true);
        co_return;
    }

private:
    /// None when the file is damaged, which is logged unless a `damagedText` is asked for: that gets what it held,
    /// where that could be read, for a caller that tells of it as it keeps it. Throws when it cannot be read at all.
    static std::optional<Values> Read(const fs::path& file, std::optional<std::string>* damagedText = nullptr) {
        Values values;
        bool isDamaged = false;
        ReadDataFile(
            file,
            [&](const std::string& text) {
                if (damagedText)
                    *damagedText = text;
                FromJsonText(text, values);
            },
            isDamaged);
        if (!isDamaged)
            return values;
        if (!damagedText)
            Log::Error("'{0}' is damaged", file.string());
        return std::nullopt;
    }

    /// Keeps a damaged file beside the new one, as the player may still want it, unless a copy kept beside it already
    /// holds the same, as `KeptCopies` decides for every copy. What a link led to is told once in a run, though a write
    /// through it that fails meets the same damage again at every save.
    void SetAside(const fs::path& file, const std::optional<std::string>& text) {
        KeptCopies& kept = _kept.try_emplace(file, std::vector<fs::path>{file}).first->second;
        if (const KeptCopies::Decision decision = text ? kept.Decide(*text) : KeptCopies::Decision{}; decision.KeptAs) {
            if (std::exchange(_toldKept, *decision.KeptAs) != *decision.KeptAs)
                Log::Error("'{0}' is damaged; what it holds is kept beside it already, as '{1}'", file.string(),
                           decision.KeptAs->string());
            return;
        }
        std::error_code error;
        const std::optional<fs::path> aside = KeepAside(file, text, error);
        if (!aside)
            Fail("'{0}' is damaged and cannot be set aside: {1}", file.string(), error.message());
        Log::Error("'{0}' is damaged and was set aside as '{1}'", file.string(), aside->string());
        kept.Added(*aside, text);
        _toldKept = *aside;
    }

    void Request(bool ServiceFaults::* fault, const std::function<void(const fs::path&)>& serve,
                 bool isDeletion = false) const {
        const std::string playerId = _authentication.PlayerId();
        if (playerId.empty())
            throw CloudStoreError(Unauthorized, "The player is not signed in");
        try {
            _cloud.RequireReachable(Faults().*fault);
            _authentication.RequireSession(isDeletion);
            // Other installations may be writing beside this one.
            if (std::exchange(_cleanedFor, playerId) != playerId)
                RemoveLeftoverTemporaries(_cloud.ValuesOf(playerId), false);
            serve(_cloud.ValuesOf(playerId));
        } catch (const CloudStoreError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw CloudStoreError(Unavailable, error.what());
        }
    }

    /// What tells one state of a file from another without reading it.
    struct Stamp {
        std::optional<fs::file_time_type> Time;
        uintmax_t Size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const fs::path& file) {
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(file, error);
        if (error)
            return {};
        const uintmax_t size = fs::file_size(file, error);
        return error ? Stamp{} : Stamp{time, size};
    }

    /// The last save that the cap refused, and the file as it stood then.
    struct Refusal {
        fs::path File;
        Stamp Of;
        Values Asked;
        std::string Why;
    };

    CloudFolder _cloud;
    const Authentication& _authentication;
    /// The player whose leftover temporaries have been removed.
    mutable std::string _cleanedFor;
    std::optional<Refusal> _refused;
    /// The copies kept beside each file of the player's values.
    std::map<fs::path, KeptCopies> _kept;
    /// Where `SetAside` last told that a copy is kept.
    fs::path _toldKept;
    /// The files whose damage was kept for a write that then failed: until one goes through, it is kept only once the
    /// write can take its place.
    std::set<fs::path> _keepingDeferred;
};

class LocalOnlineKit final : public Tracked, public IOnlineKit {
public:
    LocalOnlineKit(const fs::path& dataDirectory, const CloudFolder& cloud, const std::string& accountName)
        : _authentication(cloud, dataDirectory / "session.json"),
          _playerAccounts(accountName),
          _cloud(cloud, _authentication) {}

    Task<> Initialize() override {
        co_await NextFrame();
        if (Faults().KitInitializationFails)
            throw RequestFailedError(Unavailable, "The online services cannot start");
        // The cloud folder is made at a sign-in, not here: one that is missing for a player who signed in before is
        // a cloud that cannot be reached.
    }

    IAuthenticationService& Authentication() override { return _authentication; }
    IPlayerAccountService& PlayerAccounts() override { return _playerAccounts; }
    ICloudStore& Cloud() override { return _cloud; }

private:
    host::Authentication _authentication;
    host::PlayerAccounts _playerAccounts;
    CloudStore _cloud;
};

} // namespace

std::shared_ptr<IOnlineKit> CreateLocalOnlineKit(const fs::path& dataDirectory, const fs::path& cloudFolder,
                                                 const std::string& accountName) {
    return std::make_shared<LocalOnlineKit>(dataDirectory, CloudFolder{cloudFolder}, accountName);
}

} // namespace host
