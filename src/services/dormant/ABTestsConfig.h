/*
 * Holds a settings list of tests with their options, and joins a test's name and an option's
 * suffix into the option's full name.
 */
#pragma once

#include <string>
#include <vector>

#include "toolkit/settings/SettingsScriptable.h"

/// The toolkit's own experiments. This game's come from the publisher's remote settings.
namespace VelmarTools::ABTests {

struct TestOptionConfig {
    std::string optionSuffix;
    int optionMass = 1;
};

struct TestConfig {
    std::string name;
    int disabledAlwaysEventInd = -1;
    std::vector<TestOptionConfig> options;

    // Only -1 leaves the test enabled; any other index, 0 included, disables it.
    bool enabled() const { return disabledAlwaysEventInd == -1; }
    std::string GetOptionName(int i) const { return GetOptionName(options.at(i)); }
    std::string GetOptionName(const TestOptionConfig& option) const {
        // A test "speed" with the suffix "fast" gives "speed_fast".
        return name + '_' + option.optionSuffix;
    }
};

struct ABTestsConfig : SettingsScriptable<ABTestsConfig> {
    std::vector<TestConfig> tests;
    bool showOnMainWindow = false;
};

}  // namespace VelmarTools::ABTests
