#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "exercises/task_numbers.h"

namespace drill {

namespace {

// A task's pool holds every combination of its ranges that its texts and results allow, in a
// fixed order: the ranges' nested loops, the first range outermost. A combination is kept as
// its place in those loops (its "code"), so that the largest pool is a few hundred kilobytes.
using TCode = std::uint32_t;

// The choices of each range of a code, the first range first.
template <std::size_t N>
std::array<int, N> Digits(TCode code, const std::array<int, N>& counts) {
    std::array<int, N> digits{};
    for (std::size_t i = N; i-- > 0;) {
        digits[i] = static_cast<int>(code % static_cast<TCode>(counts[i]));
        code /= static_cast<TCode>(counts[i]);
    }
    return digits;
}

template <std::size_t N>
TCode Combinations(const std::array<int, N>& counts) {
    TCode product = 1;
    for (const int count : counts) product *= static_cast<TCode>(count);
    return product;
}

// The round factors the course's own times and rates are made of, in tenths.
constexpr std::array kRoundFactorTenths{10, 15, 20, 25, 30, 40, 50, 60, 80};
constexpr int kRoundFactorCount = static_cast<int>(kRoundFactorTenths.size());

// A factor of `tenths` · 10^power, power ≥ 1, as a whole number.
int WholeTimes(int tenths, int power) {
    for (int i = 1; i < power; ++i) tenths *= 10;
    return tenths;
}

// Task 1: R_S from 0,80 to 0,99 by 0,01, N from 5 to 30.
constexpr int kSystemFrom = 80, kSystemCount = 20;
constexpr int kElementsFrom = 5, kElementsCount = 26;
constexpr std::array kTask1Counts{kSystemCount, kElementsCount};

TTask1Numbers Task1At(TCode code) {
    const auto [system, elements] = Digits(code, kTask1Counts);
    return {Given(kSystemFrom + system, 2), kElementsFrom + elements};
}

// Task 2: t as today, 10 to 200 circuits of each type by tens, rates {1; 2; 5} · 10⁻ᵏ with
// k = 6…8; the unit's R_S(t) from 0,5 to 0,999.
constexpr std::array kTask2Hours{100, 200, 500, 1000, 2000, 5000};
constexpr int kCountStep = 10, kCountCount = 20;
constexpr std::array kCircuitFactors{1, 2, 5};
constexpr int kCircuitPowerFrom = 6, kCircuitPowerCount = 3;
constexpr int kCircuitRateCount = kCircuitPowerCount * static_cast<int>(kCircuitFactors.size());
constexpr std::array kTask2Counts{static_cast<int>(kTask2Hours.size()), kCountCount,
                                  kCircuitRateCount, kCountCount, kCircuitRateCount};

TPowerOfTen CircuitRate(int choice) {
    const int factors = static_cast<int>(kCircuitFactors.size());
    return {Given(kCircuitFactors[static_cast<std::size_t>(choice % factors)]),
            -(kCircuitPowerFrom + choice / factors)};
}

TTask2Numbers Task2At(TCode code) {
    const auto [hours, count1, rate1, count2, rate2] = Digits(code, kTask2Counts);
    return {kTask2Hours[static_cast<std::size_t>(hours)], kCountStep * (count1 + 1),
            CircuitRate(rate1), kCountStep * (count2 + 1), CircuitRate(rate2)};
}

// Two types of circuits with the same rate would read as one type counted twice.
bool Task2Fits(const TTask2Numbers& n) {
    if (n.Ts1Rate == n.Ts2Rate) return false;
    const long double exponent =
        (n.Ts1Count * n.Ts1Rate.Value() + n.Ts2Count * n.Ts2Rate.Value()) * n.Hours;
    const long double reliability = std::exp(-exponent);
    return reliability >= 0.5L && reliability <= 0.999L;
}

// Task 3: λ = m · 10⁻ᵏ, m from 1,00 to 9,95 by 0,05, k = 3…5; the task gives f(T_S) = λ/e to
// four significant digits. Two significant digits of λ would give only 270 numbers; the
// twentieths keep every f four digits apart from its neighbours, and no λ/e lies near a half
// of its fourth digit (the closest is 0,007 of it away).
constexpr int kRateHundredthsFrom = 100, kRateHundredthsStep = 5, kRateHundredthsCount = 180;
constexpr int kDensityPowerFrom = 3, kDensityPowerCount = 3;
constexpr std::array kTask3Counts{kDensityPowerCount, kRateHundredthsCount};

TTask3Numbers Task3At(TCode code) {
    const auto [power, step] = Digits(code, kTask3Counts);
    const int hundredths = kRateHundredthsFrom + kRateHundredthsStep * step;
    const long double mantissa = hundredths / 100.0L / std::exp(1.0L);  // 0,368 … 3,66
    const int leading = mantissa < 1 ? 4 : 3;  // decimals that keep four significant digits
    const auto units = std::llround(mantissa * std::pow(10.0L, leading));
    return {Given(units, leading + kDensityPowerFrom + power)};
}

// Task 4: T_S = {1; 1,5; 2; 2,5; 3; 4; 5; 6; 8} · 10⁴…10⁵ h, 80 to 99 % of the objects.
constexpr int kMeanPowerFrom = 4, kMeanPowerCount = 2;
constexpr int kShareFrom = 80, kShareCount = 20;
constexpr std::array kTask4Counts{kMeanPowerCount, kRoundFactorCount, kShareCount};

TTask4Numbers Task4At(TCode code) {
    const auto [power, factor, share] = Digits(code, kTask4Counts);
    return {
        WholeTimes(kRoundFactorTenths[static_cast<std::size_t>(factor)], kMeanPowerFrom + power),
        kShareFrom + share};
}

// Task 5: α from 0,70 to 0,99 by 0,01, T_α = {1; 2; 2,5; 4; 5; 8} · 10²…10³ h.
constexpr int kAlphaFrom = 70, kAlphaCount = 30;
constexpr std::array kGuaranteedFactorTenths{10, 20, 25, 40, 50, 80};
constexpr int kGuaranteedPowerFrom = 2, kGuaranteedPowerCount = 2;
constexpr std::array kTask5Counts{kAlphaCount, kGuaranteedPowerCount,
                                  static_cast<int>(kGuaranteedFactorTenths.size())};

TTask5Numbers Task5At(TCode code) {
    const auto [alpha, power, factor] = Digits(code, kTask5Counts);
    return {Given(kAlphaFrom + alpha, 2),
            WholeTimes(kGuaranteedFactorTenths[static_cast<std::size_t>(factor)],
                       kGuaranteedPowerFrom + power)};
}

// Task 6: λ and t of the round factors, λ · 10⁻⁵…10⁻³ 1/h, t · 10²…10³ h, λt from 0,01 to 2.
// The seven times of old left too few pairs inside λt's range; the factors' eighteen leave
// over three hundred.
constexpr int kRatePowerFrom = -5, kRatePowerCount = 3;
constexpr int kTimePowerFrom = 2, kTimePowerCount = 2;
constexpr std::array kTask6Counts{kRatePowerCount, kRoundFactorCount, kTimePowerCount,
                                  kRoundFactorCount};

TTask6Numbers Task6At(TCode code) {
    const auto [ratePower, rateFactor, timePower, timeFactor] = Digits(code, kTask6Counts);
    return {TPowerOfTen{Given(kRoundFactorTenths[static_cast<std::size_t>(rateFactor)], 1),
                        kRatePowerFrom + ratePower}
                .Exact(),
            WholeTimes(kRoundFactorTenths[static_cast<std::size_t>(timeFactor)],
                       kTimePowerFrom + timePower)};
}

bool Task6Fits(const TTask6Numbers& n) {
    const TGivenNumber exponent = n.Rate * Given(n.Hours);
    return exponent.Value() >= 0.01L && exponent.Value() <= 2.0L;
}

// The codes of the combinations that fit, in the loops' order; never the course's numbers,
// which the course's own task gives.
template <typename TAt, typename TFits>
std::vector<TCode> PoolOf(int task, TCode combinations, TAt at, TFits fits) {
    const TTaskNumbers course = CourseNumbers(task);
    std::vector<TCode> pool;
    for (TCode code = 0; code < combinations; ++code) {
        const auto numbers = at(code);
        if (fits(numbers) && TTaskNumbers(numbers) != course) pool.push_back(code);
    }
    return pool;
}

constexpr auto kAlwaysFits = [](const auto&) { return true; };

const std::vector<TCode>& Pool(int task) {
    switch (task) {
        case 1: {
            static const auto pool = PoolOf(1, Combinations(kTask1Counts), Task1At, kAlwaysFits);
            return pool;
        }
        case 2: {
            static const auto pool = PoolOf(2, Combinations(kTask2Counts), Task2At, Task2Fits);
            return pool;
        }
        case 3: {
            static const auto pool = PoolOf(3, Combinations(kTask3Counts), Task3At, kAlwaysFits);
            return pool;
        }
        case 4: {
            static const auto pool = PoolOf(4, Combinations(kTask4Counts), Task4At, kAlwaysFits);
            return pool;
        }
        case 5: {
            static const auto pool = PoolOf(5, Combinations(kTask5Counts), Task5At, kAlwaysFits);
            return pool;
        }
        case 6: {
            static const auto pool = PoolOf(6, Combinations(kTask6Counts), Task6At, Task6Fits);
            return pool;
        }
        default:
            throw std::out_of_range("no task " + std::to_string(task));
    }
}

TTaskNumbers NumbersAt(int task, TCode code) {
    switch (task) {
        case 1:
            return Task1At(code);
        case 2:
            return Task2At(code);
        case 3:
            return Task3At(code);
        case 4:
            return Task4At(code);
        case 5:
            return Task5At(code);
        default:
            return Task6At(code);
    }
}

// A fraction of one in 32 bits: round r's ((r + 1) · weight) mod 2³², the multiples of the
// golden ratio's weight spread evenly over (0; 1) whatever the round.
std::uint64_t RoundFraction(std::uint64_t round, std::uint32_t weight) {
    return static_cast<std::uint32_t>((round + 1) * weight);
}

constexpr std::uint32_t kGoldenWeight = 0x9E3779B9u;  // 2³² / φ
constexpr std::uint32_t kOffsetWeight = 0x85EBCA6Bu;  // any other odd weight

// Place `index` of round `round` in a pool of `size`: (a · index + b) mod size, a coprime to
// the size so that every round passes every member once. The step a lies between a quarter and
// three quarters of the pool, so that neighbouring variants are far apart in it, and both a
// and b change from round to round. Integer arithmetic only: the same on every machine.
std::uint64_t Permuted(std::uint64_t size, std::uint64_t round, std::uint64_t index) {
    std::uint64_t step = size / 4 + ((size / 2) * RoundFraction(round, kGoldenWeight) >> 32);
    while (std::gcd(step, size) != 1) ++step;
    const std::uint64_t offset = size * RoundFraction(round, kOffsetWeight) >> 32;
    return (step % size * index + offset) % size;
}

}  // namespace

TTaskNumbers CourseNumbers(int task) {
    switch (task) {
        case 1:
            return TTask1Numbers{Given(9, 1), 10};
        case 2:
            return TTask2Numbers{1000, 30, {Given(1), -6}, 100, {Given(1), -7}};
        case 3:
            return TTask3Numbers{Given(1818, 7)};
        case 4:
            return TTask4Numbers{250'000, 96};
        case 5:
            return TTask5Numbers{Given(8, 1), 500};
        case 6:
            return TTask6Numbers{Given(25, 5), 500};
        default:
            throw std::out_of_range("no task " + std::to_string(task));
    }
}

int PoolSize(int task) { return static_cast<int>(Pool(task).size()); }

TTaskNumbers VariantNumbers(int task, int variant) {
    if (variant < kFirstVariant || variant > kLastVariant)
        throw std::out_of_range("no variant " + std::to_string(variant));
    const std::vector<TCode>& pool = Pool(task);
    const auto size = static_cast<std::uint64_t>(pool.size());
    const auto place = static_cast<std::uint64_t>(variant - kFirstVariant);
    return NumbersAt(task, pool[Permuted(size, place / size, place % size)]);
}

}  // namespace drill
