#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Figures = std::map<std::string, double>;

// Each of these runs in a process of its own.
Figures measureRun();
Figures measureHour();
Figures measureSprites();
Figures measureFeedbackFlood();
/// An honest request's time beside a crowd of slow and silent connections to the game server.
Figures measureSlowClients();
/// The same beside crowds of trickling connections beyond the server's threads, from one address and from many.
Figures measureLargeSlowCrowds();
std::vector<std::string> largeSlowCrowdNames();
Figures measureLoginLoad();
Figures measureGuessing();
/// Everyday requests beside 10 and 3,000 accounts, and beside 20,000.
Figures measureAccountCost();
Figures measureManyAccounts();
/// The names of those figures for one number of accounts.
std::vector<std::string> accountMeasureNames(int accounts);
/// One address making accounts as fast as it can, each sending its feedback, beside a player.
Figures measureSignUpFlood();
/// An owner logging in, from a known address and from a new one, while a stranger guesses from many.
Figures measureOwnerUnderGuessing();
/// Only draws the title's first frame; it is timed from outside.
void startToTitle();

/// The value that this share of the values do not exceed, 0.5 for the median.
double percentile(std::vector<double> values, double share);

/// How often this thread has called operator new.
uint64_t allocationCount();
/// A line of /proc/self/status, such as "VmRSS".
double memoryMegabytes(const std::string& key);

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
