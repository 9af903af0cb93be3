/*
 * Runs one exchange on a thread of its own: a bare TCP connection, or a mail sent by SMTP over
 * TLS. The exchange sets up a `Request` and performs it; whatever it throws becomes the outcome's
 * problem text. Destroying the thread member requests a stop and joins, and the stop cuts the
 * sockets so that the join does not wait for a slow server.
 */
#include "platform/desktop/Transfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/mail/MailText.h"

namespace Platform {
namespace {

// The function is part of the type: `integral_constant` converts to it and so can be called as a
// deleter, with no pointer to store.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// Cuts a request's connections from any thread. Nothing else ends libcurl's wait for a server's
/// last reply, or for its goodbye.
class Sockets {
public:
    ~Sockets() {
        for (const int socket : copies_) close(socket);
    }

    // libcurl calls this for a new socket before connecting it. Without a copy the connection
    // could not be cut later, so a failed copy gives the connection up.
    static int OnOpened(void* sockets, curl_socket_t socket, curlsocktype) {
        auto& self = *static_cast<Sockets*>(sockets);
        // A copy, as libcurl may close its own at any time, and the number be used again.
        const int copy = fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) return CURL_SOCKOPT_ERROR;
        const std::lock_guard lock(self.mutex_);
        self.copies_.push_back(copy);
        return CURL_SOCKOPT_OK;
    }

    void Cut() {
        const std::lock_guard lock(mutex_);
        // `shutdown` acts on the connection itself, which the copy shares with libcurl's socket;
        // closing the copy would leave it running.
        for (const int socket : copies_) shutdown(socket, SHUT_RDWR);
    }

private:
    std::mutex mutex_;
    std::vector<int> copies_;
};

/// Throws `std::runtime_error` for whatever fails, an option too: some of them guard the password.
class Request {
public:
    Request(const char* protocol, std::string_view address) {
        // Anything else could add a user, a path or a query to the URL.
        const auto fits = [](unsigned char c) {
            return std::isalnum(c) || std::string_view(".-_:[]").find(char(c)) != std::string::npos;
        };
        // "example.com:587" and "[::1]:443" pass, while "user@host" and "host/path" are refused.
        if (!std::ranges::all_of(address, fits)) throw std::runtime_error("malformed host name");
        // Comes first, so that the buffer can describe whatever fails afterwards.
        Set(CURLOPT_ERRORBUFFER, problem_);
        Set(CURLOPT_URL, fmt::format("{}://{}", protocol, address).c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocol);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SOCKOPTFUNCTION, &Sockets::OnOpened);
        Set(CURLOPT_SOCKOPTDATA, &sockets_);
        // libcurl must not use signals for its timeouts, as they concern the whole process and
        // this is one thread of several.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Breaking off does not wait for a slow name server.
    }

    template <class Argument>
    void Set(CURLoption option, Argument argument) {
        Check(curl_easy_setopt(easy_.get(), option, argument));
    }

    // Uses the multi interface even for a single transfer, as its wait can be woken from another
    // thread.
    void Perform(const std::stop_token& stop) {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        // Runs on the thread that requests the stop, or right here if that has already happened.
        // Declared after `multi`, it is destroyed first, so it cannot wake a handle that is gone.
        const std::stop_callback wake(stop, [&] {
            sockets_.Cut();
            curl_multi_wakeup(multi.get());
        });
        int running = 1;
        CURLMcode status = curl_multi_add_handle(multi.get(), easy_.get());
        while (status == CURLM_OK && running > 0 && !stop.stop_requested()) {
            // The second is just an upper bound: activity on a socket or a wakeup ends the wait
            // sooner.
            status = curl_multi_poll(multi.get(), nullptr, 0, /*timeout_ms=*/1000, nullptr);
            if (status == CURLM_OK) status = curl_multi_perform(multi.get(), &running);
        }
        int unread = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
        // Copied now, as removing the handle below makes the message invalid.
        const std::optional result = message ? std::optional(message->data.result) : std::nullopt;
        // The connections are cut before the handle is removed, so that the removal finds nothing
        // to wait for.
        sockets_.Cut();
        curl_multi_remove_handle(multi.get(), easy_.get());

        if (status != CURLM_OK) throw std::runtime_error(curl_multi_strerror(status));
        // A failure of the loop itself was thrown above, so a transfer without a result was
        // stopped.
        if (!result) throw std::runtime_error("sending cancelled");
        Check(*result);
    }

private:
    void Check(CURLcode code) const {
        if (code != CURLE_OK) {
            // The buffer, when filled, says more than the general text for the code.
            throw std::runtime_error(*problem_ ? problem_ : curl_easy_strerror(code));
        }
    }

    char problem_[CURL_ERROR_SIZE] = "";
    Sockets sockets_;
    // Declared last and so destroyed first, while the error buffer and the sockets it points to
    // still exist.
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

// Hands out the text piece by piece: 10 bytes through a buffer of 4 go as 4, 4 and 2. The 0 after
// that tells libcurl that the upload is complete.
std::size_t ReadFromView(char* buffer, std::size_t size, std::size_t count, void* view) {
    auto& rest = *static_cast<std::string_view*>(view);
    const std::size_t copied = rest.copy(buffer, size * count);
    rest.remove_prefix(copied);
    return copied;
}

/// A write to a server that has hung up would end the whole program.
void IgnoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // Changes the mask of this thread alone. The write then fails with an ordinary error, which
    // libcurl reports.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

template <class Exchange>
void Transfer::Start(Exchange exchange) {
    // libcurl has to be set up before the thread uses it. A static in a template belongs to its
    // instantiation, so this runs once for each kind of exchange.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The thread outlives this call, so it owns the exchange. It also writes through `this`, so
    // the object must stay in place while it runs.
    thread_ = std::jthread([this, exchange = std::move(exchange)](const std::stop_token& stop) {
        IgnoreBrokenPipesOnThisThread();
        try {
            exchange(stop);
            outcome_.succeeded = true;
        } catch (const std::exception& error) {
            outcome_.problem = error.what();
        }
        // Set last, so that whoever sees it finds the outcome complete.
        finished_ = true;
    });
}

Transfer::Transfer(const std::string& address) {
    Start([address](const std::stop_token& stop) {
        Request request("http", address);
        // Ends the transfer as soon as the connection stands, so no HTTP request is sent.
        request.Set(CURLOPT_CONNECT_ONLY, 1L);
        request.Perform(stop);
    });
}

Transfer::Transfer(const MailMessage& message, const MailServer& server) {
    // All that the thread needs is copied, as the message and the server may be gone before it is
    // done. SMTP wants the addresses in angle brackets.
    Start([server, from = '<' + message.from + '>', to = '<' + message.to + '>',
           text = ComposeMail(message)](const std::stop_token& stop) {
        // libcurl keeps only pointers to this list and to `unsent`, so both are declared before
        // the request and outlive it.
        const Owned<curl_slist, curl_slist_free_all> recipients(
            curl_slist_append(nullptr, to.c_str()));
        std::string_view unsent = text;

        Request request("smtp", fmt::format("{}:{}", server.host, server.port));
        // Without TLS the send fails, so the password never goes out in the clear.
        request.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        request.Set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        request.Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate names this very host.
        request.Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!server.authoritiesFile.empty()) {
            request.Set(CURLOPT_CAINFO, server.authoritiesFile.c_str());
            // The given file is then the sole source of authorities; the default folder would
            // otherwise add its own.
            request.Set(CURLOPT_CAPATH, nullptr);
        }
        request.Set(CURLOPT_USERNAME, server.user.c_str());
        request.Set(CURLOPT_PASSWORD, server.password.c_str());
        // Limits the whole exchange, from connecting to the last reply.
        request.Set(CURLOPT_TIMEOUT_MS, long(server.timeout.count()));
        request.Set(CURLOPT_MAIL_FROM, from.c_str());
        request.Set(CURLOPT_MAIL_RCPT, recipients.get());
        request.Set(CURLOPT_FORBID_REUSE, 1L);  // Says goodbye as a part of the send.
        request.Set(CURLOPT_UPLOAD, 1L);
        request.Set(CURLOPT_READFUNCTION, ReadFromView);
        request.Set(CURLOPT_READDATA, &unsent);
        request.Perform(stop);
    });
}

}  // namespace Platform
