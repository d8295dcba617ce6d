#pragma once

namespace drill {

// What each recording is called: the logo's SVG in svg/ and its recording in recorded/ are
// named so, and the tools label them with it.

// The logo in its box of the main window; the course's material numbered it first.
inline constexpr const char* kLogoRecording = "P01";

// The logo on a square canvas, for the program's icon; a recording of its own, from the
// logo's SVG.
inline constexpr const char* kProgramIconRecording = "icon";

}  // namespace drill
