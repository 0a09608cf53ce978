/*
 * Supplies an id for the device, preferring the analytics provider's and falling back to a random
 * one kept in enciphered preferences. It also holds the helpers for this: the placeholder check,
 * the GUID generator and an MD5 digest.
 */
#include "services/analytics/DeviceIdUtils.h"

#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/Prelude.h"

#include <md5.h>

#include <random>

namespace services {

std::string DeviceIdGeneratorAndroid::GetUidForAndroid() {
    std::string id = Platform::Get<IMobileAnalyticsSdk>().DeviceId();
    return DeviceIdUtils::IsValidDeviceId(id) ? id : GetAndroidIdFromPrefs();
}

std::string DeviceIdGeneratorAndroid::GetAndroidIdFromPrefs() {
    auto& preferences = Platform::Get<IEncipheredPreferences>();
    std::string id = preferences.GetString(AndroidDeviceIDKey);
    // A stored value of two characters or fewer counts as missing. The new id is saved before it
    // is returned, so the next call finds the same one.
    if (id.size() <= 2) {
        id = DeviceIdUtils::GetGuidString();
        preferences.SetString(AndroidDeviceIDKey, id);
    }
    return id;
}

bool DeviceIdUtils::IsValidDeviceId(std::string_view id) {
    constexpr std::array<std::string_view, 4> placeholders{"", "00000000000000000000000000000000",
                                                           "cd9e459ea708a948d5c2f5a6ca8838cf",
                                                           "00000000-0000-0000-0000-000000000000"};
    // The whole text must match, and case matters.
    return std::ranges::find(placeholders, id) == placeholders.end();
}

std::string DeviceIdUtils::GetGuidString() {
    // Not the game's random source, which gives the same numbers on every device for the same seed.
    std::random_device source;
    // The layout of a version 4 GUID: the 4 is fixed, and y takes only 8, 9, a or b, which marks
    // the variant.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[source() % 16];
        else if (digit == 'y')
            digit = "89ab"[source() % 4];
    }
    return guid;
}

std::string DeviceIdUtils::GetMD5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    // MD5Data writes the hex digits into the local array and returns a pointer to it; the returned
    // string copies them before the array goes.
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest.data());
}

} // namespace services
