// A fingerprint of a file's bytes: enough to see that its text changed, for
// this run of the program only (it is never stored).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace kestavon {

inline std::uint64_t Fingerprint(std::string_view bytes) {
    return static_cast<std::uint64_t>(std::hash<std::string_view>{}(bytes));
}

}  // namespace kestavon
