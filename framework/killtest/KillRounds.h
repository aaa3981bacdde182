// What both kill tests take from their environment: the variables, the number of rounds and the
// random engine of the kill moments, whose seed is printed so that a run can be repeated.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace killtest {

inline std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// ROROZ_KILL_ROUNDS, 20 when unset
inline unsigned rounds() {
    const std::string text = env("ROROZ_KILL_ROUNDS");
    return text.empty() ? 20u : static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

// ROROZ_KILL_SEED, a random seed when unset; the first use prints it
inline std::mt19937& randomEngine() {
    static std::mt19937 engine = [] {
        const std::string text = env("ROROZ_KILL_SEED");
        const unsigned seed = text.empty() ? std::random_device()() : static_cast<unsigned>(std::stoul(text));
        std::printf("kill test: ROROZ_KILL_SEED=%u\n", seed);
        return std::mt19937(seed);
    }();
    return engine;
}

}  // namespace killtest
