#pragma once

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"

#include <string>

namespace engine {

/// A request to the online services that did not work.
class RequestFailedError : public Error {
public:
    RequestFailedError(int code, const std::string& message) : Error(message), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

/// The services answered, and refused the player's credentials.
class AuthenticationError : public RequestFailedError {
public:
    using RequestFailedError::RequestFailedError;
};

/// A rejected request, a rate limit or any other failure of the cloud store.
class CloudStoreError : public RequestFailedError {
public:
    using RequestFailedError::RequestFailedError;
};

/// The store holds the player's values in a form that cannot be read, which no retry mends. The next save keeps them
/// aside and stores its own in their place.
class CloudValuesDamagedError : public CloudStoreError {
public:
    using CloudStoreError::CloudStoreError;
};

/// Knows which player is signed in, and keeps the session token that survives a restart.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual bool IsAuthorized() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool SessionTokenExists() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;

    /// With a stored session token this signs that same player in again.
    virtual Task<> SignInAnonymously() = 0;
    virtual Task<> SignInWithAccessToken(std::string accessToken) = 0;
    /// Also clears the stored credentials.
    virtual void SignOut() = 0;
    virtual Task<> DeleteAccount() = 0;

    Event<> SignedIn;
    Event<const RequestFailedError&> SignInFailed;
    Event<> SignedOut;
    Event<> Expired;
};

/// The account portal, whose access token signs the player in to `IAuthenticationService`.
class IPlayerAccountService {
public:
    virtual ~IPlayerAccountService() = default;

    /// Opens the portal. `SignedIn` follows if the player goes through with it.
    virtual Task<> StartSignIn() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void SignOut() = 0;

    Event<> SignedIn;
};

/// The signed-in player's texts by key. Failures are `CloudStoreError`s.
class ICloudStore {
public:
    using Values = OrderedMap<std::string, std::string>;

    virtual ~ICloudStore() = default;

    virtual Task<Values> LoadAll() = 0;
    /// Gives each written key with the store's receipt for it.
    virtual Task<Values> Save(Values values) = 0;
    virtual Task<> DeleteAll() = 0;
};

/// One player account and its cloud store. Requests work only once `Initialize` has completed.
class IOnlineKit {
public:
    virtual ~IOnlineKit() = default;

    virtual Task<> Initialize() = 0;
    virtual IAuthenticationService& Authentication() = 0;
    virtual IPlayerAccountService& PlayerAccounts() = 0;
    virtual ICloudStore& Cloud() = 0;
};

} // namespace engine
