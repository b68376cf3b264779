#pragma once
// Whether the tests run in a build with AddressSanitizer, which counts
// memory of its own and reports the leaks of system libraries as findings.

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace test_support
