#pragma once
// engine::WebRequest: one GET of an address (http://, https:// or file://)
// through libcurl, as an asynchronous operation. Transfers advance once per
// frame, when the engine steps its tracked operations (no threads): the first
// request stepped in a frame lets every transfer read what has arrived.
//
// A request ends done with its bytes, or done with an error text: an HTTP
// status outside 200-299 ("HTTP error 404"), a transfer error, more than
// kMaxBytes, or an abort. Redirects are not followed. A transfer that
// receives nothing for 30 seconds fails.
//
// Under test, SetCompleteWithinFrame(true) makes every frame's step wait
// until each transfer in flight has ended, so a request made in one frame is
// done in the next whatever the network's speed.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/FramePacing.h"

namespace engine {

class WebRequest : public AsyncOperation {
public:
    static constexpr uint64_t kMaxBytes = 64ull * 1024 * 1024;

    // Starts the transfer (it is tracked until done). A response of more
    // than `maxBytes` (at most kMaxBytes) ends it with the error "more than
    // <maxBytes> bytes" (tooLarge()).
    static std::shared_ptr<WebRequest> Get(std::string url, uint64_t maxBytes = kMaxBytes);
    ~WebRequest() override;

    const std::string& url() const { return m_Url; }
    // 0 to 1 while the size is known, 0 before; 1 once done.
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return m_Data.size(); }
    // Empty unless the request failed.
    const std::string& error() const { return m_Error; }
    // The HTTP status (0 for file:// and before an answer).
    long responseCode() const { return m_ResponseCode; }
    const std::vector<uint8_t>& data() const { return m_Data; }
    // Whether the request failed for a response larger than its bound.
    bool tooLarge() const { return m_TooLarge; }
    std::string text() const { return std::string(m_Data.begin(), m_Data.end()); }
    // Ends the transfer at once, done with the error "aborted".
    void Abort();

    void Step() override;

    // ---- test control (reset with the world) ----
    static void SetCompleteWithinFrame(bool on);
    // Transfers in flight.
    static int ActiveCount();
    // Waits up to `milliseconds` of real time for network activity, so a test
    // that steps frames does not spin while a transfer is on its way.
    static void WaitForActivity(int milliseconds);
    // Waits until `deadline`, or less: until a transfer in flight has ended
    // (its end is taken by the next frame's step, as always) or one of
    // `watched` is ready. Without transfers in flight or descriptors to
    // watch it sleeps until the deadline. For the main loop's idle wait
    // (FramePacing::WaitIdle).
    static void WaitForEndOrUntil(std::chrono::steady_clock::time_point deadline,
                                  const std::vector<FramePacing::Watch>& watched = {});

    // ---- for the transfer pump ----
    struct Transfer;

private:
    explicit WebRequest(std::string url);
    void Finish(std::string error);
    // Takes the transfer off the pump and frees it.
    void Detach();

    std::string m_Url;
    std::vector<uint8_t> m_Data;
    std::string m_Error;
    long m_ResponseCode = 0;
    uint64_t m_Expected = 0;
    uint64_t m_MaxBytes = kMaxBytes;
    bool m_TooLarge = false;
    std::unique_ptr<Transfer> m_Transfer;

    friend struct WebRequestAccess;
};

}  // namespace engine
