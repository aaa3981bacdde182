// A library that calls the outside library of the lazy-link tests through its own entries
// (lazy.list); it neither links that library nor names it.
#include <cstdarg>

extern "C" {

struct ProbeTriple {
    long a, b, c;
};

long probe_integers(long a, long b, long c, long d, long e, long f, long g, long h);
double probe_mixed(double a, int b, float c, double d, double e, double f, double g, double h, double i, double j,
                   long k);
double probe_listed(int count, ...);
ProbeTriple probe_triple(long base);
int probe_count();
int probe_absent();
void probe_keep(int (*callback)());

static int user_answer() { return 42; }

__attribute__((visibility("default"))) long user_integers() { return probe_integers(1, 2, 3, 4, 5, 6, 7, 8); }

__attribute__((visibility("default"))) double user_mixed() {
    return probe_mixed(0.5, 3, 0.25f, 1.0, 2.0, 3.0, 4.0, 5.0, 0.125, 0.0625, 7);
}

__attribute__((visibility("default"))) double user_listed() { return probe_listed(3, 1.5, 2.5, 4.0); }

__attribute__((visibility("default"))) long user_triple() {
    const ProbeTriple t = probe_triple(7);
    return t.a * 10000 + t.b * 100 + t.c;
}

__attribute__((visibility("default"))) int user_count() { return probe_count(); }

__attribute__((visibility("default"))) int user_absent() { return probe_absent(); }

__attribute__((visibility("default"))) void user_keep() { probe_keep(user_answer); }

}  // extern "C"
