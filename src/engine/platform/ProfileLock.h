// One running game per saved game: an exclusive lock on the profile folder.
//
// The lock is an flock on the folder itself, so it needs no lock file (a
// read-only folder still locks) and the kernel drops it when the process ends
// in any way, a kill included: a stale lock cannot outlive its owner.
#pragma once

#include <string>

namespace eng {

class ProfileLock {
public:
    enum class Result { Acquired, HeldByOther, Unavailable };

    ProfileLock() = default;
    ~ProfileLock();
    ProfileLock(ProfileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ProfileLock& operator=(ProfileLock&& other) noexcept;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Takes the lock on `dir` (created when missing) without waiting. Unavailable
    // means the folder cannot be opened at all; the caller then runs unlocked,
    // as the store will fall back to memory anyway.
    Result acquire(const std::string& dir);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace eng
