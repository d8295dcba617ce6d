#pragma once

// The pools the tasks' variants are drawn from, written out here from the tasks' ranges as a
// teacher states them, apart from the program's own code: nested loops over the ranges in
// their canonical order (the first range outermost), the filters, and no member that is the
// course's own numbers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "exercises/task_numbers.h"

namespace drill::test {

// Task 3's members with the λ each was made from, m · 10⁻ᵏ.
struct TTask3Member {
    int RateHundredths;  // m · 100: 100, 105, … 995
    int RatePower;       // k: 3, 4, 5
    double Rate() const { return RateHundredths / 100.0 * std::pow(10.0, -RatePower); }
    // f = λ/e in units of its fourth significant digit, before rounding.
    double DensityDigits() const {
        const double mantissa = RateHundredths / 100.0 / std::exp(1.0);
        return mantissa * (mantissa < 1 ? 1e4 : 1e3);
    }
    TTask3Numbers Numbers() const {
        const double mantissa = RateHundredths / 100.0 / std::exp(1.0);
        const int leading = mantissa < 1 ? 4 : 3;
        return {Given(std::llround(DensityDigits()), leading + RatePower)};
    }
};

inline std::vector<TTask3Member> Task3Members() {
    std::vector<TTask3Member> members;
    for (int power = 3; power <= 5; ++power)
        for (int hundredths = 100; hundredths <= 995; hundredths += 5)
            members.push_back({hundredths, power});
    return members;
}

// A factor times 10^power, as a whole number of hours; `tenths` of the factor.
inline int Hours(int tenths, int power) {
    return static_cast<int>(std::lround(tenths * std::pow(10.0, power - 1)));
}

inline std::vector<TTaskNumbers> RangesOf(int task) {
    std::vector<TTaskNumbers> all;
    const std::array roundTenths{10, 15, 20, 25, 30, 40, 50, 60, 80};
    switch (task) {
        case 1:  // R_S 0,80…0,99 by 0,01, N 5…30
            for (int system = 80; system <= 99; ++system)
                for (int elements = 5; elements <= 30; ++elements)
                    all.push_back(TTask1Numbers{Given(system, 2), elements});
            break;
        case 2: {  // t as ever, N by tens 10…200, λ {1; 2; 5} · 10⁻⁶…10⁻⁸, two rates unlike
            std::vector<TPowerOfTen> rates;
            for (int power = 6; power <= 8; ++power)
                for (int factor : {1, 2, 5}) rates.push_back({Given(factor), -power});
            for (int hours : {100, 200, 500, 1000, 2000, 5000})
                for (int count1 = 10; count1 <= 200; count1 += 10)
                    for (const TPowerOfTen& rate1 : rates)
                        for (int count2 = 10; count2 <= 200; count2 += 10)
                            for (const TPowerOfTen& rate2 : rates) {
                                if (rate1 == rate2) continue;
                                const auto value = [](const TPowerOfTen& rate) {
                                    return static_cast<double>(rate.Factor.Units) *
                                           std::pow(10.0, rate.Exponent);
                                };
                                const double exponent =
                                    (count1 * value(rate1) + count2 * value(rate2)) * hours;
                                const double reliability = std::exp(-exponent);
                                if (reliability >= 0.5 && reliability <= 0.999)
                                    all.push_back(
                                        TTask2Numbers{hours, count1, rate1, count2, rate2});
                            }
            break;
        }
        case 3:
            for (const TTask3Member& member : Task3Members()) all.push_back(member.Numbers());
            break;
        case 4:  // T_S round factors · 10⁴…10⁵ h, 80…99 %
            for (int power = 4; power <= 5; ++power)
                for (int tenths : roundTenths)
                    for (int share = 80; share <= 99; ++share)
                        all.push_back(TTask4Numbers{Hours(tenths, power), share});
            break;
        case 5:  // α 0,70…0,99, T_α {1; 2; 2,5; 4; 5; 8} · 10²…10³ h
            for (int alpha = 70; alpha <= 99; ++alpha)
                for (int power = 2; power <= 3; ++power)
                    for (int tenths : {10, 20, 25, 40, 50, 80})
                        all.push_back(TTask5Numbers{Given(alpha, 2), Hours(tenths, power)});
            break;
        case 6:  // λ round factors · 10⁻⁵…10⁻³ 1/h, t round factors · 10²…10³ h, λt 0,01…2
            for (int ratePower = -5; ratePower <= -3; ++ratePower)
                for (int rateTenths : roundTenths)
                    for (int timePower = 2; timePower <= 3; ++timePower)
                        for (int timeTenths : roundTenths) {
                            // λt = rateTenths · timeTenths · 10^shift, compared in whole numbers.
                            const int shift = ratePower + timePower - 2;
                            const long long product = rateTenths * timeTenths;
                            long long scale = 1;
                            for (int i = 0; i < -shift; ++i) scale *= 10;
                            if (product * 100 < scale || product > 2 * scale) continue;
                            all.push_back(TTask6Numbers{Given(rateTenths, 1 - ratePower),
                                                        Hours(timeTenths, timePower)});
                        }
            break;
    }
    std::erase(all, CourseNumbers(task));
    return all;
}

// Every number of a set, in a row that orders sets of one task.
using TNumbersKey = std::array<long long, 10>;

inline TNumbersKey KeyOf(const TTaskNumbers& numbers) {
    struct TKey {
        TNumbersKey operator()(const TTask1Numbers& n) const {
            return {n.System.Units, n.System.Decimals, n.Elements};
        }
        TNumbersKey operator()(const TTask2Numbers& n) const {
            return {n.Hours,
                    n.Ts1Count,
                    n.Ts1Rate.Factor.Units,
                    n.Ts1Rate.Factor.Decimals,
                    n.Ts1Rate.Exponent,
                    n.Ts2Count,
                    n.Ts2Rate.Factor.Units,
                    n.Ts2Rate.Factor.Decimals,
                    n.Ts2Rate.Exponent};
        }
        TNumbersKey operator()(const TTask3Numbers& n) const {
            return {n.Density.Units, n.Density.Decimals};
        }
        TNumbersKey operator()(const TTask4Numbers& n) const {
            return {n.MeanHours, n.SharePercent};
        }
        TNumbersKey operator()(const TTask5Numbers& n) const {
            return {n.Alpha.Units, n.Alpha.Decimals, n.Hours};
        }
        TNumbersKey operator()(const TTask6Numbers& n) const {
            return {n.Rate.Units, n.Rate.Decimals, n.Hours};
        }
    };
    return std::visit(TKey{}, numbers);
}

// A task's expected pool: its members in canonical order, and where each set stands in it.
class TExpectedPool {
public:
    explicit TExpectedPool(int task) : Members(RangesOf(task)) {
        for (std::size_t i = 0; i < Members.size(); ++i) Places.emplace_back(KeyOf(Members[i]), i);
        std::sort(Places.begin(), Places.end());
    }

    std::size_t Size() const { return Members.size(); }

    // The set's place in the canonical order; none for a set outside the ranges.
    std::optional<std::size_t> PlaceOf(const TTaskNumbers& numbers) const {
        const TNumbersKey key = KeyOf(numbers);
        const auto at =
            std::lower_bound(Places.begin(), Places.end(), std::pair{key, std::size_t{0}});
        if (at == Places.end() || at->first != key) return std::nullopt;
        return at->second;
    }

    // Two members the same set: the ranges would count it twice.
    bool HasTwins() const {
        return std::adjacent_find(Places.begin(), Places.end(), [](const auto& a, const auto& b) {
                   return a.first == b.first;
               }) != Places.end();
    }

private:
    std::vector<TTaskNumbers> Members;
    std::vector<std::pair<TNumbersKey, std::size_t>> Places;
};

// Built once per task: the walks over the variants ask often.
inline const TExpectedPool& ExpectedPool(int task) {
    static const std::array<TExpectedPool, 6> pools{TExpectedPool(1), TExpectedPool(2),
                                                    TExpectedPool(3), TExpectedPool(4),
                                                    TExpectedPool(5), TExpectedPool(6)};
    return pools.at(static_cast<std::size_t>(task - 1));
}

}  // namespace drill::test
