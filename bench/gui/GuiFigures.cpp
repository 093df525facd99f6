// gui_figures: the window figures of docs/performance.md, each the
// application against its floor measured side by side in this one run.
//
//   gui_figures [--starts N] [--clicks N] [--rounds N] [--idle SECONDS]
//
// Run it on a display or under xvfb-run (the offscreen platform works too,
// but paints without a window system behind it). Every figure comes from
// child processes, started alternately, application first:
//   start-up  gui_app_start (the application's main) against gui_empty_start
//             (one empty window): process start to first window painted,
//             median of N starts each; beside it, for the reason of the
//             difference, gui_empty_start --label (one line of text);
//   click     gui_app_scene --click against gui_floor --click: click of
//             "Cubic &40" to all four new windows painted, median per
//             process, median over the rounds;
//   memory    gui_app_scene --seven against gui_floor --seven: peak resident
//             size (VmHWM) with all seven windows open and painted;
//   idle      gui_app_scene --idle: CPU with all seven windows open and the
//             clocks running (the floor's figure is printed beside it).

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run {
    long long startedNs = 0;
    std::map<std::string, double> values;
    bool ok = false;
};

// Starts `program` with `args`, reads its "key value" lines from stdout.
Run run(const std::string& program, const std::vector<std::string>& args)
{
    Run result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    result.startedNs = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return result;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(output);
    std::string key;
    double value = 0;
    while (lines >> key >> value)
        result.values[key] = value;
    if (!result.ok)
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Runs `a` and `b` alternately `rounds` times and takes the median of `key`.
std::pair<double, double> sideBySide(const std::string& a, const std::string& b, const std::vector<std::string>& args,
                                     const std::string& key, int rounds, bool& ok)
{
    std::vector<double> as;
    std::vector<double> bs;
    for (int round = 0; round < rounds; ++round) {
        for (auto [program, values] : {std::pair{&a, &as}, std::pair{&b, &bs}}) {
            const Run r = run(*program, args);
            ok = ok && r.ok && r.values.count(key);
            if (r.values.count(key))
                values->push_back(r.values.at(key));
        }
    }
    return {median(as), median(bs)};
}

void row(const char* figure, double app, double floor, const char* unit, double target)
{
    const double ratio = floor > 0 ? app / floor : 0.0;
    std::printf("%-38s %10.2f %10.2f %-4s %6.3f  <= %.2f  %s\n", figure, app, floor, unit, ratio, target,
                ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    int starts = 21;
    int clicks = 21;
    int rounds = 3;
    int idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--starts")
            starts = value;
        else if (option == "--clicks")
            clicks = value;
        else if (option == "--rounds")
            rounds = value;
        else if (option == "--idle")
            idleSeconds = value;
    }
    bool ok = true;

    // Start-up: the programs print the time of their first paint.
    std::vector<double> appStart;
    std::vector<double> emptyStart;
    std::vector<double> labelStart;
    const std::string appStartProgram = DRAVELIN_GUI_APP_START;
    const std::string emptyStartProgram = DRAVELIN_GUI_EMPTY_START;
    const struct {
        const std::string* program;
        std::vector<std::string> args;
        std::vector<double>* values;
    } startPrograms[] = {{&appStartProgram, {}, &appStart},
                         {&emptyStartProgram, {}, &emptyStart},
                         {&emptyStartProgram, {"--label"}, &labelStart}};
    for (int i = 0; i < starts; ++i) {
        for (const auto& start : startPrograms) {
            const Run r = run(*start.program, start.args);
            ok = ok && r.ok && r.values.count("first_paint_ns");
            if (r.values.count("first_paint_ns"))
                start.values->push_back((r.values.at("first_paint_ns") - static_cast<double>(r.startedNs)) / 1e6);
        }
    }

    const auto [appClick, floorClick] = sideBySide(DRAVELIN_GUI_APP_SCENE, DRAVELIN_GUI_FLOOR,
                                                   {"--click", std::to_string(clicks)}, "click_ms", rounds, ok);
    const auto [appPeak, floorPeak] =
        sideBySide(DRAVELIN_GUI_APP_SCENE, DRAVELIN_GUI_FLOOR, {"--seven"}, "hwm_kib", rounds, ok);
    const auto [appIdle, floorIdle] = sideBySide(DRAVELIN_GUI_APP_SCENE, DRAVELIN_GUI_FLOOR,
                                                 {"--idle", std::to_string(idleSeconds)}, "idle_cpu_percent", 1, ok);

    std::printf("%-38s %10s %10s %-4s %6s  %s\n", "figure", "app", "floor", "", "ratio", "target");
    row("start-up to Form1 painted (median)", median(appStart), median(emptyStart), "ms", 1.2);
    std::printf("%-38s %10.2f %10.2f %-4s %6.3f  (not a target: the floor lays out one line of text)\n",
                "  the same against a window with a label", median(appStart), median(labelStart), "ms",
                median(labelStart) > 0 ? median(appStart) / median(labelStart) : 0.0);
    row("click of \"Cubic &40\" to 4 windows painted", appClick, floorClick, "ms", 1.3);
    row("peak resident, seven windows (VmHWM)", appPeak / 1024.0, floorPeak / 1024.0, "MiB", 1.25);
    std::printf("%-38s %10.3f %10.3f %-4s %6s  <= 1 %% of a core  %s\n",
                ("idle CPU over " + std::to_string(idleSeconds) + " s, seven windows").c_str(), appIdle, floorIdle,
                "%", "", appIdle <= 1.0 ? "met" : "MISSED");
    std::printf("(%d starts each, %d clicks a round, %d rounds)\n", starts, clicks, rounds);
    return ok ? 0 : 1;
}
