#pragma once
// The platform store as the purchase receivers need it: start and finish
// (consume) a platform order of a product with its 64-bit payload. Reached
// through Service<IPurchaseStore>; unwired, no order reaches a store.
#include <cstdint>
#include <string>
#include <string_view>

class IPurchaseStore {
public:
    static constexpr std::string_view kProvider = "CvSDKCall's purchase calls (src/platform/sdk), wired by the shell";
    virtual ~IPurchaseStore() = default;

    virtual void OrderStart(const std::string& product, std::int64_t payload) {
        (void)product;
        (void)payload;
    }
    virtual void OrderFinish(const std::string& product, std::int64_t payload) {
        (void)product;
        (void)payload;
    }
};
