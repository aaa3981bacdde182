#include <zamber/ZamberLimit.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

// A limit that was never set holds NaN (no setter stores one), so its default answers; one
// atomic per limit keeps a check running on another thread from reading a torn value.
class Limit {
public:
    constexpr explicit Limit(double fallback) : fallback_(fallback), value_(std::numeric_limits<double>::quiet_NaN()) {}

    void set(double value) { value_.store(std::isnan(value) || value < 0 ? fallback_ : value); }
    double get() const {
        double v = value_.load();
        return std::isnan(v) ? fallback_ : v;
    }

private:
    const double fallback_;
    std::atomic<double> value_;
};

Limit g_lineWidth(1e-07);
Limit g_stringSize(1e-07);
Limit g_frameMargin(0.01);
Limit g_shortVector(0.01);
Limit g_coordinates(1e-05);
Limit g_lw(0.1);
Limit g_lt(0.1);
Limit g_rgb(5.0);
Limit g_th(0.01);
Limit g_flw(0.1);
Limit g_ps1(2.0);
Limit g_ps2(3.0);

}  // namespace

void SetLimitLineWidth(double value) { g_lineWidth.set(value); }
double GetLimitLineWidth() { return g_lineWidth.get(); }
void SetLimitStringSize(double value) { g_stringSize.set(value); }
double GetLimitStringSize() { return g_stringSize.get(); }
void SetLimitFrameMargin(double value) { g_frameMargin.set(value); }
double GetLimitFrameMargin() { return g_frameMargin.get(); }
void SetLimitShortVector(double value) { g_shortVector.set(value); }
double GetLimitShortVector() { return g_shortVector.get(); }
void SetLimitCoordinates(double value) { g_coordinates.set(value); }
double GetLimitCoordinates() { return g_coordinates.get(); }
void SetLimitLW(double value) { g_lw.set(value); }
double GetLimitLW() { return g_lw.get(); }
void SetLimitLT(double value) { g_lt.set(value); }
double GetLimitLT() { return g_lt.get(); }
void SetLimitRGB(double value) { g_rgb.set(value); }
double GetLimitRGB() { return g_rgb.get(); }
void SetLimitTH(double value) { g_th.set(value); }
double GetLimitTH() { return g_th.get(); }
void SetLimitFLW(double value) { g_flw.set(value); }
double GetLimitFLW() { return g_flw.get(); }
void SetLimitPS1(double value) { g_ps1.set(value); }
double GetLimitPS1() { return g_ps1.get(); }
void SetLimitPS2(double value) { g_ps2.set(value); }
double GetLimitPS2() { return g_ps2.get(); }
