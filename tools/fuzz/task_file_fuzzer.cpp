// libFuzzer target: whatever bytes a teacher's task file holds, loading it ends in a task whose
// exercises can be made, or in an error with its place, and never in a crash or a sanitizer
// report, toml++'s reading included. tools/fuzz.sh builds and runs it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/tasks/task_file.h"
#include "engine/tasks/variant_order.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace drill;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto loaded = TTaskFromFile::Load(text, "fuzz.toml");
    if (const auto* error = std::get_if<TTaskFileError>(&loaded)) {
        Require(!error->What.empty());
        Require(error->Place.Line >= 0 && error->Place.Column >= 0);
        return 0;
    }
    // A task that loads promises that every exercise made from it can be made.
    const TTaskFromFile& task = std::get<TTaskFromFile>(loaded);
    Require(task.PoolSize() > 0);
    (void)task.Course();
    for (const int variant : {kFirstVariant, kLastVariant}) {
        const TExercise exercise = task.Variant(variant);
        for (const TResultLine& result : exercise.Results) (void)result.Compute();
    }
    return 0;
}
