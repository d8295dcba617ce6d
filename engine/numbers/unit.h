#pragma once

namespace drill {

// The units the chapter's quantities have: a probability has none.
enum class TUnit { None, Hours, PerHour };

}  // namespace drill
