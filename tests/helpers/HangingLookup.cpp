// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test: the lookup of a host name under ".hang.test" never
// answers, as with a DNS server that stays silent, and every other name goes to the system's
// resolver. When such a lookup begins, the file named by VELUMAR_TEST_LOOKUP_MARK is made, so a
// test can wait for it.
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <unistd.h>

namespace {

bool hangs(const char* node) {
    static const char suffix[] = ".hang.test";
    constexpr std::size_t suffixLength = sizeof suffix - 1;
    if (!node)
        return false;
    const std::size_t length = std::strlen(node);
    return length >= suffixLength && std::strcmp(node + length - suffixLength, suffix) == 0;
}

} // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!hangs(node))
        return real(node, service, hints, result);
    if (const char* mark = std::getenv("VELUMAR_TEST_LOOKUP_MARK")) {
        const int descriptor = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor >= 0)
            ::close(descriptor);
    }
    for (;;)
        ::pause();
}
