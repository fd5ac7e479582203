/*
 * Takes an exclusive flock on a folder through a descriptor kept in fd_, where -1 means no lock;
 * closing that descriptor gives the lock up.
 */
#include "engine/platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace eng {

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);
}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

ProfileLock::Result ProfileLock::acquire(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir.empty() ? "." : dir, ec);
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Result::Unavailable;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Read before close(), which may change errno.
        bool other = errno == EWOULDBLOCK;
        ::close(fd);
        return other ? Result::HeldByOther : Result::Unavailable;
    }
    // The old lock goes only once the new one is held, so a failed call keeps it.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Result::Acquired;
}

}  // namespace eng
