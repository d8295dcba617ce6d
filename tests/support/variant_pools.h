#pragma once

// The pools the tasks' variants are drawn from, written out here from the tasks' ranges as a
// teacher states them, apart from the program's own code: nested loops over the ranges in
// their canonical order (the first range outermost), the filters, and no member that is the
// course's own numbers. Each member names its numbers as the task files do.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/numbers/given_number.h"
#include "engine/tasks/task_file.h"

namespace drill::test {

using TNamedValues = TTaskFromFile::TNamedValues;

// The course's numbers as the course states them, the ones worked out from them included.
inline TNamedValues CourseOf(int task) {
    switch (task) {
        case 1:
            return {{"R_S", Given(9, 1)}, {"N", Given(10)}};
        case 2:
            return {{"t", Given(1000)},           {"N_1", Given(30)},
                    {"\\lambda_1", Given(1, 6)},  {"N_2", Given(100)},
                    {"\\lambda_2", Given(1, 7)},  {"\\lambda_S", Given(4, 5)},
                    {"\\lambda_S t", Given(4, 2)}};
        case 3:
            return {{"f", Given(1818, 7)}};  // the course gives no λ
        case 4:
            return {{"T_S", Given(250'000)}, {"R", Given(96, 2)}};
        case 5:
            return {{"\\alpha", Given(8, 1)}, {"T_\\alpha", Given(500)}};
        case 6:
            return {{"\\lambda", Given(25, 5)}, {"t", Given(500)}, {"\\lambda t", Given(125, 3)}};
    }
    return {};
}

// For failure messages: "R_S = 9e-1, N = 10e-0".
inline std::string Shown(const TNamedValues& values) {
    std::string text;
    for (const auto& [name, number] : values)
        text += (text.empty() ? "" : ", ") + name + " = " + std::to_string(number.Units) + "e-" +
                std::to_string(number.Decimals);
    return text;
}

// Whether `values` are the course's numbers: each number the course gives that they name has
// the course's value.
inline bool IsTheCourses(const TNamedValues& course, const TNamedValues& values) {
    return std::all_of(values.begin(), values.end(), [&course](const auto& v) {
        const auto given = course.find(v.first);
        return given == course.end() || given->second == v.second;
    });
}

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
    TGivenNumber Density() const {
        const double mantissa = RateHundredths / 100.0 / std::exp(1.0);
        const int leading = mantissa < 1 ? 4 : 3;
        return Given(std::llround(DensityDigits()), leading + RatePower);
    }
    TNamedValues Numbers() const {
        return {{"\\lambda", Given(RateHundredths, 2 + RatePower)}, {"f", Density()}};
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

// The numbers the ranges decide; those a task works out from them (task 2's λ_S) are left to
// the checks of its results.
inline std::vector<TNamedValues> RangesOf(int task) {
    std::vector<TNamedValues> all;
    const std::array roundTenths{10, 15, 20, 25, 30, 40, 50, 60, 80};
    switch (task) {
        case 1:  // R_S 0,80…0,99 by 0,01, N 5…30
            for (int system = 80; system <= 99; ++system)
                for (int elements = 5; elements <= 30; ++elements)
                    all.push_back({{"R_S", Given(system, 2)}, {"N", Given(elements)}});
            break;
        case 2: {  // t as ever, N by tens 10…200, λ {1; 2; 5} · 10⁻⁶…10⁻⁸, two rates unlike
            std::vector<TGivenNumber> rates;
            for (int power = 6; power <= 8; ++power)
                for (int factor : {1, 2, 5}) rates.push_back(Given(factor, power));
            for (int hours : {100, 200, 500, 1000, 2000, 5000})
                for (int count1 = 10; count1 <= 200; count1 += 10)
                    for (const TGivenNumber& rate1 : rates)
                        for (int count2 = 10; count2 <= 200; count2 += 10)
                            for (const TGivenNumber& rate2 : rates) {
                                if (rate1 == rate2) continue;
                                const auto value = [](const TGivenNumber& rate) {
                                    return static_cast<double>(rate.Units) *
                                           std::pow(10.0, -rate.Decimals);
                                };
                                const double exponent =
                                    (count1 * value(rate1) + count2 * value(rate2)) * hours;
                                const double reliability = std::exp(-exponent);
                                if (reliability >= 0.5 && reliability <= 0.999)
                                    all.push_back({{"t", Given(hours)},
                                                   {"N_1", Given(count1)},
                                                   {"\\lambda_1", rate1},
                                                   {"N_2", Given(count2)},
                                                   {"\\lambda_2", rate2}});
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
                        all.push_back(
                            {{"T_S", Given(Hours(tenths, power))}, {"R", Given(share, 2)}});
            break;
        case 5:  // α 0,70…0,99, T_α {1; 2; 2,5; 4; 5; 8} · 10²…10³ h
            for (int alpha = 70; alpha <= 99; ++alpha)
                for (int power = 2; power <= 3; ++power)
                    for (int tenths : {10, 20, 25, 40, 50, 80})
                        all.push_back({{"\\alpha", Given(alpha, 2)},
                                       {"T_\\alpha", Given(Hours(tenths, power))}});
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
                            all.push_back({{"\\lambda", Given(rateTenths, 1 - ratePower)},
                                           {"t", Given(Hours(timeTenths, timePower))}});
                        }
            break;
    }
    std::erase_if(all, [course = CourseOf(task)](const TNamedValues& member) {
        return IsTheCourses(course, member);
    });
    return all;
}

// Every number of a set that the ranges decide, in a row that orders sets of one task; none
// for a set that misses one of them.
using TNumbersKey = std::vector<std::pair<long long, int>>;

inline std::optional<TNumbersKey> KeyOf(const std::vector<std::string>& names,
                                        const TNamedValues& numbers) {
    TNumbersKey key;
    for (const std::string& name : names) {
        const auto number = numbers.find(name);
        if (number == numbers.end()) return std::nullopt;
        key.emplace_back(number->second.Units, number->second.Decimals);
    }
    return key;
}

// A task's expected pool: its members in canonical order, and where each set stands in it.
class TExpectedPool {
public:
    explicit TExpectedPool(int task) : Members(RangesOf(task)) {
        for (const auto& number : Members.at(0)) Names.push_back(number.first);
        for (std::size_t i = 0; i < Members.size(); ++i)
            Places.emplace_back(KeyOf(Names, Members[i]).value(), i);
        std::sort(Places.begin(), Places.end());
    }

    std::size_t Size() const { return Members.size(); }

    // The set's place in the canonical order; none for a set outside the ranges. The numbers
    // it works out from them besides are not looked at.
    std::optional<std::size_t> PlaceOf(const TNamedValues& numbers) const {
        const std::optional<TNumbersKey> key = KeyOf(Names, numbers);
        if (!key) return std::nullopt;
        const auto at =
            std::lower_bound(Places.begin(), Places.end(), std::pair{*key, std::size_t{0}});
        if (at == Places.end() || at->first != *key) return std::nullopt;
        return at->second;
    }

    // Two members the same set: the ranges would count it twice.
    bool HasTwins() const {
        return std::adjacent_find(Places.begin(), Places.end(), [](const auto& a, const auto& b) {
                   return a.first == b.first;
               }) != Places.end();
    }

private:
    std::vector<TNamedValues> Members;
    std::vector<std::string> Names;  // of the numbers the ranges decide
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
