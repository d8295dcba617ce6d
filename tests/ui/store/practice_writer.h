#pragma once

// Another copy of the program as far as the practice record goes, for the tests of copies
// that share it (practice_writer.cpp). Its command line: the record's path, then
//   add COUNT CHECKS  says kReadyLine, waits for a line on standard input, then adds COUNT
//                     openings of task 1, each solved at check CHECKS, saying kWritingLine
//                     after the first; it fails if any result was not saved;
//   hold              takes the record's lock, says kHeldLine and waits to be killed.
namespace drill::test::writer {

inline constexpr char kAdd[] = "add";
inline constexpr char kHold[] = "hold";
inline constexpr char kReadyLine[] = "ready";
inline constexpr char kWritingLine[] = "writing";
inline constexpr char kHeldLine[] = "held";
// How long a holding copy waits for its end before it gives up, in seconds.
inline constexpr unsigned long kHoldSeconds = 60;

}  // namespace drill::test::writer
