#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "platform/Prelude.h"

namespace Platform {

/// Keeps the `Label` of its node in the current language.
class LocalizedLabel : public Component {
public:
    explicit LocalizedLabel(std::string key) : key_(std::move(key)) {}

protected:
    void OnCreate() override;

private:
    void Retranslate();

    std::string key_;
};

}  // namespace Platform
