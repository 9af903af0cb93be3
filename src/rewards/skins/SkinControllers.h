/*
 * Binds each kind of skin to two tags: the first marks the kind's single controller entity, the
 * second each skin of that kind. The overrides supply the catalogue list and the analytics prefix.
 */
#pragma once

#include "rewards/skins/BrovaSkinController.h"

namespace Brova {

class LineSkinController : public BrovaSkinControllerOf<LineSkins, BrovaLineSkin> {
public:
    std::vector<SkinConfig> viewConfigs() const override;
    std::string NameInAnalytics() const override;
};

class HandSkinController : public BrovaSkinControllerOf<HandSkins, BrovaHandSkin> {
public:
    std::vector<SkinConfig> viewConfigs() const override;
    std::string NameInAnalytics() const override;
};

class BackgroundSkinController
    : public BrovaSkinControllerOf<BackgroundSkins, BrovaBackgroundSkin> {
public:
    std::vector<SkinConfig> viewConfigs() const override;
    std::string NameInAnalytics() const override;
};

}  // namespace Brova
