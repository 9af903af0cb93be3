#pragma once

#include <vector>

#include "game/Prelude.h"
#include "rewards/closet/ClosetComponents.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova::Closet {

/// The saved record of the closet: which toys have been reached, and with how many stars.
class ToysClosetController : public Controller {
public:
    ClosetInfo GetClosetInfo() const;
    ClosetInfo Info() const { return GetClosetInfo(); }
    /// The live buffer; do not keep it past the current call.
    std::vector<ToyInfo>& Toys() const;
    std::vector<ToyInfo> GetToysInfo() const { return Toys(); }

    int GetOpenedToysCount() const { return Info().openedToysCount; }
    int GetLastPlayedToy() const { return Info().lastPlayedToy; }
    int GetLastPlayedToyHashdcode() const { return Info().lastPlayedToyHashcode; }
    void SetOpenedToysCount(int count);
    void SetLastPlayedToy(int value);
    void SetLastPlayedToyHashcode(int hash);

    /// Overwrites the toy's entry, or adds one.
    void SetToyInfo(int toyHashcode, bool isLocked, int starsCount);
    void AddToyInfo(int toyHashcode, bool isLocked, int starsCount);
    /// These two give -1 when there is none.
    int GetToyIndex(int hash) const;
    int GetLastUnlockedToyIndex() const;
    /// A toy counts as played once it has a star.
    int GetToysPlayedCount() const;
    bool IsAllToysPlayed() const { return GetToysPlayedCount() >= GetOpenedToysCount(); }

    void InitDefault() override;
    void OnInited() override;
};

}  // namespace Brova::Closet
