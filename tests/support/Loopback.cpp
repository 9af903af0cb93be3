/*
 * Gives network tests real peers on the loopback address: a listening socket that accepts nothing,
 * and a Python mail server run as a child process. The mail server shares a temporary folder with
 * the test, and Received reads what it leaves there by file name. The constructor returns only
 * once the "port" file can be read, because Configure needs it. Poll does the waiting here, and
 * WaitOnNetwork adds a game step to each round.
 */
#include "support/Loopback.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>
#include <thread>

#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/types/Json.h"
#include "support/Fixtures.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

bool Poll(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace

bool WaitOnNetwork(SceneDriver& driver, const std::function<bool()>& done) {
    return Poll([&] {
        driver.Step();
        return done();
    });
}

SilentServer::SilentServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, and getsockname then writes it into the
    // same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, general, size) || listen(socket_, 16) ||
        getsockname(socket_, general, &size)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    close(socket_);
}

bool SilentServer::wasContacted() const {
    // A connection waiting to be accepted makes the listening socket readable, and the zero
    // timeout returns the answer at once.
    pollfd waiting{.fd = socket_, .events = POLLIN};
    return poll(&waiting, 1, 0) > 0;
}

LoopbackMailServer::LoopbackMailServer(bool offersTls, const std::string& certifiedHost) {
    Files::WriteAtomically(folder_ / "server.py", ReadFixture("mail_server.py"));
    const std::string command =
        fmt::format("/usr/bin/python3 '{0}/server.py' '{0}' {1} {2}", folder_.path().string(),
                    certifiedHost, offersTls ? "tls" : "plain");
    input_ = popen(command.c_str(), "we");
    if (!input_) throw std::runtime_error("Cannot start the mail server");
    if (Poll([this] { return Received("port").has_value(); })) return;
    // The destructor does not run for an object whose constructor throws, so the child is closed
    // here.
    pclose(input_);
    throw std::runtime_error("The mail server did not come up");
}

LoopbackMailServer::~LoopbackMailServer() {
    // Closes the child's standard input and waits for it to exit. The folder is a member, so it is
    // removed only after that.
    pclose(input_);
}

void LoopbackMailServer::Configure(Settings changes) const {
    // Keys that are already there win over the inserted ones: with "SMTP_PASSWORD" in the changes,
    // that value stays and the other five come from here.
    changes.insert({{"SMTP_HOST", "127.0.0.1"},
                    {"SMTP_PORT", *Received("port")},
                    {"SMTP_CA_FILE", (folder_ / "certificate.pem").string()},
                    {"SMTP_SENDER", "game@example.test"},
                    {"SMTP_PASSWORD", "right-password"},
                    {"MAIL_RECEIVER", "team@example.test"}});
    Files::WriteAtomically(App::dataFolder() / "services.json", Json::Write(Value::View(changes)));
}

std::optional<std::string> LoopbackMailServer::Received(const std::string& what) const {
    return Files::Read(folder_ / what);
}

}  // namespace Testing
