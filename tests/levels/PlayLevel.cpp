/*
 * Runs the chosen levels one after another through Testing::TryLevel, prints a verdict for each
 * with its problems beneath, and folds the results into the exit code.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "levels/LevelTrial.h"

int main(int argc, char** argv) {
    std::vector<std::string> levels;
    Testing::TrialOptions options;
    CLI::App app("Plays levels through the real game, and says why one cannot be mended.");
    app.add_option("levels", levels, "By name, listed or not; default: every listed level");
    app.add_option("-p,--pictures", options.pictures, "A folder for screenshots");
    app.add_option("-r,--restless", options.restlessPlays, "How many plays by a restless hand")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // Needs the parsed arguments, so it comes after the parsing: naming no level means the whole
    // shipped list.
    if (levels.empty()) levels = Testing::ShippedLevels();
    if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);

    bool allSound = true;
    for (const std::string& level : levels) {
        const auto problems = Testing::TryLevel(level, options);
        fmt::print("{}: {}\n", level, problems.empty() ? "ok" : "FAILED");
        for (const std::string& problem : problems) fmt::print("! {}\n", problem);
        // The loop goes on after a failure, and the flag cannot return to true, so a later sound
        // level does not hide an earlier bad one.
        allSound = allSound && problems.empty();
    }
    // Errors in the game's log are reported as failed assertions.
    return allSound && !testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}
