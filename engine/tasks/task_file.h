#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/tasks/task_file_format.h"
#include "engine/tasks/task_file_pool.h"

namespace drill {

// The members of a task's pool that a variant reaches, by their place in the pool: a pool
// larger than the variants' number (task 2's 146 727) is kept only where one reaches it.
struct TReachedPool {
    int Size = 0;
    std::unordered_map<std::uint64_t, TGivenValues> Members;
};

// How much of a task file's load makes sure of it.
enum class TLoadCheck {
    // The course's numbers and every member of the pool a variant reaches: a file from outside.
    EveryVariant,
    // The course's numbers: a file whose variants the build's tests made already.
    CourseOnly,
};

// A task read from its task file and checked whole: every formula it holds has a value for the
// course's numbers and for every member of its pool that a variant reaches (all of a pool up
// to the variants' number), so that an exercise made from it later cannot fail.
class TTaskFromFile {
public:
    // Given numbers by the names the file gives them ("R_S", "\lambda_1"): what a variant's
    // numbers are, for whoever states apart from the file what they must be.
    using TNamedValues = std::map<std::string, TGivenNumber>;

    // The task of `text`; `name` names the file in messages.
    static std::variant<TTaskFromFile, TTaskFileError> Load(
        std::string_view text, std::string name, TLoadCheck check = TLoadCheck::EveryVariant);

    // A given number as the task's text writes it, with the name its formulas give it.
    struct TNamedNumber {
        std::string Name;     // "\lambda_1"
        std::string Written;  // "10⁻⁶"
    };

    int Number() const { return File.Number; }
    // Where the file gives the task's number.
    TSourcePlace NumberPlace() const { return File.NumberPlace; }
    // Made on first use, as every variant is: the course's task needs no pool.
    int PoolSize() const;
    // The task with the course's numbers.
    TExercise Course() const;
    // The task with the numbers of variant `variant` (kFirstVariant…kLastVariant): the member
    // of the pool that the C++ tasks give that variant too.
    TExercise Variant(int variant) const;
    // The given numbers of variant `variant`, or of the course for 0, in the file's order; a
    // number the course does not give is left out of the course's.
    std::vector<TNamedNumber> GivenNumbers(int variant) const;

    // The given numbers' names, in the file's order.
    std::vector<std::string> GivenNames() const;
    // The course's numbers; a number the course does not give (task 3's λ) has none.
    TNamedValues CourseValues() const;
    // The numbers of variant `variant`, derived ones included; std::out_of_range, as Variant,
    // outside kFirstVariant…kLastVariant.
    TNamedValues VariantValues(int variant) const;

private:
    const TGivenValues& ValuesOf(int variant) const;
    const TGivenValues& VariantGiven(int variant) const;
    TNamedValues Named(const TGivenValues& values) const;

    TTaskFile File;
    TGivenValues CourseGiven;
    const TReachedPool& Pool() const;
    struct TLazyPool {
        std::mutex Guard;
        std::optional<TReachedPool> Pool;
    };
    // Shared by copies, which read the same file.
    std::shared_ptr<TLazyPool> Lazy = std::make_shared<TLazyPool>();
};

}  // namespace drill
