#include "ui/common/WholeFile.h"

#include "core/numeric/SystemErrorText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <random>

namespace dravelin {

namespace {

WriteCall writeCall = nullptr;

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

// Whether a link in `folder` must not be followed: the folder is sticky,
// so its users may make names there but not replace each other's, and
// neither the folder nor the link is the user's.
bool plantedLink(const struct stat& folder, const struct stat& link)
{
    const uid_t user = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user && link.st_uid != user;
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

} // namespace

void setWholeFileWriteCall(WriteCall call)
{
    writeCall = call;
}

std::string writeWholeFile(const std::string& path, std::string_view bytes)
{
    Place place;
    if (std::string why = findPlace(path, place); !why.empty())
        return why;
    if (place.exists)
        if (std::string why = refusal(place.now); !why.empty())
            return why;

    // Aside under a short name of its own, so that a name near the longest
    // the folder takes still gets one; made new (O_EXCL), never opened
    // through a link or over another's file.
    std::random_device random;
    std::string aside;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".dravelin-%08x.part", static_cast<unsigned>(random()));
        aside = name;
        descriptor =
            ::openat(place.folder.get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return systemErrorText(errno);
    }
    if (descriptor < 0)
        return systemErrorText(EEXIST);

    int cause = 0;
    // A file written over keeps its permissions, as an editor's save does.
    if (place.exists && ::fchmod(descriptor, place.now.st_mode & 0777) != 0)
        cause = errno;
    if (cause == 0)
        cause = writeAll(descriptor, bytes);
    // Some file systems (NFS, quotas, delayed allocation) tell a full disk
    // only when the data go out; a file renamed into place is one on disk.
    if (cause == 0 && ::fsync(descriptor) != 0)
        cause = errno;
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    if (cause == 0) {
        // The name may have changed while the file was written: still
        // nothing but a regular file or no file is replaced.
        struct stat now {};
        if (::fstatat(place.folder.get(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
            if (std::string why = refusal(now); !why.empty()) {
                ::unlinkat(place.folder.get(), aside.c_str(), 0);
                return why;
            }
        }
        if (::renameat(place.folder.get(), aside.c_str(), place.folder.get(), place.name.c_str()) == 0)
            return {};
        cause = errno;
    }
    ::unlinkat(place.folder.get(), aside.c_str(), 0);
    return systemErrorText(cause);
}

} // namespace dravelin
