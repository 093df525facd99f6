// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies (see cli/CalcCommand.h).

#include "cli/CalcCommand.h"
#include "cli/locale/LocaleSeparators.h"

#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>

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

bool asksForReport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--report" || argument.starts_with("--report="))
            return true;
    }
    return false;
}

// The report program: beside this one in a build tree, or where it is
// installed relative to it.
std::string reportProgram()
{
    return companionFile("dravelin-calc-report", DRAVELIN_CALC_REPORT_PROGRAM, X_OK);
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef DRAVELIN_CALC_REPORT_PROGRAM
    if (asksForReport(argc, argv)) {
        const std::string program = reportProgram();
        if (!program.empty())
            execv(program.c_str(), argv);
        // Only a broken installation gets here; without the report program
        // the command line says that --report needs it.
    }
#endif
    return dravelin::cli::runCalcCommand(argc, argv, &dravelin::cli::lookupLocaleSeparators);
}
