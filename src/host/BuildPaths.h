#pragma once

namespace host {

/// Where this program was built from and into; the assets are found from these by default.
extern const char* const SourceFolder;
extern const char* const BuildFolder;

} // namespace host
