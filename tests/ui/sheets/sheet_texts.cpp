// Prints what the class set's files must read for the chosen tasks and variants, as the
// program itself holds it: for the sheets each task's text, for the key each result as the
// exercise window accepts it. One text a line, after "sheets " or "key "; the check of the
// files (class_set_files.sh) finds them in the files' text.
//   sheet_texts TASKS FIRST LAST     e.g. sheet_texts 1,2,6 1 3
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exercises/exercises.h"
#include "ui/sheets/sheet_context.h"

using namespace drill;

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: sheet_texts TASKS FIRST LAST\n", stderr);
        return 2;
    }
    const std::string tasks = argv[1];
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    for (int variant = first; variant <= last; ++variant)
        for (std::size_t from = 0; from < tasks.size();) {
            const std::size_t comma = std::min(tasks.find(',', from), tasks.size());
            const TExercise exercise = MakeVariant(std::stoi(tasks.substr(from, comma - from)), variant);
            std::string text;
            for (const std::string& line : exercise.TaskText) text += line + " ";
            std::printf("sheets %s\n", text.c_str());
            for (const TResultLine& line : exercise.Results)
                std::printf("key %s\n", ResultText(line, kSheetNumbers).c_str());
            from = comma + 1;
        }
    return 0;
}
