#pragma once
#include <cstring>

namespace eng {

// A member-function pointer as comparable bytes, so a subscriber or a timed call can be found
// again by the same (object, method) pair it was registered with.
struct MethodKey {
    unsigned char bytes[16] = {};

    template <class M> static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes), "member pointer larger than a key");
        MethodKey k;
        std::memcpy(k.bytes, &method, sizeof(M));
        return k;
    }
    bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
};

} // namespace eng
