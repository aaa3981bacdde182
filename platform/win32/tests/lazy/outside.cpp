// The outside library of the lazy-link tests: functions whose arguments use every way of passing
// (integer and vector registers, the stack, a variable list, a returned structure), a count of
// the calls, so that the test sees what the entries hand on, and a callback it keeps.
#include <atomic>
#include <cstdarg>

extern "C" {

struct ProbeTriple {
    long a, b, c;
};

// the test calls from several threads at once
static std::atomic<int> probe_calls{0};

long probe_integers(long a, long b, long c, long d, long e, long f, long g, long h) {
    ++probe_calls;
    return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
}

double probe_mixed(double a, int b, float c, double d, double e, double f, double g, double h, double i, double j,
                   long k) {
    ++probe_calls;
    return a + b * 10.0 + c * 100.0 + d + e + f + g + h + i * 1000.0 + j * 10000.0 + static_cast<double>(k);
}

double probe_listed(int count, ...) {
    ++probe_calls;
    va_list list;
    va_start(list, count);
    double sum = 0;
    for (int n = 0; n < count; ++n) sum += va_arg(list, double) * (n + 1);
    va_end(list);
    return sum;
}

ProbeTriple probe_triple(long base) {
    ++probe_calls;
    return ProbeTriple{base, base * 2, base * 3};
}

int probe_count() { return probe_calls; }

// A callback kept for later, as a library keeps an error function its caller gave it.
static int (*probe_kept)() = nullptr;

void probe_keep(int (*callback)()) { probe_kept = callback; }

__attribute__((visibility("default"))) int probe_call_kept() { return probe_kept != nullptr ? probe_kept() : -1; }

}  // extern "C"
