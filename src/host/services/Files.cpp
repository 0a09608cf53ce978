#include "host/services/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "host/services/ServiceFaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace host {

namespace fs = std::filesystem;
using engine::Fail;

namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_value);
    }

    bool IsOpen() const { return _value >= 0; }
    int Get() const { return _value; }

private:
    int _value;
};

[[noreturn]] void FailOn(std::string_view action, const fs::path& path, int error) {
    Fail("Cannot {0} '{1}': {2}", action, path.string(), std::strerror(error));
}

bool WriteAll(int descriptor, std::string_view content) {
    if (engine::Local<ServiceFaults>().DiskIsFull) {
        errno = ENOSPC;
        return false;
    }
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFileIfExists(const fs::path& file) {
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        FailOn("read", file, errno);
    }

    std::string content;
    std::array<char, 16384> buffer{};
    while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
        if (count > 0)
            content.append(buffer.data(), count);
        else if (errno != EINTR)
            FailOn("read", file, errno);
    }
    return content;
}

void WriteFileAtomically(const fs::path& file, std::string_view content) {
    // The name is unique because two installations may share a cloud folder.
    std::string temporary = file.string() + ".XXXXXX";
    const Descriptor output(mkostemp(temporary.data(), O_CLOEXEC));
    if (!output.IsOpen())
        FailOn("write", file, errno);

    if (!WriteAll(output.Get(), content) || fsync(output.Get()) != 0 || rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        FailOn("write", file, error);
    }

    // The rename itself is durable only once the folder is synced. Some file systems cannot, which is no failure.
    const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.Get());
}

void CreatePrivateDirectory(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        FailOn("create", folder, error.value());
}

DataDirectoryLock::DataDirectoryLock(const fs::path& folder)
    : _descriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0)
        FailOn("use", folder, errno);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const int error = errno;
    close(_descriptor);
    if (error == EWOULDBLOCK)
        Fail("The game is already running on the data directory '{0}'. Close it first.", folder.string());
    FailOn("lock", folder, error);
}

DataDirectoryLock::~DataDirectoryLock() {
    close(_descriptor);
}

} // namespace host
