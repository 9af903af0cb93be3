#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "platform/Prelude.h"

namespace Platform {

/// The base of an outside service's interface: start-up, or a test, hands in one implementation.
template <class Interface>
class Provided {
public:
    virtual ~Provided() = default;

    /// Makes the implementation that serves from now until the run ends.
    template <class Implementation, class... Args>
    static Implementation& Provide(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& provided = *service;
        slot() = std::move(service);
        return provided;
    }

    /// Throws `std::logic_error` when none was provided.
    static Interface& current() {
        if (!slot()) throw std::logic_error("No " + ShortTypeName<Interface>() + " was provided");
        return *slot();
    }

private:
    static std::unique_ptr<Interface>& slot() { return Service<std::unique_ptr<Interface>>(); }
};

}  // namespace Platform
