#include "ui/common/WholeFile.h"

#include "core/numeric/SystemErrorText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace dravelin {

namespace {

WriteCall writeCall = nullptr;
std::atomic<bool> unnamedAside{true};

ssize_t writeSome(int descriptor, const void* data, std::size_t size)
{
    return writeCall != nullptr ? writeCall(descriptor, data, size) : ::write(descriptor, data, size);
}

// A folder opened for the *at calls only: O_PATH needs no read permission,
// just as walking through the folder does not.
class Folder {
  public:
    explicit Folder(int descriptor = -1)
        : descriptor_(descriptor)
    {
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { reset(-1); }
    void reset(int descriptor)
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
// As many links as the kernel follows in one name before it says ELOOP.
constexpr int kMaxLinks = 40;

// The parts of a name, without empty parts and ".", in order.
void appendParts(std::deque<std::string>& parts, std::string_view name, bool atFront)
{
    std::deque<std::string> found;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".")
            found.emplace_back(part);
        start = end + 1;
    }
    if (atFront)
        parts.insert(parts.begin(), found.begin(), found.end());
    else
        parts.insert(parts.end(), found.begin(), found.end());
}

// Whether a link in `folder` must not be followed. In a sticky folder that
// others can write (/tmp), anyone may make a name, so a link there may have
// been planted to make the save overwrite a file of the planter's choosing.
// It is followed only when it is the saving user's own or belongs to the
// folder's owner, as the kernel's protected_symlinks rule has it; and root,
// who may write anything, follows no other user's link there at all, even
// in a folder of that user.
bool plantedLink(const struct stat& folder, const struct stat& link)
{
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!shared)
        return false;
    const uid_t user = ::geteuid();
    if (link.st_uid == user)
        return false;
    if (user == 0)
        return true;
    return link.st_uid != folder.st_uid;
}

// Where the file goes: the folder it lies in, its last name there and what
// that name holds now, if anything.
struct Place {
    Folder folder;
    std::string name;
    bool exists = false;
    struct stat now {};
};

// Walks `path` part by part, following links as the kernel would but
// refusing a planted one; empty when the place is found, else why not.
std::string findPlace(const std::string& path, Place& place)
{
    if (path.empty())
        return systemErrorText(ENOENT);
    std::deque<std::string> parts;
    appendParts(parts, path, false);
    // "name/" names a folder, and so does a name whose last part is "..".
    const bool folderOnly = path.back() == '/' || (!parts.empty() && parts.back() == "..");
    place.folder.reset(::open(path.front() == '/' ? "/" : ".", kFolderFlags));
    if (place.folder.get() < 0)
        return systemErrorText(errno);
    int links = 0;
    while (!parts.empty()) {
        std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        if (last && folderOnly)
            return systemErrorText(EISDIR);
        struct stat seen {};
        if (::fstatat(place.folder.get(), part.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
            const int cause = errno;
            if (cause == ENOENT && last) {
                place.name = std::move(part);
                place.exists = false;
                return {};
            }
            return systemErrorText(cause);
        }
        if (S_ISLNK(seen.st_mode)) {
            struct stat folder {};
            if (::fstat(place.folder.get(), &folder) != 0)
                return systemErrorText(errno);
            if (plantedLink(folder, seen))
                return "Is a symbolic link in a shared folder, owned by another user; it is not followed";
            if (++links > kMaxLinks)
                return systemErrorText(ELOOP);
            std::string target(PATH_MAX, '\0');
            const ssize_t length = ::readlinkat(place.folder.get(), part.c_str(), target.data(), target.size());
            if (length < 0)
                return systemErrorText(errno);
            target.resize(static_cast<std::size_t>(length));
            if (target.empty())
                return systemErrorText(ENOENT);
            if (target.back() == '/' && last)
                return systemErrorText(EISDIR);
            appendParts(parts, target, true);
            if (target.front() == '/') {
                place.folder.reset(::open("/", kFolderFlags));
                if (place.folder.get() < 0)
                    return systemErrorText(errno);
            }
            if (parts.empty())
                return systemErrorText(EISDIR); // a link to "/"
            continue;
        }
        if (last) {
            place.name = std::move(part);
            place.exists = true;
            place.now = seen;
            return {};
        }
        if (!S_ISDIR(seen.st_mode))
            return systemErrorText(ENOTDIR);
        const int next = ::openat(place.folder.get(), part.c_str(), kFolderFlags | O_NOFOLLOW);
        if (next < 0)
            return systemErrorText(errno);
        place.folder.reset(next);
    }
    return systemErrorText(EISDIR); // "/", "." or ".."
}

// Why a name that holds `now` is not written over; empty for a regular file.
std::string refusal(const struct stat& now)
{
    if (S_ISREG(now.st_mode))
        return {};
    if (S_ISDIR(now.st_mode))
        return systemErrorText(EISDIR);
    if (S_ISCHR(now.st_mode) || S_ISBLK(now.st_mode))
        return "Is a device, not a regular file";
    if (S_ISFIFO(now.st_mode))
        return "Is a named pipe (FIFO), not a regular file";
    if (S_ISSOCK(now.st_mode))
        return "Is a socket, not a regular file";
    return "Is not a regular file";
}

// The whole of `bytes` to `descriptor`: write(2) may write less than asked
// (a disk that fills writes what fits, then fails), so it is called until
// all is written, and the error of the call that fails is the cause.
int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = writeSome(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The names of the aside files that exist now, for the signal handler: a
// save stopped by a signal that ends the program removes its aside file
// rather than leave a whole hidden copy beside the target. Fixed slots, so
// the handler reads them without a lock or an allocation.
struct AsideSlot {
    std::atomic<bool> used{false};
    std::atomic<int> folder{-1};
    char name[32]{};
};
constexpr std::size_t kAsideSlots = 16;
std::array<AsideSlot, kAsideSlots> asideSlots;

constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::mutex signalMutex;
int savesUnderway = 0;
struct sigaction earlier[kEndingSignals.size()];

std::size_t signalIndex(int signal)
{
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (kEndingSignals[i] == signal)
            return i;
    return 0;
}

// Only async-signal-safe calls: unlinkat, sigaction, raise.
void removeAsideFiles(int signal, siginfo_t* info, void* context)
{
    const struct sigaction& before = earlier[signalIndex(signal)];
    const bool ends = (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_DFL;
    if (!ends) {
        // The program's own handler decides; the save goes on and cleans up
        // after itself.
        if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr)
            before.sa_sigaction(signal, info, context);
        else if (before.sa_handler != SIG_IGN && before.sa_handler != SIG_DFL)
            before.sa_handler(signal);
        return;
    }
    for (AsideSlot& slot : asideSlots)
        if (slot.used.load()) {
            const int folder = slot.folder.load();
            if (folder >= 0)
                ::unlinkat(folder, slot.name, 0);
        }
    ::sigaction(signal, &before, nullptr);
    ::raise(signal);
}

// The handlers are in place while any save is underway, and the program's
// own are put back after the last.
class SignalWatch {
  public:
    SignalWatch()
    {
        const std::lock_guard lock(signalMutex);
        if (savesUnderway++ > 0)
            return;
        struct sigaction action {};
        action.sa_sigaction = &removeAsideFiles;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigfillset(&action.sa_mask);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &action, &earlier[i]);
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    ~SignalWatch()
    {
        const std::lock_guard lock(signalMutex);
        if (--savesUnderway > 0)
            return;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &earlier[i], nullptr);
    }
};

// An aside file's name, known to the handler from before the name exists
// until after it is gone or renamed.
class AsideName {
  public:
    AsideName(int folder, const std::string& name)
    {
        for (AsideSlot& candidate : asideSlots) {
            bool expected = false;
            if (candidate.used.compare_exchange_strong(expected, true)) {
                slot_ = &candidate;
                break;
            }
        }
        if (slot_ == nullptr)
            return; // more saves at once than slots: this one goes unwatched
        std::snprintf(slot_->name, sizeof slot_->name, "%s", name.c_str());
        slot_->folder.store(folder);
    }
    AsideName(const AsideName&) = delete;
    AsideName& operator=(const AsideName&) = delete;
    ~AsideName()
    {
        if (slot_ == nullptr)
            return;
        slot_->folder.store(-1);
        slot_->used.store(false);
    }

  private:
    AsideSlot* slot_ = nullptr;
};

std::string asideName()
{
    static thread_local std::mt19937 random(std::random_device{}());
    char name[32];
    std::snprintf(name, sizeof name, ".dravelin-%08x.part", static_cast<unsigned>(random()));
    return name;
}

// The path under which the system's calls reach `name` in `folder`
// without following a link in its last part.
std::string procPath(int folder, const std::string& name)
{
    return "/proc/self/fd/" + std::to_string(folder) + "/" + name;
}

// The old file's extended attributes (its ACL among them, as
// system.posix_acl_access) onto the new; 0, or why one could not be kept.
int copyAttributes(int folder, const std::string& name, int descriptor)
{
    const std::string old = procPath(folder, name);
    ssize_t size = ::llistxattr(old.c_str(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP || errno == ENOENT ? 0 : errno;
    std::vector<char> names(static_cast<std::size_t>(size) + 1);
    size = ::llistxattr(old.c_str(), names.data(), names.size());
    if (size < 0)
        return errno;
    std::vector<char> value;
    for (ssize_t at = 0; at < size;) {
        const char* attribute = names.data() + at;
        at += static_cast<ssize_t>(std::strlen(attribute)) + 1;
        ssize_t length = ::lgetxattr(old.c_str(), attribute, nullptr, 0);
        if (length < 0)
            return errno;
        value.resize(static_cast<std::size_t>(length) + 1);
        length = ::lgetxattr(old.c_str(), attribute, value.data(), value.size());
        if (length < 0)
            return errno;
        if (::fsetxattr(descriptor, attribute, value.data(), static_cast<std::size_t>(length), 0) != 0)
            return errno;
    }
    return 0;
}

// What the user had of the file written over, on the new one: owner and
// group (only root can give a file away; a user keeps the group where they
// may), permissions, then the ACL and extended attributes, whose ACL also
// carries the permissions and so comes last. 0, or why not all is kept.
int keepWhatTheFileHad(const Place& place, int descriptor)
{
    const struct stat& had = place.now;
    if (::geteuid() == 0) {
        if (::fchown(descriptor, had.st_uid, had.st_gid) != 0)
            return errno;
    } else if (had.st_gid != ::getegid() && ::fchown(descriptor, static_cast<uid_t>(-1), had.st_gid) != 0) {
        return errno;
    }
    if (::fchmod(descriptor, had.st_mode & 0777) != 0)
        return errno;
    return copyAttributes(place.folder.get(), place.name, descriptor);
}

// Whether the file must be written where it is rather than replaced: a file
// with other hard links would leave them holding the old contents, and a
// file of another user would become the saving user's, which only root can
// undo.
bool writtenInPlace(const struct stat& now)
{
    return now.st_nlink > 1 || (::geteuid() != 0 && now.st_uid != ::geteuid());
}

// The file written where it is: opened without following a link, checked to
// be the very file that was found, its blocks reserved before a byte of it
// changes (a full disk is told with the old contents still there, where the
// file system can reserve), then written from the start and cut to length.
std::string writeInPlace(const Place& place, std::string_view bytes)
{
    const int descriptor =
        ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return systemErrorText(errno);
    struct stat opened {};
    int cause = 0;
    if (::fstat(descriptor, &opened) != 0) {
        cause = errno;
    } else if (!S_ISREG(opened.st_mode) || opened.st_dev != place.now.st_dev || opened.st_ino != place.now.st_ino) {
        ::close(descriptor);
        return "The file changed while it was saved; nothing was written";
    }
    if (cause == 0 && !bytes.empty() && ::fallocate(descriptor, 0, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        cause = errno;
    if (cause == 0 && ::lseek(descriptor, 0, SEEK_SET) < 0)
        cause = errno;
    if (cause == 0)
        cause = writeAll(descriptor, bytes);
    if (cause == 0 && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0)
        cause = errno;
    if (cause == 0 && ::fsync(descriptor) != 0)
        cause = errno;
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    return cause == 0 ? std::string() : systemErrorText(cause);
}

// The new file, not yet named where it can be seen: O_TMPFILE where the
// system and the file system offer it, so that a kill leaves nothing behind;
// else a new hidden name, made new (O_EXCL), never opened through a link or
// over another's file. `aside` is that name, empty for the unnamed file.
int openAside(const Place& place, std::string& aside, std::optional<AsideName>& watched)
{
#ifdef O_TMPFILE
    if (unnamedAside.load()) {
        const int unnamed = ::openat(place.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (unnamed >= 0) {
            aside.clear();
            return unnamed;
        }
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = asideName();
        watched.emplace(place.folder.get(), aside);
        const int descriptor =
            ::openat(place.folder.get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return descriptor;
        watched.reset();
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
}

} // namespace

void setWholeFileWriteCall(WriteCall call)
{
    writeCall = call;
}

void setWholeFileUnnamedAside(bool allowed)
{
    unnamedAside.store(allowed);
}

std::string writeWholeFile(const std::string& path, std::string_view bytes)
{
    Place place;
    if (std::string why = findPlace(path, place); !why.empty())
        return why;
    if (place.exists)
        if (std::string why = refusal(place.now); !why.empty())
            return why;
    if (place.exists && writtenInPlace(place.now))
        return writeInPlace(place, bytes);

    const SignalWatch signals;
    std::string aside;
    std::optional<AsideName> watched;
    const int descriptor = openAside(place, aside, watched);
    if (descriptor < 0)
        return systemErrorText(-descriptor);
    const auto discard = [&] {
        if (!aside.empty())
            ::unlinkat(place.folder.get(), aside.c_str(), 0);
    };

    if (place.exists && keepWhatTheFileHad(place, descriptor) != 0) {
        // What the file had cannot all be given to a new one (a file system
        // without that attribute, a group the user is not in): the file
        // is written where it is, and keeps it all.
        ::close(descriptor);
        discard();
        return writeInPlace(place, bytes);
    }
    int cause = writeAll(descriptor, bytes);
    // Some file systems (NFS, quotas, delayed allocation) tell a full disk
    // only when the data go out; a file renamed into place is one on disk.
    if (cause == 0 && ::fsync(descriptor) != 0)
        cause = errno;
    if (cause == 0 && aside.empty()) {
        // The unnamed file gets a hidden name of its own for the moment of
        // the rename: link(2) never replaces a name, rename(2) does.
        const std::string unnamed = "/proc/self/fd/" + std::to_string(descriptor);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = asideName();
            watched.emplace(place.folder.get(), name);
            if (::linkat(AT_FDCWD, unnamed.c_str(), place.folder.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                aside = name;
                break;
            }
            watched.reset();
            if (errno != EEXIST) {
                cause = errno;
                break;
            }
        }
        if (cause == 0 && aside.empty())
            cause = EEXIST;
    }
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    if (cause == 0) {
        // The name may have changed while the file was written: still
        // nothing but a regular file or no file is replaced.
        struct stat now {};
        if (::fstatat(place.folder.get(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
            if (std::string why = refusal(now); !why.empty()) {
                discard();
                return why;
            }
        }
        if (::renameat(place.folder.get(), aside.c_str(), place.folder.get(), place.name.c_str()) == 0)
            return {};
        cause = errno;
    }
    discard();
    return systemErrorText(cause);
}

} // namespace dravelin
