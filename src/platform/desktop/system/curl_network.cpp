/*
 * Runs HTTP requests side by side through curl's multi interface, without blocking the caller. Get
 * sets up a transfer and hands it to Transfers; from then on data moves only while Poll calls
 * Advance, which also reports the transfers that have ended. So each answer arrives on the thread
 * that polls, and none comes without polling.
 */
#include "platform/desktop/system/curl_network.h"

#include <map>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/support/log.h"

namespace quelmora {

namespace {

// A long, because curl_easy_setopt takes variadic arguments and reads this option as a long.
constexpr long MAX_REDIRECTS = 8;

// Curl keeps raw pointers to this object and to its error array, so it must stay at one address
// until its handle is out of use.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::function<void(const HttpReply&)> done;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

// Curl passes an element size of 1 first, so the second number is the count of bytes. Returning
// any other count than that makes curl abort the transfer.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* transfer) {
    static_cast<Transfer*>(transfer)->body.append(data, size);
    return size;
}

// The system lists an interface once for each address, and the address may be null. Entries of
// other families, such as link-layer ones, don't count.
bool LeadsOutside(const ifaddrs& interface) {
    const bool isLive = (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return isLive && (family == AF_INET || family == AF_INET6);
}

}  // namespace

class CurlNetwork::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        // Handles leave the multi handle before clearing the map frees them. Transfers that are
        // still running end here without an answer.
        for (const auto& entry : running) curl_multi_remove_handle(multi, entry.first);
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->handle.get();
        curl_multi_add_handle(multi, handle);
        // Keyed by handle, since that is what curl's message names when the transfer ends.
        running[handle] = std::move(transfer);
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // The message doesn't outlive the handle's removal, so Finish gets its contents by
            // value.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

private:
    void Finish(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(multi, handle);
        // Out of the map before `done` runs, so that `done` may start another request. The handle
        // is freed when this method returns.
        const std::unique_ptr<Transfer> transfer = std::move(running.extract(handle).mapped());
        HttpReply reply{.body = std::move(transfer->body)};
        // The buffer holds the more detailed text, but curl doesn't fill it for every failure. The
        // body may hold what came before the failure.
        if (code != CURLE_OK) reply.error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        Guarded([&] { transfer->done(reply); });
    }

    CURLM* multi;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

CurlNetwork::CurlNetwork() = default;
CurlNetwork::~CurlNetwork() = default;

bool CurlNetwork::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isReachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) isReachable |= LeadsOutside(*each);
    freeifaddrs(interfaces);
    return isReachable;
}

void CurlNetwork::Get(const std::string& url, std::chrono::seconds timeout,
                      std::function<void(const HttpReply&)> done) {
    if (!transfers) transfers = std::make_unique<Transfers>();

    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A status of 400 or above becomes a failed transfer instead of a normal reply with an error
    // page.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Limits the whole transfer, connecting included. Curl takes 0 as no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    // Moving the pointer leaves the object in place, so the addresses given to curl stay valid.
    transfers->Add(std::move(transfer));
}

void CurlNetwork::Poll() {
    if (transfers) transfers->Advance();
}

}  // namespace quelmora
