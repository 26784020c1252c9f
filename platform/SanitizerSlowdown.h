#pragma once
// How many times slower our code runs in a build with a sanitizer: a bound measured in time
// gets that much more room there, in the programs and in their tests alike.
namespace platform {

#if defined(__SANITIZE_THREAD__)
constexpr int kSanitizerSlowdown = 15;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlowdown = 4;
#else
constexpr int kSanitizerSlowdown = 1;
#endif

} // namespace platform
