// Where every control of the course's six exercise windows stands, one record per task.
#include <map>

#include "ui/windows/exercise_layout.h"

namespace drill {

namespace {

// In most windows the first and last symbol of the top value row sit a pixel further right
// than the rule puts them.
const std::vector<TSymbolX> kEndSymbolsNudged{{.Box = 1, .X = 153}, {.Box = 5, .X = 425}};

// By task id, as the task files name their tasks.
const std::map<int, TExerciseLayout>& CourseLayouts() {
    // Each record needs as many ValueRows, StepRows and ResultLineY entries as its exercise has
    // rows and results, which TExerciseWindow asserts. ResultLineY runs downwards, because the
    // feedback room is placed under its last entry. ResultsHeading and Buttons also place the hint
    // line and the solution button: for task 1 the button spans x 776 to 888 (752 + 137 - 113 is
    // its left edge), and the hint line runs from y 256 down to 295, just above the buttons at
    // 296. Moving either one therefore moves the feedback too. Fields must keep the struct's
    // order, as designated initializers demand; the omitted RoomsOffRule stays empty.
    static const std::map<int, TExerciseLayout> layouts{
        {1,
         {.OuterSize = {929, 370},
          .Position = {50, 144},
          .TaskTextSize = {825, 41},
          .InstructionY = 88,
          .ValueRows = {{.Y = 112, .Marks = {.Positive = {504, 112}, .Negative = {584, 112}}},
                        {.Y = 136, .Marks = {.Positive = {504, 140}, .Negative = {584, 140}}}},
          .SymbolsOffRule = {{.Box = 2, .X = 208}},
          .StepInstruction = {16, 176},
          .StepRows = {{.Caption = {24, 200},
                        .BoxY = 224,
                        .BoxX = {40, 184, 328, 472, 608},
                        .Picture = {{{64, 216}, {208, 216}, {352, 216}, {496, 208}, {640, 200}}},
                        .Marks = {.Positive = {832, 216}, .Negative = {834, 238}}}},
          .BoxesOffRule = {},
          .ResultsHeading = {24, 256},
          .ResultsHeadingPixels = 13,
          .ResultCaptionX = 24,
          .ResultValueX = 240,
          .ResultLineY = {288},
          .Buttons = {.CheckX = 456, .SelectionX = 600, .MainX = 752, .Y = 296}}},

        {2,
         {.OuterSize = {927, 547},
          .Position = {75, 151},
          .TaskTextSize = {857, 73},
          .InstructionY = 120,
          .ValueRows = {{.Y = 144, .Marks = {.Positive = {504, 144}, .Negative = {584, 144}}},
                        {.Y = 160, .Marks = {.Positive = {504, 164}, .Negative = {584, 164}}},
                        {.Y = 176, .Marks = {.Positive = {504, 184}, .Negative = {584, 184}}},
                        {.Y = 192, .Marks = {.Positive = {504, 200}, .Negative = {584, 200}}},
                        {.Y = 208, .Marks = {.Positive = {504, 216}, .Negative = {584, 216}}}},
          .SymbolsOffRule = {{.Box = 1, .X = 153},
                             {.Box = 5, .X = 425},
                             {.Box = 9, .X = 352},
                             {.Box = 15, .X = 427}},
          .StepInstruction = {32, 240},
          .StepRows = {{.Caption = {40, 264},
                        .BoxY = 288,
                        .BoxX = {56, 160, 352, 464, 592},
                        .Picture = {{{80, 272}, {184, 272}, {384, 272}, {488, 280}, {616, 280}}},
                        .Marks = {.Positive = {848, 280}, .Negative = {850, 302}}},
                       {.Caption = {40, 344},
                        .BoxY = 368,
                        .BoxX = {56, 184, 288, 448, 632},
                        .Picture = {{{80, 360}, {208, 360}, {312, 360}, {472, 360}, {664, 360}}},
                        .Marks = {.Positive = {848, 360}, .Negative = {848, 384}}}},
          .BoxesOffRule = {},
          .ResultsHeading = {40, 424},
          .ResultsHeadingPixels = 11,
          .ResultCaptionX = 40,
          .ResultValueX = 264,
          .ResultLineY = {448},
          .Buttons = {.CheckX = 480, .SelectionX = 624, .MainX = 776, .Y = 464}}},

        {3,
         {.OuterSize = {926, 537},
          .Position = {52, 145},
          .TaskTextSize = {825, 49},
          .InstructionY = 112,
          .ValueRows = {{.Y = 136, .Marks = {.Positive = {504, 136}, .Negative = {584, 136}}}},
          .SymbolsOffRule = kEndSymbolsNudged,
          .StepInstruction = {16, 176},
          .StepRows = {{.Caption = {24, 200},
                        .BoxY = 224,
                        .BoxX = {40, 208, 320, 432, 576},
                        .Picture = {{{64, 208}, {232, 216}, {352, 208}, {464, 192}, {600, 216}}},
                        .Marks = {.Positive = {800, 216}, .Negative = {802, 238}}},
                       {.Caption = {24, 280},
                        .BoxY = 304,
                        .BoxX = {40, 200, 304, 480, 584},
                        .Picture = {{{64, 296}, {224, 288}, {328, 296}, {504, 288}, {608, 296}}},
                        .Marks = {.Positive = {800, 296}, .Negative = {800, 320}}},
                       {.Caption = {24, 352},
                        .BoxY = 384,
                        .BoxX = {32, 176, 336, 504, 648},
                        .Picture = {{{56, 368}, {200, 376}, {360, 368}, {528, 376}, {672, 368}}},
                        .Marks = {.Positive = {800, 376}, .Negative = {800, 400}}}},
          .BoxesOffRule = {},
          .ResultsHeading = {24, 424},
          .ResultsHeadingPixels = 11,
          .ResultCaptionX = 24,
          .ResultValueX = 240,
          .ResultLineY = {448},
          .Buttons = {.CheckX = 464, .SelectionX = 608, .MainX = 760, .Y = 464}}},

        {4,
         {.OuterSize = {929, 499},
          .Position = {106, 165},
          .TaskTextSize = {857, 49},
          .InstructionY = 112,
          .ValueRows = {{.Y = 136, .Marks = {.Positive = {504, 136}, .Negative = {584, 136}}},
                        {.Y = 152, .Marks = {.Positive = {504, 156}, .Negative = {584, 156}}}},
          .SymbolsOffRule = kEndSymbolsNudged,
          .StepInstruction = {16, 200},
          .StepRows = {{.Caption = {24, 224},
                        .BoxY = 248,
                        .BoxX = {40, 208, 400, 512, 656},
                        .Picture = {{{64, 232}, {232, 232}, {432, 232}, {544, 232}, {680, 240}}},
                        .Marks = {.Positive = {832, 240}, .Negative = {834, 262}}},
                       {.Caption = {24, 304},
                        .BoxY = 328,
                        .BoxX = {40, 200, 304, 480, 632},
                        .Picture = {{{64, 320}, {224, 312}, {328, 320}, {504, 320}, {656, 312}}},
                        .Marks = {.Positive = {832, 320}, .Negative = {832, 344}}}},
          // Box 24 stands a little below its row's line.
          .BoxesOffRule = {{.Box = 24, .TopLeft = {480, 336}}},
          .ResultsHeading = {24, 384},
          .ResultsHeadingPixels = 11,
          .ResultCaptionX = 24,
          .ResultValueX = 240,
          .ResultLineY = {408, 432},
          .Buttons = {.CheckX = 464, .SelectionX = 608, .MainX = 760, .Y = 424}}},

        {5,
         {.OuterSize = {926, 467},
          .Position = {49, 146},
          .TaskTextSize = {825, 49},
          .InstructionY = 112,
          .ValueRows = {{.Y = 136, .Marks = {.Positive = {504, 136}, .Negative = {584, 136}}},
                        {.Y = 152, .Marks = {.Positive = {504, 156}, .Negative = {584, 156}}}},
          .SymbolsOffRule = kEndSymbolsNudged,
          .StepInstruction = {8, 184},
          .StepRows = {{.Caption = {16, 208},
                        .BoxY = 232,
                        .BoxX = {32, 200, 392, 504, 648},
                        .Picture = {{{56, 216}, {224, 216}, {424, 216}, {536, 200}, {672, 224}}},
                        .Marks = {.Positive = {824, 224}, .Negative = {826, 246}}},
                       {.Caption = {16, 288},
                        .BoxY = 312,
                        .BoxX = {32, 192, 296, 472, 624},
                        .Picture = {{{56, 304}, {216, 296}, {320, 304}, {496, 304}, {648, 296}}},
                        .Marks = {.Positive = {824, 304}, .Negative = {824, 328}}}},
          .BoxesOffRule = {},
          .ResultsHeading = {24, 352},
          .ResultsHeadingPixels = 11,
          .ResultCaptionX = 24,
          .ResultValueX = 240,
          .ResultLineY = {376, 400},
          .Buttons = {.CheckX = 464, .SelectionX = 608, .MainX = 760, .Y = 392}}},

        {6,
         {.OuterSize = {925, 559},
          .Position = {50, 149},
          .TaskTextSize = {825, 57},
          .InstructionY = 96,
          .ValueRows = {{.Y = 120, .Marks = {.Positive = {504, 120}, .Negative = {584, 120}}},
                        {.Y = 136, .Marks = {.Positive = {504, 140}, .Negative = {584, 140}}}},
          .SymbolsOffRule = kEndSymbolsNudged,
          .StepInstruction = {16, 184},
          .StepRows = {{.Caption = {24, 208},
                        .BoxY = 232,
                        .BoxX = {40, 208, 376, 488, 632},
                        .Picture = {{{64, 216}, {232, 224}, {408, 216}, {520, 200}, {656, 224}}},
                        .Marks = {.Positive = {832, 224}, .Negative = {834, 246}}},
                       {.Caption = {24, 288},
                        .BoxY = 312,
                        .BoxX = {40, 200, 304, 480, 632},
                        .Picture = {{{64, 304}, {224, 296}, {328, 304}, {504, 304}, {656, 296}}},
                        .Marks = {.Positive = {832, 304}, .Negative = {832, 328}}},
                       {.Caption = {24, 360},
                        .BoxY = 392,
                        .BoxX = {32, 208, 328, 496, 640},
                        .Picture = {{{56, 384}, {240, 376}, {352, 376}, {520, 384}, {664, 376}}},
                        .Marks = {.Positive = {832, 384}, .Negative = {832, 408}}}},
          .BoxesOffRule = {},
          .ResultsHeading = {24, 432},
          .ResultsHeadingPixels = 11,
          .ResultCaptionX = 24,
          .ResultValueX = 240,
          .ResultLineY = {456, 480, 504},
          .Buttons = {.CheckX = 464, .SelectionX = 608, .MainX = 760, .Y = 472}}},
    };
    // The table is built when this function is first called, lives until the program ends and is
    // const, so addresses of its records stay valid however long a caller keeps them. Building it
    // copies kEndSymbolsNudged, a global of this file, so the first call has to come after that
    // global is constructed: a call from another file's global initializer could come too early.
    // The copied values are one pixel off the rule: box 1 stands at 128, so the rule gives 128 +
    // 24 = 152 and the record says 153; box 5 gives 400 + 24 = 424 against 425.
    return layouts;
}

}  // namespace

// Looks the id up without requiring that it exists, so a caller can use null to tell a teacher's
// own task from one of the course: id 4 gives the address of the fourth record, id 7 or 0 gives
// null. The table keeps ownership of the record; a caller must not delete it and has to test the
// pointer before using it. Repeated calls with the same id return the same address.
const TExerciseLayout* CourseLayout(int taskId) {
    // Held by reference on purpose: with a plain auto this would be a local copy of the whole map,
    // and the pointer returned below would dangle as soon as the function ends.
    const auto& layouts = CourseLayouts();
    // A lookup by find leaves a missing id as an ordinary outcome; at() would throw for it, and
    // operator[] cannot be used on a const map because it inserts what it does not find.
    const auto it = layouts.find(taskId);
    // The end iterator refers to no record, so it is tested before `second` is touched. The
    // address taken is that of the value inside the map's node, not of a temporary.
    return it != layouts.end() ? &it->second : nullptr;
}

// The same lookup for callers that already know the task belongs to the course, sparing them the
// null test. The ids it accepts are the keys of the table, 1 to 6; for an id that may come from a
// teacher's own task, call CourseLayout and handle null. A new course task needs its record in the
// table before this is called for it.
const TExerciseLayout& ExerciseLayout(int task) {
    const TExerciseLayout* layout = CourseLayout(task);
    // Q_ASSERT stops a debug build here at a wrong id, but it compiles to nothing where
    // QT_NO_DEBUG is defined, as in usual release builds. Keeping to the course's ids is therefore
    // the caller's duty, and nothing with a needed side effect may be put inside the assertion.
    Q_ASSERT(layout);
    // Hands out the table's own record, so a caller that binds it to a const reference copies none
    // of its vectors, and the reference stays good for the rest of the run.
    return *layout;
}

}  // namespace drill
