// gui_figures: the window figures of docs/performance.md, each the
// application against its floor measured side by side in this one run.
//
//   gui_figures [--starts N] [--clicks N] [--rounds N] [--idle SECONDS]
//               [--before DIR]
//
// Run it on a display or under xvfb-run (the offscreen platform works too,
// but paints without a window system behind it). Every figure comes from
// child processes, started alternately, application first:
//   start-up  gui_app_start (the application's main) against
//             gui_one_line_start (one window with one line of text): process
//             start to first window painted, median of N starts each; beside
//             it gui_empty_start (one empty window, which never starts the
//             font system);
//   click     gui_app_scene --click against gui_floor --click: click of
//             "Cubic &40" to all four new windows painted, median per
//             process, median over the rounds, and each round's ratio;
//   memory    gui_app_scene --seven against gui_floor --seven: peak resident
//             size (VmHWM) with all seven windows open and painted;
//   idle      gui_app_scene --idle: CPU with all seven windows open and the
//             clocks running (the floor's figure is printed beside it).
// With --before DIR, DIR/gui_app_start and DIR/gui_app_scene (the bench/gui
// directory of another build) run interleaved with this build's, and each
// figure is printed for both.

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

// Runs the programs one after the other, `rounds` times, each with `args`,
// and collects `key` per program and round.
std::vector<std::vector<double>> interleaved(const std::vector<std::string>& programs,
                                             const std::vector<std::string>& args, const std::string& key, int rounds,
                                             bool& ok)
{
    std::vector<std::vector<double>> values(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Run r = run(programs[p], args);
            ok = ok && r.ok && r.values.count(key);
            values[p].push_back(r.values.count(key) ? r.values.at(key) : 0.0);
        }
    }
    return values;
}

void row(const std::string& figure, double app, double floor, const char* unit, double target)
{
    const double ratio = floor > 0 ? app / floor : 0.0;
    std::printf("%-48s %10.2f %10.2f %-4s %6.3f  <= %.2f  %s\n", figure.c_str(), app, floor, unit, ratio, target,
                ratio <= target ? "met" : "MISSED");
}

void besideRow(const std::string& figure, double app, double floor, const char* unit, const char* note)
{
    std::printf("%-48s %10.2f %10.2f %-4s %6.3f  (%s)\n", figure.c_str(), app, floor, unit,
                floor > 0 ? app / floor : 0.0, note);
}

} // namespace

int main(int argc, char* argv[])
{
    int starts = 21;
    int clicks = 21;
    int rounds = 3;
    int idleSeconds = 10;
    std::string beforeDirectory;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--before")
            beforeDirectory = argv[i + 1];
        else if (option == "--starts")
            starts = value;
        else if (option == "--clicks")
            clicks = value;
        else if (option == "--rounds")
            rounds = value;
        else if (option == "--idle")
            idleSeconds = value;
    }
    bool ok = true;

    // The programs of this build; with --before DIR, the application's
    // programs of another build (its bench/gui directory) run interleaved
    // with them, so a change is measured side by side on a loaded machine.
    std::vector<std::string> apps = {DRAVELIN_GUI_APP_START};
    std::vector<std::string> scenes = {DRAVELIN_GUI_APP_SCENE};
    if (!beforeDirectory.empty()) {
        apps.push_back(beforeDirectory + "/gui_app_start");
        scenes.push_back(beforeDirectory + "/gui_app_scene");
    }
    const std::size_t programCount = apps.size();

    // Start-up: the programs print the time of their first paint. The
    // application (and the build before) first, then the one-line floor and
    // the empty window, alternately.
    std::vector<std::string> startPrograms = apps;
    startPrograms.push_back(DRAVELIN_GUI_ONE_LINE_START);
    startPrograms.push_back(DRAVELIN_GUI_EMPTY_START);
    std::vector<std::vector<double>> startMs(startPrograms.size());
    for (int i = 0; i < starts; ++i) {
        for (std::size_t p = 0; p < startPrograms.size(); ++p) {
            const Run r = run(startPrograms[p], {});
            ok = ok && r.ok && r.values.count("first_paint_ns");
            if (r.values.count("first_paint_ns"))
                startMs[p].push_back((r.values.at("first_paint_ns") - static_cast<double>(r.startedNs)) / 1e6);
        }
    }
    const double oneLineStart = median(startMs[programCount]);
    const double emptyStart = median(startMs[programCount + 1]);

    std::vector<std::string> clickPrograms = scenes;
    clickPrograms.push_back(DRAVELIN_GUI_FLOOR);
    const auto clickMs = interleaved(clickPrograms, {"--click", std::to_string(clicks)}, "click_ms", rounds, ok);
    const auto peakKib = interleaved(clickPrograms, {"--seven"}, "hwm_kib", rounds, ok);
    const auto idleCpu = interleaved(clickPrograms, {"--idle", std::to_string(idleSeconds)}, "idle_cpu_percent", 1, ok);
    const std::size_t floor = programCount;

    const char* builds[] = {"", " [before]"};
    std::printf("%-48s %10s %10s %-4s %6s  %s\n", "figure", "app", "floor", "", "ratio", "target");
    for (std::size_t p = 0; p < programCount; ++p) {
        row(std::string("start-up to Form1 painted") + builds[p], median(startMs[p]), oneLineStart, "ms", 1.1);
        besideRow("  against one empty window", median(startMs[p]), emptyStart, "ms",
                  "no target: draws no text, so never starts the font system");
    }
    for (std::size_t p = 0; p < programCount; ++p) {
        row(std::string("click of \"Cubic &40\" to 4 windows painted") + builds[p], median(clickMs[p]),
            median(clickMs[floor]), "ms", 1.2);
        std::printf("  each round (app/floor):");
        for (int r = 0; r < rounds; ++r)
            std::printf(" %.3f", clickMs[floor][r] > 0 ? clickMs[p][r] / clickMs[floor][r] : 0.0);
        std::printf("\n");
    }
    for (std::size_t p = 0; p < programCount; ++p)
        row(std::string("peak resident, seven windows (VmHWM)") + builds[p], median(peakKib[p]) / 1024.0,
            median(peakKib[floor]) / 1024.0, "MiB", 1.25);
    for (std::size_t p = 0; p < programCount; ++p)
        std::printf("%-48s %10.3f %10.3f %-4s %6s  <= 1 %% of a core  %s\n",
                    ("idle CPU over " + std::to_string(idleSeconds) + " s, seven windows" + builds[p]).c_str(),
                    idleCpu[p][0], idleCpu[floor][0], "%", "", idleCpu[p][0] <= 1.0 ? "met" : "MISSED");
    std::printf("(%d starts each, %d clicks a round, %d rounds)\n", starts, clicks, rounds);
    return ok ? 0 : 1;
}
