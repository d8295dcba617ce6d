/*
 * Decides from the command line whether the program opens its windows, prints something, checks a
 * task file or writes a class set, and composes the help text. ParseClassSetArguments first looks
 * for options of its own, then for help or version, then for a task check, and only then reads the
 * remaining options one by one into a request. The readers of single values return an empty text
 * on success and a Czech message on failure, and the first failure ends the parsing as an Error
 * command. No file is opened here; paths are only passed on.
 */
#include "engine/class_set/class_set_arguments.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/class_set/task_numbers_text.h"
#include "exercises/exercises.h"

namespace drill {

namespace {

constexpr std::string_view kTasks = "--tasks";
constexpr std::string_view kVariants = "--variants";
constexpr std::string_view kSheets = "--sheets";
constexpr std::string_view kKey = "--key";
constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";
constexpr std::string_view kCheckTask = "--check-task";

// Plain character pointers, so that the messages below can append them to a std::string with +.
constexpr const char* kTasksExample = "např. --tasks 1,2,6.";
constexpr const char* kVariantsExample = "např. --variants 1-30.";
constexpr const char* kFilesExample = "např. --sheets zadani.pdf --key reseni.pdf.";
constexpr const char* kCheckTaskExample = "např. --check-task zadani.toml.";

// A whole number and nothing else: no sign, no spaces, no digits beyond an int.
std::optional<int> WholeNumber(std::string_view text) {
    // The empty text needs its own test, since all_of holds for no characters. The digit test also
    // keeps out a minus sign, which from_chars would take.
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // After the digit test this catches a number too large for an int, such as 99999999999.
    // Leading zeros pass: "007" is 7.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

TClassSetCommand Error(std::string message) {
    return {TClassSetCommand::TKind::Error, {}, std::move(message)};
}

// An empty text when the list is read, else what was wrong with it.
std::string ReadTasks(std::string_view text, const std::vector<int>& offered,
                      std::vector<int>& tasks) {
    const std::string range =
        "Číslo zadání musí být jedno z: " + TaskNumbersText(offered) + "; " + kTasksExample;
    if (text.empty()) return std::string("Zadejte aspoň jedno zadání, ") + kTasksExample;
    // The caller hands in its default list, which must go before the named tasks are added. On an
    // error the list is left partly filled, and the caller drops the whole request.
    tasks.clear();
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // For the last item comma is npos, and substr cuts the huge length down to the rest of the
        // text. "1,2" gives "1" and then "2"; "1," gives "1" and then an empty item, which is
        // refused as no number.
        const std::string_view item = text.substr(from, comma - from);
        const std::optional<int> task = WholeNumber(item);
        if (!task) return "Zadání „" + std::string(item) + "“ není číslo. " + range;
        if (std::find(offered.begin(), offered.end(), *task) == offered.end()) return range;
        if (std::find(tasks.begin(), tasks.end(), *task) != tasks.end())
            return "Zadání " + std::to_string(*task) + " je uvedeno dvakrát; každé uveďte jen jednou, " +
                   kTasksExample;
        tasks.push_back(*task);
        if (comma == std::string_view::npos) return {};
        from = comma + 1;
    }
}

std::string ReadVariants(std::string_view text, int& first, int& last) {
    const std::string range = "Číslo varianty musí být od " + std::to_string(kFirstVariant) +
                              " do " + std::to_string(kLastVariant) + ", " + kVariantsExample;
    const std::size_t dash = text.find('-');
    // Without a dash this takes the whole text, and the last variant then equals the first: "5"
    // means 5 to 5. "1-30" splits at its first dash into 1 and 30; "1-2-3" leaves "2-3" as the
    // second part, which is no number, and "-5" has an empty first part.
    const std::optional<int> from = WholeNumber(text.substr(0, dash));
    const std::optional<int> to =
        dash == std::string_view::npos ? from : WholeNumber(text.substr(dash + 1));
    if (!from || !to)
        return "Varianty „" + std::string(text) +
               "“ nejsou číslo ani rozsah; zadejte jednu variantu nebo první a poslední, " +
               kVariantsExample;
    for (const int variant : {*from, *to})
        if (variant < kFirstVariant || variant > kLastVariant) return range;
    if (*from > *to)
        return std::string("První varianta rozsahu nesmí být větší než poslední, ") +
               kVariantsExample;
    // Written only once every test has passed, so a refused text leaves both numbers as they were.
    first = *from;
    last = *to;
    return {};
}

// "--check-task FILE" or "--check-task=FILE", alone among the options.
TClassSetCommand CheckTask(const std::vector<std::string>& arguments, std::size_t at,
                           const std::vector<std::string_view>& options) {
    // The options counted here leave out Qt's own, so those may stand beside --check-task; a
    // second --check-task counts and is refused.
    if (options.size() > 1)
        return Error(std::string("Volbu --check-task nelze spojit s jinými volbami, ") +
                     kCheckTaskExample);
    const std::string_view argument = arguments[at];
    std::string file;
    if (argument.size() > kCheckTask.size()) {
        // The caller has made sure that a longer argument has "=" right after the name, so the
        // file starts one character past it. "--check-task=" leaves the name empty and is reported
        // below.
        file = argument.substr(kCheckTask.size() + 1);
    } else if (at + 1 < arguments.size()) {
        file = arguments[at + 1];
    }
    // How many arguments the option takes up: one when written with "=", two when the file is an
    // argument of its own. The loop below skips just these.
    const std::size_t words = argument.size() > kCheckTask.size() ? 1 : 2;
    if (file.empty()) return Error(std::string("U volby --check-task chybí soubor, ") + kCheckTaskExample);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if ((i < at || i >= at + words) && !IsQtOption(arguments[i]))
            return Error("Argument „" + arguments[i] + "“ k volbě --check-task nepatří, " +
                         kCheckTaskExample);
    TClassSetCommand command{TClassSetCommand::TKind::CheckTask};
    command.TaskFile = std::move(file);
    return command;
}

}  // namespace

bool IsQtOption(std::string_view argument) {
    // Qt reads its options with one dash or two ("--platform offscreen" as "-platform"); these
    // start the windows as they always did.
    static constexpr std::string_view kQtOptions[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet",
        "widgetcount", "display", "geometry", "title", "name", "visual", "ncols", "cmap",
        "nograb", "dograb", "sync", "qmljsdebugger", "testability"};
    if (!argument.starts_with("--")) return false;
    // The name runs from after the dashes to "=", so "--platform=offscreen" gives "platform".
    // Without "=" the length is far too large and substr stops at the end of the argument.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    return std::find(std::begin(kQtOptions), std::end(kQtOptions), name) != std::end(kQtOptions);
}

TClassSetCommand ParseClassSetArguments(const std::vector<std::string>& arguments,
                                        const std::vector<int>& tasks) {
    const auto isOption = [](const std::string& argument) {
        return argument.starts_with("--") && !IsQtOption(argument);
    };
    // Holds for an empty command line as well, which gives the default kind, Windows.
    if (std::none_of(arguments.begin(), arguments.end(), isOption)) return {};
    for (const std::string& argument : arguments) {
        // These win wherever they stand, before anything else is checked, so even a command line
        // with mistakes in it can ask for help. Only the exact word counts: "--help=x" is later
        // refused as an unknown option.
        if (argument == kHelp) return {TClassSetCommand::TKind::Help};
        if (argument == kVersion) return {TClassSetCommand::TKind::Version};
    }
    std::vector<std::string_view> options;
    std::optional<std::size_t> check;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!isOption(arguments[i])) continue;
        const std::string_view argument = arguments[i];
        options.push_back(argument);
        // The bare name is compared first, so in the second test a character is sure to follow the
        // name. "--check-taskx" meets neither and ends as an unknown option.
        if (argument == kCheckTask ||
            (argument.starts_with(kCheckTask) && argument[kCheckTask.size()] == '='))
            check = i;
    }
    if (check) return CheckTask(arguments, *check, options);

    TClassSetCommand command{TClassSetCommand::TKind::Write};
    TClassSetRequest& request = command.Request;
    // Replaces the request's built-in list with the tasks really on offer; the variants keep their
    // defaults unless --variants is given.
    request.Tasks = tasks;
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option's separate value is stepped over further down, so a word met here belongs to
        // no option.
        if (!argument.starts_with("--"))
            return Error("Argument „" + std::string(argument) + "“ není volba; volby začínají --, " +
                         kFilesExample);
        // "--tasks 1,2" and "--tasks=1,2" alike.
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        if (option != kTasks && option != kVariants && option != kSheets && option != kKey)
            return Error("Neznámá volba „" + std::string(option) + "“; volby vypíše --help, " +
                         kFilesExample);
        if (std::find(seen.begin(), seen.end(), option) != seen.end())
            return Error("Volba " + std::string(option) + " je uvedena dvakrát; uveďte ji jen jednou.");
        // The name is kept without its value, so "--tasks 1 --tasks=2" counts as a repeat.
        seen.push_back(option);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !isOption(arguments[i + 1])) {
            // Stepping i forward keeps the value from being read as an argument itself. An option
            // is not taken as a value: "--tasks --sheets a.pdf" reports that --tasks has none. A
            // file name starting with "--" can still be given after "=".
            value = arguments[++i];
        }
        const char* example = option == kTasks      ? kTasksExample
                              : option == kVariants ? kVariantsExample
                                                    : kFilesExample;
        // An empty list of tasks is a list that names none; an empty file name is no name.
        if (!value || (value->empty() && option != kTasks))
            return Error("U volby " + std::string(option) + " chybí hodnota, " + example);
        std::string wrong;
        if (option == kTasks) wrong = ReadTasks(*value, tasks, request.Tasks);
        if (option == kVariants) wrong = ReadVariants(*value, request.FirstVariant, request.LastVariant);
        if (option == kSheets) request.SheetsPath = *value;
        if (option == kKey) request.KeyPath = *value;
        if (!wrong.empty()) return Error(wrong);
    }
    // Tested after the loop because the two options may come in either order, and one path is
    // enough.
    if (request.SheetsPath.empty() && request.KeyPath.empty())
        return Error(std::string("Zadejte, kam se mají zapsat listy se zadáními (--sheets SOUBOR), "
                                 "řešení (--key SOUBOR), nebo obojí, ") +
                     kFilesExample);
    return command;
}

std::string ClassSetHelp(const std::string& program, const std::vector<int>& tasks) {
    // A fresh request supplies the variants shown as defaults, so the help follows any change to
    // them; the tasks come from the caller, as they do when parsing.
    const TClassSetRequest defaults;
    return "Použití: " + program + " [VOLBY]\n"
           "Bez voleb otevře program svá okna. S volbami zapíše sadu listů pro třídu do PDF\n"
           "a žádné okno neotevře.\n"
           "\n"
           "  --tasks SEZNAM     zadání oddělená čárkou, každé z: " + TaskNumbersText(tasks) +
           "\n                     (bez této volby všechna)\n"
           "  --variants K-L     varianty od K do L, nebo jedna varianta K, od " +
           std::to_string(kFirstVariant) + " do " + std::to_string(kLastVariant) +
           "\n                     (bez této volby " + std::to_string(defaults.FirstVariant) + "-" +
           std::to_string(defaults.LastVariant) + ")\n"
           "  --sheets SOUBOR    listy se zadáními, pro každou variantu jeden nebo více\n"
           "  --key SOUBOR       řešení všech variant pro učitele; týž soubor jako u --sheets\n"
           "                     zapíše obojí do jednoho PDF, řešení za zadáními\n"
           "  --check-task SOUBOR\n"
           "                     zkontroluje soubor s úlohou (TOML) a vypíše jeho chyby,\n"
           "                     nebo shrnutí s čísly kurzu a prvních tří variant\n"
           "  --help             vypíše tuto nápovědu\n"
           "  --version          vypíše verzi programu\n"
           "\n"
           "Zadejte aspoň jednu z voleb --sheets a --key.\n"
           "Příklad: " + program + " --tasks 1,2,6 --variants 1-30 --sheets zadani.pdf --key reseni.pdf\n";
}

}  // namespace drill
