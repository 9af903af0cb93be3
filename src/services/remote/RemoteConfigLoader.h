#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "services/remote/RemoteItems.h"

namespace Brova {

/// Fetches the remote settings, once, when the publisher's SDK is ready.
class RemoteConfigLoader : public Component {
public:
    /// The defaults until the fetch.
    static RemoteConfig::Items& items();

    bool IsInitialized() const { return isInitialized_; }

protected:
    void OnCreate() override;

private:
    void Fetch();

    bool isInitialized_ = false;
};

}  // namespace Brova
