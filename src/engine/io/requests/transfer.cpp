/*
 * Wraps one curl easy handle. The constructor sets its limits, message and callbacks; curl then
 * calls OnHeader and OnBody on the network thread, which fill the reply. Finish adds the status or
 * an error and raises the finished flag last, and only then may the main thread take the reply.
 * Until that moment the two threads share nothing but the atomics.
 */
#include "engine/io/requests/transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/maths.h"
#include "engine/io/settling.h"
#include "engine/io/url.h"

namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr size_t MAX_HEADERS = 200;
constexpr long FIRST_FAILURE_STATUS = 300;
constexpr long RECEIVE_BUFFER = 128 << 10;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // For " text/html\r\n" the first kept index is 1 and the last is 9, so 9 characters remain.
    // Text of blanks alone gives an empty string.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

/// A line break in a value would start a header of its own.
std::string HeaderLine(const std::string& name, const std::string& value) {
    std::string line = name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

}  // namespace

Transfer::Transfer(const RequestOptions& options, const std::string& caFile)
    : lastSign(Settling::RealNow()), easy(curl_easy_init()), maxBytes(options.maxBytes) {
    // Curl copies string options, so the temporary may die at the end of the line.
    curl_easy_setopt(easy, CURLOPT_URL, Url::EscapeIllegal(options.url).c_str());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name server.
    SetSecurity(options, caFile);
    SetMessage(options);
    SetCallbacks();
}

Transfer::~Transfer() {
    // The handle goes first, as it still points to the header list.
    curl_easy_cleanup(easy);
    curl_slist_free_all(requestHeaders);
}

void Transfer::SetSecurity(const RequestOptions& options, const std::string& caFile) {
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects obey the same list, so an https-only request cannot be led on to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (caFile.empty()) return;
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // Clears curl's default certificate directory, which would otherwise be consulted beside the
    // given file.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

void Transfer::SetMessage(const RequestOptions& options) {
    if (options.method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (options.method == HttpMethod::Post) {
        // Plain CURLOPT_POSTFIELDS would keep a pointer into this temporary; the copying option
        // takes the text itself.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Url::Query(options.form).c_str());
    }
    for (const auto& [name, value] : options.headers) {
        requestHeaders = curl_slist_append(requestHeaders, HeaderLine(name, value).c_str());
    }
    // Curl does not copy this list, so it lives in a member until the destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Picturebook");
}

void Transfer::SetCallbacks() {
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->lastSign = Settling::RealNow();
        static_cast<Transfer*>(self)->connected = true;
        return CURL_PREREQFUNC_OK;
    };
    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        static_cast<Transfer*>(self)->OnHeader({data, size});
        return size;
    };
    // Returning fewer bytes than were offered makes curl end the transfer with a write error.
    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* self) {
        return static_cast<Transfer*>(self)->OnBody({data, size}) ? size : 0;
    };
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    // The callbacks get this object as their last or first argument, and the private pointer leads
    // Network from a completed handle back to it.
    for (const CURLoption data : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_PRIVATE}) {
        curl_easy_setopt(easy, data, this);
    }
}

void Transfer::OnHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) return reply.headers.clear();  // Those so far belonged to a redirect.
    // Only the first colon splits, so "Host: a:80" keeps "a:80" whole. The blank line that closes
    // the headers has none and is passed over.
    const size_t colon = line.find(':');
    // Headers past the limit are no sign of life, so a server that sends them without end times out.
    if (colon == line.npos || reply.headers.size() >= MAX_HEADERS) return;
    reply.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    lastSign = Settling::RealNow();
}

bool Transfer::OnBody(std::string_view piece) {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is negative when the server gave none, hence the signed comparison and the second
    // test. With a limit of 1000 and 900 bytes held, a piece of 200 exceeds the 100 left. The
    // subtraction cannot wrap, as the body never grows past the limit.
    if (std::cmp_greater(length, maxBytes) || piece.size() > maxBytes - reply.body.size()) {
        // Set before curl reports its write error, so that Finish keeps this message.
        reply.error = TOO_LARGE;
        return false;
    }
    if (length > 0) reply.body.reserve(length);
    const ByteView bytes = AsBytes(piece);
    reply.body.insert(reply.body.end(), bytes.begin(), bytes.end());
    expected = length;
    received = static_cast<int64_t>(reply.body.size());
    lastSign = Settling::RealNow();
    return true;
}

void Transfer::Finish(int result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        // A body cut short is dropped, whereas a failure status below keeps its body.
        reply.body = {};
        // The library's longer message would quote the address.
        if (reply.error.empty()) reply.error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status >= FIRST_FAILURE_STATUS) {
        reply.error = fmt::format("HTTP status {}", status);
    }
    // Must stay last: this store is what makes the plain fields of the reply visible to the main
    // thread.
    finished = true;
}

float Transfer::Progress() const {
    // Read once, so the test and the division use the same number. With no known length the
    // progress stays 0.
    const int64_t total = expected;
    return total > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(total)) : 0.0f;
}
