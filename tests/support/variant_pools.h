#pragma once

// The pools the tasks' variants are drawn from, written out here from the tasks' ranges as a
// teacher states them, apart from the program's own code: nested loops over the ranges in
// their canonical order (the first range outermost), the filters, and no member that is the
// course's own numbers. The numbers are named as the task files name them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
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
    // λ and f, in the order of RangesOf(3).Names.
    std::vector<TGivenNumber> Numbers() const {
        return {Given(RateHundredths, 2 + RatePower), Density()};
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

// The numbers a task's ranges decide, named once, and each member's values in their order;
// those a task works out from them (task 2's λ_S) are left to the checks of its results.
struct TRanges {
    std::vector<std::string> Names;
    std::vector<std::vector<TGivenNumber>> Members;
};

inline TRanges RangesOf(int task) {
    TRanges ranges;
    auto& all = ranges.Members;
    const std::array roundTenths{10, 15, 20, 25, 30, 40, 50, 60, 80};
    switch (task) {
        case 1:  // R_S 0,80…0,99 by 0,01, N 5…30
            ranges.Names = {"R_S", "N"};
            for (int system = 80; system <= 99; ++system)
                for (int elements = 5; elements <= 30; ++elements)
                    all.push_back({Given(system, 2), Given(elements)});
            break;
        case 2: {  // t as ever, N by tens 10…200, λ {1; 2; 5} · 10⁻⁶…10⁻⁸, two rates unlike
            ranges.Names = {"t", "N_1", "\\lambda_1", "N_2", "\\lambda_2"};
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
                                    all.push_back(
                                        {Given(hours), Given(count1), rate1, Given(count2), rate2});
                            }
            break;
        }
        case 3:
            ranges.Names = {"\\lambda", "f"};
            for (const TTask3Member& member : Task3Members()) all.push_back(member.Numbers());
            break;
        case 4:  // T_S round factors · 10⁴…10⁵ h, 80…99 %
            ranges.Names = {"T_S", "R"};
            for (int power = 4; power <= 5; ++power)
                for (int tenths : roundTenths)
                    for (int share = 80; share <= 99; ++share)
                        all.push_back({Given(Hours(tenths, power)), Given(share, 2)});
            break;
        case 5:  // α 0,70…0,99, T_α {1; 2; 2,5; 4; 5; 8} · 10²…10³ h
            ranges.Names = {"\\alpha", "T_\\alpha"};
            for (int alpha = 70; alpha <= 99; ++alpha)
                for (int power = 2; power <= 3; ++power)
                    for (int tenths : {10, 20, 25, 40, 50, 80})
                        all.push_back({Given(alpha, 2), Given(Hours(tenths, power))});
            break;
        case 6:  // λ round factors · 10⁻⁵…10⁻³ 1/h, t round factors · 10²…10³ h, λt 0,01…2
            ranges.Names = {"\\lambda", "t"};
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
                            all.push_back({Given(rateTenths, 1 - ratePower),
                                           Given(Hours(timeTenths, timePower))});
                        }
            break;
    }
    // The course's own members: each of their numbers that the course gives has its value.
    std::vector<std::optional<TGivenNumber>> course;
    for (const std::string& name : ranges.Names) {
        const TNamedValues given = CourseOf(task);
        const auto value = given.find(name);
        course.push_back(value == given.end() ? std::nullopt : std::optional(value->second));
    }
    std::erase_if(all, [&course](const std::vector<TGivenNumber>& member) {
        for (std::size_t i = 0; i < member.size(); ++i)
            if (course[i] && *course[i] != member[i]) return false;
        return true;
    });
    return ranges;
}

// The digits of every number of a set, in a row that orders the sets of one task.
using TNumbersKey = std::array<long long, 10>;

inline TNumbersKey KeyOf(const std::vector<TGivenNumber>& set) {
    TNumbersKey key{};
    for (std::size_t i = 0; i < set.size(); ++i) {
        key.at(2 * i) = set[i].Units;
        key.at(2 * i + 1) = set[i].Decimals;
    }
    return key;
}

// A task's expected pool: its members in canonical order, and where each set stands in it.
class TExpectedPool {
public:
    explicit TExpectedPool(int task) : Ranges(RangesOf(task)) {
        for (std::size_t i = 0; i < Ranges.Members.size(); ++i)
            Places.emplace_back(KeyOf(Ranges.Members[i]), i);
        std::sort(Places.begin(), Places.end());
    }

    std::size_t Size() const { return Ranges.Members.size(); }

    // The set's place in the canonical order; none for a set outside the ranges. The numbers
    // it works out from them besides are not looked at.
    std::optional<std::size_t> PlaceOf(const TNamedValues& numbers) const {
        std::vector<TGivenNumber> set;
        for (const std::string& name : Ranges.Names) {
            const auto number = numbers.find(name);
            if (number == numbers.end()) return std::nullopt;
            set.push_back(number->second);
        }
        const TNumbersKey key = KeyOf(set);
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
    TRanges Ranges;
    std::vector<std::pair<TNumbersKey, std::size_t>> Places;
};

// Built once per task, and only for a task asked about: each test runs in a process of its
// own, and task 2's pool takes its while under the sanitizers. The walks over the variants ask
// often.
template <int Task>
const TExpectedPool& PoolOfTask() {
    static const TExpectedPool pool(Task);
    return pool;
}

inline const TExpectedPool& ExpectedPool(int task) {
    switch (task) {
        case 1:
            return PoolOfTask<1>();
        case 2:
            return PoolOfTask<2>();
        case 3:
            return PoolOfTask<3>();
        case 4:
            return PoolOfTask<4>();
        case 5:
            return PoolOfTask<5>();
        case 6:
            return PoolOfTask<6>();
    }
    throw std::out_of_range("no task " + std::to_string(task));
}

}  // namespace drill::test
