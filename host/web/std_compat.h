#pragma once
// Parts of the C++20 standard library that the web toolchain's libc++ (13)
// lacks, so that the shared libraries build unchanged: std::bit_cast and
// the float form of std::to_chars with a precision. Included before every
// source of the web build.

#include <version>

#if defined(__cplusplus) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <type_traits>

_LIBCPP_BEGIN_NAMESPACE_STD

#ifndef __cpp_lib_bit_cast
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

// Scientific or fixed notation with a precision, as printf writes them
// (correctly rounded).
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
  const char* pattern = format == chars_format::fixed ? "%.*f" : "%.*e";
  const int length = snprintf(nullptr, 0, pattern, precision, static_cast<double>(value));
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  string text(static_cast<size_t>(length) + 1, '\0');
  snprintf(text.data(), text.size(), pattern, precision, static_cast<double>(value));
  char_traits<char>::copy(first, text.data(), static_cast<size_t>(length));
  return {first + length, errc{}};
}

_LIBCPP_END_NAMESPACE_STD

#endif
