// What the web build's C library declares and does not define: a page starts no programs
// (links open in a tab, fonts come with the page) and learns nothing of its CPU affinity.
#include <errno.h>
#include <sched.h>
#include <spawn.h>

#include <bitset>

extern "C" {

int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}

int sched_getaffinity(pid_t, size_t, cpu_set_t*) {
    errno = ENOSYS;
    return -1;
}

int __sched_cpucount(size_t size, const cpu_set_t* set) {
    int count = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(set);
    for (size_t i = 0; i < size; ++i) count += static_cast<int>(std::bitset<8>(bytes[i]).count());
    return count;
}

}  // extern "C"
