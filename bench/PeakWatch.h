#pragma once

#include <string>
#include <vector>

namespace grumbleton::bench {

/// Watches the process's resident size from a thread of its own, every millisecond or so, and
/// keeps the most it saw in each named stretch of a run: the peak that `getrusage` gives says
/// nothing of when it was reached.
class PeakWatch {
public:
    PeakWatch();
    PeakWatch(const PeakWatch&) = delete;
    PeakWatch& operator=(const PeakWatch&) = delete;
    ~PeakWatch();

    /// What the run does from now on; a name that lives as long as the watch.
    static void enter(const char* stretch);
    /// Which battle the run plays from now on, counted from 1; 0 before the first.
    static void beginBattle(int battle);

    struct Most {
        std::string stretch;
        double megabytes = 0;
        /// Of the heap at that moment: in blocks in use, and free but kept by the heap.
        double heapInUse = 0;
        double heapFree = 0;
        /// The battle it was seen in.
        int battle = 0;
    };
    /// Every stretch entered, in the order first entered, with the most seen in it.
    std::vector<Most> mostByStretch() const;
};

} // namespace grumbleton::bench
