/*
 * Describes a share request and the abstract service that opens it; the request carries the
 * callback for its result.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Provided.h"

namespace Platform {

enum class ShareResult { Undetermined, Shared, NotShared };

struct ShareRequest {
    std::string text;
    std::optional<std::string> title;
    std::optional<std::string> subject;
    // Test it before calling, as an empty std::function throws.
    std::function<void(ShareResult)> onResult;  ///< May be empty.
};

/// The system's share sheet.
class ShareService : public Provided<ShareService> {
public:
    virtual void Open(ShareRequest request) = 0;
};

}  // namespace Platform
