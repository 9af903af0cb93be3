#pragma once

#include "platform/desktop/Card.h"
#include "platform/share/ShareService.h"

namespace Platform {

/// Shows a text and offers to copy it.
class ShareCard : public Card {
public:
    Ref<Label> title;
    Ref<Label> text;
    Ref<Button> copyButton;

    void Offer(const ShareRequest& request);

protected:
    void OnCreate() override;

private:
    void Copy();

    bool copied_ = false;
};

/// A desktop shares through its clipboard: a text counts as shared only once it is copied.
class DesktopShare : public ShareService {
public:
    explicit DesktopShare(Ref<ShareCard> card) : card_(card) {}

    void Open(ShareRequest request) override;

private:
    Ref<ShareCard> card_;
};

}  // namespace Platform
