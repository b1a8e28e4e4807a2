/*
 * Whether this build runs under AddressSanitizer. g++ announces it with
 * __SANITIZE_ADDRESS__, clang++ only through __has_feature, so code asks
 * ZELMARN_ADDRESS_SANITIZER instead of either. Address-space limits and
 * memory poisoning depend on it; the sanitizer build also sizes its
 * randomized tests down by it.
 */
#ifndef LIB_SANITIZERS_HPP
#define LIB_SANITIZERS_HPP

#if defined(__SANITIZE_ADDRESS__)
#define ZELMARN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELMARN_ADDRESS_SANITIZER 1
#endif
#endif

#endif
