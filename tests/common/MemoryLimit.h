#pragma once
// Runs a piece of work in a child process whose address space is limited, as on a machine with that much
// memory: a reader that would need more fails there (std::bad_alloc or a kill) instead of slowing the test
// machine down. Not under AddressSanitizer, whose shadow memory needs terabytes of address space.
#include <QByteArray>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <new>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// The text `work` returned in the child, or nothing when the child ran out of memory, died, or ran on past
// `seconds` (then it is killed, so a test never hangs).
inline std::optional<QString> RunWithinMemory(rlim_t bytes, int seconds, const std::function<QString()>& work) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const rlimit limit{bytes, bytes};
        int code = 1;
        if (::setrlimit(RLIMIT_AS, &limit) == 0) {
            try {
                const QByteArray text = work().toUtf8();
                code = ::write(out[1], text.constData(), size_t(text.size())) == text.size() ? 0 : 1;
            } catch (const std::bad_alloc&) {
                code = 2;
            }
        }
        ::_exit(code);
    }
    ::close(out[1]);
    if (child < 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    QByteArray text;
    char chunk[4096];
    ssize_t n = 0;
    for (int waited = 0; waited < seconds * 10; ++waited) {
        int status = 0;
        while ((n = ::read(out[0], chunk, sizeof chunk)) > 0)
            text.append(chunk, n);
        if (::waitpid(child, &status, WNOHANG) == child) {
            while ((n = ::read(out[0], chunk, sizeof chunk)) > 0)
                text.append(chunk, n);
            ::close(out[0]);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
            return QString::fromUtf8(text);
        }
        ::usleep(100000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(out[0]);
    return std::nullopt;
}
