// The program's threads onto the caller's CPU.
#include "wayland/one_cpu.h"

#include <QDir>
#include <sched.h>

namespace tavscr {

// Pins every thread listed in /proc/self/task to the CPU the caller is on; threads they start
// later inherit that mask.
bool keep_threads_on_current_cpu()
{
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    bool all = true;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The call stands before "&& all", so one failure does not spare the remaining threads.
    for (const QString& thread : threads)
        all = sched_setaffinity(thread.toInt(), sizeof one, &one) == 0 && all;
    return all && !threads.isEmpty();
}

}  // namespace tavscr
