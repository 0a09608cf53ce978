#pragma once

#include <string>

namespace services {

/// An id for this device that lasts as long as the installation.
class DeviceIdGeneratorAndroid {
public:
    static constexpr const char* AndroidDeviceIDKey = "AndroidDeviceIDKey";

    /// The analytics provider's id or, when that is no good, a generated one.
    static std::string GetUidForAndroid();
    static std::string GetAndroidIdFromPrefs();
};

class DeviceIdUtils {
public:
    static std::string GetDeviceId() { return DeviceIdGeneratorAndroid::GetUidForAndroid(); }
    /// False for the placeholders that devices give when they withhold their id.
    static bool IsValidDeviceId(std::string_view id);
    static std::string GetGuidString();
    static std::string GetMD5(std::string_view bytes);
};

} // namespace services
