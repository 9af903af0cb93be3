/*
 * Turns the hue of the level's toy, and remembers an applied hue for as long as the level index
 * stays the same. On the first frame it checks that the toy's meshes can take a hue; then it
 * either repeats the applied hue and leaves the offer unconnected, or subscribes to the slider.
 * Slider values pass through `OnHueChanged` to the materials, and the last one is kept when the
 * offer reports that it was applied. Pressing play can ask for the button, winning withdraws it,
 * and `OnFrame` decides whether it has room.
 */
#include "rewards/hue/HueBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "rewards/hue/HueButton.h"
#include "rewards/hue/HueOffer.h"
#include "sewing/buttons/BrovaPopupHintButton.h"
#include "sewing/toy/SewingToy.h"

namespace Brova {

bool HueBehaviour::ShowHueOffer() {
    const GameConfig& config = *GameConfig::instance;
    return config.showHueOffer &&
           GameManager::LevelsController().currLevelType == LevelType::Regular &&
           GameManager::LevelIndex() >= config.showHueOfferLevel;
}

void HueBehaviour::OnFirstFrame() {
    HueOffer::Show(false);
    const int index = GameManager::LevelIndex();
    // The same level started again keeps its hue and its paid video; another index clears both.
    if (std::exchange(*LastLevelIndex, index) != index) {
        *AdWatched = false;
        *_appliedValue = noHue;
    }

    Init();
    if (!CanChangeHue) return;
    // An applied hue is final for this level: with no handlers subscribed, the button is not asked
    // for again.
    if (HueApplied()) return OnHueChanged(*_appliedValue);

    ConnectOffer();
    if (GameConfig::instance->hueRepeatLevels && BrovaLevelsView::instance->LevelIsRepeat()) {
        GiveRepeatItsHue();
    }
}

void HueBehaviour::Init() {
    if (const auto* toy = node().FindInChildren<SewingToy>()) {
        CanChangeHue = TryInitHueableRenderers(*toy);
    }
}

bool HueBehaviour::TryInitHueableRenderers(const SewingToy& toy) {
    // Cleared first, so that a refused toy leaves no meshes to recolour.
    _hueableRenderers.clear();
    // Inactive parts count too, or one shown later would keep its old colour.
    const auto meshes = toy.node().FindAllInChildren<MeshRenderer>(Inactive::Include);
    for (const MeshRenderer* mesh : meshes) {
        if (mesh->material.shader == "Sewing/Toy") continue;
        Log::Info("---Toy {} does not support hue due to part {}", toy.node().name,
                  mesh->node().name);
        return false;
    }
    _hueableRenderers.assign(meshes.begin(), meshes.end());
    return true;
}

void HueBehaviour::ConnectOffer() {
    HueOffer& offer = *HueOffer::instance;
    // Set before subscribing, so that placing the slider does not reach `OnHueChanged` as a
    // choice.
    offer.ResetHue(_hueOffset);
    offer.SubscribeHueChanged(*this, [this](float value) { OnHueChanged(value); });
    offer.ColorizeApplied.Subscribe(*this, &HueBehaviour::OnColorizeApplied);

    auto& level = node().Get<GameManager>();
    level.PlayPressed.Subscribe(*this, &HueBehaviour::OnPlayPressed);
    level.WinSequenceStarted.Subscribe(*this, &HueBehaviour::OnWinSequenceStarted);
}

void HueBehaviour::GiveRepeatItsHue() {
    // A generator of its own: the same hue each time, and no trace in the game's other draws.
    RandomGenerator random{std::uint32_t(GameManager::LevelIndex())};
    *_appliedValue = random.Range(0.15f, 1.f);
    // The offer now starts from this hue, and closing it unapplied returns the slider here.
    HueOffer::instance->ResetHue(*_appliedValue);
    OnHueChanged(*_appliedValue);
}

void HueBehaviour::OnHueChanged(float value) {
    _lastHue = value;
    // The shader gets the turn away from the drawn hue, wrapped round the wheel: a value of 0.2
    // with an offset of 0.5 gives -0.3, hence 0.7.
    const float turn = Clamp01(glm::fract(value - _hueOffset));
    for (const Ref<MeshRenderer>& mesh : _hueableRenderers) {
        if (mesh) mesh->material.SetFloat("_Hue", turn);
    }
}

void HueBehaviour::OnWinSequenceStarted() {
    HueOffer::Show(false);
    _hueButtonToshow = false;
}

void HueBehaviour::OnFrame() {
    // The button gives way to the hint button and to the open offer, and comes back once both are
    // gone if it is still wanted.
    const bool placeIsTaken =
        BrovaPopupHintButton::instance->node().active() || HueOffer::instance->node().active();
    HueButton::instance->setShown(_hueButtonToshow && !placeIsTaken);
}

}  // namespace Brova
