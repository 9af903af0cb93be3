/*
 * Runs the monkey from the command line, either on the seeds given or on consecutive ones until
 * enough game time has been played. With seeds given, the first seed and the hours have no effect.
 * A fault does not end the program: its seed is collected for the last line, and the exit code
 * becomes 1.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "soak/Monkey.h"

int main(int argc, char** argv) {
    std::vector<std::uint32_t> seeds;
    std::uint32_t next = 1;
    double hours = 1;
    int seconds = 240;
    std::filesystem::path pictures;
    CLI::App app("Mistreats the game at random, and prints the seed of each fault.");
    app.add_option("seeds", seeds, "Only these");
    app.add_option("--from", next, "The first seed")->capture_default_str();
    app.add_option("--hours", hours, "Game time in all")->capture_default_str();
    app.add_option("--seconds", seconds, "Game time for each seed")->capture_default_str();
    app.add_option("-p,--pictures", pictures, "A folder for the screen of each fault");
    CLI11_PARSE(app, argc, argv);
    if (!pictures.empty()) std::filesystem::create_directories(pictures);

    std::vector<std::uint32_t> faulty;
    double hoursPlayed = 0;
    const auto play = [&](std::uint32_t seed) {
        // Before the run, so that a crash or a hang has its seed too.
        fmt::print("seed {}: ", seed);
        std::fflush(stdout);
        const auto run = Testing::RunMonkey(seed, std::chrono::seconds(seconds), pictures);
        fmt::print("{}\n", run.fault.empty() ? "ok" : "FAULT " + run.fault);
        if (!run.fault.empty()) faulty.push_back(seed);
        // Dividing by an hour gives a plain number: 240 s add about 0.067, so the default hour
        // takes around 15 seeds. A run that a fault cuts short adds just what it played.
        hoursPlayed += run.played / std::chrono::hours(1);
    };
    for (const std::uint32_t seed : seeds) play(seed);
    while (seeds.empty() && hoursPlayed < hours) play(next++);

    fmt::print("{:.2f} hours played; seeds with a fault: [{}]\n", hoursPlayed,
               fmt::join(faulty, " "));
    // An error logged as a run shuts down is reported as a failed assertion.
    return faulty.empty() && !testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}
