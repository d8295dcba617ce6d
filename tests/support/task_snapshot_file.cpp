/*
 * Turns a task into snapshot text: SnapshotFile joins a heading with FullPart and DigestLine,
 * which each ask the maker for their variants anew and pass them through Snapshot. LastDigested
 * bounds the digest and also picks one full variant.
 */
#include "tests/support/task_snapshot_file.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/tasks/variant_order.h"
#include "tests/support/exercise_snapshot.h"

namespace drill::test {

namespace {

int LastDigested(int poolSize) { return std::min(poolSize, kLastVariant); }

}  // namespace

std::vector<int> FullVariants(int poolSize) {
    std::vector<int> variants;
    // Small pools repeat numbers: a pool of 2 lists 1, 2, 3, 2, 3 and keeps 1, 2, 3. Once the pool
    // reaches kLastVariant, poolSize + 1 fails the range check.
    for (const int variant : {1, 2, 3, LastDigested(poolSize), poolSize + 1})
        if (variant >= kFirstVariant && variant <= kLastVariant &&
            std::find(variants.begin(), variants.end(), variant) == variants.end())
            variants.push_back(variant);
    return variants;
}

std::string FullPart(const TTaskMaker& maker) {
    std::string text = "== course\n" + Snapshot(maker.Course());
    for (const int variant : FullVariants(maker.PoolSize))
        text += "== variant " + std::to_string(variant) + "\n" + Snapshot(maker.Variant(variant));
    return text;
}

std::string DigestLine(const TTaskMaker& maker) {
    std::uint64_t digest = kFnvOffset;
    const int last = LastDigested(maker.PoolSize);
    // Each digest seeds the next, so the order of the variants counts.
    for (int variant = kFirstVariant; variant <= last; ++variant)
        digest = Fnv1a(Snapshot(maker.Variant(variant)), digest);
    // Sixteen hex digits and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, digest);
    return std::string(kDigestHeading) + " 1…" + std::to_string(last) + ": " + hex + "\n";
}

std::string SnapshotFile(const TTaskMaker& maker) {
    return "# Task " + std::to_string(maker.Number) +
           ": every field its exercises show, made by tests/engine/make_task_snapshots "
           "(see there how to remake it).\n" +
           FullPart(maker) + DigestLine(maker);
}

}  // namespace drill::test
