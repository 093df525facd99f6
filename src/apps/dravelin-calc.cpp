// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies (see cli/CalcCommand.h).

#include "cli/CalcCommand.h"

#ifdef DRAVELIN_CALC_REPORT_PROGRAM
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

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
// installed relative to it. Found from this program's own path, never from
// the environment, so no input decides what is run.
std::string reportProgram()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    std::string dir(self, static_cast<std::size_t>(length));
    dir.erase(dir.find_last_of('/') + 1);
    std::string beside = dir + "dravelin-calc-report";
    if (access(beside.c_str(), X_OK) == 0)
        return beside;
    return dir + DRAVELIN_CALC_REPORT_PROGRAM;
}

} // namespace
#endif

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
    return dravelin::cli::runCalcCommand(argc, argv);
}
