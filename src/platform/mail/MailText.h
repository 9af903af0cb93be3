#pragma once

#include <string>
#include <string_view>

#include "platform/mail/MailService.h"

namespace Platform {

/// One bare address, with nothing in it that could end a header or an SMTP command.
bool IsMailAddress(std::string_view text);

/// The message as it travels: headers and body in short lines of ASCII. Its addresses must pass
/// `IsMailAddress`. Line breaks in the subject become blanks.
std::string ComposeMail(const MailMessage& message);

}  // namespace Platform
