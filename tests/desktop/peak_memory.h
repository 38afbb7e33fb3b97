#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace kovira::desktop {

/// The process's resident memory in kilobytes, as the kernel counts it now or at its peak.
inline long residentKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    ADD_FAILURE() << "no " << field;
    return 0;
}

/// How much more memory than before the process held at its peak while `work` ran, in megabytes.
template <class Work>
long peakGrowthInMegabytes(Work&& work) {
    // Writing 5 there starts the peak afresh.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = residentKilobytes("VmRSS");
    EXPECT_LE(residentKilobytes("VmHWM"), before + 1024) << "the peak did not start afresh";
    work();
    return (residentKilobytes("VmHWM") - before) / 1024;
}

}  // namespace kovira::desktop
