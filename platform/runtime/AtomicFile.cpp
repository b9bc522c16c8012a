/*
 * Replaces a file in one step by writing a temporary sibling and renaming it over the target. The
 * order protects the old content: write, fsync, close, rename, then fsync of the folder. An error
 * before the rename returns at once, so the target stays untouched.
 */
#include "platform/runtime/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform::runtime {

namespace {

bool failRenames = false;

// The error number comes in by value, so building the message cannot change it.
std::string failure(const char* what, const std::filesystem::path& p, int err) {
    return std::string(what) + ": " + p.string() + ": " + std::strerror(err);
}

// Closes the descriptor on every path out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Hands the descriptor over and leaves -1, so the destructor does not close it a second time.
    int release() { return std::exchange(fd, -1); }
};

}  // namespace

void AtomicFile::failRenamesForTests(bool fail) {
    failRenames = fail;
}

std::string AtomicFile::write(const std::filesystem::path& path, std::string_view text) {
    return write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string AtomicFile::write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "Cannot create folder: " + path.parent_path().string() + ": " + ec.message();

    auto tmp = path;
    tmp += ".tmp";
    Fd file{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0) return failure("Cannot write", tmp, errno);
    // write() may take fewer bytes than asked: of 10, a first call may take 4, and the next starts
    // at offset 4 with 6 left.
    for (size_t done = 0; done < bytes.size();) {
        const auto n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure("Cannot write", tmp, errno);
        done += static_cast<size_t>(n);
    }
    if (::fsync(file.fd) != 0) return failure("Cannot flush", tmp, errno);
    if (::close(file.release()) != 0) return failure("Cannot close", tmp, errno);

    // Fails after the temporary file is complete, which leaves it on disk beside the old target.
    if (failRenames) return failure("Cannot rename", tmp, EIO);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return failure("Cannot rename", tmp, errno);
    // Makes the rename itself durable; a failure here loses nothing already written.
    Fd folder{::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY)};
    if (folder.fd >= 0) ::fsync(folder.fd);
    return {};
}

}  // namespace platform::runtime
