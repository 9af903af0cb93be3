/*
 * Builds the subject of a mail to the developers and hands the mail to the SMTP sender. Both Send
 * overloads end in SendWithSubject, which asks the service settings for the receiver, the account
 * and the password on each call. One overload decorates a given title, the other takes its subject
 * from the start of the body. Nothing is cached here between mails.
 */
#include "services/mail/EmailToDevs.h"

#include "engine/core/Calendar.h"
#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "platform/ServiceSettings.h"
#include "services/mail/Email.h"
#include "toolkit/build/BuildInfo.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::EmailToDevs {
namespace {

Task<std::string> SendWithSubject(std::string subject, std::string body) {
    return Email::SendFromSMTPServer(EmailReceiver(), std::move(subject), std::move(body),
                                     SMTPSender(), SMTPSenderPass());
}

}  // namespace

std::string EmailReceiver() {
    return Platform::ServiceSettings::Get("MAIL_RECEIVER");
}

std::string SMTPSender() {
    return Platform::ServiceSettings::Get("SMTP_SENDER");
}

std::string SMTPSenderPass() {
    return Platform::ServiceSettings::Get("SMTP_PASSWORD");
}

Task<std::string> Send(std::string title, std::string body) {
    return SendWithSubject(GetEmailTitle(title), std::move(body));
}

Task<std::string> Send(std::string body) {
    // The subject is made in a step of its own, because within one call the body might be moved
    // away before GetTitleFromBody has read it.
    std::string subject = GetTitleFromBody(body);
    return SendWithSubject(std::move(subject), std::move(body));
}

std::string GetEmailTitle(std::string_view title) {
    const Calendar::LocalTime now = Calendar::localNow();
    // The time since midnight: now, less the start of its day.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{} from {} {} {:02}:{:02} build {}", title, App::productName(),
                       Device::facts().model, time.hours().count(), time.minutes().count(),
                       BuildInfoManager::buildInfo());
}

std::string GetTitleFromBody(std::string_view body) {
    constexpr int titleLength = 30;
    if (StringUtils::LengthSafe(body) < titleLength) return std::string(body);
    const std::string start = StringUtils::ClampLength(body, titleLength);
    // Without a line break, find gives npos, and substr then keeps the whole start.
    return start.substr(0, start.find('\n'));
}

}  // namespace VelmarTools::EmailToDevs
