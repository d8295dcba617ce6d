#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/variant_order.h"
#include "exercises/task_numbers.h"

namespace drill {

namespace {

// A task's pool holds every combination of its ranges that its texts and results allow, in a
// fixed order: the ranges' nested loops, the first range outermost. A combination is kept as
// its place in those loops (its "code"), so that the largest pool is a few hundred kilobytes;
// its choice in each range is a digit of the code.
using TCode = std::uint32_t;
template <std::size_t N>
using TDigits = std::array<int, N>;

template <std::size_t N>
TDigits<N> Digits(TCode code, const TDigits<N>& counts) {
    TDigits<N> digits{};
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

TTask1Numbers Task1At(const TDigits<2>& digits) {
    const auto [system, elements] = digits;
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

// The rates in the loops' order: 10⁻⁶, 2 · 10⁻⁶, 5 · 10⁻⁶, 10⁻⁷, …
constexpr auto kCircuitRates = [] {
    std::array<TPowerOfTen, kCircuitRateCount> rates{};
    const int factors = static_cast<int>(kCircuitFactors.size());
    for (int choice = 0; choice < kCircuitRateCount; ++choice)
        rates[static_cast<std::size_t>(choice)] = {
            {kCircuitFactors[static_cast<std::size_t>(choice % factors)], 0},
            -(kCircuitPowerFrom + choice / factors)};
    return rates;
}();

TTask2Numbers Task2At(const TDigits<5>& digits) {
    const auto [hours, count1, rate1, count2, rate2] = digits;
    return {kTask2Hours[static_cast<std::size_t>(hours)], kCountStep * (count1 + 1),
            kCircuitRates[static_cast<std::size_t>(rate1)], kCountStep * (count2 + 1),
            kCircuitRates[static_cast<std::size_t>(rate2)]};
}

// Two types of circuits with the same rate would read as one type counted twice. R_S(t) =
// e^(−λ_S t) from 0,5 to 0,999 is λ_S t from −ln 0,999 to ln 2, here compared in whole
// smallest rates (10⁻⁸ 1/h) times hours. Of some two hundred thousand candidates, the pool
// is sifted by loops of its own, in well under a millisecond when the task's first variant
// opens: the other tasks' way, each candidate's numbers made and tried, takes ten times as
// long here.
std::vector<TCode> Task2Pool() {
    constexpr int smallestPower = kCircuitPowerFrom + kCircuitPowerCount - 1;
    std::array<long long, kCircuitRateCount> inSmallest{};
    for (std::size_t choice = 0; choice < inSmallest.size(); ++choice) {
        inSmallest[choice] = kCircuitRates[choice].Factor.Units;
        for (int power = -kCircuitRates[choice].Exponent; power < smallestPower; ++power)
            inSmallest[choice] *= 10;
    }
    const long double smallest = std::pow(10.0L, -smallestPower);
    const auto least = static_cast<long long>(std::ceil(-std::log(0.999L) / smallest));
    const auto most = static_cast<long long>(std::floor(std::log(2.0L) / smallest));
    const auto course = std::get<TTask2Numbers>(CourseNumbers(2));

    std::vector<TCode> pool;
    pool.reserve(Combinations(kTask2Counts));
    TCode code = 0;
    for (std::size_t hours = 0; hours < kTask2Hours.size(); ++hours)
        for (int count1 = kCountStep; count1 <= kCountStep * kCountCount; count1 += kCountStep)
            for (std::size_t rate1 = 0; rate1 < kCircuitRates.size(); ++rate1) {
                const long long first = count1 * inSmallest[rate1] * kTask2Hours[hours];
                for (int count2 = kCountStep; count2 <= kCountStep * kCountCount;
                     count2 += kCountStep)
                    for (std::size_t rate2 = 0; rate2 < kCircuitRates.size(); ++rate2, ++code) {
                        const long long exponent =
                            first + count2 * inSmallest[rate2] * kTask2Hours[hours];
                        if (rate1 == rate2 || exponent < least || exponent > most) continue;
                        // The course's numbers, looked at whole only where its counts are.
                        if (count1 == course.Ts1Count && count2 == course.Ts2Count &&
                            Task2At(Digits(code, kTask2Counts)) == course)
                            continue;
                        pool.push_back(code);
                    }
            }
    return pool;
}

// Task 3: λ = m · 10⁻ᵏ, m from 1,00 to 9,95 by 0,05, k = 3…5; the task gives f(T_S) = λ/e to
// four significant digits. Two significant digits of λ would give only 270 numbers; the
// twentieths keep every f four digits apart from its neighbours, and no λ/e lies near a half
// of its fourth digit (the closest is 0,007 of it away).
constexpr int kRateHundredthsFrom = 100, kRateHundredthsStep = 5, kRateHundredthsCount = 180;
constexpr int kDensityPowerFrom = 3, kDensityPowerCount = 3;
constexpr std::array kTask3Counts{kDensityPowerCount, kRateHundredthsCount};

TTask3Numbers Task3At(const TDigits<2>& digits) {
    const auto [power, step] = digits;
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

TTask4Numbers Task4At(const TDigits<3>& digits) {
    const auto [power, factor, share] = digits;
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

TTask5Numbers Task5At(const TDigits<3>& digits) {
    const auto [alpha, power, factor] = digits;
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

TTask6Numbers Task6At(const TDigits<4>& digits) {
    const auto [ratePower, rateFactor, timePower, timeFactor] = digits;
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
// which the course's own task gives. The digits run as the loops do, the last fastest.
template <std::size_t N, typename TAt, typename TFits>
std::vector<TCode> PoolOf(int task, const TDigits<N>& counts, TAt at, TFits fits) {
    const auto course = std::get<decltype(at(counts))>(CourseNumbers(task));
    std::vector<TCode> pool;
    pool.reserve(Combinations(counts));
    TDigits<N> digits{};
    for (TCode code = 0; code < Combinations(counts); ++code) {
        if (fits(digits) && at(digits) != course) pool.push_back(code);
        for (std::size_t i = N; i-- > 0 && ++digits[i] == counts[i];) digits[i] = 0;
    }
    return pool;
}

constexpr auto kAlwaysFits = [](const auto&) { return true; };

const std::vector<TCode>& Pool(int task) {
    switch (task) {
        case 1: {
            static const auto pool = PoolOf(
                1, kTask1Counts, [](const auto& d) { return Task1At(d); }, kAlwaysFits);
            return pool;
        }
        case 2: {
            static const auto pool = Task2Pool();
            return pool;
        }
        case 3: {
            static const auto pool = PoolOf(
                3, kTask3Counts, [](const auto& d) { return Task3At(d); }, kAlwaysFits);
            return pool;
        }
        case 4: {
            static const auto pool = PoolOf(
                4, kTask4Counts, [](const auto& d) { return Task4At(d); }, kAlwaysFits);
            return pool;
        }
        case 5: {
            static const auto pool = PoolOf(
                5, kTask5Counts, [](const auto& d) { return Task5At(d); }, kAlwaysFits);
            return pool;
        }
        case 6: {
            static const auto pool = PoolOf(
                6, kTask6Counts, [](const auto& d) { return Task6At(d); },
                [](const auto& d) { return Task6Fits(Task6At(d)); });
            return pool;
        }
        default:
            throw std::out_of_range("no task " + std::to_string(task));
    }
}

TTaskNumbers NumbersAt(int task, TCode code) {
    switch (task) {
        case 1:
            return Task1At(Digits(code, kTask1Counts));
        case 2:
            return Task2At(Digits(code, kTask2Counts));
        case 3:
            return Task3At(Digits(code, kTask3Counts));
        case 4:
            return Task4At(Digits(code, kTask4Counts));
        case 5:
            return Task5At(Digits(code, kTask5Counts));
        default:
            return Task6At(Digits(code, kTask6Counts));
    }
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

int CppPoolSize(int task) { return static_cast<int>(Pool(task).size()); }

TTaskNumbers VariantNumbers(int task, int variant) {
    if (variant < kFirstVariant || variant > kLastVariant)
        throw std::out_of_range("no variant " + std::to_string(variant));
    const std::vector<TCode>& pool = Pool(task);
    const auto size = static_cast<std::uint64_t>(pool.size());
    const auto place = static_cast<std::uint64_t>(variant - kFirstVariant);
    return NumbersAt(task, pool[VariantPlace(size, place)]);
}

}  // namespace drill
