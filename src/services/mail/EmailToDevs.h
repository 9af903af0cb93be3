#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "toolkit/Prelude.h"

/// Mail to the developers' mailbox, sent without asking the player.
namespace VelmarTools::EmailToDevs {

// Settings of the machine, never of the build; empty until they are set.
std::string EmailReceiver();
std::string SMTPSender();
std::string SMTPSenderPass();

/// Both give the empty text once the mail is sent, and otherwise an error text.
Task<std::string> Send(std::string title, std::string body);
Task<std::string> Send(std::string body);

/// The title, followed by the product, the device, the time of day and the build.
std::string GetEmailTitle(std::string_view title);
std::string GetTitleFromBody(std::string_view body);

}  // namespace VelmarTools::EmailToDevs
