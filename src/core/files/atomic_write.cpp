// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "calc/errors.h"
#include "files/file_messages.h"

namespace fermi {
namespace {

// Ends the save with the file the user named and the reason.
[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
    throw EFCreateError(path, reason);
}
[[noreturn]] void Fail(const std::string& path, int error) {
    if (error == 0) error = EIO;
    throw EFCreateError(path, std::strerror(error), error);
}

// The folder that holds path ("." for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFile {
  public:
    TempFile() = default;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }

    // Creates a file that did not exist, readable and writable as the umask allows.
    bool Create(const std::string& target) {
        const std::size_t slash = target.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        // A shortened name keeps the temporary name within the file-name limit.
        const std::string base =
            (slash == std::string::npos ? target : target.substr(slash + 1)).substr(0, 100);
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = dir + "." + base + "." + std::to_string(::getpid()) + "-" +
                                     std::to_string(counter++) + "-" + std::to_string(random()) +
                                     ".tmp";
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    bool WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) errno = EIO;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Takes over the owner (where we may give it away, as root may), the group and the
    // permissions of the file it replaces; the permissions last, since a change of owner
    // clears the set-id bits.
    bool CopyOwnerAndMode(const struct stat& replaced) {
        if (::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0) {
            [[maybe_unused]] const int ignored =
                ::fchown(fd_, static_cast<uid_t>(-1), replaced.st_gid);
        }
        return ::fchmod(fd_, replaced.st_mode & 07777) == 0;
    }

    bool SyncAndClose() {
        const bool synced = ::fsync(fd_) == 0;
        const int syncError = errno;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!synced) errno = syncError;
        return synced && closed;
    }

    bool RenameTo(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

  private:
    int fd_ = -1;
    std::string name_;
};

// Where a symbolic link leads, as opening it for writing would follow it, also when the
// file it names does not exist yet (then that is the file to create). Paths that are not
// links come back unchanged. Returns the errno of a failure, 0 on success.
int FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::vector<char> buffer(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) +
                                 PATH_MAX);
        const ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n < 0) return errno;
        const std::string next(buffer.data(), static_cast<std::size_t>(n));
        target = !next.empty() && next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    return ELOOP;
}

bool InGroup(gid_t gid) {
    if (gid == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether we may replace the existing regular file target; the errno of the refusal, or 0.
//
// A plain write needs write permission on the file, while the rename that replaces it needs
// only the folder's, and root passes every permission check. So the file's own bits are
// read as they apply to an ordinary user: the owner's write bit when we own the file, the
// group's when we are in its group, the others' otherwise; a read-only file is refused even
// for root. access() adds what the bits do not show (access lists, a read-only file system).
// In a sticky folder such as /tmp only the file's owner may replace it: the folder's owner
// (root, for /tmp) could, but the file belongs to its user.
int ReplaceRefusal(const std::string& target, const struct stat& st) {
    const uid_t self = ::geteuid();
    const mode_t bit = st.st_uid == self ? S_IWUSR : (InGroup(st.st_gid) ? S_IWGRP : S_IWOTH);
    if ((st.st_mode & bit) == 0) return EACCES;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
        st.st_uid != self) {
        return EPERM;
    }
    return 0;
}

void SyncDirectory(const std::string& target) {
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is done either way; this only hastens it to the disk
    ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) Fail(path, ENOENT);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) Fail(path, errno);
    if (exists) {
        // A folder, a FIFO or a device is no file to replace: renaming over it would put a
        // file in the place of the channel or device the name stood for.
        if (S_ISDIR(existing.st_mode)) Fail(path, EISDIR);
        if (!S_ISREG(existing.st_mode)) Fail(path, kReasonNotRegularFile);
    }
    std::string target;
    if (const int error = FollowLinks(path, target)) Fail(path, error);
    if (exists) {
        // The name the links lead to must still be that file (a link to a deleted file
        // leads nowhere).
        struct stat named {};
        if (::stat(target.c_str(), &named) != 0 || named.st_dev != existing.st_dev ||
            named.st_ino != existing.st_ino) {
            Fail(path, ENOENT);
        }
        if (const int error = ReplaceRefusal(target, existing)) Fail(path, error);
    }

    TempFile temp;
    if (!temp.Create(target)) Fail(path, errno);
    if (exists && !temp.CopyOwnerAndMode(existing)) Fail(path, errno);
    if (!temp.WriteAll(bytes) || !temp.SyncAndClose() || !temp.RenameTo(target)) {
        Fail(path, errno);
    }
    SyncDirectory(target);
}

}  // namespace fermi
