/*
 * Performs one libcurl transfer at a time and blocks until it ends, fails or is aborted. perform()
 * sets up a fresh easy handle, adds it to the multi handle and lets waitForResult() drive it. The
 * multi handle is what makes abort() possible from another thread: it sets a flag and wakes the
 * poll.
 */
#include "engine/net/HttpTransfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

namespace engine {

namespace {

constexpr int kLongestPollMs = 1000;

template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

std::string hostOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    // The default scheme lets a URL without one, such as localhost:8080/x, be parsed. Anything
    // that still fails gives an empty host, which does not count as loopback.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    return Owned<char, curl_free>(host).get();
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

size_t appendToBody(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    // Any other count would make libcurl fail the transfer.
    return size * count;
}

void describeRequest(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which does not suit a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An abort must not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // libcurl silently sends a request again when a kept connection dies, which could buy something twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // An empty proxy overrides proxy settings in the environment, which would otherwise send
    // loopback requests elsewhere.
    if (isLoopback(hostOf(request.url))) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::kPost) {
        // The explicit size lets a body contain null bytes. libcurl does not copy the body, so the
        // request must outlive the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

}  // namespace

HttpTransfer::HttpTransfer() {
    // A static local runs the global set-up once per process, however many transfers are made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

HttpTransfer::~HttpTransfer() {
    curl_multi_cleanup(m_multi);
}

HttpResponse HttpTransfer::perform(const HttpRequest& request) {
    HttpResponse response{.tag = request.tag};
    char detail[CURL_ERROR_SIZE] = "";
    // A header without a value keeps libcurl from adding its own.
    const Owned<curl_slist, curl_slist_free_all> headers(
        curl_slist_append(curl_slist_append(nullptr, "Expect:"), "Content-Type:"));
    // Declared after the headers and the buffers, so that the handle is cleaned up before what it
    // points to.
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    describeRequest(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, detail);

    curl_multi_add_handle(m_multi, easy.get());
    const auto result = static_cast<CURLcode>(waitForResult());
    curl_multi_remove_handle(m_multi, easy.get());

    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // The status alone does not decide: a transfer that breaks off after a 200 header still fails
    // and may leave a partial body. Otherwise 204 / 100 is 2 and succeeds, while 302 / 100 is 3
    // and becomes an error.
    if (result != CURLE_OK) {
        response.error = *detail ? detail : curl_easy_strerror(result);
    } else if (response.status / 100 != 2) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.succeeded = true;
    }
    return response;
}

int HttpTransfer::waitForResult() {
    while (!m_aborted) {
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
        // Only one transfer is ever added, so none running means that its result is waiting to be
        // read.
        if (running == 0) {
            int left = 0;
            const CURLMsg* message = curl_multi_info_read(m_multi, &left);
            return message ? message->data.result : CURLE_FAILED_INIT;
        }
        curl_multi_poll(m_multi, nullptr, 0, kLongestPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

void HttpTransfer::abort() {
    // The flag is set before the wake-up, so the loop sees it when the poll returns. A wake-up
    // that comes just before a poll makes that poll return at once.
    m_aborted = true;
    curl_multi_wakeup(m_multi);
}

}  // namespace engine
