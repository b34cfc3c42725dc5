#pragma once

#include <sys/syscall.h>
#include <unistd.h>

// Root is not stopped by permission bits. For the length of a save, the test's thread
// takes the user and group IDs of "nobody" (65534), keeping root as its saved user ID
// to come back afterwards. The raw system calls change this thread only, where the C
// library's setresuid would change every thread of the process.
class SansPrivilege {
public:
    SansPrivilege()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_setresgid, Personne, Personne, 0) != 0)
            return;
        if (::syscall(SYS_setresuid, Personne, Personne, 0) != 0) {
            ::syscall(SYS_setresgid, 0, 0, 0);
            return;
        }
        m_change = true;
    }
    ~SansPrivilege()
    {
        if (m_change) {
            ::syscall(SYS_setresuid, 0, 0, 0);
            ::syscall(SYS_setresgid, 0, 0, 0);
        }
    }
    SansPrivilege(const SansPrivilege&) = delete;
    SansPrivilege& operator=(const SansPrivilege&) = delete;

private:
    static constexpr long Personne = 65534;
    bool m_change = false;
};
