// The longest chain (a hundred ЛИВ on segments of 0 m, 2401 passes) asked of zelta7-calc as a whole process,
// as a script would ask it, beside the process answering --version alone: start-up, argument parsing and
// output included. Runs each command line N times, alternating, and prints the medians.
//
//   cli_process_bench [runs] [path to zelta7-calc]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Wall-clock milliseconds of one run, its standard output thrown away; -1 when it did not exit as expected.
double TimeOneRun(const std::vector<std::string>& command, int expectedStatus) {
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) {
        return -1.0;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 51;
    const std::string program = argc > 2 ? argv[2] : ZELTA_CALC_PATH;
    if (runs < 1) {
        std::fprintf(stderr, "usage: cli_process_bench [runs] [path to zelta7-calc]\n");
        return 2;
    }
    std::vector<std::string> longest = {program, "chain", "--resistance", "10"};
    longest.insert(longest.end(), 100, "0:liv");
    const std::vector<std::string> version = {program, "--version"};

    std::vector<double> longestTimes;
    std::vector<double> versionTimes;
    for (int run = 0; run < runs; ++run) {
        longestTimes.push_back(TimeOneRun(longest, 1));  // the chain cannot be fed: exit status 1
        versionTimes.push_back(TimeOneRun(version, 0));
        if (longestTimes.back() < 0 || versionTimes.back() < 0) {
            std::fprintf(stderr, "%s did not run as expected\n", program.c_str());
            return 1;
        }
    }
    std::printf("zelta7-calc, %d runs each, medians (fastest):\n", runs);
    std::printf("  longest chain, 100 rows ЛИВ at 0 m  %7.2f ms (%.2f)\n", Median(longestTimes),
                *std::min_element(longestTimes.begin(), longestTimes.end()));
    std::printf("  --version alone                     %7.2f ms (%.2f)\n", Median(versionTimes),
                *std::min_element(versionTimes.begin(), versionTimes.end()));
    return 0;
}
