#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "exercises/task_numbers.h"

namespace drill {

namespace {

// Draws from the raw output of std::mt19937_64, whose sequence the C++ standard fixes, by our
// own arithmetic: the standard library's distributions differ between implementations.
class TDraw {
public:
    TDraw(int task, int variant)
        : Engine(static_cast<std::uint64_t>(task) * 0x9E3779B97F4A7C15ULL ^
                 static_cast<std::uint64_t>(variant) * 0xC2B2AE3D27D4EB4FULL) {}

    // A whole number from `from` to `to`, each equally likely but for a bias below 2⁻⁵⁰.
    int Between(int from, int to) {
        const auto count = static_cast<std::uint64_t>(to - from + 1);
        return from + static_cast<int>((Engine() >> 11) % count);
    }

    template <typename T, std::size_t N>
    T OneOf(const std::array<T, N>& choices) {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937_64 Engine;
};

// Draws until the numbers pass `fits`; the ranges make that happen within a few tries, and
// the same variant always takes the same tries.
template <typename TNumbers, typename TDrawOnce, typename TFits>
TNumbers DrawFitting(TDraw& draw, TDrawOnce drawOnce, TFits fits) {
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const TNumbers numbers = drawOnce(draw);
        if (fits(numbers)) return numbers;
    }
    throw std::logic_error("no numbers within the task's range");
}

TTask1Numbers DrawTask1(TDraw& draw) {
    return {draw.OneOf(std::array{Given(8, 1), Given(85, 2), Given(9, 1), Given(95, 2)}),
            draw.Between(5, 20)};
}

// {1; 2; 5} · 10⁻ᵏ, k = 5…8
TPowerOfTen CircuitRate(TDraw& draw) {
    return {Given(draw.OneOf(std::array{1, 2, 5})), -draw.Between(5, 8)};
}

TTask2Numbers DrawTask2(TDraw& draw) {
    return DrawFitting<TTask2Numbers>(
        draw,
        [](TDraw& d) {
            TTask2Numbers n{};
            n.Hours = d.OneOf(std::array{100, 200, 500, 1000, 2000, 5000});
            n.Ts1Count = 10 * d.Between(1, 20);
            n.Ts1Rate = CircuitRate(d);
            n.Ts2Count = 10 * d.Between(1, 20);
            n.Ts2Rate = CircuitRate(d);
            return n;
        },
        [](const TTask2Numbers& n) {
            const long double exponent =
                (n.Ts1Count * n.Ts1Rate.Value() + n.Ts2Count * n.Ts2Rate.Value()) * n.Hours;
            const long double reliability = std::exp(-exponent);
            return reliability >= 0.5L && reliability <= 0.999L;
        });
}

// λ = {1…9} · 10⁻ᵏ, k = 3…6; the task gives f(T_S) = λ/e to four significant digits.
TTask3Numbers DrawTask3(TDraw& draw) {
    const int digit = draw.Between(1, 9);
    const int power = draw.Between(3, 6);
    // digit/e lies between 0,36 and 3,32, never near a half of the fourth digit's place.
    const long double mantissa = digit / std::exp(1.0L);
    const int leading = mantissa < 1 ? 4 : 3;  // decimals that keep four significant digits
    const auto units = std::llround(mantissa * std::pow(10.0L, leading));
    return {Given(units, leading + power)};
}

TTask4Numbers DrawTask4(TDraw& draw) {
    return {draw.OneOf(std::array{10'000, 20'000, 50'000, 100'000, 250'000, 500'000}),
            draw.Between(80, 99)};
}

TTask5Numbers DrawTask5(TDraw& draw) {
    return {draw.OneOf(std::array{Given(7, 1), Given(75, 2), Given(8, 1), Given(85, 2), Given(9, 1),
                                  Given(95, 2)}),
            draw.OneOf(std::array{100, 200, 500, 1000, 2000, 5000})};
}

TTask6Numbers DrawTask6(TDraw& draw) {
    return DrawFitting<TTask6Numbers>(
        draw,
        [](TDraw& d) {
            // {1; 2; 2,5; 4; 5} · 10⁻ᵏ, k = 3…5
            const TGivenNumber factor =
                d.OneOf(std::array{Given(1), Given(2), Given(25, 1), Given(4), Given(5)});
            return TTask6Numbers{TPowerOfTen{factor, -d.Between(3, 5)}.Exact(),
                                 d.OneOf(std::array{100, 200, 500, 1000, 2000})};
        },
        [](const TTask6Numbers& n) {
            const TGivenNumber exponent = n.Rate * Given(n.Hours);
            return exponent.Value() >= 0.01L && exponent.Value() <= 2.0L;
        });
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

TTaskNumbers VariantNumbers(int task, int variant) {
    if (variant < kFirstVariant || variant > kLastVariant)
        throw std::out_of_range("no variant " + std::to_string(variant));
    TDraw draw(task, variant);
    switch (task) {
        case 1:
            return DrawTask1(draw);
        case 2:
            return DrawTask2(draw);
        case 3:
            return DrawTask3(draw);
        case 4:
            return DrawTask4(draw);
        case 5:
            return DrawTask5(draw);
        case 6:
            return DrawTask6(draw);
        default:
            throw std::out_of_range("no task " + std::to_string(task));
    }
}

}  // namespace drill
