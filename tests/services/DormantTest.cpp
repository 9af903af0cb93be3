/*
 * Checks the import of cross-marketing rows from CSV, and settings whose answers depend on the
 * device and the app's mode. The import fills two lists, the apps and their show flags, and looks
 * icons up under the resource root, which the test moves to the driver's data folder. The settings
 * are shared instances that are asked again after each change.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "services/dormant/ABTestsConfig.h"
#include "services/dormant/CrossMarketing.h"
#include "services/dormant/EmptyModules.h"
#include "services/dormant/IntegrationSettings.h"
#include "services/dormant/RateAppAdvancedSettings.h"
#include "support/SceneDriver.h"

namespace {

using namespace VelmarTools;
using namespace CrossMarketingFileProcessor;

TEST(CrossMarketing, ImportsRowsUpToTheFirstBadOne) {
    Testing::SceneDriver driver;
    const auto icons = driver.dataFolder / "Icons";
    std::filesystem::create_directory(icons);
    for (const char* file : {"coin.webp", "coin.sprite.json"}) {
        // The copying comes before setRoot, because the source path is taken from the root still
        // in force. Afterwards this icon is the only one to be found.
        std::filesystem::copy(Resources::root() / "ui/icons" / file, icons);
    }
    Resources::setRoot(driver.dataFolder.path());

    const std::string header = "Index,AppName,Apple ID,Google ID,Icon Name,Show IOS,Show Android\n";
    // The first row has a comma inside quotes, an empty Apple ID and "oin", which is enough to
    // find the coin icon. The blank line is skipped. "Icons" names the folder, not an icon, and
    // finds nothing.
    const std::string rows = "7,\"Pins, Needles\",,a.b,oin,False,TRUE\n\n8,B,1,,Icons,true,false\n";
    std::vector<CrossMarketingAppData> apps;
    std::vector<CrossMarketingShowFlag> flags;
    EXPECT_FALSE(ImportCSV('x' + header + rows, apps, flags));
    // The row for 9 has six fields instead of seven. Import stops there and returns false, keeping
    // the two rows before it and ignoring the ones after.
    EXPECT_FALSE(ImportCSV(header + rows + "9,a,b,c,d,true\n" + rows, apps, flags));
    // A field that cannot be read throws instead: "9x" is not wholly a number, and "yes" is
    // neither true nor false. The lists keep what they held before.
    EXPECT_THROW(ImportCSV(header + "9x,a,b,c,d,true,true", apps, flags), std::invalid_argument);
    EXPECT_THROW(ImportCSV(header + "9,a,b,c,d,true,yes", apps, flags), std::invalid_argument);

    using testing::FieldsAre;
    EXPECT_THAT(flags, testing::ElementsAre(FieldsAre(7, true), FieldsAre(8, true)));
    EXPECT_THAT(apps,
                testing::ElementsAre(FieldsAre(7, "\"Pins, Needles\"", "", "???????", "a.b",
                                               testing::NotNull(), false, true),
                                     FieldsAre(8, "B", "", "1", "???????", nullptr, true, false)));
    EXPECT_TRUE(ImportCSV(header + rows, apps, flags));
    // A quote that is never closed takes the rest of the line into its field, comma included.
    EXPECT_THAT(SplitCSVLine("a,\"open,b"), testing::ElementsAre("a", "\"open,b"));
}

TEST(DormantSettings, FollowThePlatformAndTheBuild) {
    Testing::SceneDriver driver;
    auto& key = Integrations::AnalyticsSdkSettings::instance().key;
    key = {"android", "other"};
    EXPECT_EQ(key.current(), "other");
    Device::facts().kind = DeviceKind::Android;
    // The same key object now answers differently, so the device is looked at on each call.
    EXPECT_EQ(key.current(), "android");

    using Consent = Integrations::AdMediationSettings::Consent;
    auto& mediation = Integrations::AdMediationSettings::instance();
    mediation.consentInDevelopment = Consent::DoesNotApply;
    // The consent for development has no effect until the app is in Develop mode.
    EXPECT_EQ(mediation.consent(), Consent::Default);
    App::setMode(AppMode::Develop);
    EXPECT_EQ(mediation.consent(), Consent::DoesNotApply);

    EXPECT_EQ((ABTests::TestConfig{"speed", -1, {{"slow"}, {"fast"}}}.GetOptionName(1)),
              "speed_fast");
    EXPECT_THAT(RateAppAdvancedSettings::instance().doYouLikeWindow.defaultPath(),
                testing::EndsWith("/DoYouLikeOurGameWindow"));
}

}  // namespace
