/*
 * Downloads http, https and file URLs through one libcurl multi handle shared by the requests. Get
 * starts a transfer, and the first Step of a frame advances the active ones; curl hands the body
 * to Write, and an ended handle goes through ReadFinished, Done and Finish, which detaches it from
 * curl before completing the operation. WaitForEndOrUntil also moves transfers along while the
 * frame waits, but leaves their ends to the next pump. The shared state has no lock, so calls have
 * to come from one thread.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <set>
#include <thread>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// What curl needs while a request runs. curl keeps the address of errorBuffer, so this must
// outlive the easy handle; a null m_Transfer means the request is not attached to curl.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    bool tooLarge = false;
};

struct WebRequestAccess {
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        // Counts what has arrived, so the limit also holds for a body whose size was not
        // announced. With a limit of 100 and 90 held, a chunk of 20 is refused whole, and the flag
        // lets Done tell this from other write errors.
        if (r->m_Data.size() + n > r->m_MaxBytes) {
            r->m_Transfer->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        r->m_Data.insert(r->m_Data.end(), data, data + n);
        return n;
    }
    static int Progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto* r = static_cast<WebRequest*>(user);
        // The total is 0 until the size is known; m_Expected then stays 0, which downloadProgress
        // reads as unknown.
        if (total > 0) r->m_Expected = static_cast<uint64_t>(total);
        return 0;
    }
    static void Done(WebRequest* r, CURLcode code);
};

namespace {

constexpr long kMaxHostConnections = 6;

// State shared by the requests. The pointers in active do not keep a request alive: Detach, also
// run by the destructor, takes it out.
struct Pump {
    CURLM* multi = nullptr;
    std::set<WebRequest*> active;
    int lastFrame = -1;
    bool completeWithinFrame = false;
};

Pump& P() {
    static Pump p;
    static const bool once = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        App::RegisterReset([] {
            // Copied first, because Abort erases from active, which would break a loop over the
            // set itself.
            std::vector<WebRequest*> live(P().active.begin(), P().active.end());
            for (WebRequest* r : live) r->Abort();
            // A fresh world keeps no connection open either.
            if (P().multi) curl_multi_cleanup(P().multi);
            P().multi = nullptr;
            P().completeWithinFrame = false;
            P().lastFrame = -1;
        });
        return true;
    }();
    (void)once;
    if (!p.multi) {
        p.multi = curl_multi_init();
        // Like a browser, at most a few connections to one server, each kept
        // and reused: the requests beyond them wait their turn inside the
        // transfer pump instead of holding a server's threads on idle
        // connections of their own.
        if (p.multi) curl_multi_setopt(p.multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
    }
    return p;
}

void ReadFinished() {
    Pump& p = P();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(p.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        // Read before Done, which removes the handle from the multi and thereby invalidates msg.
        CURLcode code = msg->data.result;
        if (r && p.active.count(r)) WebRequestAccess::Done(r, code);
    }
}

void PumpOnce() {
    Pump& p = P();
    int running = 0;
    curl_multi_perform(p.multi, &running);
    ReadFinished();
    if (!p.completeWithinFrame) return;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls in 20 ms slices until none is active, requests started meanwhile included. What is
    // unfinished after 30 seconds stays active and goes on in later frames.
    while (!p.active.empty() && std::chrono::steady_clock::now() < limit) {
        curl_multi_poll(p.multi, nullptr, 0, 20, nullptr);
        curl_multi_perform(p.multi, &running);
        ReadFinished();
    }
}

}  // namespace

void WebRequestAccess::Done(WebRequest* r, CURLcode code) {
    std::string error;
    long status = 0;
    curl_easy_getinfo(r->m_Transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    r->m_ResponseCode = status;
    // The size limit is tested first, since a chunk refused by Write also arrives here as a write
    // error.
    if (r->m_Transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r->m_TooLarge = true;
        error = "more than " + std::to_string(r->m_MaxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        error = r->m_Transfer->errorBuffer[0] ? r->m_Transfer->errorBuffer : curl_easy_strerror(code);
    } else if (status != 0 && (status < 200 || status > 299)) {
        // Status 0, as for file URLs, is no error. Redirects are not followed, so a 301 ends as
        // "HTTP error 301".
        error = "HTTP error " + std::to_string(status);
    }
    r->Finish(std::move(error));
}

WebRequest::WebRequest(std::string url) : m_Url(std::move(url)) {}

// Hands back a request even on failure: one that cannot start is already complete and carries an
// error.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url, uint64_t maxBytes) {
    std::shared_ptr<WebRequest> r(new WebRequest(std::move(url)));
    r->m_MaxBytes = std::min(maxBytes, kMaxBytes);
    Pump& p = P();
    r->m_Transfer = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    if (!easy || !p.multi) {
        if (easy) curl_easy_cleanup(easy);
        r->m_Transfer.reset();
        r->m_Error = "cannot start a transfer";
        r->Complete();
        return r;
    }
    r->m_Transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, r->m_Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestAccess::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestAccess::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, r.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->m_Transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than 1 byte a second for 30 seconds ends a stalled transfer; the total time has no
    // limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->m_MaxBytes));
    if (curl_multi_add_handle(p.multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        r->m_Transfer.reset();
        r->m_Error = "cannot start a transfer";
        r->Complete();
        return r;
    }
    // Entered once the multi has the handle, as WaitForEndOrUntil compares the size of active with
    // curl's running count.
    p.active.insert(r.get());
    AsyncOperation::Track(r);
    return r;
}

WebRequest::~WebRequest() { Detach(); }

// Does nothing the second time. The easy handle must leave the multi before its cleanup, and both
// come before the Transfer with the error buffer is freed.
void WebRequest::Detach() {
    if (!m_Transfer) return;
    Pump& p = P();
    p.active.erase(this);
    if (m_Transfer->easy) {
        curl_multi_remove_handle(p.multi, m_Transfer->easy);
        curl_easy_cleanup(m_Transfer->easy);
    }
    m_Transfer.reset();
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    if (m_Expected == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(m_Data.size()) / static_cast<double>(m_Expected)));
}

void WebRequest::Finish(std::string error) {
    Detach();
    m_Error = std::move(error);
    Complete();
}

void WebRequest::Abort() {
    if (!isDone()) Finish("aborted");
}

void WebRequest::Step() {
    Pump& p = P();
    if (p.lastFrame == Time::frameCount()) return;
    // Noted before pumping, so a Step called from within the pump returns at once.
    p.lastFrame = Time::frameCount();
    PumpOnce();
}

void WebRequest::SetCompleteWithinFrame(bool on) { P().completeWithinFrame = on; }

int WebRequest::ActiveCount() { return static_cast<int>(P().active.size()); }

void WebRequest::WaitForActivity(int milliseconds) {
    Pump& p = P();
    if (p.active.empty()) return;
    curl_multi_poll(p.multi, nullptr, 0, milliseconds, nullptr);
}

namespace {

// `watched` as the entries of a poll (pollfd, curl_waitfd), each asking for
// `readable` or `writable`.
template <class Entry>
void ToPolled(std::vector<Entry>& out, const std::vector<FramePacing::Watch>& watched, short readable, short writable) {
    // Both entry types hold the descriptor, the events asked for and the events returned in that
    // order, so one braced list fills either.
    out.clear();
    for (const FramePacing::Watch& w : watched) out.push_back({w.fd, w.writable ? writable : readable, 0});
}

// Waits until `deadline` or until one of `watched` is ready.
void WaitForDescriptors(std::chrono::steady_clock::time_point deadline, const std::vector<FramePacing::Watch>& watched) {
    if (watched.empty()) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    static std::vector<pollfd> fds;  // kept: no allocation per frame
    ToPolled(fds, watched, POLLIN, POLLOUT);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
        // With 1.5 s left this is 1 s and 500000000 ns. An interrupted wait comes round again with
        // the time left worked out anew.
        timespec timeout{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        const int rc = ::ppoll(fds.data(), fds.size(), &timeout, nullptr);
        if (rc >= 0) return;  // one is ready, or the time is up
        if (errno != EINTR) {  // no wait to be had on them: the frame's own time
            std::this_thread::sleep_until(deadline);
            return;
        }
    }
}

}  // namespace

void WebRequest::WaitForEndOrUntil(std::chrono::steady_clock::time_point deadline,
                                   const std::vector<FramePacing::Watch>& watched) {
    Pump& p = P();
    if (p.active.empty()) {
        WaitForDescriptors(deadline, watched);
        return;
    }
    static std::vector<curl_waitfd> extra;  // kept: no allocation per frame
    ToPolled(extra, watched, CURL_WAIT_POLLIN, CURL_WAIT_POLLOUT);
    for (;;) {
        // Transfers advance here between frames; a handle that is no longer
        // running has ended, and the frame that takes its end should not wait.
        int running = 0;
        curl_multi_perform(p.multi, &running);
        // With 3 active and 2 running, one has ended: it stays in active until ReadFinished takes
        // it.
        if (running < static_cast<int>(p.active.size())) return;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        for (curl_waitfd& e : extra) e.revents = 0;
        // Below 1 ms the cast above gives 0, which would make the loop spin, so at least 1 ms is
        // waited; the cap of 1000 keeps the value within an int.
        curl_multi_poll(p.multi, extra.data(), static_cast<unsigned>(extra.size()),
                        static_cast<int>(std::min<long long>(std::max<long long>(left, 1), 1000)), nullptr);
        for (const curl_waitfd& e : extra)
            if (e.revents != 0) return;
    }
}

}  // namespace engine
