#include "calc/row_count.h"

#include <cmath>
#include <limits>

#include "calc/errors.h"

namespace fermi {

long long TruncSaturated(long double value) {
    constexpr long double kLimit = 4.0e18L;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return static_cast<long long>(kLimit);
    if (value <= -kLimit) return -static_cast<long long>(kLimit);
    return static_cast<long long>(value);
}

static long double Reciprocal(double step) {
    if (step == 0) throw EZeroDivide();
    return 1.0L / static_cast<long double>(step);
}

long long RowCount(double tStart, double tEnd, double tStep) {
    const long double span = static_cast<long double>(tEnd) - static_cast<long double>(tStart);
    return TruncSaturated(span * Reciprocal(tStep));
}

long long StepCountFor(double tStart, double tEnd, double tStep) {
    const long long whole = TruncSaturated(tEnd) - TruncSaturated(tStart);
    return TruncSaturated(static_cast<long double>(whole) * Reciprocal(tStep));
}

}  // namespace fermi
