#pragma once

#include "sewing/line/LineConfig.h"

namespace Sewing {

/// A level's tuning of the thread; while the level exists it is every line's `LineConfig`.
class SewingLineConfig : public LineConfig {
public:
    static inline Ref<SewingLineConfig> instance;

    float holeWinDistance = 0.3f;  ///< A hole this close to its partner counts as joined.

protected:
    void OnCreate() override {
        LineConfig::OnCreate();
        instance = this;
    }
};

}  // namespace Sewing
