#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::Email {

/// Gives the empty text once the server has taken the mail. Otherwise it logs why, and gives an
/// error text; while a setting is missing, it does so without touching the network.
Task<std::string> SendFromSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                     std::string senderAccount, std::string senderPassword);

/// Hands a draft to the player's own mail program.
void SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body);

/// Percent-escapes all but letters, digits and "-._~".
std::string EscapeURL(std::string_view text);

}  // namespace VelmarTools::Email
