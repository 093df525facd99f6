// The writer of every saved file: what it refuses to write over, the links
// it does not follow, and a disk that fills while it writes.

#include "ui/common/WholeFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dravelin {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "whole-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        setWholeFileWriteCall(nullptr);
        setWholeFileUnnamedAside(true);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // The names in the folder: a failed save leaves none of its own.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            found.insert(entry.path().filename().string());
        return found;
    }

    fs::path dir_;
};

TEST_F(WholeFileTest, WritesANewNameAndReplacesAFileKeepingItsMode)
{
    EXPECT_EQ(writeWholeFile(at("new.pdf"), "first"), "");
    EXPECT_EQ(read(at("new.pdf")), "first");

    ASSERT_EQ(chmod(at("new.pdf").c_str(), 0640), 0);
    EXPECT_EQ(writeWholeFile(at("new.pdf"), "second"), "");
    EXPECT_EQ(read(at("new.pdf")), "second");
    struct stat seen {};
    ASSERT_EQ(stat(at("new.pdf").c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0640u);
    EXPECT_EQ(names(), std::set<std::string>{"new.pdf"});
}

TEST_F(WholeFileTest, FollowsTheUsersOwnLinkAndKeepsIt)
{
    put(at("target.pdf"), "old");
    ASSERT_EQ(symlink("target.pdf", at("link.pdf").c_str()), 0);
    EXPECT_EQ(writeWholeFile(at("link.pdf"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(at("link.pdf")));
    EXPECT_EQ(read(at("target.pdf")), "new");
}

// Each kind of name the writer leaves as it is, made by `make` in the
// folder; false from `make` where this system does not let the test make it.
struct Refused {
    const char* label;
    std::function<bool(const std::string&)> make;
    std::string said;
    fs::file_type stays;
};

TEST_F(WholeFileTest, RefusesWhatIsNotARegularFileAndLeavesItAsItWas)
{
    const Refused cases[] = {
        {"FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
         "Is a named pipe (FIFO), not a regular file", fs::file_type::fifo},
        {"device", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "Is a device, not a regular file", fs::file_type::character},
        {"socket",
         [](const std::string& p) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (s < 0 || p.size() >= sizeof address.sun_path)
                 return false;
             p.copy(address.sun_path, p.size());
             const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             close(s);
             return bound;
         },
         "Is a socket, not a regular file", fs::file_type::socket},
        {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, "Is a directory",
         fs::file_type::directory},
        {"link loop", [](const std::string& p) { return symlink(fs::path(p).filename().c_str(), p.c_str()) == 0; },
         "Too many levels of symbolic links", fs::file_type::symlink},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.label);
        const std::string path = at(refused.label);
        if (!refused.make(path)) {
            // mknod needs CAP_MKNOD and a folder not mounted nodev.
            std::cout << "[  NOTE    ] no " << refused.label << " here: " << systemErrorText(errno) << '\n';
            continue;
        }
        const std::set<std::string> before = names();
        EXPECT_EQ(writeWholeFile(path, "%PDF"), refused.said);
        EXPECT_EQ(fs::symlink_status(path).type(), refused.stays);
        EXPECT_EQ(names(), before);
    }
}

TEST_F(WholeFileTest, ANameEndingInASlashOrNamingAFolderIsRefused)
{
    ASSERT_EQ(mkdir(at("sub").c_str(), 0700), 0);
    for (const std::string& name : {at("report.pdf/"), at("sub/.."), at("."), std::string("/")})
        EXPECT_EQ(writeWholeFile(name, "x"), "Is a directory") << name;
    EXPECT_EQ(writeWholeFile(at("missing/report.pdf"), "x"), "No such file or directory");
    EXPECT_EQ(writeWholeFile("", "x"), "No such file or directory");
}

// A sticky folder of another user (as /tmp is to everyone but root) with a
// link that user planted, pointing at a file the saving user may write.
TEST_F(WholeFileTest, NeverFollowsALinkPlantedInAnotherUsersStickyFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a folder and a link to another user (chown, lchown)";
    constexpr uid_t other = 1234;
    const std::string shared = at("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), other, other), 0);
    put(at("precious"), "keep");
    const std::string planted = shared + "/report.pdf";
    ASSERT_EQ(symlink(at("precious").c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), other, other), 0);

    EXPECT_EQ(writeWholeFile(planted, "%PDF"),
              "Is a symbolic link in a shared folder, owned by another user; it is not followed");
    EXPECT_EQ(read(at("precious")), "keep");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);

    // The user's own link there is followed; another user's is not, even
    // once the folder is the saving user's own (root's /tmp).
    const std::string own = shared + "/own.pdf";
    ASSERT_EQ(symlink(at("mine").c_str(), own.c_str()), 0);
    EXPECT_EQ(writeWholeFile(own, "mine"), "");
    EXPECT_EQ(read(at("mine")), "mine");
    ASSERT_EQ(chown(shared.c_str(), 0, 0), 0);
    EXPECT_EQ(writeWholeFile(planted, "%PDF"),
              "Is a symbolic link in a shared folder, owned by another user; it is not followed");
    EXPECT_EQ(read(at("precious")), "keep");
}

// The uid of user nobody, or nothing where the system has none.
std::optional<uid_t> nobody()
{
    const passwd* entry = getpwnam("nobody");
    if (entry == nullptr || entry->pw_uid == 0)
        return std::nullopt;
    return entry->pw_uid;
}

// Root saving into a sticky folder of root's own, as /tmp is, where user
// nobody planted a link: as the last name, or as a folder on the way.
TEST_F(WholeFileTest, RootFollowsNoOtherUsersLinkInItsOwnStickyFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to plant a link owned by another user (lchown)";
    const std::optional<uid_t> other = nobody();
    if (!other)
        GTEST_SKIP() << "the system has no user nobody to own the planted link";
    const std::string shared = at("tmp");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(at("etc").c_str(), 0755), 0);
    put(at("etc/passwd"), "root:x:0:0");

    struct Case {
        const char* planted; // the link's name in the sticky folder
        const char* target;
        const char* saved; // the name saved, through the link
    };
    const Case cases[] = {
        {"r.pdf", "etc/passwd", "r.pdf"},
        {"reports", "etc", "reports/passwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        const std::string link = shared + "/" + c.planted;
        ASSERT_EQ(symlink(at(c.target).c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), *other, *other), 0);
        EXPECT_EQ(writeWholeFile(shared + "/" + c.saved, "%PDF"),
                  "Is a symbolic link in a shared folder, owned by another user; it is not followed");
        EXPECT_EQ(read(at("etc/passwd")), "root:x:0:0");
        EXPECT_TRUE(fs::is_symlink(link));
        ASSERT_EQ(unlink(link.c_str()), 0);
    }
    // Root's own link there is followed.
    const std::string rootLink = shared + "/mine.pdf";
    ASSERT_EQ(symlink(at("mine.pdf").c_str(), rootLink.c_str()), 0);
    EXPECT_EQ(writeWholeFile(rootLink, "%PDF"), "");
    EXPECT_EQ(read(at("mine.pdf")), "%PDF");
}

// Saving over a file keeps what its owner had: owner and group, mode, ACL
// and extended attributes; a file with other hard links is written where it
// is, so that every name of it has the new contents.
TEST_F(WholeFileTest, ReplacingAFileKeepsItsOwnerModeAttributesAndLinks)
{
    const std::string report = at("report.pdf");
    put(report, "old");
    ASSERT_EQ(chmod(report.c_str(), 0640), 0);
    const bool attributes = setxattr(report.c_str(), "user.origin", "survey", 6, 0) == 0;
    // An ACL that lets user 65534 write too, as the kernel stores it: a
    // version, then (tag, permissions, id) for the owner, that user, the
    // group, the mask and the others.
    const std::vector<std::uint32_t> aclWords = {
        2,          0x00060001, 0xFFFFFFFF, 0x00060002, 65534,      0x00040004,
        0xFFFFFFFF, 0x00060010, 0xFFFFFFFF, 0x00000020, 0xFFFFFFFF,
    };
    const std::string acl(reinterpret_cast<const char*>(aclWords.data()), aclWords.size() * 4);
    const bool acls = setxattr(report.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    struct stat withAcl {};
    ASSERT_EQ(stat(report.c_str(), &withAcl), 0);
    const std::optional<uid_t> other = geteuid() == 0 ? nobody() : std::nullopt;
    if (other) {
        ASSERT_EQ(chown(report.c_str(), *other, *other), 0);
    }

    EXPECT_EQ(writeWholeFile(report, "new"), "");
    EXPECT_EQ(read(report), "new");
    struct stat seen {};
    ASSERT_EQ(stat(report.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, withAcl.st_mode & 0777);
    if (acls) {
        std::string kept(acl.size() + 16, '\0');
        const ssize_t length = getxattr(report.c_str(), "system.posix_acl_access", kept.data(), kept.size());
        ASSERT_GE(length, 0);
        kept.resize(static_cast<std::size_t>(length));
        EXPECT_EQ(kept, acl);
    } else {
        EXPECT_EQ(seen.st_mode & 0777, 0640u);
    }
    if (other) {
        EXPECT_EQ(seen.st_uid, *other);
        EXPECT_EQ(seen.st_gid, static_cast<gid_t>(*other));
    }
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(getxattr(report.c_str(), "user.origin", value, sizeof value), 6);
        EXPECT_STREQ(value, "survey");
    }
    EXPECT_EQ(names(), std::set<std::string>{"report.pdf"});

    // A second name of the same file sees the save.
    ASSERT_EQ(link(report.c_str(), at("copy.pdf").c_str()), 0);
    EXPECT_EQ(writeWholeFile(report, "newer, and longer"), "");
    EXPECT_EQ(read(at("copy.pdf")), "newer, and longer");
    EXPECT_EQ(writeWholeFile(at("copy.pdf"), "short"), "");
    EXPECT_EQ(read(report), "short");
    struct stat linked {};
    ASSERT_EQ(stat(report.c_str(), &linked), 0);
    EXPECT_EQ(linked.st_ino, seen.st_ino);
    EXPECT_EQ(linked.st_nlink, 2u);
    EXPECT_EQ(names(), (std::set<std::string>{"copy.pdf", "report.pdf"}));
}

// A user other than root who may write another user's file (through its
// group or its mode) saves into it: the file stays its owner's, written in
// place, since a new file would be the saving user's.
TEST_F(WholeFileTest, AnotherUsersFileIsWrittenInPlaceAndStaysTheirs)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to save as another user (setuid) into a file of root's";
    const std::optional<uid_t> other = nobody();
    if (!other)
        GTEST_SKIP() << "the system has no user nobody to save as";
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    const std::string shared = at("shared.csv");
    put(shared, "root's old contents");
    ASSERT_EQ(chmod(shared.c_str(), 0666), 0);
    struct stat before {};
    ASSERT_EQ(stat(shared.c_str(), &before), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(*other) != 0 || setuid(*other) != 0)
            _exit(2);
        _exit(writeWholeFile(shared, "nobody's save").empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat after {};
    ASSERT_EQ(stat(shared.c_str(), &after), 0);
    EXPECT_EQ(read(shared), "nobody's save");
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(names(), std::set<std::string>{"shared.csv"});
}

// A signal that ends the program in the middle of a save leaves no aside
// file: the save is stopped in a child, at its write, by SIGTERM.
int signalled = 0;
ssize_t signalledWrite(int, const void*, std::size_t)
{
    ::raise(signalled);
    errno = EIO;
    return -1;
}

// Both ways aside: the unnamed file where the system offers it, and the
// hidden named one, which the handler removes.
TEST_F(WholeFileTest, ASignalInTheMiddleOfASaveLeavesNoAsideFile)
{
    put(at("report.pdf"), "earlier");
    for (const bool unnamed : {true, false}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(std::to_string(signal) + (unnamed ? ", unnamed aside" : ", named aside"));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::signal(signal, SIG_DFL);
                signalled = signal;
                setWholeFileUnnamedAside(unnamed);
                setWholeFileWriteCall(&signalledWrite);
                (void)writeWholeFile(at("report.pdf"), "later");
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(names(), std::set<std::string>{"report.pdf"});
            EXPECT_EQ(read(at("report.pdf")), "earlier");
        }
    }
}

// A program that handles the signal itself keeps its handler: the save is
// not cut short by the writer, goes on and is whole.
int handled = 0;
void countSignal(int)
{
    ++handled;
}
ssize_t signalledOnceWrite(int descriptor, const void* data, std::size_t size)
{
    if (handled == 0)
        ::raise(SIGTERM);
    return ::write(descriptor, data, size);
}

TEST_F(WholeFileTest, AProgramsOwnSignalHandlerIsCalledAndPutBack)
{
    struct sigaction own {};
    own.sa_handler = &countSignal;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, &own, &before), 0);
    setWholeFileUnnamedAside(false);
    setWholeFileWriteCall(&signalledOnceWrite);
    handled = 0;
    EXPECT_EQ(writeWholeFile(at("report.pdf"), "whole"), "");
    setWholeFileUnnamedAside(true);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(read(at("report.pdf")), "whole");
    EXPECT_EQ(names(), std::set<std::string>{"report.pdf"});
    struct sigaction after {};
    ASSERT_EQ(sigaction(SIGTERM, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, &countSignal);
}

// A disk that fills while the file is written: write(2) writes less than
// asked, then fails with the cause.
int failure = 0;
std::size_t room = 0;
ssize_t fillingDisk(int descriptor, const void* data, std::size_t size)
{
    if (room == 0) {
        errno = failure;
        return -1;
    }
    const std::size_t now = std::min({size, room, std::size_t{1000}});
    room -= now;
    return ::write(descriptor, data, now);
}

TEST_F(WholeFileTest, ADiskThatFillsMidwayIsToldInTheSystemsWordsAndLeavesTheOldFile)
{
    const std::string bytes(100000, 'p');
    for (const int cause : {ENOSPC, EDQUOT}) {
        SCOPED_TRACE(cause);
        put(at("report.pdf"), "earlier");
        failure = cause;
        room = 30000;
        setWholeFileWriteCall(&fillingDisk);
        EXPECT_EQ(writeWholeFile(at("report.pdf"), bytes), systemErrorText(cause));
        EXPECT_EQ(read(at("report.pdf")), "earlier");
        EXPECT_EQ(names(), std::set<std::string>{"report.pdf"});
    }
    EXPECT_EQ(systemErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(systemErrorText(EDQUOT), "Disk quota exceeded");

    // Short writes alone are no failure: the writer writes on.
    room = bytes.size();
    EXPECT_EQ(writeWholeFile(at("report.pdf"), bytes), "");
    EXPECT_EQ(read(at("report.pdf")), bytes);
}

} // namespace
} // namespace dravelin
