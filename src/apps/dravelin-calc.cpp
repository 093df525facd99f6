// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies (see cli/CalcCommand.h).

#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"
#include "cli/locale/LocaleSeparators.h"

#include <ftw.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

#ifdef DRAVELIN_CALC_REPORT_PROGRAM
// The folder of this program, with its final '/', from its own path, never
// from the environment: what it loads or starts is decided by where it is
// installed, never by its input. Empty if the path cannot be read.
std::string ownDirectory()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    std::string dir(self, static_cast<std::size_t>(length));
    dir.erase(dir.find_last_of('/') + 1);
    return dir;
}

// A file that comes with this program: `beside` it in a build tree (when
// `access` grants `mode` there), else at `installed`, relative to the
// program's folder. Empty if the program cannot find its own path.
std::string companionFile(const char* beside, const char* installed, int mode)
{
    const std::string dir = ownDirectory();
    if (dir.empty())
        return {};
    std::string path = dir + beside;
    if (access(path.c_str(), mode) == 0)
        return path;
    return dir + installed;
}

// Whether the run is one of --report that the command line accepts: one
// that is not (a usage error, --help) is answered here, without the report
// program.
bool runsAReport(int argc, char** argv)
{
    bool asked = false;
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        asked = asked || argument == "--report" || argument.starts_with("--report=");
        arguments.push_back(argument);
    }
    if (!asked)
        return false;
    const dravelin::cli::ParsedCommandLine parsed = dravelin::cli::parseCommandLine(arguments);
    return parsed.request && parsed.request->report && !parsed.help && !parsed.version;
}

// The report program: beside this one in a build tree (if there is a file
// of that name, runnable or not, so that a broken one is told as such), or
// where it is installed relative to it.
std::string reportProgram()
{
    return companionFile("dravelin-calc-report", DRAVELIN_CALC_REPORT_PROGRAM, F_OK);
}

void say(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

int cannotRun(const std::string& program, const std::string& reason)
{
    say("dravelin-calc: the report program " + program + " could not run: " + reason + "\n");
    return 3; // the report was not written
}

// A private folder for the report program's runtime files, for a run that
// has none (a cron job, a container): Qt wants one, and without it warns
// and makes /tmp/runtime-$USER. Made 0700 in a folder of its own under the
// temporary folder, and removed with what is in it once the report is done.
class RuntimeFolder {
  public:
    RuntimeFolder()
    {
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        if (set != nullptr && *set != '\0')
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
        pattern += "/dravelin-calc-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return; // the report is drawn all the same, with Qt's warning
        top_ = pattern;
        const std::string runtime = top_ + "/runtime";
        if (mkdir(runtime.c_str(), 0700) == 0)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    ~RuntimeFolder() { remove(); }

    void remove()
    {
        if (top_.empty())
            return;
        nftw(
            top_.c_str(),
            [](const char* path, const struct stat*, int, struct FTW*) {
                ::remove(path);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS);
        top_.clear();
    }

  private:
    std::string top_;
};

// The report program's process, for the signal handlers to pass a signal
// on to: an interrupted dravelin-calc stops its report too.
volatile sig_atomic_t reportProcess = 0;
volatile sig_atomic_t passedOn = 0;

void passOn(int signal)
{
    passedOn = signal;
    if (reportProcess > 0)
        kill(static_cast<pid_t>(reportProcess), signal);
}

// Starts the report program with this run's arguments and waits for it:
// its status is the run's. The program is started and waited for, not
// executed in place, so that a report program that cannot start, or that
// crashes, is told as such (exit 3) rather than as a usage error or as
// this program's own crash.
int runReportProgram(int argc, char** argv)
{
    const std::string program = reportProgram();
    if (program.empty())
        return cannotRun("dravelin-calc-report", "the program cannot find its own path, so not the report program");
    RuntimeFolder runtime;

    const int passed[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction handler {};
    handler.sa_handler = passOn;
    sigemptyset(&handler.sa_mask);
    for (const int signal : passed)
        sigaction(signal, &handler, nullptr);

    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    pid_t child = 0;
    // A handled signal is reset to its default in the new program.
    const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (failed != 0)
        return cannotRun(program, std::strerror(failed));
    reportProcess = child;
    if (passedOn != 0)
        kill(child, passedOn);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return cannotRun(program, std::strerror(errno));
    }
    reportProcess = 0;
    runtime.remove();
    if (WIFEXITED(status)) {
        // The command line's own statuses; any other is the system's (the
        // loader's 127 for a program it cannot load).
        const int code = WEXITSTATUS(status);
        if (code >= 0 && code <= 3)
            return code;
        return cannotRun(program, "it ended with status " + std::to_string(code));
    }
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (signal != 0 && signal == passedOn) {
        // Stopped by the user: so is this program, as the shell expects.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(signal, &standard, nullptr);
        raise(signal);
    }
    return cannotRun(program, signal != 0 ? std::string(strsignal(signal)) : "it stopped");
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef DRAVELIN_CALC_REPORT_PROGRAM
    if (runsAReport(argc, argv))
        return runReportProgram(argc, argv);
#endif
    return dravelin::cli::runCalcCommand(argc, argv, &dravelin::cli::lookupLocaleSeparators);
}
