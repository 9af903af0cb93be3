/*
 * Builds a small game scene for controller tests. The sample subclasses answer the controllers'
 * hooks with fixed or settable values and keep lists of the callbacks they receive, so a test
 * steers the game through plain fields and reads back what happened. Construction and relaunch
 * take the same path: types are registered first, then the "Main" scene is loaded, and its builder
 * adds the skin configs, the root, the levels view and last the caller's setup. Tests reach the
 * controllers through static accessors that go by way of the root's singleton.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/SceneLoader.h"
#include "support/SceneDriver.h"
#include "toolkit/ECSGame/data/IdsController.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"
#include "toolkit/ECSGame/levels/LevelsView.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/save/SavedTypes.h"
#include "toolkit/ECSGame/skins/MoneySkinController.h"
#include "toolkit/ECSGame/skins/ProgressSkinController.h"
#include "toolkit/ECSGame/time/DurableProcessSystem.h"
#include "toolkit/ToolkitTypes.h"

// The smallest game that uses every controller of the toolkit.
namespace VelmarTools::ECSGame {

using Texts = std::vector<std::string>;

class SampleLevels : public LevelBasedController, public ILocationChanged {
public:
    // Handed back whenever the base class asks for the result, so a test ends a level by setting
    // this first.
    WinLose outcome;
    int stars = 2;
    Texts notices;

    int winStarsCount() const override { return stars; }
    int levelWinMoney() const override { return 50; }
    // Grows with the location: index 0 gives 1.0 and index 2 gives 3.0.
    double GetMultiplier(int locationInd) const override { return locationInd + 1.0; }
    void OnLocationSet(int ind) override { notices.push_back(fmt::format("set {}", ind)); }
    void OnLocationChanged(int ind) override { notices.push_back(fmt::format("changed {}", ind)); }

protected:
    WinLose CheckWinLose() override { return outcome; }
    void OnWin() override { notices.push_back("win"); }
    void OnLose() override { notices.push_back("lose"); }
};

class SampleMoney : public PlayerMoneyController {};

class SampleTime : public GameTimeController {
public:
    std::vector<std::pair<float, OfflineType>> absences;

    // Records the absence in call order instead of moving any process forward.
    void ApplyOfflineTime(float seconds, OfflineType type) override {
        absences.emplace_back(seconds, type);
    }
};

class SampleMoneySkins : public MoneySkinController {
public:
    // With three skins unlocked the next costs 300; with none unlocked the price is 0.
    int GetSkinPrice(int unlockedSkinsCount) const override { return 100 * unlockedSkinsCount; }
};

class SampleProgressSkins : public ProgressSkinController {
public:
    int percentsPerLevel = 30;

protected:
    int GetPercentsPerLevel() override { return percentsPerLevel; }
};

class SampleRoot : public GameRootOf<SampleRoot> {
public:
    Ref<SampleTime> clock;
    Ref<SampleLevels> levels;
    Ref<SampleMoney> money;
    Ref<SampleMoneySkins> moneySkins;
    Ref<SampleProgressSkins> progressSkins;
    // Read only while the controllers are declared, so it has to be set before that. Its additions
    // follow the built-in ones in the list.
    std::function<void(ControllerList&)> addControllers;
    int saves = 0;

    void Save() override {
        // Counted before the base class saves, so an attempt that throws is still counted.
        ++saves;
        GameRoot::Save();
    }

protected:
    void DeclareControllers(ControllerList& list) override {
        list.Add(clock);
        list.Add(levels);
        list.Add(money);
        list.Add(moneySkins);
        list.Add(progressSkins);
        list.Add<DurableProcessSystem>();
        list.Add<IdsController>();
        list.Add<PlayerController>();
        if (addControllers) addControllers(list);
    }
};

/// Levels named "A", "B", ...; it has no window for the change of location.
class SampleLevelsView : public LevelsView<LevelView> {
public:
    Texts notices;

    void SetLevels(int count) {
        LocationList list;
        for (int i = 0; i < count; ++i) {
            // Names come from adding the index to 'A', so a count of 3 gives "A", "B" and "C";
            // more than 26 would run past the letters.
            list.emplace_back(Node::CreateTemplate({char('A' + i)}).Add<LevelView>());
        }
        setLocations(list);
    }

protected:
    void OnLocationChanged(int ind) override { notices.push_back(fmt::format("changed {}", ind)); }
    void ShowChangeLocationWindow() override { notices.push_back("offer"); }
};

class StateDriver : public Testing::SceneDriver {
public:
    /// Adds to the scene, and may set up the root, before anything is created.
    using Setup = std::function<void(Node& scene, SampleRoot& root)>;

    explicit StateDriver(Setup initialSetup = {}) : setup(std::move(initialSetup)) {
        // A virtual call in a constructor does not reach overrides of further derived classes, and
        // the qualified name makes that plain. The setup is already stored here, which building
        // the scene relies on.
        StateDriver::OnRelaunched();
    }

    // The accessors need a loaded scene. They look the objects up on each call, so no reference
    // from before a relaunch is kept here.
    static SampleRoot& root() { return *SampleRoot::instance; }
    static SampleLevels& levels() { return *root().levels; }
    static SampleMoney& money() { return *root().money; }
    static SampleMoneySkins& moneySkins() { return *root().moneySkins; }
    static SampleProgressSkins& progressSkins() { return *root().progressSkins; }
    static SampleLevelsView& view() { return *LocationsView::instance.As<SampleLevelsView>(); }

    // Kept for the driver's whole life because the scene is built again on each relaunch.
    Setup setup;

protected:
    void OnRelaunched() override {
        RegisterToolkitTypes();
        RegisterSavedTypes();
        SceneLoader::Load(SceneLoader::Register("Main", [this](Node& scene) { Build(scene); }));
    }

private:
    /// Of four skins in each family, the first money skin and the third progress skin are free.
    void Build(Node& scene) const {
        Node& lists = scene.AddChild("Skins");
        // Assignment returns the list itself, so the reference edits the config's own items and
        // not a copy.
        auto& moneyItems = lists.Add<MoneySkinsViewConfig>().items = {{}, {}, {}, {}};
        moneyItems[0].startUnlocked = true;
        auto& progressItems = lists.Add<ProgressSkinsViewConfig>().items = {{}, {}, {}, {}};
        progressItems[2].startUnlocked = true;

        auto& gameRoot = scene.AddChild("Root").Add<SampleRoot>();
        scene.AddChild("Levels").Add<SampleLevelsView>().SetLevels(3);
        // Called last, so the setup can find the skins, the root and the levels already in place.
        if (setup) setup(scene, gameRoot);
    }
};

}  // namespace VelmarTools::ECSGame
