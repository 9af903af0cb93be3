/*
 * Registers a star chain's holes with the manager and reveals the finished picture. Creation links
 * the holes below the container in the order the search finds them, then makes the picture
 * transparent so that Appear can fade it in later.
 */
#include "sewing/chains/StarChainImage.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "sewing/chains/StarChainHole.h"
#include "sewing/level/SewingManager.h"

namespace Sewing {

void StarChainImage::OnCreate() {
    RegisterHoles();
    // Checked only after the holes are registered, so a level without a picture can still be sewn.
    if (!colorImage) return;
    colorImage->material.setMainTexture(texture);
    colorImage->material.setColor(Color::white.WithAlpha(0));
}

void StarChainImage::RegisterHoles() {
    holes.clear();
    for (SewingHole* hole : dotsContainer->FindAllInChildren<SewingHole>()) {
        SewingManager::instance->RegisterHole(*hole);
        hole->IntroduceToDestination();
        // Holes A, B and C become A to B and B to C; C keeps whatever destination it already had.
        if (!holes.empty()) holes.back()->destinationHole = hole;
        holes.emplace_back(hole);
    }
}

void StarChainImage::Appear() {
    if (!colorImage) return;
    Material& material = colorImage->material;
    Tweens::Between(*colorImage, material.color(), material.color().WithAlpha(1), appearDelay,
                    [&material](Color color) { material.setColor(color); });
}

void StarChainImage::GenerateHoles() {
    StarChainHole* previous = nullptr;
    for (const auto& dot : dots) {
        auto& star = Instantiate(*holePrefab, dot->position(), noRotation, dotsContainer.get());
        star.justConnectForWin = true;
        if (previous) previous->destinationHole = star;
        previous = &star;
    }
    if (previous) previous->isLast = true;
}

}  // namespace Sewing
